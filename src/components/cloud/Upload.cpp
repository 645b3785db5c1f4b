/*
 * Moves a file to the cloud drive, either in segments followed by a completion or in one request.
 * Segments go out strictly one after another: the reply to each one triggers the next, and the
 * first failure ends the chain. For a report, requestPdf() takes the place of the completion, and
 * checkPdfJob() then asks about the job by the id it returned.
 */
#include "Upload.h"

#include "App.h"
#include "CloudAccount.h"
#include "Transport.h"

#include "Clock.h"

#include <QLocale>
#include <QUuid>

#include <algorithm>

namespace Cloud {

namespace {

CloudCredentials completionForm(const Upload &upload)
{
    // The size is in bytes, although the segments are cut by characters.
    CloudCredentials form(upload.name, QByteArray::number(upload.segments.content().size()));
    if (upload.kind == Upload::Kind::OpenInspection) {
        // The C locale keeps AM and PM in English whatever the device's language.
        form.pp7 = QLocale::c().toString(app().clock.now(), u"MM/dd/yy hh:mm:ss AP");
        form.pp8 = g_GetInspectorName();
        form.pp9 = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    }
    return form;
}

PdfJob parsePdfJob(const QString &reply)
{
    // A reply that ends before this position gives an empty reason.
    constexpr int reasonStart = 26;
    if (reply.startsWith(u"successfully sent"))
        return {PdfJob::State::Sent};
    if (reply.startsWith(u"DurUVEDeved Error"))
        return {PdfJob::State::Failed, reply.mid(reasonStart)};
    // Any other reply, even an empty one, leaves the job at Working.
    return {};
}

Lost losing(const Handler<Outcome> &handler)
{
    return [handler] { handler({.lost = true}); };
}

void sendFrom(int number, const Upload &upload, QObject *owner, const Handler<QString> &progress,
              const Handler<Outcome> &handler)
{
    // The lambda copies the upload and both handlers, so the chain does not depend on the caller's
    // objects. A text of 5000 characters has last() = 2: segments 0, 1 and 2 go out, with "100.0"
    // and then "100" as progress between them.
    sendSegment(upload, number, owner, [=](const Outcome &reply) {
        if (!reply.ok || number == upload.segments.last())
            return handler(reply);
        sendFrom(number + 1, upload, owner, progress, handler);
        progress("Uploading " + upload.segments.percentText(number + 1) + "% complete");
    });
}

} // namespace

QString uploadNameOf(const QString &openFileName)
{
    constexpr QLatin1String leftoverEnding(".inspx.tmp");
    if (!openFileName.endsWith(u"tmp"))
        return openFileName;
    // The last ten characters are cut off unseen. Without the lower bound of 0, a name shorter
    // than that would give left() a negative length, which returns the whole name: "a.tmp" becomes
    // "(tmp).inspx".
    return openFileName.left(std::max<qsizetype>(openFileName.size() - leftoverEnding.size(), 0))
           + "(tmp).inspx";
}

void sendSegment(const Upload &upload, int number, QObject *owner, Handler<Outcome> handler)
{
    const QString family = upload.kind == Upload::Kind::OpenInspection ? "upload3" : "upload2";
    // Must copy the handler before the call below moves it away.
    Lost lost = losing(handler);
    post(family + (number == 0 ? "_partial_file_start" : "_partial_file_piece"),
         CloudCredentials(upload.name, upload.segments.segment(number)), owner,
         failingOnError(std::move(handler)), std::move(lost));
}

void sendSegments(const Upload &upload, QObject *owner, const Handler<QString> &progress,
                  const Handler<Outcome> &handler)
{
    sendFrom(0, upload, owner, progress, handler);
}

void completeUpload(const Upload &upload, QObject *owner, Handler<Outcome> handler)
{
    Lost lost = losing(handler);
    post(
        "upload2_partial_file_complete", completionForm(upload), owner,
        [handler = std::move(handler)](const QString &reply) {
            // Stricter than failingOnError(): anything but exactly "completed" is a failure, with
            // the reply as its text.
            handler({reply == u"completed", reply});
        },
        std::move(lost));
}

void uploadInOneRequest(const Upload &upload, QObject *owner, Handler<Outcome> handler)
{
    Lost lost = losing(handler);
    post("upload_file", CloudCredentials(upload.name, upload.segments.content()), owner,
         failingOnError(std::move(handler)), std::move(lost));
}

bool isTransmissionFailure(const Outcome &completion)
{
    // A lost completion has no text and so gives false.
    return completion.text.contains(u"351f");
}

QString requestPdf(const Upload &upload)
{
    // Built once, because each call of completionForm() for an open inspection draws a new id; the
    // id returned must be the one that was sent.
    const CloudCredentials form = completionForm(upload);
    postAndForget("upload3_partial_file_email_v8", form);
    return form.pp9;
}

void checkPdfJob(const QString &jobId, QObject *owner, Handler<PdfJob> handler)
{
    post("upload3_pdf_check_job", CloudCredentials(jobId), owner,
         [handler = std::move(handler)](const QString &reply) { handler(parsePdfJob(reply)); });
}

} // namespace Cloud
