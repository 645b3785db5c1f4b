#pragma once

#include "Storage.h"

#include <QHash>

/// The account's cloud drive: a flat folder, and the uploads under way.
class Drive {
public:
    /// Nothing for success; otherwise the service's words, which hold "Error".
    using Failure = std::optional<QString>;

    /// A folder that does not exist yet is made, and gets a copy of the documents among the seeds.
    Drive(const QString &folder, const Storage &seeds);

    qint64 usedKB() const;

    /// Replaces the file atomically, unless the drive would then hold more than the quota.
    Failure store(const QString &name, const QByteArray &content, qint64 quotaKB);

    /// Drops whatever an earlier upload of that name has left.
    Failure begin(const QString &name, const QByteArray &segment);
    Failure append(const QString &name, const QByteArray &segment);
    /// Stores the joined segments, when they come to that many bytes.
    Failure complete(const QString &name, qint64 size, qint64 quotaKB);

    Storage files;

private:
    QHash<QString, QByteArray> m_uploads;
};

/// The names that have the extension, as the application's own lists pick them.
QStringList namesWithExtension(const Storage &folder, const QString &extension);
