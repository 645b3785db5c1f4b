#pragma once

#include "Screen.h"

#include <QVariant>

/// Asks before one file of the device or of the cloud drive is deleted. Its data is a QVariantMap with the
/// file's "name" and "onDrive", true for a file of the cloud drive.
class DeleteFileView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString selectedFile MEMBER selectedFile CONSTANT)
    Q_PROPERTY(bool onWeb MEMBER onWeb CONSTANT)

public:
    explicit DeleteFileView(const QVariant &data);

    /// Deletes the file and goes back at once; the service's reply is not awaited.
    Q_INVOKABLE void button1_clickHandler();
    Q_INVOKABLE void cmdSettings_clickHandler();

private:
    QString selectedFile;
    bool onWeb = false;
};
