/*
 * Takes requests from the in-process client or a TLS server into receive(), which logs each one,
 * lets the first fitting order act on it or else asks the service, and passes the result to a
 * Respond. The fault methods append to m_orders, and takeFault() counts those orders down. Replies
 * that wait sit in m_held until release(). A reply without a value stands for a connection that
 * broke.
 */
#include "TestCloud.h"

#include "HttpsServer.h"
#include "NetworkHttpClient.h"
#include "xml/XmlElement.h"

#include <QPointer>

#include <functional>
#include <limits>
#include <utility>

class TestCloud::InProcessClient : public HttpClient {
public:
    explicit InProcessClient(TestCloud *cloud)
        : m_cloud(cloud)
    {
    }

    void send(const HttpRequest &request, QObject *owner, Handler handler) override
    {
        if (!m_cloud)
            return;
        // A request to a host outside the list is logged here, since it does not get to receive().
        // Its handler is not called, so the host seems silent.
        if (!m_cloud->hosts.contains(request.url.authority())) {
            m_cloud->requests.append(ServiceRequest(request));
            return;
        }
        m_cloud->receive(
            ServiceRequest(request),
            [owner = QPointer(owner), handler, limit = request.replyLimit](std::optional<HttpReply> reply) {
                // No value becomes a broken reply. A body over the limit is dropped and the status
                // kept; one of exactly the limit passes.
                if (!reply)
                    reply = HttpReply{.broken = true};
                else if (limit && reply->body.size() > *limit)
                    reply = HttpReply{reply->status, {}, true};
                // Queued even when the reply is at hand, so the handler does not run inside
                // send(). The QPointer covers an owner that was deleted while its reply was held.
                const auto deliver = [handler, reply] { handler(*reply); };
                if (owner)
                    QMetaObject::invokeMethod(owner, deliver, Qt::QueuedConnection);
            });
    }

private:
    // Becomes null with the cloud, so a client that outlives it drops its requests.
    QPointer<TestCloud> m_cloud;
};

TestCloud::When::When(const char *exchange, int skip, int times)
    : exchange(exchange)
    , skip(skip)
    , times(times)
{
}

TestCloud::When TestCloud::every(const char *exchange)
{
    return {exchange, 0, std::numeric_limits<int>::max()};
}

TestCloud::TestCloud()
    : service(folder.path(), samplePath())
{
    // The characters + & % have a meaning in form encoding, and < & > in XML, so a step that
    // forgets to escape them changes the password.
    service.account.password = "p+&%41";
    service.account.partnerPassword = "ow<&> secret";
    const DeploymentSettings &settings = service.deployment;
    hosts = {settings.cloudHost, settings.backupCloudHost, settings.webHost, settings.partnerHost};
}

TestCloud::~TestCloud() = default;

void TestCloud::connectTo(TestPlatform &platform)
{
    platform.http = std::make_unique<InProcessClient>(this);
}

void TestCloud::connectOverTls(TestPlatform &platform)
{
    if (!m_server) {
        m_server = std::make_unique<HttpsServer>(Certificate(folder.path()),
                                                 std::bind_front(&TestCloud::receive, this));
        if (!m_server->listen())
            qFatal("The test cloud cannot listen on loopback.");
        // This changes the service's own deployment, so deployment() has to be read after
        // connectOverTls(). A second platform gets a client for the same server.
        service.deployment = m_server->pointedHere(service.deployment);
    }
    platform.http = std::make_unique<NetworkHttpClient>(service.deployment.trustedCertificate);
}

void TestCloud::signIn(TestPlatform &platform, Edition edition) const
{
    const ServiceAccount &account = service.account;
    const bool isPartner = edition == Edition::Partner;

    const XmlElement settings = XmlElement::create("settings");
    settings.add("cloud").add("cloudUserName", isPartner ? account.partnerEditionName() : account.userName);
    settings.add("sChosenInspectorName", account.inspectorNames.section(',', 0, 0));
    settings.add("bUserAgreesToTerms", u"true");
    settings.add("bIntroVideoShown", u"true");
    settings.add("walkThrough", u"false");
    settings.add("coverPagePhoto", u"false");
    settings.add("iFontSize", 18);

    platform.putFile("settings.xml", settings.toBytes());
    // The password goes to the protected store and not into settings.xml. Both editions use the
    // same one; they differ in user name and template.
    platform.protectedStore.secrets.insert("cloudPassword", account.password);
    platform.putSamples(
        {"Example.inspx", "Default.lvlix", isPartner ? "-OW Single Family.tmx" : "House.tmx"});
}

void TestCloud::staySilent(const When &when)
{
    m_orders.append({when, [](const ServiceRequest &, const Respond &) {}});
}

void TestCloud::answerWith(const When &when, const QByteArray &body, int status)
{
    const HttpReply reply{status, body};
    m_orders.append({when, [reply](const ServiceRequest &, const Respond &respond) { respond(reply); }});
}

void TestCloud::dropConnection(const When &when)
{
    m_orders.append({when, [this](const ServiceRequest &request, const Respond &respond) {
                         // Called for its effect alone: an uploaded file is on the drive although
                         // the client hears of a broken connection.
                         service.answer(request);
                         respond(std::nullopt);
                     }});
}

void TestCloud::hold(const When &when)
{
    m_orders.append({when, [this](const ServiceRequest &request, const Respond &respond) {
                         // The service answers now and the finished reply waits, so the drive
                         // shows the effect before release().
                         holding(request.exchange, respond)(service.answer(request));
                     }});
}

void TestCloud::release(const QString &exchange)
{
    // The list is emptied before the loop, so a reply that is held anew during a send goes into
    // the fresh m_held and not into the list being walked. Replies of other exchanges are put back
    // in their order.
    for (const HeldReply &held : std::exchange(m_held, {})) {
        if (exchange.isEmpty() || held.exchange == exchange)
            held.send();
        else
            m_held.append(held);
    }
}

QStringList TestCloud::exchanges() const
{
    QStringList names;
    for (const ServiceRequest &request : requests)
        names.append(request.exchange);
    return names;
}

ServiceRequest TestCloud::lastRequest(const QString &exchange) const
{
    // The names line up with requests one to one, so the index fits both lists.
    const qsizetype index = exchanges().lastIndexOf(exchange);
    if (index < 0)
        qFatal("The cloud got no request %s.", qPrintable(exchange));
    return requests[index];
}

QByteArray TestCloud::driveFile(const QString &name) const
{
    return service.drive.files.readAll(name).value_or(QByteArray());
}

void TestCloud::putOnDrive(const QString &name, const QByteArray &content)
{
    if (!service.drive.files.write(name, sourceOf(content), Storage::Durability::Cached))
        qFatal("Cannot put %s on the drive.", qPrintable(name));
}

void TestCloud::receive(const ServiceRequest &request, const Respond &respond)
{
    requests.append(request);
    // The counter goes up for job checks alone, as && stops at any other exchange. With a limit of
    // 20, checks 20, 40 and 60 are held.
    const bool pausesPolling =
        request.exchange == u"upload3_pdf_check_job" && ++m_jobChecks % JobChecksBeforeHold == 0;
    // A fault gets this reply too, so on such a check even an ordered answer waits for release().
    const Respond reply = pausesPolling ? holding(request.exchange, respond) : respond;
    if (const Receiver fault = takeFault(request))
        fault(request, reply);
    else
        reply(service.answer(request));
}

Receiver TestCloud::takeFault(const ServiceRequest &request)
{
    Receiver hit;
    for (auto &[when, fault] : m_orders) {
        if (!when.exchange.isEmpty() && when.exchange != request.exchange)
            continue;
        // The skip count goes down even when an earlier order has already hit this request. Two
        // orders with skips 0 and 1 therefore hit the first and the second request. An order whose
        // times are used up stays in the list without effect.
        if (when.skip > 0) {
            --when.skip;
        } else if (!hit && when.times > 0) {
            --when.times;
            hit = fault;
        }
    }
    return hit;
}

Respond TestCloud::holding(const QString &exchange, const Respond &respond)
{
    return [this, exchange, respond](const std::optional<HttpReply> &reply) {
        m_held.append({exchange, [respond, reply] { respond(reply); }});
    };
}
