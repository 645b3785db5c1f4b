#pragma once

#include "Drive.h"
#include "ServiceAccount.h"
#include "ServiceRequest.h"

#include "settings/DeploymentSettings.h"

/// Stands in for the cloud service, the maker's web site and the partner firm's server: a request in, a reply
/// out. It builds no PDF and sends no mail; report requests and support messages go into its outbox.
class CloudService {
public:
    /// Keeps "drive" and "outbox" in the folder. The samples are the default set and the starter files.
    CloudService(const QString &folder, const QString &samplesFolder);

    HttpReply answer(const ServiceRequest &request);

    ServiceAccount account;
    /// The layouts and the token that the service shares with the application.
    DeploymentSettings deployment;
    /// Gets a sentence for each thing that is put into the outbox.
    std::function<void(const QString &)> announce = [](const QString &) {};

    const Storage samples;
    Drive drive;
    Storage outbox;

private:
    std::optional<QByteArray> answerAccount(const ServiceRequest &request);
    std::optional<QByteArray> answerFiles(const ServiceRequest &request);
    std::optional<QByteArray> answerUploads(const ServiceRequest &request);

    qint64 freeKB() const;
    QString startData() const;
    Drive::Failure completeUpload(const ServiceRequest &request);
    Drive::Failure requestReport(const ServiceRequest &request);
    QString jobState(const QString &jobId) const;
    Drive::Failure putInOutbox(const QString &kind, const QString &text);

    /// How each report job ended, by its id.
    QHash<QString, Drive::Failure> m_jobs;
};
