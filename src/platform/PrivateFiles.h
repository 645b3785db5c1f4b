#pragma once

#include <QByteArray>
#include <QString>

// Small files outside the storage directory that hold keys and the like.

/// Empty when the file is missing or unreadable.
QByteArray readPrivateFile(const QString &path);
/// Replaces the file atomically by one that only its owner can read. A folder that is missing is made so too.
[[nodiscard]] bool writePrivateFile(const QString &path, const QByteArray &content);
