/*
 * Stores files by plain name in one folder, passing content through in runs so that a large file
 * need not be in memory whole. A name is checked before the disk is touched, since path() gives an
 * empty string for a bad one. Writing changes the target directly, whereas renaming swaps it in
 * one step and then syncs the folder.
 */
#include "Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype ReadChunk = 256 * 1024;

/// A rename survives a power cut only once its folder is on the disk.
void syncDirectory(const QString &directory)
{
    const int handle = ::open(QFile::encodeName(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

Storage::Storage(QString directory)
    : m_directory(std::move(directory))
{
}

bool Storage::isPlainName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(QChar::Null);
}

QString Storage::path(const QString &name) const
{
    return isPlainName(name) ? m_directory + u'/' + name : QString();
}

QStringList Storage::list() const
{
    return QDir(m_directory).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
}

qint64 Storage::size(const QString &name) const
{
    const QFileInfo info(path(name));
    return info.isFile() ? info.size() : -1;
}

bool Storage::write(const QString &name, const ByteSource &content, Durability durability)
{
    QFile file(path(name));
    if (!isPlainName(name) || !file.open(QIODevice::WriteOnly))
        return false;
    // The content pushes its runs into this sink; a short write returns false, which tells it to
    // give up.
    const bool written =
        content([&](QByteArrayView bytes) { return file.write(bytes.data(), bytes.size()) == bytes.size(); });
    if (!written || !file.flush())
        return false;
    // The flush above only hands Qt's buffer to the system; fsync waits for the disk.
    return durability == Durability::Cached || ::fsync(file.handle()) == 0;
}

bool Storage::read(const QString &name, const ByteSink &sink) const
{
    QFile file(path(name));
    if (!isPlainName(name) || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray chunk(ReadChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(chunk.data(), chunk.size());
        // Zero is the end of the file and a negative count an error. A file of 600 KiB arrives as
        // runs of 256, 256 and 88 KiB.
        if (count <= 0)
            return count == 0;
        if (!sink(QByteArrayView(chunk).first(count)))
            return false;
    }
}

bool Storage::rename(const QString &from, const QString &to)
{
    // QFile::rename refuses to replace a file.
    if (!isPlainName(from) || !isPlainName(to)
        || std::rename(QFile::encodeName(path(from)), QFile::encodeName(path(to))) != 0)
        return false;
    syncDirectory(m_directory);
    return true;
}

bool Storage::remove(const QString &name)
{
    // The name check must come first: a bad name's empty path does not exist either, and would
    // pass for removed.
    return isPlainName(name) && (QFile::remove(path(name)) || !QFile::exists(path(name)));
}

std::optional<QByteArray> Storage::readAll(const QString &name) const
{
    QByteArray content;
    // A missing file has size -1, which is raised to 0 here; the read then fails and gives
    // nullopt.
    content.reserve(std::max<qint64>(size(name), 0));
    const bool complete = read(name, [&](QByteArrayView bytes) {
        content.append(bytes);
        return true;
    });
    return complete ? std::optional(std::move(content)) : std::nullopt;
}

ByteSource sourceOf(QByteArrayView bytes)
{
    // Empty content succeeds without calling the sink, so writing it leaves an empty file.
    return [bytes](const ByteSink &sink) { return bytes.isEmpty() || sink(bytes); };
}
