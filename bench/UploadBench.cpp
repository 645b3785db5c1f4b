// Sending the open inspection to the local cloud over TLS.

#include "Benchmark.h"
#include "ReferenceInspection.h"
#include "TestApp.h"
#include "TestCloud.h"

#include "InspectionUpload.h"
#include "Screen.h"

#include "cloud/Transport.h"
#include "cloud/UploadSegments.h"
#include "model/Opening.h"

#include <QCoreApplication>

namespace {

constexpr QLatin1String Reference("Reference.inspx");
/// Both of the run's delays, after which its first request goes out.
constexpr Clock::Duration Delays = 900ms;

/// A signed-in device with the reference inspection open, and the local cloud listening on loopback.
struct UploadingDevice : TestApp {
    UploadingDevice()
    {
        cloud.connectOverTls(*this);
        cloud.signIn(*this);
        restart(cloud.deployment());
        putFile(Reference, referenceInspection());
        require(openInspectionFile(Reference) && openLibraryFromDevice() == OpenProgress::Ready, "opening");
        app().account.g_MeetsMinimumAppVersion = Account::Version::Accepted;
        app().account.g_cloudDriveFreeSpace = 1 << 30;
    }

    static void runEventsUntil(const std::function<bool()> &done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    TestCloud cloud;
};

/// From the start request to "completed", as the category list sends it.
double uploadThroughTheApp(UploadingDevice &device)
{
    Screen screen;
    screen.enter();
    InspectionUpload upload(screen);
    BusyPanel &panel = *screen.groupConnecting();

    std::chrono::steady_clock::time_point started;
    QObject::connect(&panel, &BusyPanel::changed, [&] {
        if (panel.status() == u"waiting")
            started = std::chrono::steady_clock::now();
    });
    upload.Upload();
    device.clock.advance(Delays);
    require(panel.status() == u"waiting", "starting the upload");
    UploadingDevice::runEventsUntil([&] { return !panel.isShown(); });
    const auto ended = std::chrono::steady_clock::now();

    require(device.cloud.driveFile(Reference) == device.file(Reference), "uploading");
    screen.leave();
    return std::chrono::duration<double, std::milli>(ended - started).count();
}

/// The same bytes in the same segments, posted one after another with nothing around them.
double postSegments(const UploadSegments &segments)
{
    QObject owner;
    QString lastReply;
    int answered = -1;
    const auto post = [&](const QString &exchange, const CloudCredentials &form) {
        app().http.send({Cloud::exchangeUrl(exchange), form.encoded()}, &owner, [&](const HttpReply &reply) {
            lastReply = QString::fromUtf8(reply.body);
            ++answered;
        });
    };
    return millisecondsOf([&] {
        for (int number = 0; number <= segments.last(); ++number) {
            post(number == 0 ? "upload3_partial_file_start" : "upload3_partial_file_piece",
                 CloudCredentials(Reference, segments.segment(number)));
            UploadingDevice::runEventsUntil([&] { return answered == number; });
        }
        post("upload2_partial_file_complete",
             CloudCredentials(Reference, QByteArray::number(segments.content().size())));
        UploadingDevice::runEventsUntil([&] { return answered == segments.last() + 1; });
        require(lastReply == u"completed", "posting the segments");
    });
}

Figures measureUpload()
{
    UploadingDevice device;
    uploadThroughTheApp(device);
    const UploadSegments segments(device.file(Reference));
    return compare([&] { return uploadThroughTheApp(device); }, [&] { return postSegments(segments); }, 5);
}

const Benchmark benchmark{"upload", "ms", 1.5, measureUpload};

} // namespace
