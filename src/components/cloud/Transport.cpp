/*
 * Carries every exchange down one path: post() encodes the form and decodes the text, send() sets
 * the size limit, and receiveContent() sorts the outcome of the HTTP request. A reply ends in one
 * of three ways: `lost` for a broken connection, the handler for a usable or oversized reply, or
 * silence for a status outside 2xx.
 */
#include "Transport.h"

#include "App.h"
#include "CloudAccount.h"

namespace Cloud {

QUrl httpsUrl(const QString &host, const QString &path)
{
    return {"https://" + host + path};
}

QUrl exchangeUrl(const QString &exchange)
{
    return httpsUrl(g_GetCloudAddress(), "/_lv/vxa_" + exchange + ".php");
}

void send(HttpRequest request, QObject *owner, Handler<QByteArray> handler, Lost lost)
{
    // Overwrites any limit that the caller has set; a request that needs another one must go to
    // receiveContent().
    request.replyLimit = ReplyLimit;
    receiveContent(request, owner, std::move(handler), std::move(lost));
}

void receiveContent(const HttpRequest &request, QObject *owner, Handler<QByteArray> handler, Lost lost)
{
    app().http.send(request, owner,
                    [handler = std::move(handler), lost = std::move(lost)](const HttpReply &reply) {
                        if (reply.broken) {
                            if (lost)
                                lost();
                            return;
                        }
                        // Tested before the status, so an oversized error page also reaches the
                        // handler, as TooLargeReply.
                        if (reply.tooLarge)
                            handler(QByteArray(TooLargeReply.data(), TooLargeReply.size()));
                        else if (reply.status / 100 == 2)
                            handler(reply.body);
                    });
}

void post(const QString &exchange, const CloudCredentials &form, QObject *owner, Handler<QString> handler,
          Lost lost)
{
    send(
        {exchangeUrl(exchange), form.encoded()}, owner,
        [handler = std::move(handler)](const QByteArray &body) { handler(QString::fromUtf8(body)); },
        std::move(lost));
}

void postAndForget(const QString &exchange, const CloudCredentials &form)
{
    post(exchange, form, &app().lifetime, [](const QString &) {});
}

Handler<QString> failingOnError(Handler<Outcome> handler)
{
    return [handler = std::move(handler)](const QString &reply) {
        // The search is case-sensitive. TooLargeReply holds "Error" as well, so it comes out as a
        // failure here.
        handler({!reply.contains(u"Error"), reply});
    };
}

} // namespace Cloud
