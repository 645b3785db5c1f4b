#pragma once

#include "TestPlatform.h"

#include "CloudService.h"

#include <QObject>

class HttpsServer;

/// The local cloud on a temporary folder, with a log of its requests and faults to order.
///
///     TestCloud cloud;
///     cloud.connectTo(platform);       // both before the application starts
///     cloud.signIn(platform);
///     cloud.hold("get_start_data");
///     ...
///     cloud.release();
///
/// Exchanges are named as ServiceRequest names them: "validate_login", "ruthere", "OstwickSelect2014".
class TestCloud : public QObject {
public:
    /// The requests that a fault hits; the next one of an exchange, unless more is said.
    struct When {
        When(const char *exchange = "", int skip = 0, int times = 1);

        /// Empty for any.
        QString exchange;
        /// How many of them pass first.
        int skip;
        int times;
    };
    static When every(const char *exchange = "");
    /// The request of any exchange that comes after so many others.
    static When after(int requests) { return {"", requests}; }

    enum class Edition { Standard, Partner };

    TestCloud();
    ~TestCloud() override;

    /// In process: a request reaches the service at once, and its reply is a queued call. So once the event
    /// queue is empty every reply has been handled. A reply past the request's limit is ended, as on the
    /// network. The default DeploymentSettings lead here.
    void connectTo(TestPlatform &platform);
    /// Over real TLS on loopback. Start the application with deployment(), and wait for replies with QTRY_
    /// for up to TlsWait.
    void connectOverTls(TestPlatform &platform);
    /// Real TLS handshakes on a busy machine under the sanitizers: a generous bound, not a measure.
    static constexpr int TlsWait = 30'000;
    DeploymentSettings deployment() const { return service.deployment; }

    /// Leaves the device as after a first start: the account, terms agreed, intro answered, walkthrough and
    /// cover entry off, font 18, the first inspector chosen, and the starter files.
    void signIn(TestPlatform &platform, Edition edition = Edition::Standard) const;

    // Where several faults fit a request, the one ordered first hits.

    /// The service neither acts nor replies.
    void staySilent(const When &when);
    /// The service does not act, and this is the reply.
    void answerWith(const When &when, const QByteArray &body, int status = 200);
    /// The service acts, but its reply breaks off.
    void dropConnection(const When &when);
    /// The service acts, and its reply waits for release().
    void hold(const When &when);
    /// Sends the held replies, all or those of one exchange, in the order of their requests.
    void release(const QString &exchange = {});
    /// Withdraws every fault that has not hit yet.
    void mend() { m_orders.clear(); }

    /// The exchanges of the log, in order.
    QStringList exchanges() const;
    /// Ends the test when there is none.
    ServiceRequest lastRequest(const QString &exchange) const;

    /// Empty for a file that is missing.
    QByteArray driveFile(const QString &name) const;
    void putOnDrive(const QString &name, const QByteArray &content);

    /// The application polls a PDF job without a pause. So that the event queue runs empty, each reply of
    /// that many to the job checks is held as by hold().
    static constexpr int JobChecksBeforeHold = 20;

    QTemporaryDir folder;
    /// Its account can be changed at any time. The password is "p+&%41".
    CloudService service;
    /// Every request in order, also those that a fault hit and those to a host where nobody answers.
    QList<ServiceRequest> requests;
    /// The hosts that answer in process; at first those of the default settings.
    QStringList hosts;

private:
    class InProcessClient;
    struct Order {
        When when;
        Receiver fault;
    };
    struct HeldReply {
        QString exchange;
        std::function<void()> send;
    };

    void receive(const ServiceRequest &request, const Respond &respond);
    Receiver takeFault(const ServiceRequest &request);
    Respond holding(const QString &exchange, const Respond &respond);

    QList<Order> m_orders;
    QList<HeldReply> m_held;
    int m_jobChecks = 0;
    std::unique_ptr<HttpsServer> m_server;
};
