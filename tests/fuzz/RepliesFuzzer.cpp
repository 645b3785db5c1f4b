// Any reply to every request: the application never harms, stores only documents of the kind it asked for,
// and reports no failure as a success.

#include "FuzzApp.h"

#include "cloud/CloudAccount.h"
#include "cloud/CloudDrive.h"
#include "cloud/Partner.h"
#include "cloud/ServerChecks.h"
#include "cloud/StartData.h"
#include "cloud/Upload.h"
#include "files/Documents.h"

#include <QCoreApplication>

namespace {

/// Answers every request, on the next turn of the event loop, with the same body.
class EchoClient : public HttpClient {
public:
    // Copied into each reply when the request is sent, so it has to be set before the requests of
    // an input.
    QByteArray body;
    // Requests sent but not yet answered; the fuzzer's loop runs until this is zero.
    int pending = 0;

    // The queued call lets send() return before the handler runs. Qt drops such a call when its
    // owner is destroyed, and the count would then never fall, so the owner must outlive the loop.
    void send(const HttpRequest &, QObject *owner, Handler handler) override
    {
        ++pending;
        QMetaObject::invokeMethod(
            owner,
            [this, handler, reply = HttpReply{200, body}] {
                // A handler may send a further request, which raises the count again and keeps the
                // loop going until that is answered too.
                --pending;
                handler(reply);
            },
            Qt::QueuedConnection);
    }
};

// Not owned: the device holds the client, which has to stay in place while inputs run.
EchoClient *echo = nullptr;

// A failed download is not checked. A stored one is read back from its file, as the kind that was
// requested.
void expectStoredOnlyAs(DocumentKind kind, const Cloud::Download &download)
{
    if (download)
        expect(bool(readDocument(kind, download.name)), "a stored download parses as what was asked for");
}

} // namespace

// libFuzzer calls this once before the first input, so the client is in place before any request.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    TestApp &device = fuzzApp();
    auto client = std::make_unique<EchoClient>();
    echo = client.get();
    device.http = std::move(client);
    device.restart(); // The application keeps the client that it was made with.
    return 0;
}

// Sends all requests first; their handlers, with the checks in them, run only in the loop at the
// end. Handlers that check nothing still make the application parse the reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    echo->body = bytesOf(data, size);
    QObject owner;
    // The handlers compare results with this decoded text, in which invalid UTF-8 has become
    // replacement characters.
    const QString reply = QString::fromUtf8(echo->body);

    Cloud::refreshStartData(&owner, [](const Cloud::StartData &) {});
    Cloud::requestFreeSpace(&owner, [](const Cloud::FreeSpace &space) {
        expect(space.loginError.isEmpty() || space.kb == 0, "a refused account has no free space");
    });
    Cloud::validateLogin(
        &owner, [reply](bool valid) { expect(!valid || reply == u"success", "only success signs in"); });
    Cloud::requestInspectorNames(&owner, [](const QStringList &) {});
    Cloud::requestInspectorEmail(&owner, [](const QString &) {});
    Cloud::requestMinimumAppVersion(&owner, [](Account::Version) {});
    Cloud::requestFileList(DocumentKind::Template, Cloud::FileSource::Drive, &owner,
                           [](const QStringList &) {});
    Cloud::requestInspectionList(&owner, [](const QStringList &) {});
    for (const auto &[kind, name] : {std::pair{DocumentKind::Inspection, "Fuzz.inspx"},
                                     {DocumentKind::Template, "Fuzz.tmx"},
                                     {DocumentKind::Library, "Fuzz.lvlix"}}) {
        Cloud::downloadFile(
            kind, name, Cloud::FileSource::Drive, &owner,
            [kind = kind](const Cloud::Download &download) { expectStoredOnlyAs(kind, download); });
    }
    Cloud::sendSupportMessage("Help", &owner, [reply](const Cloud::Outcome &outcome) {
        expect(!outcome.ok || !reply.contains(u"Error"), "an error is no success");
    });
    Cloud::sendClientInfo(OWClientInfo(), &owner, [](const Cloud::Outcome &) {});
    Cloud::checkPdfJob("JOB", &owner, [reply](const Cloud::PdfJob &job) {
        expect(job.state != Cloud::PdfJob::State::Sent || reply.startsWith(u"successfully sent"),
               "only the service's word sends a report");
    });

    while (echo->pending > 0)
        QCoreApplication::processEvents();
    return 0;
}
