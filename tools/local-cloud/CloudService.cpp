#include "CloudService.h"

#include "OtherSites.h"

#include "xml/XmlElement.h"

#include <QDir>

#include <algorithm>

namespace {

QByteArray listOf(const char *list, const char *entry, const QStringList &names)
{
    const XmlElement reply = XmlElement::create("reply");
    for (const QString &name : names)
        reply.ensureChild(list).add(entry, name);
    return reply.toBytes();
}

QByteArray firstFound(const QString &name, std::initializer_list<const Storage *> folders)
{
    for (const Storage *folder : folders) {
        if (const std::optional<QByteArray> content = folder->readAll(name))
            return *content;
    }
    return "Error #404 - There is no such file.";
}

QByteArray verdict(const Drive::Failure &failure, const QByteArray &success = "ok")
{
    return failure ? failure->toUtf8() : success;
}

} // namespace

CloudService::CloudService(const QString &folder, const QString &samplesFolder)
    : samples(samplesFolder)
    , drive(folder + "/drive", samples)
    , outbox(folder + "/outbox")
{
    QDir().mkpath(outbox.directory());
}

HttpReply CloudService::answer(const ServiceRequest &request)
{
    std::optional<QByteArray> body;
    if (!request.isPost || request.url.path() != "/_lv/vxa_" + request.exchange + ".php")
        body = answerOtherSites(request, account, deployment);
    else if (request.exchange == u"get_minimum_app_version")
        body = QByteArray::number(account.minimumVersion);
    else if (!account.isCarriedBy(request, deployment.form))
        body = "Login Error App #327";
    else if (request.exchange.startsWith(u"upload"))
        body = answerUploads(request);
    else if (request.exchange.contains(u"file"))
        body = answerFiles(request);
    else
        body = answerAccount(request);
    return body ? HttpReply{200, *body} : HttpReply{404, "The local cloud has no such page."};
}

std::optional<QByteArray> CloudService::answerAccount(const ServiceRequest &request)
{
    const QString &exchange = request.exchange;
    if (exchange == u"validate_login")
        return "success";
    if (exchange == u"get_start_data")
        return startData().toUtf8();
    if (exchange == u"get_inspector_name")
        return account.inspectorNames.toUtf8();
    if (exchange == u"get_inspector_email")
        return account.email.toUtf8();
    if (exchange == u"get_free_kbs")
        return QByteArray::number(freeKB());
    if (exchange == u"get_ow_data")
        return (account.partnerUserName.leftJustified(20) + account.partnerPassword).toUtf8();
    if (exchange == u"report_issue_to_tech_support")
        return verdict(putInOutbox("support-message", request.text("pp6").replace('\r', '\n')));
    return std::nullopt;
}

std::optional<QByteArray> CloudService::answerFiles(const ServiceRequest &request)
{
    const QString &exchange = request.exchange;
    const QString argument = request.text("pp5");
    // Every file set that pp6 can name is the samples here.
    const bool namesFileSet = !request.text("pp6").isEmpty();
    const Storage &asked = namesFileSet ? samples : drive.files;
    const Storage &other = namesFileSet ? drive.files : samples;

    if (exchange == u"get_file_list")
        return listOf("files", "file", namesWithExtension(asked, argument));
    if (exchange == u"get_inspection_file_list")
        return listOf("inspections", "inspection", namesWithExtension(drive.files, "inspx"));
    if (exchange == u"get_file")
        return firstFound(argument, {&asked});
    if (exchange == u"get_file_with_failover")
        return firstFound(argument, {&asked, &other});
    if (exchange == u"delete_file")
        return drive.files.remove(argument) ? "ok" : "Error #400 - The file could not be deleted.";
    return std::nullopt;
}

std::optional<QByteArray> CloudService::answerUploads(const ServiceRequest &request)
{
    const QString &exchange = request.exchange;
    const QString name = request.text("pp5");
    const QByteArray content = request.fields.value("pp6");

    if (exchange == u"upload_file")
        return verdict(drive.store(name, content, account.quotaKB));
    if (exchange == u"upload2_partial_file_start" || exchange == u"upload3_partial_file_start")
        return verdict(drive.begin(name, content));
    if (exchange == u"upload2_partial_file_piece" || exchange == u"upload3_partial_file_piece")
        return verdict(drive.append(name, content));
    if (exchange == u"upload2_partial_file_complete")
        return verdict(completeUpload(request), "completed");
    if (exchange == u"upload3_partial_file_email_v8")
        return verdict(*m_jobs.insert(request.text("pp9"), requestReport(request)));
    if (exchange == u"upload3_pdf_check_job")
        return jobState(request.text("pp5")).toUtf8();
    return std::nullopt;
}

qint64 CloudService::freeKB() const
{
    return std::max<qint64>(account.quotaKB - drive.usedKB(), 0);
}

QString CloudService::startData() const
{
    const qint64 percentUsed =
        account.quotaKB > 0 ? 100 * (account.quotaKB - freeKB()) / account.quotaKB : 100;
    const QStringList fields{account.inspectorNames + '\n' + account.company,
                             QString::number(freeKB()),
                             QString::number(percentUsed),
                             {},
                             {},
                             QString::number(account.minimumVersion),
                             account.colorSet};
    return fields.join('|');
}

Drive::Failure CloudService::completeUpload(const ServiceRequest &request)
{
    return drive.complete(request.text("pp5"), request.text("pp6").toLongLong(), account.quotaKB);
}

Drive::Failure CloudService::requestReport(const ServiceRequest &request)
{
    if (Drive::Failure failure = completeUpload(request))
        return failure;
    return putInOutbox("report-request", QString("File: %1\nInspector: %2\nTime: %3\nJob: %4\nTo: %5\n")
                                             .arg(request.text("pp5"), request.text("pp8"),
                                                  request.text("pp7"), request.text("pp9"), account.email));
}

QString CloudService::jobState(const QString &jobId) const
{
    // A check can overtake the request that makes its job.
    if (!m_jobs.contains(jobId))
        return "working";
    const Drive::Failure failure = m_jobs.value(jobId);
    return failure ? "DurUVEDeved Error #1009 - " + *failure : "successfully sent";
}

Drive::Failure CloudService::putInOutbox(const QString &kind, const QString &text)
{
    QString name;
    for (int number = 1; name.isEmpty() || outbox.size(name) >= 0; ++number)
        name = QString("%1-%2.txt").arg(kind).arg(number);
    if (!outbox.write(name, sourceOf(text.toUtf8()), Storage::Durability::Cached))
        return "Error #500 - The outbox could not be written.";
    announce("The local cloud builds no PDF and sends no mail. It wrote " + outbox.path(name));
    return std::nullopt;
}
