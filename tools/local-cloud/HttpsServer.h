#pragma once

#include "Certificate.h"
#include "ServiceRequest.h"

#include "settings/DeploymentSettings.h"

#include <memory>

/// Carries requests from the loopback interface to a receiver, and its replies back. The body of a redirect
/// is taken as its target.
class HttpsServer {
public:
    HttpsServer(Certificate certificate, Receiver receiver);
    ~HttpsServer();

    /// Makes the certificate when there is none. Takes any free port when the preferred one is 0 or in use.
    [[nodiscard]] bool listen(quint16 preferredPort = 0);
    quint16 port() const { return m_port; }

    /// The settings with every host replaced by this server, and its certificate trusted.
    DeploymentSettings pointedHere(DeploymentSettings settings) const;

private:
    class Listener;

    Certificate m_certificate;
    std::unique_ptr<Listener> m_listener;
    quint16 m_port = 0;
};
