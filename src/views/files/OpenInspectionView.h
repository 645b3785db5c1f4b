#pragma once

#include "FileList.h"
#include "Screen.h"
#include "VersionGate.h"

#include "Timer.h"

#include <QPointer>
#include <QStringList>

/// Lists the inspections of the device, or of the cloud drive, and opens the one tapped with its library.
/// The inspection that was open is saved and closed whenever the screen comes to the front. A download that
/// hears nothing for a while is given up with "off-line", and the list takes a tap again.
class OpenInspectionView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(FileList *listInspections READ listInspections CONSTANT)
    Q_PROPERTY(bool lookInCloud MEMBER m_lookInCloud NOTIFY changed)
    Q_PROPERTY(bool opening MEMBER m_opening NOTIFY changed)

public:
    OpenInspectionView();

    FileList *listInspections() { return &m_files; }

    Q_INVOKABLE void listInspections_clickHandler(int row);
    Q_INVOKABLE void checkbox1_clickHandler();

signals:
    void changed();

protected:
    void entered() override;
    void left() override;

private:
    void lookInCloud();
    void showDeviceList();
    void getInspectionService_resultHandler(const QStringList &names);
    void downloadInspection(const QString &name);
    void openLocalFile(const QString &name);
    void openLibrary();
    /// An owner for the download that starts now, watched until its reply.
    QObject *watchedDownload();
    /// The download heard nothing for too long; its reply is dropped, should it still come.
    void timerOfflineListener();
    /// Also for a connection that failed: nothing stays half open, and nothing is sent again.
    void offLine();
    void cmdCancelConnection_clickHandler();

    FileList m_files;
    VersionGate m_gate{*this, VersionGate::ForOpenInspection};
    Timer myTimer{clock()};
    Timer timerOffline{clock()};
    /// Owns the download under way. Deleting it drops the reply.
    QPointer<QObject> m_download;
    QStringList m_cloudNames;
    bool gotCloudFileList = false;
    bool m_lookInCloud = false;
    bool m_opening = false;
    /// The inspection is open, and its library is being downloaded.
    bool m_awaitingLibrary = false;
};
