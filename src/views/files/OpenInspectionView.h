#pragma once

#include "FileList.h"
#include "Screen.h"
#include "VersionGate.h"

#include "Timer.h"

#include <QStringList>

/// Lists the inspections of the device, or of the cloud drive, and opens the one tapped with its library.
/// The inspection that was open is saved and closed whenever the screen comes to the front.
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

private:
    void lookInCloud();
    void showDeviceList();
    void getInspectionService_resultHandler(const QStringList &names);
    void openLocalFile(const QString &name);
    void openLibrary();
    void cmdCancelConnection_clickHandler();

    FileList m_files;
    VersionGate m_gate{*this, VersionGate::ForOpenInspection};
    Timer myTimer{clock()};
    QStringList m_cloudNames;
    bool gotCloudFileList = false;
    bool m_lookInCloud = false;
    bool m_opening = false;
};
