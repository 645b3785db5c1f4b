/*
 * Checks what opening an inspection, its library or a download does to the shared state and to the
 * files of the device. An inspection is opened first, from parsed text or from a file, and the
 * library it names is opened in a second step, from the device or from a downloaded reply.
 * Successful openings are judged by the XML in app(), the id counters and the stored pictures.
 * Refused ones are judged by the warning shown, by nothingIsOpen and by files that stay as they
 * were.
 */
#include "DocumentFixtures.h"

#include "files/Documents.h"
#include "files/WSFileAssistant.h"
#include "model/RatingSet.h"
#include "model/Saving.h"
#include "text/Base64.h"

#include <QDir>
#include <QTest>

namespace {

// The data goes in as given, without encoding, so that a case can pass Base64 that is broken.
QByteArray image(const QByteArray &name, const QByteArray &data)
{
    return tag("vx_image", tag("file_name", name) + tag("image_data", data));
}

// Hands the parsed text over without a file on the device and stops before the library step. Cases
// that need the library go on with openLibraryFromDevice.
bool open(const DocumentText &text)
{
    return openInspection(XmlElement::parse(text.bytes()), "Smith.inspx");
}

// Reads the shared document anew on every call, so a check after another opening sees the document
// that is open then.
XmlElement root()
{
    return app().inspection.g_inspectionXML;
}

} // namespace

class OpeningTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheSample()
    {
        TestApp device;
        device.putSamples({"Example.inspx", "Default.lvlix"});
        // This leftover holds no JPEG data. The filter below ignores case, so the file would fail
        // the check of the first and last bytes if opening had kept it.
        device.putFile("stale.JPG", "x");
        QVERIFY(openWithLibrary("Example.inspx"));

        QCOMPARE(app().inspection.g_aCategoryList.size(), 12u);
        QCOMPARE(RatingSet::current().ratings.size(), 6u);
        QCOMPARE(app().ids.g_nextPictureID, 6);
        // Opening must neither count as a change nor rewrite the library file.
        QVERIFY(!app().inspection.g_dataChanged);
        QCOMPARE(device.file("Default.lvlix"), sample("Default.lvlix"));
        const QStringList pictures = device.storage.list().filter(".jpg", Qt::CaseInsensitive);
        QCOMPARE(pictures.size(), 7);
        for (const QString &name : pictures)
            QVERIFY(device.file(name).startsWith("\xFF\xD8") && device.file(name).endsWith("\xFF\xD9"));
    }

    void theTemplateTest()
    {
        TestApp device;
        // The accepted versions are not simply those above a minimum: 7 passes, while 80000 and
        // 80003 are refused and 80004 passes again.
        for (const char *version : {"4", "7", "80004", "80004.9"})
            QVERIFY2(open({.reportVersion = version}), version);
        for (const char *version : {"", "x", "3", "80000", "80003", "-4"}) {
            // Clears the screens so that the warning checked below belongs to this version and not
            // to the one before.
            device.screens = {};
            QVERIFY2(!open({.reportVersion = version}), version);
            QVERIFY(device.screens.warning().startsWith("Error #1273"));
            QVERIFY(nothingIsOpen());
        }
    }

    void badFilesOpenNothingAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << sample("Example.inspx").left(100'000);
        QTest::newRow("not XML") << QByteArray("error");
        // Well-formed XML is not enough: this root belongs to a library.
        QTest::newRow("a library") << sample("Default.lvlix");
        // The nesting is 100'000 elements deep, which would exhaust the stack of a reader that
        // calls itself for every level. It has to be refused like other damage.
        QTest::newRow("nested deep") << DocumentText{.inRoot = QByteArray("<a>").repeated(100'000)
                                                               + QByteArray("</a>").repeated(100'000)}
                                            .bytes();
    }

    void badFilesOpenNothingAndChangeNothing()
    {
        QFETCH(QByteArray, content);
        TestApp device;
        device.putSamples({"Example.inspx", "Default.lvlix"});
        device.putFile("Bad.inspx", content);
        QVERIFY(openWithLibrary("Example.inspx"));
        // Taken after the good inspection is open, because opening stores its pictures as files.
        const auto before = allFiles(device);

        QVERIFY(!openInspectionFile("Bad.inspx"));
        QVERIFY(device.screens.warning().contains("Bad.inspx is damaged"));
        // The failed opening also closes the inspection that was open before it.
        QVERIFY(nothingIsOpen());
        // With nothing open, a flagged change followed by a save must not write a file.
        Category::flagDataChange();
        g_save();
        QVERIFY(allFiles(device) == before);
    }

    void listsShownCategoriesAndSetsTheCounters()
    {
        TestApp device;
        // Puts a line with picture 8 and the high piece id 3'000'000 into a category that will not
        // be listed.
        const QByteArray hiddenPicture =
            descriptionLine(3'000'000, tag("p_alid", "8")).replace("<p_props>001", "<p_props>041100011000");
        const auto diagram = [](const QByteArray &id, const QByteArray &strokes) {
            return tag("vx_diagram", tag("diagram_id", id) + tag("vx_diagram_fragments", strokes));
        };
        QVERIFY(open({
            .categories =
                category("Hidden", hiddenPicture, "110") + category("Roof", descriptionLine(2'000'000)),
            .inTemplate = tag("vx_diagram_list", diagram("1", "") + diagram("2", tag("vx_df"))),
            .inRoot = tag("inspection_plain_text") + tag("company_information") + tag("company_information"),
        }));

        QCOMPARE(app().inspection.g_aCategoryList.size(), 1u);
        // The ordinal is the position among all categories of the document, so the hidden first
        // one still counts.
        QCOMPARE(app().inspection.g_aCategoryList[0]->iOrdinal, 1);
        // The hidden category counts for pictures, 8 giving 9, but not for pieces: the next piece
        // follows 2'000'000 and not 3'000'000.
        QCOMPARE(app().ids.g_nextPieceID, 2'000'001);
        QCOMPARE(app().ids.g_nextPictureID, 9);
        // The diagram without strokes is dropped from the document.
        QCOMPARE(textsAt(root(), "template/vx_diagram_list/vx_diagram/diagram_id"), QStringList("2"));
        QVERIFY(!root().child("inspection_plain_text") && !root().child("company_information"));

        // The counters start afresh with each document and do not keep the higher values of the
        // previous one.
        QVERIFY(open({}));
        QCOMPARE(app().ids.g_nextPieceID, 1'000'001);
        QCOMPARE(app().ids.g_nextPictureID, 0);
    }

    void nothingIsCarriedOverFromThePreviousInspection()
    {
        TestApp device;
        device.putSamples({"Example.inspx", "Default.lvlix"});
        const QByteArray rated =
            descriptionLine(1, tag("p_sdata1", "010")).replace("<p_props>001", "<p_props>011");

        // Neither form of the document root brings ratings, so the six of the sample must be gone
        // both times.
        for (const QByteArray &ratingSet : {QByteArray(), DocumentText().inRoot}) {
            QVERIFY(openWithLibrary("Example.inspx"));
            // This answer is not saved yet. Opening the next document has to write it to the old
            // file first.
            selectLine().setDescription1("The last answer");
            QVERIFY(open({.categories = category("Roof", rated), .inRoot = ratingSet}));

            QVERIFY(device.file("Example.inspx").contains("The last answer"));
            QVERIFY(!app().inspection.g_selectedCategory && !app().inspection.g_selectedCategoryDataChanged);
            QVERIFY(RatingSet::current().ratings.empty());
            // The rating string must stay as it was read and not be converted with the ratings of
            // the previous inspection.
            QCOMPARE(selectLine().lineXML.text("pieces/piece/p_sdata1"), "010");
            QVERIFY(!app().inspection.g_dataChanged);
        }
    }

    void dropsOnlyPicturesThatCannotBeDecoded()
    {
        TestApp device;
        device.putFile("settings.xml", "mine");
        // Every storage step fails for this one picture, although its data can be decoded.
        device.storage.fails = [](FlakyStorage::Step, const QString &name) {
            return name == WSFileAssistant::pictureFileOf("full.jpg");
        };
        QVERIFY(open(
            {.inTemplate = tag("vx_image_list", image("C:\\pics\\a.jpg", "YW\r\nJj") + image("lost.jpg", "0")
                                                    + image("bad.jpg", "!!!!") + image("empty.jpg", "")
                                                    + image("full.jpg", "YWJj") + image("../x.jpg", "YWJj")
                                                    + image("settings.xml", "YWJj"))}));

        // Only "lost.jpg" and "bad.jpg" cannot be decoded. The picture that could not be stored
        // keeps its record, and with it the data, and empty data counts as a picture of zero
        // bytes.
        QCOMPARE(app().inspection.g_imageLostWhenOpeningInspection, 2);
        QCOMPARE(textsAt(root(), "template/vx_image_list/vx_image/file_name"),
                 QStringList({"C:\\pics\\a.jpg", "empty.jpg", "full.jpg", "../x.jpg", "settings.xml"}));
        QCOMPARE(device.file(WSFileAssistant::pictureFileOf("C:\\pics\\a.jpg")), "abc");
        QCOMPARE(device.storage.size(WSFileAssistant::pictureFileOf("empty.jpg")), 0);
        // A picture named like a file of the application must not replace it, and "../x.jpg" must
        // not end up in the folder above the storage.
        QCOMPARE(device.file("settings.xml"), "mine");
        QVERIFY(!QDir(device.folder.path()).exists("x.jpg"));
    }

    void aDamagedCoverIsDroppedSilently()
    {
        TestApp device;
        // The cover data is broken, then missing, then its record is missing as well. Each time
        // the cover goes and its use is switched off, without being counted as a lost picture.
        for (const QByteArray &record : {image("c.jpg", "!!!!"), tag("vx_image"), QByteArray()}) {
            QVERIFY(open({.inRoot = tag("cover_page_image", record) + tag("cp_use_image", "1")}));
            QVERIFY(!root().child("cover_page_image"));
            QCOMPARE(root().text("cp_use_image"), "0");
            QCOMPARE(app().inspection.g_imageLostWhenOpeningInspection, 0);
        }
    }

    void decodesBase64()
    {
        // Blanks and line breaks are skipped, even between two padding signs, and missing padding
        // is accepted.
        const std::pair<const char *, const char *> good[] = {
            {"YQ==", "a"}, {"YWI=", "ab"}, {"YWI", "ab"}, {"    YWJj", "abc"}, {"YQ=\r\n=  ", "a"}};
        for (const auto &[text, bytes] : good)
            QCOMPARE(decodeBase64(text).value_or("refused"), bytes);
        // In "YWJjZ" the fifth character carries 6 bits, too few for a byte. The others have
        // padding in the wrong place or signs outside the alphabet.
        for (const char *text : {"YWJjZ", "Y=Jj", "====", "YWJj----", "YW*j"})
            QVERIFY2(!decodeBase64(text), text);
    }

    void aLibraryThatCannotBeHadLeavesNothingOpen()
    {
        TestApp device;
        device.putFile("Damaged.lvlix", "<library>");
        // A good library lies just outside the storage, so "../Outside" is refused for its path
        // and not because the file is absent.
        QVERIFY(QFile::copy(samplePath("Default.lvlix"), device.folder.filePath("Outside.lvlix")));
        const std::pair<QByteArray, QString> cases[] = {
            {"../Outside", "requires the library ../Outside.lvlix and"},
            {"", "requires the library .lvlix and"},
            {"Damaged", "Damaged.lvlix is damaged"},
        };
        for (const auto &[library, message] : cases) {
            // The inspection alone opens without complaint; the failure comes with the library
            // step and must close the inspection again.
            QVERIFY(open({.library = library}));
            QCOMPARE(openLibraryFromDevice(), OpenProgress::Failed);
            QVERIFY2(device.screens.warning().contains(message), library);
            QVERIFY(nothingIsOpen());
        }
    }

    void aDownloadedLibraryMustBeOneAndLongEnough()
    {
        TestApp device;
        const QByteArray library = tag("library", tag("library_lists"));
        // The steps depend on each other: the library must be reported as missing before a
        // downloaded reply can be handed in.
        const auto download = [](const QByteArray &reply) {
            return open({}) && openLibraryFromDevice() == OpenProgress::NeedsLibrary
                   && openDownloadedLibrary(reply);
        };
        // Padding with blanks sets the length. The first reply is a library but one byte short of
        // 8000, the second is long enough but has another root.
        for (const QByteArray &reply : {library.leftJustified(7999), tag("html").leftJustified(9000)}) {
            QVERIFY(!download(reply));
            QVERIFY(device.screens.warning().contains("requires the library Default.lvlix and"));
            QVERIFY(nothingIsOpen());
            QCOMPARE(device.storage.size("Default.lvlix"), -1);
        }
        QVERIFY(download(library.leftJustified(8000)));
        QCOMPARE(device.storage.size("Default.lvlix"), 8000);
        QVERIFY(app().library.g_libraryXML);
    }

    void aBadDownloadChangesNoFile()
    {
        TestApp device;
        device.putSamples({"House.tmx", "Default.lvlix"});
        const auto before = allFiles(device);
        const QByteArray good = DocumentText().bytes();

        // The content is checked against the kind asked for: first it is no XML, then a library
        // for a template, then a template for a library.
        QVERIFY(!storeDownload(DocumentKind::Template, "House.tmx", "error"));
        QVERIFY(!storeDownload(DocumentKind::Template, "House.tmx", sample("Default.lvlix")));
        QVERIFY(!storeDownload(DocumentKind::Library, "Default.lvlix", good));
        // The content is good here, so the refusal comes from the name: a path that leaves the
        // storage, or an ending that does not belong to a template.
        for (const char *name : {"../House.tmx", "settings.xml", "Default.lvlix"})
            QVERIFY2(!storeDownload(DocumentKind::Template, name, good), name);
        // Name and content pass, but writing fails. The old template must survive, and the error
        // says that storing failed.
        device.storage.fails = [](FlakyStorage::Step step, const QString &) {
            return step == FlakyStorage::Step::Write;
        };
        QVERIFY(
            storeDownload(DocumentKind::Template, "House.tmx", good).error.contains("could not be stored"));
        QVERIFY(allFiles(device) == before);

        device.storage.fails = [](FlakyStorage::Step, const QString &) { return false; };
        // This name is accepted for a template in spite of its ending.
        QVERIFY(storeDownload(DocumentKind::Template, "HouseTMX.tmp", good));
        QCOMPARE(device.file("HouseTMX.tmp"), good);
    }
};

QTEST_GUILESS_MAIN(OpeningTest)
#include "OpeningTest.moc"
