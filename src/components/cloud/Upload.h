#pragma once

#include "Replies.h"
#include "UploadSegments.h"

namespace Cloud {

/// A file on its way to the cloud drive. Name and content are fixed when the run starts.
struct Upload {
    /// The service has a set of scripts for each.
    enum class Kind { OpenInspection, ManagedFile };

    Kind kind = Kind::OpenInspection;
    QString name;
    UploadSegments segments;
};

/// The name under which the open inspection goes up: a leftover "Smith.inspx.tmp" becomes "Smith(tmp).inspx".
QString uploadNameOf(const QString &openFileName);

// The handlers of a transfer run when its connection fails too, with an Outcome that is lost.

/// Segment 0 starts the upload. Send each of the others, up to last(), when the one before it has succeeded.
void sendSegment(const Upload &upload, int number, QObject *owner, Handler<Outcome> handler);
/// Sends all segments in that way. Each reply leads to one call: to `progress` with the status to show as the
/// next segment goes out, or to the handler when the segment failed or was the last.
void sendSegments(const Upload &upload, QObject *owner, const Handler<QString> &progress,
                  const Handler<Outcome> &handler);
/// After the last segment: has the service check the size and put the file on the drive.
void completeUpload(const Upload &upload, QObject *owner, Handler<Outcome> handler);
/// In place of segments and completion, for a file that fitsOneRequest().
void uploadInOneRequest(const Upload &upload, QObject *owner, Handler<Outcome> handler);

/// Whether the failure of a completion says that the file did not arrive whole.
bool isTransmissionFailure(const Outcome &completion);

/// In place of completeUpload(): has the service also build the report and e-mail it. Returns the job's id.
QString requestPdf(const Upload &upload);

struct PdfJob {
    enum class State { Working, Sent, Failed };

    State state = State::Working;
    /// What the service said of a failure; may be empty.
    QString reason;
};

void checkPdfJob(const QString &jobId, QObject *owner, Handler<PdfJob> handler);

} // namespace Cloud
