#pragma once

#include "HttpClient.h"

#include <QString>

#include <memory>

class QNetworkAccessManager;
class QSslConfiguration;

/// Requests over the real network: HTTPS only, and always to a peer whose certificate has been verified.
///
/// A form carries the password, so it is never logged and never follows a redirect. A request is aborted when
/// its owner is destroyed.
class NetworkHttpClient : public HttpClient {
public:
    /// The certificates in the PEM file are trusted beside the system's.
    explicit NetworkHttpClient(const QString &trustedCertificateFile = {});
    ~NetworkHttpClient() override;

    void send(const HttpRequest &request, QObject *owner, Handler handler) override;

private:
    void startNetwork();

    QString m_trustedCertificateFile;
    // Made for the first request: loading the TLS library would otherwise hold up the start.
    std::unique_ptr<QSslConfiguration> m_tls;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
