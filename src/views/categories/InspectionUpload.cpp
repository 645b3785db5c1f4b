/*
 * Takes the inspection through the checks before an upload, then relays the signals of one
 * UploadRun to the busy panel. Upload() and EmailPDF() differ in a size check and in the flag that
 * later picks the run's purpose. Both pass the version gate, ask for the free space if no positive
 * figure is known, and end in startUpload(). m_working stays true under a failure or success
 * message until the panel is dismissed, whereas a verified upload clears it at once.
 */
#include "InspectionUpload.h"

#include "UploadRun.h"

#include "Screen.h"

#include "App.h"
#include "cloud/StartData.h"

#include <algorithm>

namespace {

/// Counted as it is written out, without holding the text.
qsizetype characterCountOf(const XmlElement &document)
{
    qsizetype count = 0;
    document.write([&count](QByteArrayView run) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character
        // counts once: "é" is C3 A9, where C3 counts and A9 does not.
        count += std::ranges::count_if(run, [](char byte) { return (byte & 0xC0) != 0x80; });
        return true;
    });
    return count;
}

} // namespace

InspectionUpload::InspectionUpload(Screen &screen)
    : m_screen(screen)
    , m_gate(screen, VersionGate::ForOpenInspection)
{
    BusyPanel *panel = screen.groupConnecting();
    connect(panel, &BusyPanel::dismissed, this, &InspectionUpload::cmdCancelConnection_clickHandler);
    connect(panel, &BusyPanel::retryChosen, this, &InspectionUpload::cmdRetry_clickHandler);
}

InspectionUpload::~InspectionUpload() = default;

void InspectionUpload::Upload()
{
    if (m_working || m_screen.groupConnecting()->isShown())
        return;
    m_bSendEmailAfterTransmit = false;
    cmdUpload_clickHandler();
}

void InspectionUpload::EmailPDF()
{
    if (m_working || m_screen.groupConnecting()->isShown())
        return;
    // Set before the size check, so that the category list stays locked under the failure message
    // until the panel is dismissed.
    setWorking(true);
    if (characterCountOf(app().inspection.g_inspectionXML) > LargestPdfDocument)
        return m_screen.groupConnecting()->showFailure("This file is too large to create a PDF on-line.");
    m_bSendEmailAfterTransmit = true;
    cmdUpload_clickHandler();
}

void InspectionUpload::cmdUpload_clickHandler()
{
    setWorking(true);
    m_gate.guard([this] {
        if (app().account.g_cloudDriveFreeSpace > 0)
            return startUpload();
        BusyPanel *panel = m_screen.groupConnecting();
        if (!panel->isShown())
            panel->showWorking("connecting");
        // A child of the visit, so it is deleted with it, and the QPointer then reads null.
        m_freeSpaceRequest = new QObject(m_screen.visit());
        Cloud::requestFreeSpace(m_freeSpaceRequest, [this](const Cloud::FreeSpace &freeSpace) {
            getFreeSpaceConnection_ResultHandler(freeSpace);
        });
    });
}

void InspectionUpload::getFreeSpaceConnection_ResultHandler(const Cloud::FreeSpace &freeSpace)
{
    m_freeSpaceRequest->deleteLater(); // Not now: its reply is being delivered.
    BusyPanel *panel = m_screen.groupConnecting();
    // The login error comes first, so its text wins over the full-drive message when kb is 0 as
    // well.
    if (!freeSpace.loginError.isEmpty())
        panel->showFailure(freeSpace.loginError);
    else if (freeSpace.kb <= 0)
        panel->showFailure("Unable to upload - Your cloud drive is full.");
    else
        startUpload();
}

void InspectionUpload::startUpload()
{
    BusyPanel *panel = m_screen.groupConnecting();
    panel->showWorking("connecting");
    // The run belongs to the application and deletes itself, hence the QPointer. Its first step
    // waits for a timer, so no signal is lost before the connections below are made.
    m_run = new UploadRun(m_bSendEmailAfterTransmit ? UploadRun::Purpose::Pdf : UploadRun::Purpose::Upload);

    connect(m_run, &UploadRun::statusChanged, this, [this, panel](const QString &status) {
        if (shows())
            panel->showWorking(status);
    });
    connect(m_run, &UploadRun::failed, this, [this, panel](const QString &message, bool offersRetry) {
        if (shows())
            offersRetry ? panel->showFailureWithRetry(message) : panel->showFailure(message);
    });
    connect(m_run, &UploadRun::pdfSent, this, [this, panel](const QString &message) {
        if (shows())
            panel->showSuccess(message);
    });
    connect(m_run, &UploadRun::verified, this, [this, panel] {
        if (!shows())
            return;
        panel->hide();
        setWorking(false);
    });
}

void InspectionUpload::cmdCancelConnection_clickHandler()
{
    if (!m_working)
        return;
    // Null when the free space was already known or the request has gone; deleting null does
    // nothing.
    delete m_freeSpaceRequest;
    if (m_run)
        m_run->abandon();
    m_bSendEmailAfterTransmit = false;
    setWorking(false);
}

void InspectionUpload::cmdRetry_clickHandler()
{
    // Goes straight to a new run, without the gate or the free-space check. The e-mail flag is
    // untouched since the failure, so a PDF request is retried as one.
    if (m_working)
        startUpload();
}

void InspectionUpload::setWorking(bool working)
{
    // Signals a change only: EmailPDF() and cmdUpload_clickHandler() both set true, yet
    // workingChanged() is emitted once.
    if (std::exchange(m_working, working) != working)
        emit workingChanged();
}

bool InspectionUpload::shows() const
{
    return m_working && m_screen.isInFront();
}
