#pragma once

#include "pictures/Capture.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Screen;

/// A capturing screen's way to the camera and the photo library. CaptureOverlay shows the viewfinder, the
/// picker and the loading panel while one of them is at work; whatever arrives is stored with the screen's
/// profile. Where the device has no camera, the camera opens the photo library instead.
class PictureCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A capturing screen has one.")
    Q_PROPERTY(bool cameraOpen READ isCameraOpen NOTIFY changed)
    Q_PROPERTY(bool pickerOpen READ isPickerOpen NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(QUrl viewfinder READ viewfinder CONSTANT)
    /// Where the viewfinder puts the picture it takes.
    Q_PROPERTY(QString cameraFile READ cameraFile CONSTANT)
    Q_PROPERTY(QList<QUrl> libraryPictures READ libraryPictures NOTIFY changed)

public:
    PictureCapture(Screen *screen, Capture::Profile profile);

    bool isCameraOpen() const;
    bool isPickerOpen() const;
    bool isLoading() const { return m_loading; }
    QUrl viewfinder() const;
    QString cameraFile() const;
    QList<QUrl> libraryPictures() const;

    /// From the photo library when the opener asked for it, and from the camera otherwise.
    void start();
    void openCamera();
    /// Clears the opener's request for the photo library.
    void openPicker();

    // The viewfinder's and the picker's ends.
    Q_INVOKABLE void cameraTook(const QString &file);
    Q_INVOKABLE void pick(int index);
    /// False when neither was open.
    Q_INVOKABLE bool dismiss();

signals:
    void changed();
    void stored(const Capture::Stored &picture);

private:
    void store(const QString &file, Capture::Source source);

    Screen *m_screen;
    Capture::Profile m_profile;
    QStringList m_pictures;
    bool m_loading = false;
};
