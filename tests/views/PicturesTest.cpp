/*
 * Plays a user who photographs, marks, turns and deletes pictures, and checks what the screen
 * shows against what the records and files hold. Each test builds its own Photographer, brings a
 * line in front and works through taps, drags and typed text. Where a test opens the editor
 * directly, it first sets g_pictureBeingEditedIndex, so that the editor starts on the intended
 * picture. Results are read through PictureRecords while the inspection is open, and from the
 * saved document after g_save(), which tells a change in memory from one that reached the file.
 */
#include "PictureFixtures.h"

#include "model/CategoryLine.h"
#include "model/PictureRecords.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

// Plain copies of the values, so a list taken before a turn stays as it was while the records
// behind the picture change.
struct Mark {
    int type;
    double startX, startY, endX, endY;
    QString text;
};

/// Of the picture as it was taken, before any turn.
QList<Mark> marksOf(const CategoryLinePiece &picture)
{
    QList<Mark> marks;
    // The rotation is read anew on each call, so lists taken at different turns come out in one
    // frame and can be compared directly.
    for (const LVImageDecoration &each : PictureRecords::marks(picture, PictureRecords::rotation(picture)))
        marks.append({each.decorationType, each.decorationStartX, each.decorationStartY, each.decorationEndX,
                      each.decorationEndY, each.decorationText});
    return marks;
}

bool samePlaces(const QList<Mark> &one, const QList<Mark> &other)
{
    // Coordinates are fractions of the picture, so on a side of 420 pixels 0.0002 is less than a
    // tenth of a pixel. A turn may cost a last digit, but must not move a mark visibly.
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.0002; };
    return one.size() == other.size() && std::ranges::equal(one, other, [&](const Mark &a, const Mark &b) {
               return a.type == b.type && a.text == b.text && near(a.startX, b.startX)
                      && near(a.startY, b.startY) && near(a.endX, b.endX) && near(a.endY, b.endY);
           });
}

// Gathers the texts as stored, four for each mark, without reading them as numbers. Comparing them
// is stricter than samePlaces(): a changed last digit already counts as a difference.
QStringList storedCoordinates(const CategoryLinePiece &picture)
{
    QStringList texts;
    for (const XmlElement &mark : picture.decorations()) {
        for (const char *name : {"dec_start_x", "dec_start_y", "dec_end_x", "dec_end_y"})
            texts.append(mark.text(name));
    }
    return texts;
}

/// The example's first Driveway picture, which carries marks, in the markup editor.
void openDrivewayPicture(Photographer &day)
{
    day.openExample();
    day.chooseLine("Lots and Grounds", "Driveway:");
    app().picture.g_pictureBeingEditedIndex = 0;
    day.open(ScreenId::EditPictureView);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name without that ending then runs once for each row.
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
        // The print size is a third of the stored pixels in both directions: 315 by 420 pixels
        // give 105 by 140.
        QCOMPARE(PictureRecords::printSize(picture), QSize(105, 140));
        const QImage stored(day.pathOf(picture));
        QCOMPARE(stored.size(), QSize(315, 420));
        // Column 157 is the middle of 315, and rows 40 and 380 lie equally far from the top and
        // bottom edges. A photo stored upside down or on its side would fail here.
        QCOMPARE(QColor(stored.pixel(157, 40)).red() > 200, true);   // red at the top
        QCOMPARE(QColor(stored.pixel(157, 380)).blue() > 200, true); // blue at the bottom
        QCOMPARE(day.photoLibrary.added.size(), 1);

        day.tap("customEditPicture");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        // No tool is chosen before this drag, so it draws with the one the editor starts on, which
        // the check below expects to be the arrow.
        day.dragOnPicture({0.2, 0.3}, {0.6, 0.5});
        day.chooseTool("customDecorationTypeOval");
        day.dragOnPicture({0.5, 0.6}, {0.8, 0.9});
        day.chooseTool("customDecorationTypeText");
        day.fill("textText", "Crack");
        day.tap("cmdAddText");
        QCOMPARE(picture.getDecorationCount(), 3);

        const QList<Mark> placed = marksOf(picture);
        QCOMPARE(placed[0].type, int(Constants::DEC_TYPE_ARROW));
        // This tolerance is a hundred times that of samePlaces(), because it only asks whether the
        // mark landed where the finger went.
        QVERIFY(std::abs(placed[0].startX - 0.2) < 0.02 && std::abs(placed[0].endY - 0.5) < 0.02);
        QCOMPARE(placed[2].text, QString("Crack"));
        const QStringList first = storedCoordinates(picture);

        for (int turn = 1; turn <= 4; ++turn) {
            day.tap("customRotatePictureV8");
            QVERIFY2(samePlaces(marksOf(picture), placed), qPrintable(QString("turn %1").arg(turn)));
            // Odd turns lay the picture on its side, 140 by 105, and even turns bring back 105 by
            // 140.
            QCOMPARE(PictureRecords::printSize(picture), turn % 2 ? QSize(140, 105) : QSize(105, 140));
        }
        QCOMPARE(PictureRecords::rotation(picture), int(Constants::ROT_IMG_0));
        // After a full circle the texts must be identical, not just near, so that rounding cannot
        // add up over repeated turns.
        QCOMPARE(storedCoordinates(picture), first);

        day.tap("cmdClosePicture");
        day.wait(200ms);
        g_save();
        // This piece comes from the saved document and not from the open one, so the marks must
        // have been written to pass.
        const CategoryLinePiece reopened = day.saved()->picturePiece(0);
        QVERIFY(samePlaces(marksOf(reopened), placed));
        QCOMPARE(storedCoordinates(reopened), first);
    }

    void turnReachesEveryTwin()
    {
        Photographer day;
        day.openExample();
        // One twin in another category, which is put back into the document, and one beside the line.
        day.selectCategory("Exterior");
        app().inspection.g_selectedCategory->pasteLine(day.line("Lots and Grounds", "Driveway:")->lineXML, 0);
        day.chooseLine("Lots and Grounds", "Driveway:");
        Category &category = *app().inspection.g_selectedCategory;
        const int index = day.selected().iOrdinal;
        category.pasteLine(day.selected().lineXML, index);
        // The original is selected again after the paste, so the editor turns its picture while
        // the copy at index + 1 is only watched.
        app().inspection.g_selectedLine = category.lines.at(index);
        const CategoryLinePiece twin = category.lines.at(index + 1)->picturePiece(0);
        const CategoryLinePiece elsewhere = day.category("Exterior")->lines.at(1)->picturePiece(0);
        // Marks and size are taken from the twin itself before the turn, since it is the twin that
        // has to follow.
        const QList<Mark> before = marksOf(twin);
        const QSize size = PictureRecords::printSize(twin);

        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        day.tap("customRotatePictureV8");
        for (const CategoryLinePiece &each : {twin, elsewhere}) {
            QCOMPARE(PictureRecords::printSize(each), size.transposed());
            QVERIFY(samePlaces(marksOf(each), before));
        }
        g_save();
        // Exterior is not the selected category at this point, so its changed records have to get
        // into the file without it being opened again.
        QCOMPARE(PictureRecords::printSize(day.savedCategory("Exterior")->lines.at(1)->picturePiece(0)),
                 size.transposed());

        // The records go with the last piece that names the file.
        const QString file = twin.sData1();
        // Three pieces name this file. The first goes through the screen and its question, the
        // other two by direct calls. The image record must still be there after two deletions and
        // gone after the third.
        day.tap("customDeleteV8");
        day.tap("cmdYes");
        category.lines.at(index + 1)->deletePicture(0);
        QVERIFY(PictureRecords::findImage(file));
        day.selectCategory("Exterior");
        app().inspection.g_selectedCategory->lines.at(1)->deletePicture(0);
        QVERIFY(!PictureRecords::findImage(file));
        // The attribute number is read from the twin after its own deletion, so this relies on the
        // piece still holding its XML.
        QVERIFY(!PictureRecords::findAttribute(twin.pieceXML.integer("p_alid")));
    }

    void dragStartsWhereTheFingerIs()
    {
        Photographer day;
        openDrivewayPicture(day);
        day.dragOnPicture({0.1, 0.1}, {0.9, 0.9});
        day.tapAt(day.onPicture(0.5, 0.5));

        const QList<Mark> marks = marksOf(day.picture(0));
        // Two marks come with the example picture, the drag adds the third and the tap the fourth,
        // which is why index 3 is looked at below.
        QCOMPARE(marks.size(), 4);
        // A tap makes a mark without length at the finger. Were the start left over from the drag
        // before, it would lie near 0.1 instead of 0.5.
        QCOMPARE(marks[3].startX, marks[3].endX);
        QCOMPARE(marks[3].startY, marks[3].endY);
        QVERIFY(std::abs(marks[3].startX - 0.5) < 0.02);

        // Past the picture's edge the mark ends where the finger last was on it: 0.9 of eight steps to 1.7.
        day.dragOnPicture({0.1, 0.5}, {1.7, 0.5});
        const QList<Mark> withLeaving = marksOf(day.picture(0));
        QCOMPARE(withLeaving.size(), 5);
        // Eight steps from 0.1 to 1.7 are 0.2 wide: the fourth reaches 0.9, and the fifth, at 1.1,
        // is already outside.
        QVERIFY(std::abs(withLeaving[4].endX - 0.9) < 0.02);
    }

    void missingPictureShowsAsAnEmptyFrame()
    {
        Photographer day;
        day.openExample();
        day.chooseLineWithPictures("Roof");
        // Only the second picture loses its file, so the first can serve as the counterexample.
        QVERIFY(QFile::remove(day.pathOf(day.picture(1))));
        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        const auto colourAtQuarter = [&] {
            const QPointF point = day.onPicture(0.25, 0.25);
            return QColor(day.screenshot().pixel(point.toPoint()));
        };
        // The first picture must differ from the frame's colour at this point, or the same check
        // on the second would prove nothing.
        QVERIFY(colourAtQuarter() != QColor(0xF3, 0xF5, 0xF4));
        day.tap("cmdMore");
        QCOMPARE(colourAtQuarter(), QColor(0xF3, 0xF5, 0xF4));
    }

    void everyPictureShowsItsOwnPixels()
    {
        // Names as other devices give them: two that end alike, some that lead out of storage, and one of a
        // file that the application keeps.
        const QStringList names{"C:\\p\\x.jpg", "D:\\q\\x.jpg",      "../evil.jpg",
                                "/tmp/x.jpg",   "file:///tmp/x.jpg", "settings.xml"};
        // Six names at steps of 60 degrees give hues from 0 to 300, so no two pictures share a
        // colour and a mix-up shows.
        const auto colourOf = [](qsizetype index) { return QColor::fromHsv(int(index) * 60, 255, 220); };
        Photographer day;
        day.chooseNewLine();
        // The contents are kept for the end of the test, where a picture named like this file must
        // not have replaced them.
        const QByteArray settings = day.file("settings.xml");
        QVERIFY(!settings.isEmpty());
        for (qsizetype index = 0; index < names.size(); ++index) {
            QImage pixels(80, 60, QImage::Format_RGB32);
            pixels.fill(colourOf(index));
            // The pixels are put here before addPicture(), whose arguments carry only name,
            // height, width and rotation.
            app().picture.g_pictureEncodedString = jpegOf(pixels).toBase64();
            day.selected().addPicture(names[index], pixels.height(), pixels.width(), Constants::ROT_IMG_0);
        }
        // File, category and prompt are copied out first, because opening the file again replaces
        // the inspection they are read from.
        const QString file = app().inspection.g_openFileName;
        const QString category = app().inspection.g_selectedCategory->categoryName;
        const QString prompt = day.selected().prompt;
        QVERIFY(saveAtOnce());
        day.openFile(file); // Which writes the pictures out of the document.
        day.chooseLine(category, prompt);

        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        for (qsizetype index = 0; index < names.size(); ++index) {
            const QColor shown = day.screenshot().pixelColor(day.onPicture(0.5, 0.5).toPoint());
            const QColor meant = colourOf(index);
            const int distance = std::abs(shown.red() - meant.red()) + std::abs(shown.green() - meant.green())
                                 + std::abs(shown.blue() - meant.blue());
            // JPEG does not keep colours exactly, so the three channel differences may add up to
            // 39. Neighbouring hues here lie about 220 apart, so a wrong picture cannot pass.
            QVERIFY2(distance < 40, qPrintable(names[index]));
            day.tap("cmdMore");
        }
        QCOMPARE(day.file("settings.xml"), settings);
        QVERIFY(!QFileInfo::exists(QDir(day.storage.directory()).filePath("../evil.jpg")));
    }

    // Heights are typed in inches and stored in hundredths, and the width follows the photo's 4 to
    // 3 shape, cut to a whole number: "2" gives 200 and 266. Text that yields no usable height
    // leaves the default of 140, which gives 186.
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
        // The size is checked before the field is left, so a usable height has to be stored while
        // it is being typed.
        QCOMPARE(PictureRecords::printSize(day.picture(0)), printSize);
        // Leaving the field makes it show the height in force, so refused text is replaced by
        // "1.4".
        day.tap("labelText");
        QCOMPARE(day.text("textText"), typed == "2" ? QString("2") : QString("1.4"));
    }

    void undoTakesTheNewestMarksAndCloseKeepsTheTools()
    {
        Photographer day;
        openDrivewayPicture(day);
        const QList<Mark> before = marksOf(day.picture(0));
        QVERIFY(!before.isEmpty());

        day.dragOnPicture({0.1, 0.1}, {0.4, 0.4});
        day.dragOnPicture({0.5, 0.1}, {0.9, 0.4});
        day.dragOnPicture({0.1, 0.6}, {0.4, 0.9});
        // Two taps take away the third and the second drag, newest first, and leave the first one
        // behind the marks that were there before.
        day.tap("customDeleteDecorationV8");
        day.tap("customDeleteDecorationV8");
        const QList<Mark> kept = marksOf(day.picture(0));
        QCOMPARE(kept.size(), before.size() + 1);
        QVERIFY(samePlaces(kept.first(before.size()), before));
        // Only the first drag ended at 0.4 in both directions. The second ended at 0.9 across and
        // the third at 0.9 down.
        QVERIFY(std::abs(kept.back().endX - 0.4) < 0.02 && std::abs(kept.back().endY - 0.4) < 0.02);

        day.tap("customDecorationColorV8");
        day.tap("cmdColor3");
        day.chooseTool("customDecorationTypeText");
        day.tap("cmdTextPlacement");
        day.tap("cmdTextSize");
        day.tap("cmdTextSize");
        day.tap("cmdClosePicture");
        day.wait(200ms);

        const ProgramSettings saved; // As the settings file holds them.
        // Colours are counted from zero, so the button cmdColor3 is stored as 2.
        QCOMPARE(saved.lastDecorationColor, 2);
        QCOMPARE(saved.lastDecorationType, int(Constants::DEC_TYPE_TEXT));
        QCOMPARE(saved.lastDecorationTextPlacement, int(Constants::DEC_TEXT_PLACEMENT_TOP_CENTER));
        QCOMPARE(saved.lastDecorationTextSize, int(Constants::DEC_TEXT_SIZE_LARGE));

        // The text tool is not where a new visit starts: the field shows the print height again.
        app().picture.g_pictureBeingEditedIndex = 0;
        day.open(ScreenId::EditPictureView);
        QVERIFY(!day.sees("groupTextTools"));
        QCOMPARE(day.text("labelText"), QString("Height"));
    }

    void closeCommitsTypedTextBackDoesNot_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Close") << true;
        QTest::newRow("Back") << false;
    }
    // The text is typed but never added with its own button, so whether it becomes a mark depends
    // only on the way out.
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

// The class with Q_OBJECT stands in this source file, so its moc output has to be included after
// it, or the program would not link.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
