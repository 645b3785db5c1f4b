#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

/// A place outside the screens that a picture comes from: the camera, or the photo library. A screen opens it
/// and gets one picture file later, or nothing. Its own page plays the device's side: while the source is
/// open it shows the viewfinder or the picker, and it ends with deliver() or dismiss().
class PictureSource : public QObject {
    Q_OBJECT
public:
    bool isOpen() const { return m_open; }
    /// Opening an open source changes nothing.
    void open();
    /// Ends the open source with the file it has given; the receiver may read it once.
    void deliver(const QString &file);
    void dismiss();

signals:
    void openChanged();
    void delivered(const QString &file);
    void dismissed();

private:
    void close();

    bool m_open = false;
};

/// The device's still camera.
class Camera : public PictureSource {
    Q_OBJECT
public:
    /// Whether the device has a camera at all. The system's camera looks only when it is first asked, so that
    /// nothing of it is loaded before.
    virtual bool exists() = 0;
};

/// A camera of the system, shown by the viewfinder page of the Device.
class SystemCamera : public Camera {
    Q_OBJECT
public:
    bool exists() override;

private:
    std::optional<bool> m_found;
};

/// The pictures of a folder, offered as the device's photo library.
class PhotoLibrary : public PictureSource {
    Q_OBJECT
public:
    explicit PhotoLibrary(QString folder);

    QString folder() const { return m_folder; }
    /// The picture files, newest first.
    QStringList pictures() const;
    /// Whether taken pictures can be kept in the library too.
    virtual bool canAdd() const;
    /// Keeps a copy of a picture taken by the camera. False when it could not.
    virtual bool add(const QImage &picture, const QString &name);

private:
    QString m_folder;
};
