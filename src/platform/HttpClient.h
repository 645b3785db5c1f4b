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
};

struct HttpReply {
    int status = 0;
    QByteArray body;
};

/// HTTPS requests on the event loop, without time-out or retry.
class HttpClient {
public:
    using Handler = std::function<void(const HttpReply &)>;

    virtual ~HttpClient() = default;

    /// The handler runs when a whole reply has come, whatever its status, and never when the transport fails.
    /// The request belongs to its owner: when the owner is destroyed, the reply is dropped.
    virtual void send(const HttpRequest &request, QObject *owner, Handler handler) = 0;
};
