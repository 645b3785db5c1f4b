/*
 * Turns the replies of a cloud server into verdicts: a version state for this program, and yes or
 * no for each probe of a host. The version request and the second probe go through send(), which
 * drops a reply outside 2xx. The first probe uses the HTTP client directly, so that an error page
 * reaches its handler too.
 */
#include "ServerChecks.h"

#include "App.h"
#include "Constants.h"
#include "Transport.h"
#include "text/Numbers.h"

namespace Cloud {

Account::Version judgeVersion(double minimumVersion)
{
    if (minimumVersion <= 0)
        return Account::Version::Unknown;
    return Constants::PROGRAM_VERSION < minimumVersion ? Account::Version::TooOld
                                                       : Account::Version::Accepted;
}

void requestMinimumAppVersion(QObject *owner, Handler<Account::Version> handler)
{
    send({exchangeUrl("get_minimum_app_version"), QByteArray()}, owner,
         [handler = std::move(handler)](const QByteArray &body) {
             handler(judgeVersion(toNumber(QString::fromUtf8(body))));
         });
}

void probeIsCloudServer(const QString &host, QObject *owner, Handler<bool> handler)
{
    const HttpRequest request{httpsUrl(host, "/ruthere.php"), CloudCredentials::withoutAccount().encoded(),
                              ReplyLimit};
    app().http.send(request, owner, [handler = std::move(handler)](const HttpReply &reply) {
        // The status is not looked at, so a 404 page gives false; a broken connection gives no
        // answer at all.
        if (!reply.broken)
            handler(reply.body == "yes");
    });
}

void probeIsOnline(const QString &host, QObject *owner, Handler<bool> handler)
{
    // The opposite default to the first probe: an empty 2xx body counts as on line.
    send({httpsUrl(host, "/ruonline.php"), CloudCredentials::withoutAccount().encoded()}, owner,
         [handler = std::move(handler)](const QByteArray &body) { handler(body != "no"); });
}

} // namespace Cloud
