#pragma once

// Photos made by the tests themselves, and an inspector who takes them.

#include "Workday.h"

#include "files/WSFileAssistant.h"
#include "model/CategoryLine.h"

#include <QBuffer>
#include <QFile>

/// A JPEG as a camera writes it: the pixels as the sensor lay, and a tag that says how to turn them upright.
/// Orientation 6 turns them a quarter clockwise.
inline QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);

    const auto big16 = [](quint16 value) { return QByteArray(1, char(value >> 8)) + char(value & 0xFF); };
    const auto big32 = [&](quint32 value) { return big16(value >> 16) + big16(value & 0xFFFF); };
    const QByteArray tiff = "MM" + big16(42) + big32(8) + big16(1)      // header, one entry
                            + big16(0x0112) + big16(3) + big32(1)       // orientation, a short
                            + big16(orientation) + big16(0) + big32(0); // value, no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    jpeg.insert(2, "\xFF\xE1" + big16(quint16(exif.size() + 2)) + exif);
    return jpeg;
}

/// Red above blue once it is upright, 600 wide and 800 high; it lies on its side in the file.
inline QByteArray portraitPhoto()
{
    QImage lying(800, 600, QImage::Format_RGB32);
    lying.fill(Qt::blue);
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 600; ++y)
            lying.setPixel(x, y, qRgb(255, 0, 0));
    }
    return jpegWithOrientation(lying, 6);
}

inline QImage landscapePicture(QSize size = {800, 600})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 60));
    return image;
}

inline QByteArray jpegOf(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return jpeg;
}

/// On a line of an open inspection.
class Photographer : public Workday {
public:
    /// The line becomes the selected one, as its editor makes it.
    void chooseLine(const QString &categoryName, const QString &prompt)
    {
        selectCategory(categoryName);
        app().inspection.g_selectedLine = line(categoryName, prompt);
        m_category = categoryName;
        m_prompt = prompt;
    }
    /// The first line of the first category of a new inspection.
    void chooseNewLine()
    {
        openNew();
        const auto &first = app().inspection.g_aCategoryList.front();
        chooseLine(first->categoryName, first->lines.front()->prompt);
    }

    /// The first line of the category that has pictures.
    void chooseLineWithPictures(const QString &categoryName)
    {
        for (const auto &each : category(categoryName)->lines) {
            if (each->pictureCount() > 0)
                return chooseLine(categoryName, each->prompt);
        }
        qFatal("%s has no pictures.", qPrintable(categoryName));
    }

    CategoryLine &selected() const { return *app().inspection.g_selectedLine; }
    CategoryLinePiece picture(int index) const { return selected().picturePiece(index); }
    /// Where the picture lies in storage.
    QString pathOf(const CategoryLinePiece &picture) const
    {
        return storage.path(WSFileAssistant::pictureFileOf(picture.sData1()));
    }
    std::shared_ptr<CategoryLine> saved() const { return savedLine(m_category, m_prompt); }

    /// A file outside the storage, as the camera leaves one.
    QString photoFile(const QByteArray &jpeg, const QString &name = "photo.jpg")
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            qFatal("Cannot write %s.", qPrintable(path));
        return path;
    }
    void shoot(const QByteArray &jpeg)
    {
        camera.deliver(photoFile(jpeg));
        settle();
    }

    /// In the window's coordinates, from shares of the picture as shown.
    QPointF onPicture(double x, double y)
    {
        const QRectF shown = rect("imagePicture");
        return shown.topLeft() + QPointF(x * shown.width(), y * shown.height());
    }
    void dragOnPicture(QPointF from, QPointF to)
    {
        drag(onPicture(from.x(), from.y()), onPicture(to.x(), to.y()));
    }
    void chooseTool(const char *choice)
    {
        tap("customDecorationTypeV8");
        tap(choice);
    }

private:
    QString m_category;
    QString m_prompt;
};
