#pragma once

#include "ManualClock.h"

#include "Device.h"
#include "HttpClient.h"
#include "Keyboard.h"
#include "LifeCycle.h"
#include "LinkLauncher.h"
#include "PictureSource.h"
#include "Platform.h"
#include "ProtectedStore.h"
#include "Storage.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

/// Real files, with failures to order.
class FlakyStorage : public Storage {
public:
    enum class Step { Open, Write, Sync, Read, Rename, Remove };
    using Storage::Storage;

    /// Asked before each step on a file; true makes the step fail. A failed write leaves half its bytes.
    std::function<bool(Step, const QString &name)> fails = [](Step, const QString &) { return false; };

    bool write(const QString &name, const ByteSource &content, Durability durability) override;
    bool read(const QString &name, const ByteSink &sink) const override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &name) override;
};

class MemoryProtectedStore : public ProtectedStore {
public:
    QMap<QString, QString> secrets;
    bool refusesWrites = false;

    std::optional<QString> read(const QString &name) override;
    bool write(const QString &name, const QString &secret) override;
};

/// No network: no request is ever answered.
class OfflineHttpClient : public HttpClient {
public:
    void send(const HttpRequest &, QObject *, Handler) override {}
};

class RecordingLinkLauncher : public LinkLauncher {
public:
    QList<QUrl> opened;
    void open(const QUrl &link) override { opened.append(link); }
};

QString samplePath(const QString &name = {});

/// A camera whose viewfinder is the test: it delivers a file, or dismisses the camera.
class TestCamera : public Camera {
public:
    bool present = true;
    bool exists() override { return present; }
};

/// A folder of photos that records what was added to it instead of writing it.
class TestPhotoLibrary : public PhotoLibrary {
public:
    using PhotoLibrary::PhotoLibrary;
    bool refusesAdding = false;
    QList<QImage> added;

    bool canAdd() const override { return !refusesAdding; }
    bool add(const QImage &picture, const QString &) override;
};

class ManualKeyboard : public Keyboard {
public:
    void show(qreal height) { setState(true, height); }
    void hide() override { setState(false, 0); }
};

/// A device for one test. Nothing on it reaches the user's files, keyring or network.
class TestPlatform {
public:
    TestPlatform();

    Platform services();

    /// Nothing but an empty array for a file that is missing.
    QByteArray file(const QString &name) const;
    void putFile(const QString &name, QByteArrayView content) const;
    void putSamples(const QStringList &names) const;

    QTemporaryDir folder;
    ManualClock clock;
    FlakyStorage storage;
    MemoryProtectedStore protectedStore;
    /// Replace it before the application starts to go on line.
    std::unique_ptr<HttpClient> http = std::make_unique<OfflineHttpClient>();
    RecordingLinkLauncher links;
    ManualKeyboard keyboard;
    LifeCycle lifeCycle;
    Device device;
    TestCamera camera;
    TestPhotoLibrary photoLibrary{samplePath("photos")};
};

QByteArray sample(const QString &name);
