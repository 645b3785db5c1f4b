#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

struct HttpRequest {
    QUrl url;
    /// A form-encoded body makes the request a POST; without one it is a GET.
    std::optional<QByteArray> form;
    /// The most of the reply's body that is read. A reply that goes past it is ended there.
    std::optional<qint64> replyLimit;
};

struct HttpReply {
    int status = 0;
    QByteArray body;
    /// The reply went past the request's limit: it was ended unread, and has no body.
    bool tooLarge = false;
    /// The connection failed before the whole reply came: there is no status and no body.
    bool broken = false;
};

/// HTTPS requests on the event loop, without time-out or retry.
class HttpClient {
public:
    using Handler = std::function<void(const HttpReply &)>;

    virtual ~HttpClient() = default;

    /// The handler runs when a whole reply has come, whatever its status, once the reply has gone past the
    /// request's limit, or when the transport fails (HttpReply::broken).
    /// The request belongs to its owner: when the owner is destroyed, the reply is dropped.
    virtual void send(const HttpRequest &request, QObject *owner, Handler handler) = 0;
};
