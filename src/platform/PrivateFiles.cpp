/*
 * Reads and replaces small files whose content only their owner may see.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QByteArray readPrivateFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writePrivateFile(const QString &path, const QByteArray &content)
{
    constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)
        && !(QDir().mkpath(folder) && QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner)))
        return false;

    // Permissions are narrowed before any content is written. Until commit() renames the temporary
    // file, a failure leaves the old one in place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnly)
           && file.write(content) == content.size() && file.commit();
}
