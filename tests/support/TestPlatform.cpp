/*
 * Gives a test its device on a temporary folder, and prepares the process so that it runs without
 * a display or a session bus. services() passes on *http as it is at that moment, so another
 * client has to be in place before the call.
 */
#include "TestPlatform.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs before main(): no test needs a display, and none leaves anything in the user's folders.
void isolateProcess()
{
    // Static, so that the folder lasts as long as the process and is removed at its end.
    static const QTemporaryDir home;
    for (const char *name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt reads these when the application object is made, so setting them in main() after that
    // would be too late.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("QT_QPA_PLATFORMTHEME");
}
Q_CONSTRUCTOR_FUNCTION(isolateProcess)

} // namespace

bool FlakyStorage::write(const QString &name, const ByteSource &content, Durability durability)
{
    // Asks fails() before each chunk. On a failure the first half of that chunk still reaches the
    // sink, and false ends the write: 5 bytes of 10, none of 1.
    const auto flakyContent = [&](const ByteSink &sink) {
        return content([&](QByteArrayView bytes) {
            if (!fails(Step::Write, name))
                return sink(bytes);
            sink(bytes.first(bytes.size() / 2));
            return false;
        });
    };
    // Open is asked before the storage is touched. Sync is asked after a write that succeeded, so
    // its failure is reported although the content was written; a Cached write does not ask it.
    return !fails(Step::Open, name) && Storage::write(name, flakyContent, durability)
           && (durability == Durability::Cached || !fails(Step::Sync, name));
}

bool FlakyStorage::read(const QString &name, const ByteSink &sink) const
{
    return !fails(Step::Read, name) && Storage::read(name, sink);
}

bool FlakyStorage::rename(const QString &from, const QString &to)
{
    // Asked about the new name, not the old one.
    return !fails(Step::Rename, to) && Storage::rename(from, to);
}

bool FlakyStorage::remove(const QString &name)
{
    return !fails(Step::Remove, name) && Storage::remove(name);
}

bool TestPhotoLibrary::add(const QImage &picture, const QString &)
{
    if (refusesAdding)
        return false;
    added.append(picture);
    return true;
}

std::optional<QString> MemoryProtectedStore::read(const QString &name)
{
    return secrets.contains(name) ? std::optional(secrets.value(name)) : std::nullopt;
}

bool MemoryProtectedStore::write(const QString &name, const QString &secret)
{
    if (!refusesWrites)
        secrets.insert(name, secret);
    return !refusesWrites;
}

TestPlatform::TestPlatform()
    : storage(folder.filePath("storage"))
{
    QDir().mkpath(storage.directory());
    device.osDescription = "Linux";
    device.propertyFile = folder.filePath("build.prop");
    device.photoFolder = samplePath("photos");
}

Platform TestPlatform::services()
{
    return {clock, storage, protectedStore, *http, links, keyboard, lifeCycle, device, camera, photoLibrary};
}

QByteArray TestPlatform::file(const QString &name) const
{
    return contentOf(storage.path(name));
}

void TestPlatform::putFile(const QString &name, QByteArrayView content) const
{
    // A plain Storage on the same directory, so that files a test puts there get past the failures
    // it has ordered.
    if (!Storage(storage.directory()).write(name, sourceOf(content), Storage::Durability::Cached))
        qFatal("Cannot write %s.", qPrintable(name));
}

void TestPlatform::putSamples(const QStringList &names) const
{
    for (const QString &name : names)
        putFile(name, sample(name));
}

QString samplePath(const QString &name)
{
    return QDir(LORVANE_SAMPLES).absoluteFilePath(name);
}

QByteArray sample(const QString &name)
{
    QByteArray content = contentOf(samplePath(name));
    // contentOf() gives the same for a missing and an empty file, so an empty sample counts as
    // missing.
    if (content.isEmpty())
        qFatal("There is no sample %s.", qPrintable(name));
    return content;
}
