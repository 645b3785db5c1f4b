#include "Workday.h"

#include "model/CategoryLine.h"
#include "model/PictureRecords.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

/// A JPEG as a camera writes it: the pixels as the sensor lay, and a tag that says how to turn them upright.
/// Orientation 6 turns them a quarter clockwise.
QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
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
QByteArray portraitPhoto()
{
    QImage lying(800, 600, QImage::Format_RGB32);
    lying.fill(Qt::blue);
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 600; ++y)
            lying.setPixel(x, y, qRgb(255, 0, 0));
    }
    return jpegWithOrientation(lying, 6);
}

QImage landscapePicture(QSize size = {800, 600})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 60));
    return image;
}

QByteArray jpegOf(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return jpeg;
}

struct Mark {
    int type;
    double startX, startY, endX, endY;
    QString text;
};

/// Of the picture as it was taken, before any turn.
QList<Mark> marksOf(const CategoryLinePiece &picture)
{
    QList<Mark> marks;
    for (const LVImageDecoration &each : PictureRecords::marks(picture, PictureRecords::rotation(picture)))
        marks.append({each.decorationType, each.decorationStartX, each.decorationStartY, each.decorationEndX,
                      each.decorationEndY, each.decorationText});
    return marks;
}

bool samePlaces(const QList<Mark> &one, const QList<Mark> &other)
{
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.0002; };
    return one.size() == other.size() && std::ranges::equal(one, other, [&](const Mark &a, const Mark &b) {
               return a.type == b.type && a.text == b.text && near(a.startX, b.startX)
                      && near(a.startY, b.startY) && near(a.endX, b.endX) && near(a.endY, b.endY);
           });
}

QStringList storedCoordinates(const CategoryLinePiece &picture)
{
    QStringList texts;
    for (const XmlElement &mark : picture.decorations()) {
        for (const char *name : {"dec_start_x", "dec_start_y", "dec_end_x", "dec_end_y"})
            texts.append(mark.text(name));
    }
    return texts;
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

    CategoryLine &selected() const { return *app().inspection.g_selectedLine; }
    CategoryLinePiece picture(int index) const { return selected().picturePiece(index); }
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

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void portraitPhotoWithMarksSurvivesFourTurns()
    {
        Photographer day;
        day.chooseNewLine();
        day.open(ScreenId::PictureView);
        QVERIFY(day.camera.isOpen());
        day.shoot(portraitPhoto());

        QCOMPARE(day.selected().pictureCount(), 1);
        const CategoryLinePiece picture = day.picture(0);
        QCOMPARE(PictureRecords::printSize(picture), QSize(105, 140));
        const QImage stored(day.storage.path(picture.sData1()));
        QCOMPARE(stored.size(), QSize(315, 420));
        QCOMPARE(QColor(stored.pixel(157, 40)).red() > 200, true);   // red at the top
        QCOMPARE(QColor(stored.pixel(157, 380)).blue() > 200, true); // blue at the bottom
        QCOMPARE(day.photoLibrary.added.size(), 1);

        day.tap("customEditPicture");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        day.dragOnPicture({0.2, 0.3}, {0.6, 0.5});
        day.chooseTool("customDecorationTypeOval");
        day.dragOnPicture({0.5, 0.6}, {0.8, 0.9});
        day.chooseTool("customDecorationTypeText");
        day.fill("textText", "Crack");
        day.tap("cmdAddText");
        QCOMPARE(picture.getDecorationCount(), 3);

        const QList<Mark> placed = marksOf(picture);
        QCOMPARE(placed[0].type, int(Constants::DEC_TYPE_ARROW));
        QVERIFY(std::abs(placed[0].startX - 0.2) < 0.02 && std::abs(placed[0].endY - 0.5) < 0.02);
        QCOMPARE(placed[2].text, QString("Crack"));
        const QStringList first = storedCoordinates(picture);

        for (int turn = 1; turn <= 4; ++turn) {
            day.tap("customRotatePictureV8");
            QVERIFY2(samePlaces(marksOf(picture), placed), qPrintable(QString("turn %1").arg(turn)));
            QCOMPARE(PictureRecords::printSize(picture), turn % 2 ? QSize(140, 105) : QSize(105, 140));
        }
        QCOMPARE(PictureRecords::rotation(picture), int(Constants::ROT_IMG_0));
        QCOMPARE(storedCoordinates(picture), first);

        day.tap("cmdClosePicture");
        day.wait(200ms);
        g_save();
        const CategoryLinePiece reopened = day.saved()->picturePiece(0);
        QVERIFY(samePlaces(marksOf(reopened), placed));
        QCOMPARE(storedCoordinates(reopened), first);
    }

    void turnReachesEveryTwin()
    {
        Photographer day;
        day.openExample();
        day.chooseLine("Lots and Grounds", "Driveway:");
        Category &category = *app().inspection.g_selectedCategory;
        const int index = day.selected().iOrdinal;
        category.pasteLine(day.selected().lineXML, index);
        app().inspection.g_selectedLine = category.lines.at(index);
        const CategoryLinePiece twin = category.lines.at(index + 1)->picturePiece(0);
        const QList<Mark> before = marksOf(twin);
        const QSize size = PictureRecords::printSize(twin);

        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        day.tap("customRotatePictureV8");
        QCOMPARE(PictureRecords::printSize(twin), size.transposed());
        QVERIFY(samePlaces(marksOf(twin), before));

        // The records go with the last piece that names the file.
        const QString file = twin.sData1();
        day.tap("customDeleteV8");
        day.tap("cmdYes");
        QVERIFY(PictureRecords::findImage(file));
        category.lines.at(index + 1)->deletePicture(0);
        QVERIFY(!PictureRecords::findImage(file));
    }

    void dragStartsWhereTheFingerIs()
    {
        Photographer day;
        day.openExample();
        day.chooseLine("Lots and Grounds", "Driveway:");
        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        day.dragOnPicture({0.1, 0.1}, {0.9, 0.9});
        day.tapAt(day.onPicture(0.5, 0.5));

        const QList<Mark> marks = marksOf(day.picture(0));
        QCOMPARE(marks.size(), 4);
        QCOMPARE(marks[3].startX, marks[3].endX);
        QCOMPARE(marks[3].startY, marks[3].endY);
        QVERIFY(std::abs(marks[3].startX - 0.5) < 0.02);
    }

    void printHeight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QSize>("printSize");
        QTest::newRow("two inches") << "2" << QSize(266, 200);
        QTest::newRow("nothing") << "" << QSize(186, 140);
        QTest::newRow("letters") << "high" << QSize(186, 140);
        QTest::newRow("below one hundredth") << "0.001" << QSize(186, 140);
        QTest::newRow("beyond the integers") << "99999999999" << QSize(186, 140);
    }
    void printHeight()
    {
        QFETCH(QString, typed);
        QFETCH(QSize, printSize);
        Photographer day;
        day.chooseNewLine();
        day.open(ScreenId::PictureView);
        day.shoot(jpegOf(landscapePicture({560, 420})));
        day.tap("customEditPicture");

        day.fill("textText", typed);
        QCOMPARE(PictureRecords::printSize(day.picture(0)), printSize);
        day.tap("labelText");
        QCOMPARE(day.text("textText"), typed == "2" ? QString("2") : QString("1.4"));
    }

    void closeCommitsTypedTextBackDoesNot_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Close") << true;
        QTest::newRow("Back") << false;
    }
    void closeCommitsTypedTextBackDoesNot()
    {
        QFETCH(bool, byClose);
        Photographer day;
        day.chooseNewLine();
        day.open(ScreenId::PictureView);
        day.shoot(jpegOf(landscapePicture()));
        day.tap("customEditPicture");
        day.chooseTool("customDecorationTypeText");
        day.fill("textText", "Rot");
        if (byClose) {
            day.tap("cmdClosePicture");
            day.wait(200ms);
        } else {
            day.tap("actionBarCmdBack");
        }
        QCOMPARE(day.picture(0).getDecorationCount(), byClose ? 1 : 0);
        QVERIFY(!app().picture.g_takingCoverPagePhoto);
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
