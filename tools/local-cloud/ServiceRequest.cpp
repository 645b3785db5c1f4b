#include "ServiceRequest.h"

ServiceRequest::ServiceRequest(const HttpRequest &request)
    : url(request.url)
    , isPost(request.form)
    , exchange(url.fileName().section('.', 0, 0))
{
    if (constexpr QLatin1String prefix("vxa_"); exchange.startsWith(prefix))
        exchange.remove(0, prefix.size());

    // In a form, but not in the account page's query, "+" stands for a blank.
    QByteArray encoded = isPost ? *request.form : url.query(QUrl::FullyEncoded).toLatin1();
    if (isPost)
        encoded.replace('+', ' ');
    for (const QByteArray &pair : encoded.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields.insert(pair.first(equals), QByteArray::fromPercentEncoding(pair.sliced(equals + 1)));
    }
}
