#include "Drive.h"

#include "files/Documents.h"
#include "files/WSFileAssistant.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr QLatin1String BadName("Error #400 - That is not a plain file name.");
constexpr QLatin1String IncomingFile(".incoming");

} // namespace

QStringList namesWithExtension(const Storage &folder, const QString &extension)
{
    QStringList names = folder.list();
    names.removeIf([&](const QString &name) { return !WSFileAssistant::hasExtension(name, extension); });
    names.sort();
    return names;
}

Drive::Drive(const QString &folder, const Storage &seeds)
    : files(folder)
{
    if (QDir(folder).exists() || !QDir().mkpath(folder))
        return;
    for (const DocumentKind kind :
         {DocumentKind::Inspection, DocumentKind::Template, DocumentKind::Library}) {
        for (const QString &name : namesWithExtension(seeds, extensionOf(kind)))
            QFile::copy(seeds.path(name), files.path(name));
    }
}

qint64 Drive::usedKB() const
{
    qint64 bytes = 0;
    for (const QString &name : files.list())
        bytes += files.size(name);
    return bytes / 1024;
}

Drive::Failure Drive::store(const QString &name, const QByteArray &content, qint64 quotaKB)
{
    if (!Storage::isPlainName(name))
        return BadName;
    if (usedKB() + (content.size() - std::max<qint64>(files.size(name), 0)) / 1024 > quotaKB)
        return "Error #507 - The cloud drive is full.";
    if (files.write(IncomingFile, sourceOf(content), Storage::Durability::Cached)
        && files.rename(IncomingFile, name))
        return std::nullopt;
    files.remove(IncomingFile);
    return "Error #500 - The file could not be written.";
}

Drive::Failure Drive::begin(const QString &name, const QByteArray &segment)
{
    if (!Storage::isPlainName(name))
        return BadName;
    m_uploads.insert(name, segment);
    return std::nullopt;
}

Drive::Failure Drive::append(const QString &name, const QByteArray &segment)
{
    if (!m_uploads.contains(name))
        return "Error #409 - No upload of that file has been started.";
    m_uploads[name].append(segment);
    return std::nullopt;
}

Drive::Failure Drive::complete(const QString &name, qint64 size, qint64 quotaKB)
{
    const bool wasBegun = m_uploads.contains(name);
    const QByteArray content = m_uploads.take(name);
    if (!wasBegun || content.size() != size)
        return "Error #351f - The file did not arrive whole.";
    return store(name, content, quotaKB);
}
