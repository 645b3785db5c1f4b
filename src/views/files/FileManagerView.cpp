/*
 * Lists files of the chosen kind and place, and copies a selected file from one place to the
 * other. Kind and place live in the application's memory rather than in the screen, so handlers
 * write them there before calling FillFileList. Ticking the cloud box and uploading both pass the
 * version gate first. The cloud list and the transfers share one busy panel, so m_downloading and
 * m_upload tell the list's reply whether a transfer is using it.
 */
#include "FileManagerView.h"

#include "App.h"
#include "cloud/CloudDrive.h"
#include "cloud/Upload.h"

namespace {

const QString NoCloudFiles = QStringLiteral("*No files on cloud drive");

} // namespace

FileManagerView::FileManagerView()
{
    connect(groupConnecting(), &BusyPanel::dismissed, this,
            &FileManagerView::cmdCancelConnection_clickHandler);
    // The remembered place may be the cloud, in which case the first list has to wait for the gate
    // as well.
    if (lookInCloud())
        m_gate.guard([this] { FillFileList(); });
    else
        FillFileList();
}

int FileManagerView::fileType()
{
    // The clamp keeps the cast in kind() within the three kinds: a stored 5 counts as 2, and -1 as
    // 0.
    return std::clamp(app().memory.g_fileManagerTypeSelection, 0, 2);
}

bool FileManagerView::lookInCloud()
{
    return app().memory.g_fileManagerCloudCheckSelection == 1;
}

DocumentKind FileManagerView::kind()
{
    return static_cast<DocumentKind>(fileType());
}

void FileManagerView::optionFileType_clickHandler(int type)
{
    app().memory.g_fileManagerTypeSelection = type;
    emit changed();
    // The gate lets through the list of the kind chosen by then.
    if (!m_gate.isWaiting())
        FillFileList();
}

void FileManagerView::verifyCloudUseIsOk()
{
    const bool ticked = !lookInCloud();
    app().memory.g_fileManagerCloudCheckSelection = ticked ? 1 : 0;
    emit changed();
    if (ticked) {
        m_files.clear();
        m_gate.guard([this] { FillFileList(); });
    } else {
        // A guarded call still waiting is given up first, since the box it was waiting for is no
        // longer ticked.
        m_gate.drop();
        groupConnecting()->hide();
        FillFileList();
    }
}

void FileManagerView::FillFileList()
{
    // Runs for the device list too, so a cloud reply still on its way cannot replace the names
    // shown next. The QPointer becomes null by itself.
    delete m_listRequest;
    if (!lookInCloud()) {
        m_files.showDeviceFiles(kind());
        return;
    }
    m_files.clear();
    // A panel already shown keeps its text, because download() calls this method while its own
    // message is up.
    if (!groupConnecting()->isShown())
        groupConnecting()->showWorking(tr("Connecting to the cloud"));
    m_listRequest = new QObject(visit());
    Cloud::requestFileList(kind(), Cloud::FileSource::Drive, m_listRequest, [this](const QStringList &names) {
        if (!lookInCloud())
            return;
        m_files.show(names, NoCloudFiles);
        // The panel may be telling how a transfer ended.
        if (!m_downloading && !m_upload && groupConnecting()->isWorking())
            groupConnecting()->hide();
    });
}

void FileManagerView::listFiles_clickHandler(int row)
{
    m_files.select(row);
}

void FileManagerView::cmdDelete_clickHandler()
{
    const QString name = m_files.selectedName();
    if (name.isEmpty())
        return;
    app().screens.push(ScreenId::DeleteFileView, QVariantMap{{"name", name}, {"onDrive", lookInCloud()}});
}

void FileManagerView::cmdUploadDownload_clickHandler()
{
    const QString name = m_files.selectedName();
    if (name.isEmpty())
        return;
    if (lookInCloud()) {
        download(name);
        return;
    }
    if (app().account.g_cloudDriveFreeSpace <= 0) {
        groupConnecting()->showFailure(
            tr("Unable to upload - Either you are off-line or your cloud drive is full."));
        return;
    }
    // The kind and the place stand still from here until the transfer ends or is cancelled.
    enableControls(false);
    m_gate.guard([this, name] { upload(name); });
}

void FileManagerView::download(const QString &name)
{
    // Set before FillFileList below, whose reply would otherwise hide the panel while the download
    // is still running.
    m_downloading = true;
    enableControls(false);
    groupConnecting()->showWorking(tr("downloading"));
    watchService();
    // The visit owns this request, not m_upload, so Cancel does not abandon it.
    Cloud::transferFromDrive(kind(), name, visit(), [this](const Cloud::Download &result) {
        // Like the upload, it waits for Cancel, as for a service that is silent.
        if (result.lost)
            return timerOfflineListener();
        timerOffline.stop();
        m_downloading = false;
        enableControls(true);
        if (result)
            groupConnecting()->hide();
        else
            groupConnecting()->showFailure(result.error);
    });
    FillFileList();
}

void FileManagerView::upload(const QString &name)
{
    // On a failed read the controls stay off after the return; the panel's dismissed signal leads
    // to cmdCancelConnection_clickHandler, which turns them on again.
    std::optional<QByteArray> content = app().storage.readAll(name);
    if (!content) {
        groupConnecting()->showFailure(tr("The file %1 could not be read, and was not uploaded.").arg(name));
        return;
    }
    groupConnecting()->showWorking(tr("uploading"));
    delete m_upload;
    m_upload = new QObject(visit());
    watchService();
    const Cloud::Upload upload{Cloud::Upload::Kind::ManagedFile, name, UploadSegments(std::move(*content))};
    const auto ended = [this](const Cloud::Outcome &outcome) { uploadEnded(outcome); };

    if (upload.segments.fitsOneRequest()) {
        Cloud::uploadInOneRequest(upload, m_upload, ended);
    } else {
        // Every progress report restarts the watchdog, so the time limit applies to each silence
        // and not to the whole upload.
        const auto progress = [this](const QString &status) {
            watchService();
            groupConnecting()->setStatus(status);
        };
        // The segments are sent first and completeUpload follows only if that went well. The
        // upload is captured by value because this method has returned by the time the reply
        // comes.
        Cloud::sendSegments(upload, m_upload, progress, [this, upload, ended](const Cloud::Outcome &outcome) {
            if (!outcome.ok) {
                uploadEnded(outcome);
                return;
            }
            watchService();
            groupConnecting()->setStatus(tr("verifying transmission"));
            Cloud::completeUpload(upload, m_upload, ended);
        });
    }
    FillFileList();
}

void FileManagerView::watchService()
{
    timerOffline.start(5000ms, [this] { timerOfflineListener(); });
}

void FileManagerView::timerOfflineListener()
{
    // Only the status text changes: the request stays alive and the controls stay off, so after a
    // mere silence a late reply can still end the transfer normally.
    timerOffline.stop();
    groupConnecting()->setStatus(tr("off-line"));
}

void FileManagerView::uploadEnded(const Cloud::Outcome &outcome)
{
    if (outcome.lost)
        return timerOfflineListener();
    timerOffline.stop();
    // The last reply is being handled, so its owner may not go at once.
    if (m_upload)
        m_upload->deleteLater();
    // deleteLater leaves the object alive for now, so the pointer is cleared by hand; otherwise a
    // list reply would still see an upload in progress.
    m_upload = nullptr;
    enableControls(true);
    if (outcome.ok)
        groupConnecting()->hide();
    else
        groupConnecting()->showFailure(outcome.text);
}

void FileManagerView::enableControls(bool enabled)
{
    m_controlsEnabled = enabled;
    emit changed();
}

void FileManagerView::cmdCancelConnection_clickHandler()
{
    timerOffline.stop();
    delete m_upload;
    // The panel is no longer the download's; should its reply still come, the file is stored all the same.
    m_downloading = false;
    // Falling back to the device makes the FillFileList below drop any cloud list request and show
    // local files.
    app().memory.g_fileManagerCloudCheckSelection = 0;
    enableControls(true);
    FillFileList();
}

void FileManagerView::cmdSettings_clickHandler()
{
    app().screens.push(ScreenId::ProgramSettingsView);
}
