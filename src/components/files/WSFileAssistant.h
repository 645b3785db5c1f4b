#pragma once

#include "Storage.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// The files of the storage directory, by plain name. Any other name makes the operation fail.
namespace WSFileAssistant {

/// A file being replaced is first written under its name followed by this.
inline constexpr QLatin1String TemporarySuffix(".tmp");

/// Writes a temporary file through to the disk and renames it, so that the file is always whole. When this
/// fails the old file is as it was.
[[nodiscard]] bool replaceFile(const QString &name, const ByteSource &content);
/// The same for a text, as UTF-8.
[[nodiscard]] bool WriteTextFile(const QString &name, QStringView content);
/// Nothing when the file is missing or unreadable.
std::optional<QString> ReadTextFile(const QString &name);

/// Whether the name, in any case, ends in the lower-case extension, with or without ".tmp" behind it.
/// No dot is needed in front of the extension.
bool hasExtension(QStringView name, QStringView extension);
/// The names that have the extension, in no particular order.
QStringList GetFileList(QStringView extension);

/// The address of the file named by the part after the last backslash; empty when that part is not plain.
QUrl getFileURL(const QString &name);
[[nodiscard]] bool copyFile(const QString &source, const QString &target);
/// True when the file is gone or never was there.
bool deleteFile(const QString &name);
bool doesFileExistLocal(const QString &name);
/// -1 when there is no such file.
qint64 getFileSizeLocal(const QString &name);

/// Whether the name is plain and is one that ClearImageCache() would delete.
bool isPictureFileName(QStringView name);
/// The file in storage that holds the picture of a record with this name. A record keeps whatever name the
/// picture had where it was taken, such as a path of another device, so two names may end alike or lead out
/// of storage; the file is named by a digest of the whole name instead. It keeps the name's own picture
/// extension, by which a reader knows the format, and is a JPEG otherwise.
QString pictureFileOf(const QString &recordName);
/// Picture files are only a cache of the open inspection's pictures.
void ClearImageCache();

} // namespace WSFileAssistant
