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

void send(HttpRequest request, QObject *owner, Handler<QByteArray> handler)
{
    request.replyLimit = ReplyLimit;
    receiveContent(request, owner, std::move(handler));
}

void receiveContent(const HttpRequest &request, QObject *owner, Handler<QByteArray> handler)
{
    app().http.send(request, owner, [handler = std::move(handler)](const HttpReply &reply) {
        if (reply.tooLarge)
            handler(QByteArray(TooLargeReply.data(), TooLargeReply.size()));
        else if (reply.status / 100 == 2)
            handler(reply.body);
    });
}

void post(const QString &exchange, const CloudCredentials &form, QObject *owner, Handler<QString> handler)
{
    send({exchangeUrl(exchange), form.encoded()}, owner,
         [handler = std::move(handler)](const QByteArray &body) { handler(QString::fromUtf8(body)); });
}

void postAndForget(const QString &exchange, const CloudCredentials &form)
{
    post(exchange, form, &app().lifetime, [](const QString &) {});
}

Handler<QString> failingOnError(Handler<Outcome> handler)
{
    return [handler = std::move(handler)](const QString &reply) {
        handler({!reply.contains(u"Error"), reply});
    };
}

} // namespace Cloud
