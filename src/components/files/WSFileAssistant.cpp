/*
 * Offers whole-file operations on the application's storage and decides which names count as
 * pictures. Texts and copies both end in replaceFile(), which goes by way of a temporary file.
 * hasExtension() is the one test behind listing files, recognising pictures and clearing the
 * cache, so leftover temporary files are found along with finished ones.
 */
#include "WSFileAssistant.h"

#include "App.h"
#include "text/Texts.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>

namespace WSFileAssistant {

bool replaceFile(const QString &name, const ByteSource &content)
{
    if (!Storage::isPlainName(name))
        return false;
    Storage &storage = app().storage;
    const QString temporary = name + TemporarySuffix;
    if (storage.write(temporary, content, Storage::Durability::OnDisk) && storage.rename(temporary, name))
        return true;
    // Either step may have failed, so a partly written temporary file may be left to clear away.
    storage.remove(temporary);
    return false;
}

bool WriteTextFile(const QString &name, QStringView content)
{
    return replaceFile(name, sourceOf(content.toUtf8()));
}

std::optional<QString> ReadTextFile(const QString &name)
{
    const auto bytes = app().storage.readAll(name);
    // Bytes that are not valid UTF-8 become replacement characters; they do not make the result
    // empty.
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

bool hasExtension(QStringView name, QStringView extension)
{
    // For "jpg", "Roof.JPG" passes the first test and "Roof.jpg.tmp" the second.
    return name.endsWith(extension, Qt::CaseInsensitive)
           || name.endsWith(extension.toString() + TemporarySuffix, Qt::CaseInsensitive);
}

QStringList GetFileList(QStringView extension)
{
    QStringList names = app().storage.list();
    names.removeIf([&](const QString &name) { return !hasExtension(name, extension); });
    return names;
}

QUrl getFileURL(const QString &name)
{
    return QUrl::fromLocalFile(app().storage.path(WSUtils::stripPathFromFileName(name)));
}

bool copyFile(const QString &source, const QString &target)
{
    // Read whole first: the source may be the target's own temporary file.
    const auto bytes = app().storage.readAll(source);
    return bytes && replaceFile(target, sourceOf(*bytes));
}

bool deleteFile(const QString &name)
{
    return app().storage.remove(name);
}

bool doesFileExistLocal(const QString &name)
{
    // An empty file has size 0 and does exist.
    return getFileSizeLocal(name) >= 0;
}

qint64 getFileSizeLocal(const QString &name)
{
    return app().storage.size(name);
}

namespace {

constexpr std::array<QStringView, 8> PictureExtensions{u"jpg", u"jpeg", u"bmp",  u"gif",
                                                       u"png", u"tif",  u"tiff", u"wmf"};

} // namespace

bool isPictureFileName(QStringView name)
{
    return Storage::isPlainName(name) && std::ranges::any_of(PictureExtensions, [&](QStringView extension) {
               return hasExtension(name, extension);
           });
}

QString pictureFileOf(const QString &recordName)
{
    // Without a dot, lastIndexOf() gives -1 and the slice is the whole name; with a dot at the end
    // it is empty. Neither goes out of range.
    const QString extension = recordName.sliced(recordName.lastIndexOf(u'.') + 1).toLower();
    const bool isPicture =
        std::ranges::find(PictureExtensions, QStringView(extension)) != PictureExtensions.end();
    const QByteArray digest =
        QCryptographicHash::hash(recordName.toUtf8(), QCryptographicHash::Sha256).toHex();
    // "C:\Pics\Roof.PNG" gives 64 hex digits and ".png", "scan.pdf" the digits and ".jpg". The
    // digest is taken of the name as it stands, so names that differ only in case get different
    // files.
    return QLatin1String(digest) + u'.' + (isPicture ? extension : QStringLiteral("jpg"));
}

void ClearImageCache()
{
    // Names from pictureFileOf() end in a listed extension, so they are all caught here.
    for (const QString &name : app().storage.list()) {
        if (isPictureFileName(name))
            deleteFile(name);
    }
}

} // namespace WSFileAssistant
