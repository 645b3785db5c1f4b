#include "UploadRun.h"

#include "App.h"
#include "cloud/StartData.h"
#include "files/VerifiedWrite.h"

namespace {

constexpr Clock::Duration FirstDelay = 250ms;
constexpr Clock::Duration SaveDelay = 650ms;
constexpr Clock::Duration Patience = 15000ms;
constexpr Clock::Duration Tick = 1000ms;
/// The countdown runs on past 0 by as much, for a service that is slow today.
constexpr int LastCount = -30;

constexpr char NotWritten[] =
    "Error #7253 - This inspection could not be written to the device before sending, so nothing was sent. "
    "The file on the device is as it was.";
constexpr char NotWhole[] =
    "Error #351t - An error occurred when writing/sending this file.  Retry once\n\n"
    "If the error persists, open a category, change an answer and then initiate a new "
    "upload.\n\n";
constexpr char JobFailed[] = "DurUVEDeved Error #1009. An error occurred. Wait 30 seconds and try again. If "
                             "the error persists, you may "
                             "need to create the PDF on your PC.\r\n The server said: ";
constexpr char TimedOut[] = "The process timed out before it could verify that your PDF was sent. Check your "
                            "email in one minute and retry if the PDF was not sent.";

QString pdfStatus(int count)
{
    return "Verifying transmission and creating PDF. This process usually takes less than 60 seconds\r\n"
           + QString::number(count);
}

} // namespace

UploadRun::UploadRun(Purpose purpose)
    : QObject(&app().lifetime)
    , m_purpose(purpose)
    , m_fileName(app().inspection.g_openFileName)
    , m_document(app().inspection.g_inspectionXML)
    , m_timerUploadCheckCloudAvailability(app().clock)
    , m_timerUploadSave(app().clock)
    , m_timerOffline(app().clock)
    , m_timerCountdown(app().clock)
{
    // The delays let the panel be drawn before the document is written out.
    m_timerUploadCheckCloudAvailability.start(FirstDelay, [this] {
        m_timerUploadSave.start(SaveDelay, [this] { startUpload(); });
        watchService();
    });
}

void UploadRun::abandon()
{
    disconnect();
    // At once: a reply that is queued already must not send the next request.
    delete std::exchange(m_requests, nullptr);
    finish();
}

void UploadRun::startUpload()
{
    // The run sends the bytes that are on the device, and none unless the device has them whole.
    QByteArray text = m_document.toBytes();
    if (!writeAndVerify(m_fileName, sourceOf(text), Characters::Any))
        return fail(NotWritten, true);

    m_upload = {Cloud::Upload::Kind::OpenInspection, Cloud::uploadNameOf(m_fileName),
                UploadSegments(std::move(text))};
    emit statusChanged("waiting");
    Cloud::sendSegments(
        m_upload, m_requests,
        [this](const QString &progress) { webConnectionPartialUpload_ResultHandler(progress); },
        [this](const Cloud::Outcome &lastPiece) { webConnectionUploadComplete_ResultHandler(lastPiece); });
}

void UploadRun::watchService()
{
    m_timerOffline.start(Patience, [this] { timerOfflineListener(); });
}

void UploadRun::timerOfflineListener()
{
    m_timerOffline.stop();
    emit statusChanged("off-line");
}

void UploadRun::webConnectionPartialUpload_ResultHandler(const QString &progress)
{
    watchService();
    emit statusChanged(progress);
}

void UploadRun::webConnectionUploadComplete_ResultHandler(const Cloud::Outcome &lastPiece)
{
    if (lastPiece.lost)
        return timerOfflineListener();
    m_timerOffline.stop();
    if (!lastPiece.ok)
        return fail(lastPiece.text, false);

    if (m_purpose == Purpose::Upload) {
        watchService();
        emit statusChanged("verifying transmission");
        Cloud::completeUpload(m_upload, m_requests, [this](const Cloud::Outcome &completion) {
            webConnectionUploadVerify_ResultHandler(completion);
        });
        return;
    }
    // From here the countdown shows that the run is alive, and it ends the run when the service stays silent.
    m_pdfJobID = Cloud::requestPdf(m_upload);
    emit statusChanged(pdfStatus(m_iCountdownTimerCount));
    m_timerCountdown.repeat(Tick, [this] { countdownTimerListener(); });
}

void UploadRun::webConnectionUploadVerify_ResultHandler(const Cloud::Outcome &completion)
{
    if (completion.lost)
        return timerOfflineListener();
    if (!completion.ok)
        return fail(Cloud::isTransmissionFailure(completion) ? NotWhole : completion.text, true);
    emit verified();
    Cloud::refreshFreeSpace();
    finish();
}

void UploadRun::countdownTimerListener()
{
    if (m_iCountdownTimerCount == CountdownStart)
        CheckforPDFJobDone();
    if (--m_iCountdownTimerCount < LastCount)
        return fail(TimedOut, true);
    emit statusChanged(pdfStatus(m_iCountdownTimerCount));
}

void UploadRun::CheckforPDFJobDone()
{
    Cloud::checkPdfJob(m_pdfJobID, m_requests,
                       [this](const Cloud::PdfJob &job) { CheckforPDFJobDone_ResultHandler(job); });
}

void UploadRun::CheckforPDFJobDone_ResultHandler(const Cloud::PdfJob &job)
{
    if (m_finished)
        return;
    switch (job.state) {
    case Cloud::PdfJob::State::Sent:
        emit pdfSent("Your inspection PDF has been sent to your email.");
        return finish();
    case Cloud::PdfJob::State::Failed:
        return fail(JobFailed + job.reason, true);
    case Cloud::PdfJob::State::Working:
        // One check at a time, and the next as soon as this one is answered.
        return CheckforPDFJobDone();
    }
}

void UploadRun::fail(const QString &message, bool offersRetry)
{
    emit failed(message, offersRetry);
    finish();
}

void UploadRun::finish()
{
    m_finished = true; // A job check may still be on its way.
    m_timerUploadCheckCloudAvailability.stop();
    m_timerUploadSave.stop();
    m_timerOffline.stop();
    m_timerCountdown.stop();
    deleteLater();
}
