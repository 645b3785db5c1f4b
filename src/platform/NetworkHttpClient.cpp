#include "NetworkHttpClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <memory>

namespace {

/// Qt reports an error status as an error too. The codes of the transport's own failures come first.
bool isWhole(const QNetworkReply &reply, int status)
{
    return reply.error() == QNetworkReply::NoError
           || (status >= 400 && reply.error() > QNetworkReply::UnknownProxyError);
}

QList<QSslCertificate> readCertificates(const QString &path)
{
    QFile file(path);
    QList<QSslCertificate> certificates;
    if (file.open(QIODevice::ReadOnly))
        certificates = QSslCertificate::fromDevice(&file);
    if (certificates.isEmpty())
        qWarning("There is no certificate in %s.", qUtf8Printable(path));
    return certificates;
}

} // namespace

NetworkHttpClient::NetworkHttpClient(const QString &trustedCertificateFile)
    : m_trustedCertificateFile(trustedCertificateFile)
{
}

NetworkHttpClient::~NetworkHttpClient() = default;

void NetworkHttpClient::startNetwork()
{
    m_tls = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
    m_tls->setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_trustedCertificateFile.isEmpty())
        m_tls->addCaCertificates(readCertificates(m_trustedCertificateFile));
    m_network = std::make_unique<QNetworkAccessManager>();
    m_network->setAutoDeleteReplies(true);
}

void NetworkHttpClient::send(const HttpRequest &request, QObject *owner, Handler handler)
{
    if (!request.url.isValid() || request.url.scheme() != u"https")
        return;
    if (!m_network)
        startNetwork();

    QNetworkRequest networkRequest(request.url);
    networkRequest.setSslConfiguration(*m_tls);
    // Requests that wait for the offer of HTTP/2 to be declined would then all queue behind the first.
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.form) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply *reply =
        request.form ? m_network->post(networkRequest, *request.form) : m_network->get(networkRequest);

    const auto ownerLost = QObject::connect(owner, &QObject::destroyed, reply, [reply, owner] {
        reply->disconnect(owner);
        reply->abort();
    });
    // Aborting a reply finishes it at once; the flag tells the handler that its size ended it.
    const auto tooLarge = std::make_shared<bool>(false);
    if (const std::optional<qint64> limit = request.replyLimit) {
        // So that no more than that is taken from the connection while the reply waits to be read.
        reply->setReadBufferSize(*limit + 1);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, tooLarge, limit = *limit] {
            if (reply->bytesAvailable() <= limit)
                return;
            *tooLarge = true;
            reply->abort();
        });
    }
    QObject::connect(
        reply, &QNetworkReply::finished, owner, [reply, ownerLost, tooLarge, handler = std::move(handler)] {
            QObject::disconnect(ownerLost);
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (*tooLarge)
                handler({status, {}, true});
            else if (isWhole(*reply, status))
                handler({status, reply->readAll()});
            else
                handler({.broken = true});
        });
}
