/*
 * Plays an inspector taking pictures on a simulated device and checks what reaches the selected
 * line, the inspection XML and the stored files. Qt Test runs the private slots in turn, and a
 * slot ending in _data fills the table that its namesake reads with QFETCH. Settings, flags and
 * storage faults are set before the screen that depends on them opens; then the camera or the
 * photo library delivers a picture. A picture piece and its image record are tied by the text in
 * sData1, so tests go from the piece to PictureRecords::findImage to judge the stored pixels.
 * Flags in app() tell the screens which source and which target a picture has, and tests check
 * that they are cleared again.
 */
#include "PictureFixtures.h"

#include "EditCoverPageView.h"
#include "TestApp.h"
#include "model/Opening.h"
#include "model/PictureRecords.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

// Counts records in the open document in memory, not in the saved file. The cast to int lets
// QCOMPARE set the result against plain literals, since it wants both sides of one type.
int countOf(const char *path)
{
    return int(app().inspection.g_inspectionXML.children(path).size());
}

// The anchored pattern leaves out the inspection and library files that share the storage, so an
// empty list means that no picture file was left behind.
QStringList storedPictures(const Photographer &day)
{
    return day.storage.list().filter(QRegularExpression("\\.jpg$"));
}

} // namespace

// A test and its table are paired by name alone. Renaming one without the other leaves QFETCH with
// no data to read.
class CaptureTest : public QObject {
    Q_OBJECT

private slots:
    // Three points of failure: the bytes do not decode, the print height is out of range, or the
    // storage refuses the file. They must differ in error number yet leave the same clean state.
    void refusedPictureRecordsNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file that is no picture") << "text"
                                                   << "Error #4431";
        QTest::newRow("a print height of 140 inches") << "height"
                                                      << "Error #4432";
        QTest::newRow("a failed write") << "write"
                                        << "Error #4433";
    }
    void refusedPictureRecordsNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Photographer day;
        day.chooseNewLine();
        if (fault == "height")
            app().settings().defaultImageHeight = 140;
        // Set after the line is chosen, so that nothing written during the preparation meets the
        // fault. Other storage steps still succeed.
        if (fault == "write")
            day.storage.fails = [](FlakyStorage::Step step, const QString &) {
                return step == FlakyStorage::Step::Write;
            };
        const QString file = day.photoFile(fault == "text" ? "no picture" : jpegOf(landscapePicture()));

        // A one-time request: opening the picture screen with this flag goes to the photo library
        // instead of the camera, and the flag is cleared at once. Left set, it would send the next
        // visit to the library too.
        app().picture.g_gettingPictureFromRoll = true;
        day.open(ScreenId::PictureView);
        QVERIFY(day.photoLibrary.isOpen());
        QVERIFY(!app().picture.g_gettingPictureFromRoll);
        day.photoLibrary.deliver(file);
        day.settle();

        // Only the start with the error number is compared, so the rest of the wording may change.
        // On failure the whole message is printed.
        QVERIFY2(day.text("labelCommunicationMessage").startsWith(message),
                 qPrintable(day.text("labelCommunicationMessage")));
        QVERIFY(!day.sees("groupPictureLoading"));
        // A picture leaves traces in three places: a piece on the line, an image record in the
        // document and a file in the storage. A refusal must leave none of them, or the document
        // and the files would disagree.
        QCOMPARE(day.selected().pictureCount(), 0);
        QCOMPARE(countOf("template/vx_image_list/vx_image"), 0);
        QCOMPARE(storedPictures(day), QStringList());
        // Closing the message must not enable deletion, because there is no picture from this
        // visit to delete.
        day.tap("cmdCancelConnection");
        QVERIFY(!day.isEnabled("customDelete"));
    }

    // "10" comes before "6.0" when compared as text, so that row demands a comparison by number.
    // "99" stands for a version that could not be read and counts as new enough, while 5.1 is too
    // old.
    void photoLibraryKeepsCameraPicturesOnly_data()
    {
        QTest::addColumn<bool>("fromCamera");
        QTest::addColumn<bool>("libraryRefuses");
        QTest::addColumn<QString>("androidVersion");
        QTest::addColumn<int>("kept");
        QTest::newRow("camera") << true << false << "6.0" << 1;
        QTest::newRow("camera on Android 10") << true << false << "10" << 1;
        QTest::newRow("camera, version unread") << true << false << "99" << 1;
        QTest::newRow("camera on Android 5.1") << true << false << "5.1" << 0;
        QTest::newRow("camera, where the library takes none") << true << true << "6.0" << 0;
        QTest::newRow("photo library") << false << false << "6.0" << 0;
    }
    void photoLibraryKeepsCameraPicturesOnly()
    {
        QFETCH(bool, fromCamera);
        QFETCH(bool, libraryRefuses);
        QFETCH(QString, androidVersion);
        QFETCH(int, kept);
        Photographer day;
        day.chooseNewLine();
        day.photoLibrary.refusesAdding = libraryRefuses;
        app().memory.g_AndroidOSVersion = androidVersion;
        // With the flag false, opening the screen leads to the camera, so the two branches below
        // must match it: shoot for the camera, a tap on a listed photo for the library.
        app().picture.g_gettingPictureFromRoll = !fromCamera;
        day.open(ScreenId::PictureView);
        if (fromCamera) {
            day.shoot(jpegOf(landscapePicture()));
        } else {
            day.tap("photo0");
        }
        // The line gets its picture in all rows, even where the device's library refuses the copy.
        // That copy is an extra whose failure must not cost the inspector the picture.
        QCOMPARE(day.selected().pictureCount(), 1);
        QCOMPARE(PictureRecords::pixelSize(PictureRecords::findImage(day.picture(0).sData1())),
                 QSize(560, 420));
        QCOMPARE(PictureRecords::printSize(day.picture(0)), QSize(186, 140));
        QCOMPARE(day.photoLibrary.added.size(), kept);
    }

    // The stored height is 300 pixels for each printed inch and the print size counts 100 units
    // for each inch. For 1.4 inches that gives 420 pixels and 140 units. The width follows the
    // proportions: 800 x 420 / 600 = 560 pixels, and 560 / 3 = 186.67 is cut to 186, not rounded.
    void aPictureIsStoredAtThePrintHeight_data()
    {
        QTest::addColumn<QSize>("taken");
        QTest::addColumn<double>("printInches");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("printSize");
        QTest::newRow("800x600") << QSize(800, 600) << 1.4 << QSize(560, 420) << QSize(186, 140);
        // Scaling works upwards as well: 240 pixels grow by 1.75 to 420, and 320 grow to 560.
        QTest::newRow("enlarged") << QSize(320, 240) << 1.4 << QSize(560, 420) << QSize(186, 140);
        // Two inches need 600 pixels, just what the photo has, so its size stays 800 by 600. The
        // print width 266.67 is again cut, to 266.
        QTest::newRow("2 inches") << QSize(800, 600) << 2.0 << QSize(800, 600) << QSize(266, 200);
        // 3264 x (420 / 3264) is a hair under 420 in floating point.
        QTest::newRow("2448x3264") << QSize(2448, 3264) << 1.4 << QSize(315, 420) << QSize(105, 140);
        QTest::newRow("3264x2448") << QSize(3264, 2448) << 1.4 << QSize(560, 420) << QSize(186, 140);
    }
    void aPictureIsStoredAtThePrintHeight()
    {
        QFETCH(QSize, taken);
        QFETCH(double, printInches);
        QFETCH(QSize, stored);
        QFETCH(QSize, printSize);
        Photographer day;
        day.chooseNewLine();
        // Must be set before the shot, since the picture is scaled as it is taken in.
        app().settings().defaultImageHeight = printInches;
        day.open(ScreenId::PictureView);
        day.shoot(jpegOf(landscapePicture(taken)));
        QCOMPARE(day.selected().pictureCount(), 1);
        const auto image = PictureRecords::findImage(day.picture(0).sData1());
        QCOMPARE(PictureRecords::pixelSize(image), stored);
        // Decodes the embedded base64 data itself, because the size noted in the record could be
        // right while the pixels beside it were not.
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(image.text("image_data").toLatin1())).size(),
                 stored);
        QCOMPARE(PictureRecords::printSize(day.picture(0)), printSize);
    }

    // sData1 is the key to the image record. If two quick shots got the same one, both pieces
    // would lead to one record and deleting one picture would take the other's data along.
    void twoCapturesInOneMillisecondGetTwoNames()
    {
        Photographer day;
        day.chooseNewLine();
        day.open(ScreenId::PictureView);
        day.shoot(jpegOf(landscapePicture()));
        day.tap("customTakeAnotherPicture");
        day.shoot(jpegOf(landscapePicture({400, 300})));

        QCOMPARE(day.selected().pictureCount(), 2);
        const QString first = day.picture(0).sData1();
        const QString second = day.picture(1).sData1();
        QVERIFY(first != second);
        // A small picture is enlarged to the print height.
        QCOMPARE(PictureRecords::pixelSize(PictureRecords::findImage(second)), QSize(560, 420));
        QCOMPARE(storedPictures(day).size(), 2);
        QCOMPARE(countOf("template/vx_image_list/vx_image"), 2);
        const auto attributes =
            app().inspection.g_inspectionXML.children("template/vx_image_attribute_list/vx_image_attribute");
        // Attribute ids count up by one in the order of taking, so the second record must follow
        // directly on the first.
        QCOMPARE(attributes.at(1).integer("vx_image_attribute_id"),
                 attributes.at(0).integer("vx_image_attribute_id") + 1);

        // The hub's picture is the last one taken.
        day.tap("customDelete");
        day.tap("cmdYes");
        QCOMPARE(day.selected().pictureCount(), 1);
        QCOMPARE(day.picture(0).sData1(), first);
        // Deleting takes the image record away with the piece. The check above makes sure that the
        // earlier picture is the one that stays.
        QVERIFY(!PictureRecords::findImage(second));
    }

    // Pictures already on the line do not enable the two buttons. They wait for one taken during
    // this visit, so that a tap cannot change an older picture by surprise.
    void editAndDeleteWaitForAPictureTakenHere()
    {
        Photographer day;
        day.openExample();
        day.chooseLineWithPictures("Roof");
        // The old count doubles as the index of the next picture, because new ones are appended.
        // With 3 old pictures the new one is at index 3.
        const int before = day.selected().pictureCount();
        day.open(ScreenId::PictureView);
        day.camera.dismiss();
        day.settle();
        QVERIFY(!day.isEnabled("customEditPicture"));
        QVERIFY(!day.isEnabled("customDelete"));

        day.tap("customTakeAnotherPicture");
        day.shoot(jpegOf(landscapePicture()));
        QVERIFY(day.sees(Target("pictureFrame").part("imagePicture")));
        // Dismissing the camera empties the frame but does not forget the picture taken before it,
        // so editing stays possible although nothing is shown.
        day.tap("customTakeAnotherPicture");
        day.camera.dismiss();
        day.settle();
        QVERIFY(!day.sees(Target("pictureFrame").part("imagePicture")));
        QVERIFY(day.isEnabled("customEditPicture"));

        day.tap("customEditPicture");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        day.tap("customRotatePictureV8");
        // The turn must land on the new picture at index "before" and leave the first one alone.
        // This tells the two apart only because the line had pictures to begin with.
        QCOMPARE(PictureRecords::rotation(day.picture(before)), int(Constants::ROT_IMG_90));
        QCOMPARE(PictureRecords::rotation(day.picture(0)), int(Constants::ROT_IMG_0));
    }

    // The 8000 by 6000 photo holds 48 million pixels, about 45 MB even at one byte each, which is
    // above the 32 MB limit set below. The picture can therefore arrive only if it is scaled down
    // while being read.
    void largePhotoIsNeverDecodedWhole()
    {
        Photographer day;
        day.chooseNewLine();
        QImage large(8000, 6000, QImage::Format_Grayscale8);
        large.fill(128);
        const QString file = day.photoFile(jpegOf(large), "large.jpg");
        // Frees the big image before the measured part; the JPEG file is all that is needed from
        // here on.
        large = {};

        // Twice what the stored picture needs, and far less than the whole photo would.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(32);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("allocation limit"));
        // Proves that the limit really blocks a full read. Without this the test would also pass
        // if the limit had no effect. The warning announced above belongs to this read.
        QVERIFY(QImageReader(file).read().isNull());
        day.open(ScreenId::PictureView);
        day.camera.deliver(file);
        day.settle();
        // The limit holds for the whole process, so it is put back for the tests that follow.
        QImageReader::setAllocationLimit(limit);

        QCOMPARE(day.selected().pictureCount(), 1);
        QCOMPARE(PictureRecords::printSize(day.picture(0)), QSize(186, 140));
        QCOMPARE(QImageReader(day.pathOf(day.picture(0))).size(), QSize(560, 420));
    }

    // The same button has two meanings: with a stored cover photo it shows that photo, and without
    // one it opens the photo library. The test goes through both, with a deletion in between.
    void coverPhotoIsDeletedAndTakenAgain()
    {
        Photographer day;
        day.openExample();
        day.open(ScreenId::EditCoverPageView);
        day.tap("cmdPhotoLibrary");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QVERIFY(!day.photoLibrary.isOpen()); // The stored photo is shown instead.
        QVERIFY(!app().picture.g_gettingPictureFromRoll);
        day.back();
        day.tap(Target("coverPhoto").part("imagePicture"));
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QVERIFY(!day.sees("customRotatePictureV8"));
        QVERIFY(!day.sees("customDecorationColorV8"));
        day.tap("customDeleteV8");
        day.tap("cmdYes");

        QCOMPARE(day.screen(), ScreenId::EditCoverPageView);
        QVERIFY(!day.sees("coverPhoto"));
        day.tap("actionBarCmdBack");
        // Deletion has to remove the image element and also reset cp_use_image, so that the
        // document does not announce a photo it lacks.
        QVERIFY(!day.savedDocument().child("cover_page_image"));
        QCOMPARE(day.savedDocument().text("cp_use_image"), QString("0"));

        day.open(ScreenId::EditCoverPageView);
        day.tap("cmdPhotoLibrary");
        day.tap("photo0");
        QVERIFY(!app().picture.g_gettingPictureFromRoll);
        // Read while the picture is still open, so choosing the photo must have saved the document
        // without waiting for the screen to close.
        const XmlElement saved = day.savedDocument();
        QCOMPARE(saved.children("cover_page_image").size(), size_t(1));
        QCOMPARE(saved.text("cp_use_image"), QString("1"));
        QCOMPARE(saved.text("cover_page_image/vx_image/image_height"), QString("1100"));
        // The sample is 1600 by 1200, and the width keeps its fraction.
        QCOMPARE(toNumber(saved.text("cover_page_image/vx_image/image_width")), 1600 * (1100.0 / 1200));
        day.tap("cmdClosePicture");
        day.wait(200ms);
        QVERIFY(day.sees("coverPhoto"));
        // The flag marks the picture screen's target as the cover. Left set after closing, it
        // would turn the next picture of a line into a cover photo.
        QVERIFY(!app().picture.g_takingCoverPagePhoto);
    }

    void aWarningOverTheCoverPhotoLeavesItTheCoverPhoto()
    {
        Photographer day;
        day.openNew();
        day.open(ScreenId::EditCoverPageView);
        // The photo is stored, but the inspection cannot be saved with it.
        day.storage.fails = [](FlakyStorage::Step step, const QString &name) {
            // Lets the picture file through and stops other writes, which puts the failure after
            // the photo is stored.
            return step == FlakyStorage::Step::Write && !name.endsWith(".jpg");
        };
        // Each call accounts for one warning, and an announced warning that does not come fails
        // the test. Saving is thus expected to fail twice.
        for (int attempt = 0; attempt < 2; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot write .*Test.inspx"));
        day.tap("cmdPhotoLibrary");
        day.tap("photo0");
        day.wait(1s);
        QCOMPARE(day.screen(), ScreenId::WarningMessageView);

        // Storage works again before going back, so what follows tests the return from the warning
        // and not a further failure.
        day.storage.fails = [](FlakyStorage::Step, const QString &) { return false; };
        day.back();
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QVERIFY(day.sees("imagePicture"));
        QVERIFY(!day.sees("customRotatePictureV8")); // Only a line's picture turns.
        day.tap("cmdClosePicture");
        day.wait(200ms);
        QCOMPARE(day.screen(), ScreenId::EditCoverPageView);
        QVERIFY(day.sees("coverPhoto"));
        QVERIFY(!app().picture.g_takingCoverPagePhoto);
    }

    void coverTextsGoIntoTheDocument()
    {
        Photographer day;
        day.openNew();
        day.open(ScreenId::EditCoverPageView);
        // The accented letter is dropped on the way into the document, which then holds "Smith
        // Family".
        day.fill("textPreparedFor", "Smith Family\u00e9");
        day.tap("textAddress");
        day.type("12 Elm\nSpringfield");
        QCOMPARE(app().inspection.g_inspectionXML.text("cp_prepared_for"), QString("Smith Family"));
        // Line breaks are kept as a carriage return in the document and turned back into a newline
        // for the field, as the last check shows. The text is there while typing, before the field
        // is left.
        QCOMPARE(app().inspection.g_inspectionXML.text("cp_address"), QString("12 Elm\rSpringfield"));
        QVERIFY(app().inspection.g_dataChanged);

        // Leaving by a swipe must save just as the back button does.
        day.swipe(Screen::Swipe::Right);
        QVERIFY(day.screen() != ScreenId::EditCoverPageView);
        QCOMPARE(day.savedDocument().text("cp_prepared_for"), QString("Smith Family"));
        day.open(ScreenId::EditCoverPageView);
        QCOMPARE(day.text("textAddress"), QString("12 Elm\nSpringfield"));
    }

    void viewfinderPageLoads()
    {
        Photographer day;
        day.start();
        // A separate engine knows nothing of the application's import paths, so the resource path
        // has to be added before the component is created.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qml"));
        // Made only when a camera is there; its page must still resolve everything it names.
        const QQmlComponent viewfinder(&engine,
                                       QUrl(QStringLiteral("qrc:/qml/Lorvane/Custom/Viewfinder.qml")));
        QVERIFY2(viewfinder.isReady(), qPrintable(viewfinder.errorString()));
    }

    // Calls the view's swipe handler directly, without the QML screen. The view is declared after
    // the device and is therefore destroyed before it.
    void coverSwipeSelectsTheListedFirstCategory()
    {
        TestApp device;
        device.putSamples({"Example.inspx", "Default.lvlix"});
        QVERIFY(openInspectionFile("Example.inspx") && openLibraryFromDevice() == OpenProgress::Ready);
        // Nothing may be selected beforehand, or the comparison at the end could pass without the
        // swipe having done anything.
        QVERIFY(!app().inspection.g_selectedCategory);

        EditCoverPageView cover;
        cover.swiped(Screen::Swipe::Left);
        QCOMPARE(device.screens.entries.back().id, ScreenId::EditCategoryView);
        // The category editor works on the list's own entry, so that no stale copy is put back later.
        QCOMPARE(app().inspection.g_selectedCategory, app().inspection.g_aCategoryList.front());
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(CaptureTest)
#include "CaptureTest.moc"
