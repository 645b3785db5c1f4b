/*
 * Turns the command line into options, checks them, takes a lock on the storage folder, then
 * builds the device services and runs the event loop. A check that fails prints one line to stderr
 * and ends the run with exit code 1, before a service exists. The services are locals of launch(),
 * declared ahead of the Main that receives them, so Main is destroyed while they still exist.
 */
#include "Launcher.h"

#include "Main.h"

#include "Constants.h"
#include "Device.h"
#include "Keyboard.h"
#include "LifeCycle.h"
#include "LinkLauncher.h"
#include "NetworkHttpClient.h"
#include "PictureSource.h"
#include "Storage.h"
#include "SystemProtectedStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>

namespace {

struct Options {
    QString storage;
    QString config;
    QString photos;
    QSize size;
};

Options readOptions(const QGuiApplication &application)
{
    const QCommandLineOption storage("storage", "Keep inspections and settings in <DIR>.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                         + "/storage");
    const QCommandLineOption config("config", "Read the deployment settings from <FILE>.", "FILE");
    const QCommandLineOption size("size", "Open the window at <WxH> pixels.", "WxH", "390x844");
    const QCommandLineOption photos("photos", "Offer the pictures in <DIR> as the photo library.", "DIR",
                                    QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription("Fill in a property inspection on site.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({storage, config, size, photos});
    // For --help, --version or an unknown option this call ends the program itself, so nothing
    // after it runs.
    parser.process(application);

    // 390x844 splits at the first x into 390 and 844. A side that is missing or no number becomes
    // 0, as in 390 or 390xabc, and launch() turns down the empty size that results.
    const QString sides = parser.value(size);
    return {QDir(parser.value(storage)).absolutePath(), parser.value(config), parser.value(photos),
            QSize(sides.section(u'x', 0, 0).toInt(), sides.section(u'x', 1).toInt())};
}

int refuse(const QString &reason)
{
    std::fprintf(stderr, "inspector: %s\n", qPrintable(reason));
    return 1;
}

} // namespace

int launch(QGuiApplication &application)
{
    // Set before readOptions(), which asks for AppDataLocation: that default folder is built from
    // these names.
    QGuiApplication::setOrganizationName("Lorvane");
    QGuiApplication::setApplicationName("Inspector");
    QGuiApplication::setApplicationVersion(Constants::PUBLIC_PROGRAM_VERSION8);

    const Options options = readOptions(application);
    if (options.size.isEmpty())
        return refuse("--size wants a width and a height, such as 390x844.");
    const auto deployment =
        options.config.isEmpty() ? DeploymentSettings() : DeploymentSettings::load(options.config);
    if (!deployment)
        return refuse("Cannot read the deployment settings in " + options.config + '.');
    if (!QDir().mkpath(options.storage))
        return refuse("Cannot make the folder " + options.storage + '.');

    // Two instances would save over each other's answers. The lock of one that was killed is taken over.
    QLockFile lock(options.storage + "/.lock");
    // Zero turns off expiry by age, so an instance that runs for many hours keeps its lock.
    lock.setStaleLockTime(0);
    // With no waiting time a second instance is refused at once.
    if (!lock.tryLock(0)) {
        return refuse(
            (lock.error() == QLockFile::LockFailedError ? "Another instance is using " : "Cannot write to ")
            + options.storage + '.');
    }

    SystemClock clock;
    Storage storage(options.storage);
    SystemProtectedStore protectedStore(options.storage);
    NetworkHttpClient http(deployment->trustedCertificate);
    SystemLinkLauncher links;
    SystemKeyboard keyboard;
    SystemLifeCycle lifeCycle;
    Device device;
    // Must be set before photoLibrary is constructed below, since that takes the folder from here.
    device.photoFolder = options.photos;
    device.viewfinder = QUrl(QStringLiteral("qrc:/qml/Lorvane/Custom/Viewfinder.qml"));
    SystemCamera camera;
    PhotoLibrary photoLibrary(device.photoFolder);

    const Main main(
        {clock, storage, protectedStore, http, links, keyboard, lifeCycle, device, camera, photoLibrary},
        *deployment, options.size);
    const int status = QGuiApplication::exec();
    // Qt lends big image conversions to its global thread pool. They finish, and its threads end, while the
    // application is still whole, not among the static destructors.
    QThreadPool::globalInstance()->waitForDone();
    // Locals go in reverse order, so the lock is released after the services are gone, and another
    // instance cannot get the folder while they are still being torn down.
    return status;
}
