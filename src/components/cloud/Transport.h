#pragma once

// What the exchanges of this folder are made of. Screens use the exchanges, never this.

#include "CloudCredentials.h"
#include "Replies.h"

#include "HttpClient.h"

#include <QPointer>

namespace Cloud {

/// The service's answer to any request whose account it does not know.
inline constexpr QLatin1String LoginError("Login Error App #327");

/// The most of a reply that is read, unless it is a file's content. Lists, statuses and names are far
/// smaller, and a reply is held whole while it is parsed.
inline constexpr qint64 ReplyLimit = 4 * 1024 * 1024;
/// What a reply that goes past ReplyLimit is taken for: a failure in the service's manner, which no exchange
/// can use.
inline constexpr QLatin1String TooLargeReply("Error - The reply of the cloud is too large to be read.");

QUrl httpsUrl(const QString &host, const QString &path);
QUrl exchangeUrl(const QString &exchange);

/// Hands over the body of a reply with a 2xx status, or TooLargeReply.
void send(HttpRequest request, QObject *owner, Handler<QByteArray> handler, Lost lost = {});
/// Hands over the body of a reply with a 2xx status, whatever its size: for a file's content.
void receiveContent(const HttpRequest &request, QObject *owner, Handler<QByteArray> handler, Lost lost = {});
/// Posts the form to the cloud service and takes the reply as text.
void post(const QString &exchange, const CloudCredentials &form, QObject *owner, Handler<QString> handler,
          Lost lost = {});
/// For a request that must arrive whatever becomes of its screen, and whose reply nobody reads.
void postAndForget(const QString &exchange, const CloudCredentials &form);

/// Judges a reply by the service's usual rule: it is a failure when it holds "Error".
Handler<QString> failingOnError(Handler<Outcome> handler);

/// For a request that outlives its owner: only the handler is dropped with the owner.
template <typename Reply>
Handler<Reply> whileAlive(QObject *owner, Handler<Reply> handler)
{
    return [owner = QPointer(owner), handler = std::move(handler)](const Reply &reply) {
        if (owner)
            handler(reply);
    };
}

} // namespace Cloud
