#include "OpenInspectionView.h"

#include "App.h"
#include "MissingLibrary.h"
#include "cloud/CloudDrive.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"

namespace {

const QString NoCloudFiles = QStringLiteral("*No files on cloud drive");
/// As long as the upload of the open inspection waits for a word of the service.
constexpr Clock::Duration Patience = 15s;

} // namespace

OpenInspectionView::OpenInspectionView()
{
    connect(groupConnecting(), &BusyPanel::dismissed, this,
            &OpenInspectionView::cmdCancelConnection_clickHandler);
}

void OpenInspectionView::entered()
{
    // Whatever was open is done with here, and its file may be opened again from the list, so it must hold
    // the last changes. When they cannot be written, the inspection stays open and the inspector goes back to
    // the home screen with the warning in front: the list would only try to close it again.
    if (const QString unsaved = closeUnlessUnsaved(); !unsaved.isEmpty()) {
        app().screens.pop(Transition::None);
        app().screens.showWarning(unsaved);
        return;
    }
    WSFileAssistant::deleteFile(UnnamedInspection);
    showDeviceList();
}

void OpenInspectionView::showDeviceList()
{
    m_files.showDeviceFiles(DocumentKind::Inspection);
}

void OpenInspectionView::checkbox1_clickHandler()
{
    m_lookInCloud = !m_lookInCloud;
    emit changed();
    if (m_lookInCloud) {
        m_files.clear();
        m_gate.guard([this] { lookInCloud(); });
    } else {
        m_gate.drop();
        groupConnecting()->hide();
        showDeviceList();
    }
}

void OpenInspectionView::lookInCloud()
{
    m_files.show(m_cloudNames);
    if (gotCloudFileList) {
        groupConnecting()->hide();
        return;
    }
    groupConnecting()->showWorking(tr("Connecting to the cloud"));
    Cloud::requestInspectionList(
        visit(), [this](const QStringList &names) { getInspectionService_resultHandler(names); });
}

void OpenInspectionView::getInspectionService_resultHandler(const QStringList &names)
{
    m_cloudNames = names;
    gotCloudFileList = !names.isEmpty();
    if (!m_lookInCloud)
        return;
    m_files.show(names, NoCloudFiles);
    groupConnecting()->hide();
}

void OpenInspectionView::listInspections_clickHandler(int row)
{
    if (m_opening)
        return;
    m_files.select(row);
    const QString name = m_files.selectedName();
    if (name.isEmpty())
        return;
    m_opening = true;
    emit changed();
    groupConnecting()->showWait(tr("Opening"));
    myTimer.start(500ms, [this, name] {
        if (m_lookInCloud)
            downloadInspection(name);
        else
            openLocalFile(name);
    });
}

void OpenInspectionView::downloadInspection(const QString &name)
{
    groupConnecting()->setStatus(tr("downloading inspection"));
    Cloud::transferFromDrive(DocumentKind::Inspection, name, watchedDownload(),
                             [this](const Cloud::Download &download) {
                                 if (download.lost)
                                     return offLine();
                                 timerOffline.stop();
                                 if (!download)
                                     abandonOpening(download.error);
                                 else if (openInspection(download.document, download.name))
                                     openLibrary();
                             });
}

void OpenInspectionView::openLocalFile(const QString &name)
{
    if (openInspectionFile(name))
        openLibrary();
}

void OpenInspectionView::openLibrary()
{
    switch (openLibraryFromDevice()) {
    case OpenProgress::Ready:
        groupConnecting()->setStatus(tr("preparing library"));
        app().screens.push(ScreenId::ChooseCategoryViewV8);
        break;
    case OpenProgress::NeedsLibrary:
        m_awaitingLibrary = true;
        fetchMissingLibrary(
            *this, Cloud::FileSource::Drive, watchedDownload(),
            [this](const QByteArray &reply) {
                timerOffline.stop();
                m_awaitingLibrary = false;
                if (openDownloadedLibrary(reply))
                    app().screens.push(ScreenId::ChooseCategoryViewV8);
            },
            [this] { offLine(); });
        break;
    case OpenProgress::Failed:
        break;
    }
}

QObject *OpenInspectionView::watchedDownload()
{
    // The download before it has had its reply, which may be being handled now.
    if (m_download)
        m_download->deleteLater();
    m_download = new QObject(visit());
    timerOffline.start(Patience, [this] { timerOfflineListener(); });
    return m_download;
}

void OpenInspectionView::timerOfflineListener()
{
    // A reply after this would open an inspection behind an inspector who may have gone on by then.
    delete m_download;
    offLine();
}

void OpenInspectionView::offLine()
{
    timerOffline.stop();
    // As when the library is missing, though the inspection's file, once downloaded, stays on the device.
    if (std::exchange(m_awaitingLibrary, false))
        discardOpenInspection();
    m_opening = false;
    emit changed();
    groupConnecting()->showGivenUp(tr("off-line"));
}

void OpenInspectionView::left()
{
    // The inspector went back before the library came: nothing is left half open.
    if (m_awaitingLibrary)
        discardOpenInspection();
}

void OpenInspectionView::cmdCancelConnection_clickHandler()
{
    if (!m_lookInCloud)
        return;
    m_lookInCloud = false;
    emit changed();
    showDeviceList();
}
