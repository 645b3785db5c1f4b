#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

/// What the application knows and asks of the device itself.
class Device : public QObject {
    Q_OBJECT
public:
    enum class Permission { PhotoLibrary, Camera };
    Q_ENUM(Permission)

    Device();

    /// Name and version of the operating system; an Apple device's begins with "iPhone OS".
    QString osDescription;
    /// Android's system property file. Other systems have none.
    QString propertyFile = QStringLiteral("/system/build.prop");
    /// The folder that serves as the photo library.
    QString photoFolder;
    /// The QML file that shows the camera's picture and takes it; empty on a device without a camera.
    QUrl viewfinder;
    /// What the system withholds until the inspector allows it. A desktop withholds nothing.
    QSet<Permission> withheldPermissions;

    /// Asks for a permission that is withheld, without waiting. Nobody is asked about a camera that is not
    /// there.
    void requestPermission(Permission permission);

    bool isPortraitLocked() const { return m_portraitLocked; }
    void setPortraitLocked(bool locked);

signals:
    void portraitLockedChanged();
    /// For the system to put its own question to the inspector.
    void permissionRequested(Device::Permission permission);

private:
    bool m_portraitLocked = false;
};
