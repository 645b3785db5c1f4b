#pragma once

#include <QObject>
#include <QString>

/// What the application knows and asks of the device itself.
class Device : public QObject {
    Q_OBJECT
public:
    Device();

    /// Name and version of the operating system; an Apple device's begins with "iPhone OS".
    QString osDescription;
    /// Android's system property file. Other systems have none.
    QString propertyFile = QStringLiteral("/system/build.prop");
    /// The folder that serves as the photo library.
    QString photoFolder;

    bool isPortraitLocked() const { return m_portraitLocked; }
    void setPortraitLocked(bool locked);

signals:
    void portraitLockedChanged();

private:
    bool m_portraitLocked = false;
};
