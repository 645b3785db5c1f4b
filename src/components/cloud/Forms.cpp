#include "Forms.h"

namespace Cloud {

QByteArray encodeForm(std::initializer_list<FormField> fields)
{
    // Not QUrlQuery: it leaves "+" as it is, which a server reads as a blank.
    QByteArray body;
    for (const FormField &field : fields) {
        if (!body.isEmpty())
            body.append('&');
        body.append(field.name).append('=').append(field.utf8.toPercentEncoding());
    }
    return body;
}

QString scatter(QString filler, const QList<int> &places, QStringView text)
{
    for (qsizetype k = 0; k < places.size(); ++k)
        filler[places[k]] = text[k];
    return filler.remove(QChar::Null);
}

} // namespace Cloud
