/*
 * Carries a picture from a device source into storage. start() opens the camera or the picker,
 * whose overlay answers through cameraTook() or pick(). Both pass the file to their source, and
 * its delivered signal leads to store(), which ends in stored() or in a failure message on the
 * screen's panel. The sources belong to the app and are shared, so this object only listens to
 * them and keeps the picker's list and the loading flag.
 */
#include "PictureCapture.h"

#include "Screen.h"

#include "App.h"

#include "Device.h"
#include "PictureSource.h"
#include "Storage.h"

namespace {

const QString CameraFile = QStringLiteral(".camera.jpg");

} // namespace

PictureCapture::PictureCapture(Screen *screen, Capture::Profile profile)
    : QObject(screen)
    , m_screen(screen)
    , m_profile(profile)
{
    for (PictureSource *source : std::initializer_list<PictureSource *>{&app().camera, &app().photoLibrary})
        connect(source, &PictureSource::openChanged, this, &PictureCapture::changed);
    // What arrives after the visit belongs to no screen.
    connect(&app().camera, &PictureSource::delivered, screen->visit(),
            [this](const QString &file) { store(file, Capture::Source::Camera); });
    connect(&app().photoLibrary, &PictureSource::delivered, screen->visit(),
            [this](const QString &file) { store(file, Capture::Source::PhotoLibrary); });
}

bool PictureCapture::isCameraOpen() const
{
    return app().camera.isOpen();
}

bool PictureCapture::isPickerOpen() const
{
    return app().photoLibrary.isOpen();
}

QUrl PictureCapture::viewfinder() const
{
    return app().device.viewfinder;
}

QString PictureCapture::cameraFile() const
{
    return app().storage.path(CameraFile);
}

QList<QUrl> PictureCapture::libraryPictures() const
{
    QList<QUrl> pictures;
    for (const QString &path : m_pictures)
        pictures.append(QUrl::fromLocalFile(path));
    return pictures;
}

void PictureCapture::start()
{
    if (app().picture.g_gettingPictureFromRoll)
        openPicker();
    else
        openCamera();
}

void PictureCapture::openCamera()
{
    if (!app().camera.exists()) {
        openPicker();
        return;
    }
    app().camera.open();
}

void PictureCapture::openPicker()
{
    // The request counts once; left set, it would send the next start() to the photo library
    // again.
    app().picture.g_gettingPictureFromRoll = false;
    // The list is read before the source opens, because the open signal already makes the overlay
    // ask for the pictures.
    m_pictures = app().photoLibrary.pictures();
    app().photoLibrary.open();
    emit changed();
}

void PictureCapture::cameraTook(const QString &file)
{
    app().camera.deliver(file);
}

void PictureCapture::pick(int index)
{
    // The index refers to the list taken in openPicker(), the same one that libraryPictures()
    // shows. Others are ignored.
    if (index >= 0 && index < m_pictures.size())
        app().photoLibrary.deliver(m_pictures.at(index));
}

bool PictureCapture::dismiss()
{
    // Must be read before the sources are dismissed, or the answer would be lost.
    const bool wasOpen = isCameraOpen() || isPickerOpen();
    app().camera.dismiss();
    app().photoLibrary.dismiss();
    return wasOpen;
}

void PictureCapture::store(const QString &file, Capture::Source source)
{
    // The flag is signalled before storing starts, so that the loading panel can react, and
    // cleared before the outcome is reported.
    m_loading = true;
    emit changed();
    const Capture::Stored picture = Capture::storePicture(file, m_profile, source);
    // The camera's file is temporary and goes whether or not the picture was recorded. A picture
    // from the photo library stays where it is.
    if (source == Capture::Source::Camera)
        app().storage.remove(CameraFile);
    m_loading = false;
    emit changed();
    if (picture.isRecorded())
        emit stored(picture);
    else
        m_screen->groupConnecting()->showFailure(picture.refusal);
}
