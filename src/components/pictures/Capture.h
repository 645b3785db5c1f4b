#pragma once

#include <QSize>
#include <QString>

/// Brings a picture file from the camera or the photo library into the open inspection: reduced to its print
/// height at 300 dpi, encoded once as JPEG, written to storage and recorded.
namespace Capture {

enum class Profile {
    LinePicture, ///< A new picture of the selected line, as high as the settings' print height.
    CoverPhoto,  ///< The inspection's one cover photo, which is saved at once.
};

struct Stored {
    QString fileName;
    /// Of the stored JPEG.
    QSize pixels;
    /// Empty when the picture was recorded; else the numbered message that tells the inspector why not.
    QString refusal;

    bool isRecorded() const { return refusal.isEmpty(); }
};

/// Whether the file came from the camera, whose pictures are kept in the photo library too.
enum class Source { Camera, PhotoLibrary };

/// Stores the picture and records it, or nothing at all.
Stored storePicture(const QString &path, Profile profile, Source source);

/// The size a picture of that size is stored at; empty when it is beyond reason. Small pictures are
/// enlarged.
QSizeF scaledSize(QSize source, Profile profile);

} // namespace Capture
