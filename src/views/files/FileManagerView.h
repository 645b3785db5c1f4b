#pragma once

#include "FileList.h"
#include "Screen.h"
#include "VersionGate.h"
#include "cloud/Replies.h"

#include "Timer.h"

#include <QPointer>

/// Inspections, templates and libraries on the device and on the cloud drive: uploads a device file,
/// downloads a cloud file, and hands either to the delete-file screen. Remembers its kind and place while the
/// application runs.
class FileManagerView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(FileList *listFiles READ listFiles CONSTANT)
    Q_PROPERTY(int fileType READ fileType NOTIFY changed)
    Q_PROPERTY(bool lookInCloud READ lookInCloud NOTIFY changed)
    Q_PROPERTY(bool controlsEnabled MEMBER m_controlsEnabled NOTIFY changed)

public:
    FileManagerView();

    FileList *listFiles() { return &m_files; }
    /// 0 inspections, 1 templates, 2 libraries.
    static int fileType();
    static bool lookInCloud();

    Q_INVOKABLE void optionFileType_clickHandler(int type);
    Q_INVOKABLE void verifyCloudUseIsOk();
    Q_INVOKABLE void listFiles_clickHandler(int row);
    Q_INVOKABLE void cmdDelete_clickHandler();
    Q_INVOKABLE void cmdUploadDownload_clickHandler();
    Q_INVOKABLE void cmdSettings_clickHandler();

signals:
    void changed();

private:
    static DocumentKind kind();
    void FillFileList();
    void download(const QString &name);
    void upload(const QString &name);
    /// (Re)starts the transfer's watchdog: "off-line" when the service says nothing for a while.
    void watchService();
    /// Also for a connection that failed: nothing is sent again.
    void timerOfflineListener();
    void uploadEnded(const Cloud::Outcome &outcome);
    void enableControls(bool enabled);
    void cmdCancelConnection_clickHandler();

    FileList m_files;
    VersionGate m_gate{*this};
    /// Watches the transfer in progress, upload or download.
    Timer timerOffline{clock()};
    /// Owns the cloud list's request, so that a list asked for earlier is dropped.
    QPointer<QObject> m_listRequest;
    /// Owns the upload's requests; deleting it abandons the upload.
    QPointer<QObject> m_upload;
    bool m_downloading = false;
    bool m_controlsEnabled = true;
};
