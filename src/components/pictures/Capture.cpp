#include "Capture.h"

#include "App.h"
#include "files/WSFileAssistant.h"
#include "model/CategoryLine.h"
#include "model/PictureRecords.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"
#include "text/Texts.h"

#include "PictureFile.h"
#include "PictureSource.h"
#include "Storage.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>

namespace Capture {
namespace {

constexpr double CoverHeight = 1100;
/// A stored bitmap of more would take hundreds of megabytes while it is encoded; no print needs it.
constexpr double MostPixels = 40'000'000;
/// What a JPEG can hold.
constexpr double LongestSide = 65'500;

const QString NotAPicture = QStringLiteral("Error #4431 - This file is not a picture that can be read.");
const QString TooLarge = QStringLiteral("Error #4432 - The picture would be too large to store. Please "
                                        "choose a smaller print height in settings.");
const QString NotWritten =
    QStringLiteral("Error #4433 - The picture could not be stored. The device may be out of space.");

int qualityOf(Profile profile)
{
    return profile == Profile::CoverPhoto ? 72 : 70;
}

QByteArray jpegOf(const QImage &bitmap, Profile profile)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qualityOf(profile));
    return writer.write(bitmap) ? bytes : QByteArray();
}

/// The time of the capture in milliseconds, or the first later one that names no file yet.
QString freshName()
{
    qint64 stamp = app().clock.now().toMSecsSinceEpoch();
    const auto name = [&] { return QString::number(stamp) + QLatin1String(".jpg"); };
    while (app().storage.size(WSFileAssistant::pictureFileOf(name())) >= 0
           || PictureRecords::findImage(name()))
        ++stamp;
    return name();
}

void record(const Stored &stored, QSizeF scaled, Profile profile)
{
    const QByteArray &base64 = app().picture.g_pictureEncodedString;
    if (profile == Profile::CoverPhoto) {
        PictureRecords::setCover(stored.fileName, scaled, base64);
        app().inspection.g_dataChanged = true;
        g_save();
    } else {
        app().inspection.g_selectedLine->addPicture(stored.fileName, stored.pixels.height(),
                                                    stored.pixels.width(), Constants::ROT_IMG_0);
    }
}

/// Camera pictures are copied to the photo library on Apple devices and from Android 6 on; an unreadable
/// Android version reads as 99.
bool copiesCameraPictures()
{
    const QStringView version(app().memory.g_AndroidOSVersion);
    return WSUtils::isAppleDevice() || toNumber(version.left(2)) >= 6;
}

Stored refuse(const QString &message)
{
    return {{}, {}, message};
}

} // namespace

QSizeF scaledSize(QSize source, Profile profile)
{
    if (source.isEmpty())
        return {};
    const double target = profile == Profile::CoverPhoto
                              ? CoverHeight
                              : app().settings().defaultImageHeight * PictureRecords::Dpi;
    // The height is the target itself, and the width is multiplied before it is divided: through a scale
    // factor, 3264 pixels scaled to 420 come out at 419.99999, which the stored bitmap would cut to 419.
    const QSizeF scaled(source.width() * target / source.height(), target);
    const bool reasonable = scaled.width() >= 1 && scaled.height() >= 1 && scaled.width() <= LongestSide
                            && scaled.height() <= LongestSide
                            && scaled.width() * scaled.height() <= MostPixels;
    return reasonable ? scaled : QSizeF();
}

Stored storePicture(const QString &path, Profile profile, Source source)
{
    PictureFile file(path);
    if (file.size().isEmpty())
        return refuse(NotAPicture);
    const QSizeF scaled = scaledSize(file.size(), profile);
    if (scaled.isEmpty())
        return refuse(TooLarge);

    const QSize pixels(int(scaled.width()), int(scaled.height()));
    const QImage bitmap = file.read(pixels);
    if (bitmap.isNull())
        return refuse(NotAPicture);
    const QByteArray jpeg = jpegOf(bitmap, profile);
    const Stored stored{freshName(), pixels, {}};
    const QString storedFile = WSFileAssistant::pictureFileOf(stored.fileName);
    if (jpeg.isEmpty() || !app().storage.write(storedFile, sourceOf(jpeg), Storage::Durability::OnDisk)) {
        app().storage.remove(storedFile); // A part of a picture would pass for a picture.
        return refuse(NotWritten);
    }

    app().picture.g_pictureEncodedString = jpeg.toBase64();
    record(stored, scaled, profile);
    if (source == Source::Camera && copiesCameraPictures() && app().photoLibrary.canAdd())
        app().photoLibrary.add(bitmap, stored.fileName);
    return stored;
}

} // namespace Capture
