#pragma once

#include "cloud/Upload.h"
#include "xml/XmlElement.h"

#include "Timer.h"

#include <QObject>

/// One sending of the open inspection, from its first delay to its last reply. It belongs to the application
/// rather than to a screen, so it goes on to its end after the screen is left, and then deletes itself.
///
/// What it has to show comes out of its signals, each at most once except statusChanged(); after failed(),
/// pdfSent() or verified() it emits nothing more.
class UploadRun : public QObject {
    Q_OBJECT

public:
    enum class Purpose {
        /// Sends the file, has the service verify it and reads the free space again.
        Upload,
        /// Sends the file and has the service build the PDF report and e-mail it.
        Pdf,
    };

    static constexpr int CountdownStart = 60;

    /// Takes the open inspection's name and document now, and starts.
    explicit UploadRun(Purpose purpose);

    /// Drops all that is still to come: replies, ticks and signals.
    void abandon();

signals:
    /// A progress text, shown in black with Cancel.
    void statusChanged(const QString &status);
    void failed(const QString &message, bool offersRetry);
    void pdfSent(const QString &message);
    /// A plain upload arrived whole.
    void verified();

private:
    void startUpload();
    /// (Re)starts the watchdog: "off-line" when the service says nothing for a while, whatever the status.
    void watchService();
    /// Also for a connection that failed: nothing is sent again, and a reply that still comes goes on.
    void timerOfflineListener();
    void webConnectionPartialUpload_ResultHandler(const QString &progress);
    void webConnectionUploadComplete_ResultHandler(const Cloud::Outcome &lastPiece);
    void webConnectionUploadVerify_ResultHandler(const Cloud::Outcome &completion);
    void countdownTimerListener();
    void CheckforPDFJobDone();
    void CheckforPDFJobDone_ResultHandler(const Cloud::PdfJob &job);
    void fail(const QString &message, bool offersRetry);
    void finish();

    const Purpose m_purpose;
    const QString m_fileName;
    const XmlElement m_document;
    /// Owns the run's requests.
    QObject *m_requests = new QObject(this);
    Cloud::Upload m_upload;
    QString m_pdfJobID;
    int m_iCountdownTimerCount = CountdownStart;
    bool m_finished = false;

    Timer m_timerUploadCheckCloudAvailability;
    Timer m_timerUploadSave;
    Timer m_timerOffline;
    Timer m_timerCountdown;
};
