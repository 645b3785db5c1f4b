#include "HttpsServer.h"

#include "PrivateFiles.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>

namespace {

QByteArray headOf(const HttpReply &reply)
{
    const QByteArray location = reply.status / 100 == 3 ? "Location: " + reply.body + "\r\n" : QByteArray();
    return "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\n" + location
           + "Content-Type: text/plain; charset=utf-8\r\nContent-Length: "
           + QByteArray::number(reply.body.size()) + "\r\n\r\n";
}

void respond(QTcpSocket &socket, const std::optional<HttpReply> &reply)
{
    if (reply) {
        socket.write(headOf(*reply) + reply->body);
        return;
    }
    // In the middle of a reply: a client that has heard nothing at all would send its request again.
    socket.write(headOf({200, "cut short"}) + "cut");
    socket.disconnectFromHost();
}

} // namespace

/// Writes to the socket itself, since Qt's responder can neither wait nor cut a reply short.
class HttpsServer::Listener : public QAbstractHttpServer {
public:
    explicit Listener(Receiver receiver)
        : m_receiver(std::move(receiver))
    {
    }

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        const bool isPost = request.method() == QHttpServerRequest::Method::Post;
        m_receiver(ServiceRequest({request.url(), isPost ? std::optional(request.body()) : std::nullopt}),
                   [socket = QPointer(socket)](const std::optional<HttpReply> &reply) {
                       if (socket)
                           respond(*socket, reply);
                   });
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Receiver m_receiver;
};

HttpsServer::HttpsServer(Certificate certificate, Receiver receiver)
    : m_certificate(std::move(certificate))
    , m_listener(std::make_unique<Listener>(std::move(receiver)))
{
}

HttpsServer::~HttpsServer() = default;

bool HttpsServer::listen(quint16 preferredPort)
{
    if (!m_certificate.ensure())
        return false;
    const QSslCertificate certificate(readPrivateFile(m_certificate.certificateFile));
    const QSslKey key(readPrivateFile(m_certificate.keyFile), QSsl::Ec);
    if (certificate.isNull() || key.isNull())
        return false;

    m_listener->sslSetup(certificate, key);
    m_port = m_listener->listen(QHostAddress::LocalHost, preferredPort);
    if (m_port == 0 && preferredPort != 0)
        m_port = m_listener->listen(QHostAddress::LocalHost);
    return m_port != 0;
}

DeploymentSettings HttpsServer::pointedHere(DeploymentSettings settings) const
{
    const QString host = "127.0.0.1:" + QString::number(m_port);
    settings.cloudHost = settings.backupCloudHost = settings.webHost = settings.partnerHost = host;
    settings.trustedCertificate = m_certificate.certificateFile;
    return settings;
}
