#include "OpenInspectionView.h"

#include "App.h"
#include "MissingLibrary.h"
#include "cloud/CloudDrive.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"

namespace {

const QString NoCloudFiles = QStringLiteral("*No files on cloud drive");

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
        if (!m_lookInCloud) {
            openLocalFile(name);
            return;
        }
        groupConnecting()->setStatus(tr("downloading inspection"));
        Cloud::downloadFile(DocumentKind::Inspection, name, Cloud::FileSource::Drive, visit(),
                            [this](const Cloud::Download &download) {
                                if (!download)
                                    abandonOpening(download.error);
                                else if (openInspection(download.document, download.name))
                                    openLibrary();
                            });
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
        fetchMissingLibrary(*this, Cloud::FileSource::Drive, [](const QByteArray &reply) {
            if (openDownloadedLibrary(reply))
                app().screens.push(ScreenId::ChooseCategoryViewV8);
        });
        break;
    case OpenProgress::Failed:
        break;
    }
}

void OpenInspectionView::cmdCancelConnection_clickHandler()
{
    if (!m_lookInCloud)
        return;
    m_lookInCloud = false;
    emit changed();
    showDeviceList();
}
