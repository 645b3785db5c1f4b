// Taking a photo into an open inspection.

#include "Benchmark.h"
#include "ReferenceInspection.h"
#include "TestApp.h"

#include "model/Category.h"
#include "model/Opening.h"
#include "pictures/Capture.h"
#include "settings/ProgramSettings.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// The name under which the inspection is stored and then opened.
constexpr QLatin1String Reference("Reference.inspx");
constexpr QSize CameraPixels(4000, 3000);

/// Grain enough that it weighs about as much as a phone's photo of 12 megapixels.
QByteArray cameraPhoto()
{
    // The fixed seed gives the same grain, and so the same photo, in each run of the program.
    QRandomGenerator random(7);
    QImage image(CameraPixels, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = random.bounded(24);
            // Red grows to the right and green downwards, and one grain of 0 to 23 is added to all
            // three colours. With a grain of 10, the pixel at 800, 600 is 60, 60, 110.
            row[x] = qRgb(x / 16 + grain, y / 12 + grain, 100 + grain);
        }
    }
    QBuffer jpeg;
    require(image.save(&jpeg, "JPEG", 88), "writing the photo");
    return jpeg.data();
}

/// What a capture would cost without reading the photo at its reduced size.
void decodeScaleAndEncode(const QString &path)
{
    const QImage whole(path);
    // The factor is 420 / 3000 = 0.14, which makes 4000 x 3000 into 560 x 420. The size is already
    // in proportion, so the aspect ratio needs no further care.
    const QImage scaled = whole.scaled(whole.size() * (420.0 / whole.height()), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(70);
    require(writer.write(scaled), "encoding");
}

Figures measurePhoto()
{
    TestApp device;
    device.putSamples({"Default.lvlix"});
    device.putFile(Reference, referenceInspection());
    require(openInspectionFile(Reference) && openLibraryFromDevice() == OpenProgress::Ready, "opening");
    Category &category = *app().inspection.g_aCategoryList.back();
    category.select();
    app().inspection.g_selectedLine = category.lines.back();

    const QByteArray photo = cameraPhoto();
    const QString path = device.folder.filePath("camera.jpg");
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(photo) == photo.size(), "writing the photo");
    // Closing writes out what is still buffered. Both samples read the photo by its path while
    // this object is alive, and could otherwise find it cut short.
    file.close();
    // Appears ahead of this benchmark's row in the table, as the row is printed only after the
    // measurement.
    std::printf("photo: %.1f MB, %d x %d\n", photo.size() / 1e6, CameraPixels.width(), CameraPixels.height());

    // The inspection stays open between runs, so each capture records one more picture in it, ten
    // with the warm-up.
    const auto capture = [&] {
        return millisecondsOf([&] {
            require(Capture::storePicture(path, Capture::Profile::LinePicture, Capture::Source::PhotoLibrary)
                        .isRecorded(),
                    "recording");
        });
    };
    return compare(capture, [&] { return millisecondsOf([&] { decodeScaleAndEncode(path); }); });
}

// A limit below 1 demands that the capture be faster than its reference: against 200 ms it may
// take 80 ms.
const Benchmark photoBenchmark("photo", "ms", 0.4, measurePhoto);

} // namespace
