#pragma once

#include "VersionGate.h"

#include <QObject>
#include <QPointer>

class Screen;
class UploadRun;

namespace Cloud {
struct FreeSpace;
}

/// Sends the open inspection to the cloud drive, and on request has the service e-mail its PDF report, with
/// the progress on the screen's busy panel. Make it a member of the screen.
///
/// A run that has begun goes on to its end when the screen is left, without showing anything; Cancel or Close
/// abandons it, and whatever it still receives is dropped.
class InspectionUpload : public QObject {
    Q_OBJECT

public:
    /// The inspection over 10,000,000 characters, for which the service builds no PDF.
    static constexpr qsizetype LargestPdfDocument = 10'000'000;

    explicit InspectionUpload(Screen &screen);
    ~InspectionUpload() override;

    /// Each does nothing while the busy panel shows.
    void Upload();
    void EmailPDF();

    /// The category list takes no touches while this is true.
    bool isWorking() const { return m_working; }

signals:
    void workingChanged();

private:
    void cmdUpload_clickHandler();
    void getFreeSpaceConnection_ResultHandler(const Cloud::FreeSpace &freeSpace);
    void startUpload();
    void cmdCancelConnection_clickHandler();
    void cmdRetry_clickHandler();
    void setWorking(bool working);
    /// Whether what the run reports may still reach the panel.
    bool shows() const;

    Screen &m_screen;
    VersionGate m_gate;
    bool m_bSendEmailAfterTransmit = false;
    bool m_working = false;
    /// The free-space request of the flow that is starting.
    QPointer<QObject> m_freeSpaceRequest;
    QPointer<UploadRun> m_run;
};
