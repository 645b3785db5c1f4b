/*
 * Builds inspections from templates, stored on a test device or passed in as a download, and
 * compares the resulting document, category list, files and warnings with expected values. The
 * helpers assemble XML text; build() stores a template beside a library and starts the build, and
 * inInspection() then reads from the inspection that app() holds. Each test therefore creates its
 * TestApp before it calls them, and a second build on the same device replaces the result of the
 * first.
 */
#include "DocumentFixtures.h"

#include "model/DefaultAnswers.h"
#include "model/RatingSet.h"
#include "model/Saving.h"
#include "model/TemplateBuild.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Ends in a slash so that a test can append the rest of a path. It picks no single category, so a
// query gathers the matches of all categories in document order.
const std::string Categories = "template/categories/category/";

// A line that stands for a library component: sdata1 names the component and idata2 says how many
// copies of its lines the build puts in front of the placeholder, which itself stays.
QByteArray placeholder(const QByteArray &component, int copies)
{
    return tag("line", tag("l_properties", "011") + tag("idata2", QByteArray::number(copies))
                           + tag("sdata1", component));
}

// The text is derived from the id, so an expected "text 12" tells which disclaimer was chosen.
// Font and properties are left out unless they come in through `more`, which lets a test see what
// happens without them.
QByteArray disclaimer(const QByteArray &id, const QByteArray &key, const QByteArray &more = {})
{
    return tag("library_disclaimer", tag("disclaimer", tag("disc_id", id) + tag("disc_category", key)
                                                           + tag("disc_text", "text " + id) + more));
}

// The version matters to copiesDisclaimers: at 80000 disclaimers are found by category name, at
// 79999 they are not.
QByteArray library(const QByteArray &content = {}, const QByteArray &version = "80000")
{
    const QByteArray ratings = tag("rs_name", "Standard") + tag("rating", tag("rat_props", "0"));
    return tag("library", tag("originating_version", version)
                              + tag("library_rating_sets", tag("library_rating_set", ratings)) + content);
}

// Writes both files anew, so a test may call it repeatedly with another library. The result is
// true only for a build that is ready at once; a failed one and one that waits for a library both
// give false.
bool build(const TestApp &device, const DocumentText &text, const QByteArray &libraryText = library())
{
    device.putFile("Test.tmx", text.bytes());
    device.putFile("Default.lvlix", libraryText);
    return TemplateBuild("Test.tmx").startFromLocalFile() == OpenProgress::Ready;
}

// One entry for each matching element: an empty element gives an empty string, an absent one gives
// no entry. Comparing the whole list thus checks the number and order of elements too.
QStringList inInspection(const std::string &path)
{
    return textsAt(app().inspection.g_inspectionXML, path);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once for each row.
class TemplateBuildTest : public QObject {
    Q_OBJECT
private slots:
    void buildsTheSamples()
    {
        TestApp device;
        device.putSamples({"House.tmx", "-OW Single Family.tmx", "Default.lvlix"});
        // Taken after the samples are in place, so the comparison at the end shows that neither
        // build wrote a file, although the open inspection already has a file name.
        const auto before = allFiles(device);

        QCOMPARE(TemplateBuild("House.tmx").startFromLocalFile(), OpenProgress::Ready);
        QCOMPARE(app().inspection.g_openFileName, "NewInspection.inspx");
        QCOMPARE(TemplateBuild::nextScreen(), ScreenId::GetInspectionFileNameView);
        QCOMPARE(inInspection("template/tml_file_name"), QStringList("House.tmx"));
        QCOMPARE(inInspection("default_rating_set/rating_set/rs_name"), QStringList("Standard"));
        QCOMPARE(app().inspection.g_aCategoryList.size(), 12u);
        QCOMPARE(app().ids.g_nextComponentID, 104);
        // With no id or with two, the joined text would fail the anchored pattern below, so this
        // also checks that there is exactly one.
        const QString id = inInspection("inspection_id").join("");
        QVERIFY(id.contains(QRegularExpression(R"(^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$)")));

        QCOMPARE(TemplateBuild("-OW Single Family.tmx").startFromLocalFile(), OpenProgress::Ready);
        QCOMPARE(TemplateBuild::nextScreen(), ScreenId::GetOWClientInfoView);
        QVERIFY(!inInspection("inspection_id").contains(id));
        QVERIFY(allFiles(device) == before);
    }

    void theTemplatesOwnRatingSetComesFirst()
    {
        TestApp device;
        const QByteArray rating = tag("rating", tag("rat_props", "0"));
        const QByteArray rated = descriptionLine(1).replace("<p_props>001", "<p_props>011");
        // The set name matches nothing in the library, yet the build succeeds because the template
        // brings its own sets. The first has three ratings and the second one, so a size of 3
        // shows which was taken; the rating piece gets one zero for each of the three.
        QVERIFY(build(device,
                      {.categories = category("Hidden", rated, "000"),
                       .inTemplate = tag("tml_rating_set_name", "Unknown")
                                     + tag("rating_set", rating.repeated(3)) + tag("rating_set", rating)}));
        QCOMPARE(RatingSet::current().ratings.size(), 3u);
        QCOMPARE(inInspection("template/rating_set").size(), 2);
        QCOMPARE(inInspection(Categories + "lines/line/pieces/piece/p_sdata1"), QStringList("000"));
    }

    void copiesDisclaimers()
    {
        TestApp device;
        const QByteArray plain = tag("disc_properties", "00000");
        // Both "roof" entries match the category Roof, whatever the case of the letters. The later
        // one supplies the text, while font 1 and colour 7, from the properties 00107, remain from
        // the earlier one because the later sets neither.
        const QByteArray disclaimers = tag(
            "library_disclaimers",
            disclaimer("1", "roof", tag("fp_disc", "font 1") + tag("disc_properties", "00107"))
                + disclaimer("2", "roof", plain) + disclaimer("12", "x", plain) + disclaimer("012", "attic")
                + disclaimer("5", "cost estimate disclaimer", tag("fp_disc", "font 5"))
                + disclaimer("6", "cost estimate disclaimer"));
        // Ends in the opening tag that it replaces, so both elements land in front of the lines.
        // The number 0012 finds the disclaimer 12, not 012, even though the latter is keyed to
        // this category's name.
        const QByteArray byNumber = tag("cat_disc_assignment", "1") + tag("cat_disc_num", "0012") + "<lines>";
        const DocumentText text{.categories =
                                    category("Roof") + category("Attic").replace("<lines>", byNumber)};

        QVERIFY(build(device, text, library(disclaimers)));
        QCOMPARE(inInspection(Categories + "cat_disc"), QStringList({"text 2", "text 12"}));
        QCOMPARE(inInspection(Categories + "cat_disc_font"), QStringList("font 1"));
        QCOMPARE(inInspection(Categories + "cat_disc_color"), QStringList("7"));
        QCOMPARE(inInspection("ctc_disc"), QStringList({"text 5", "text 6"}));
        QCOMPARE(inInspection("ctc_disc_font"), QStringList({"font 5", ""}));

        // With the older library Roof gets no disclaimer, but the assignment by number still works
        // for Attic.
        QVERIFY(build(device, text, library(disclaimers, "79999")));
        QCOMPARE(inInspection(Categories + "cat_disc"), QStringList("text 12"));
    }

    void expandsPlaceholders_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // A copied line as its prompt and its component id, a placeholder as its component's name.
        QTest::addColumn<QString>("expected");
        const QByteArray own = descriptionLine(1, tag("p_sdata1", "own"));
        // The lines of one copy share a component id and the next copy takes the next id: 101 for
        // the first a1 and a2, 102 for the second.
        QTest::newRow("two copies") << own + placeholder("A", 2) + own
                                    << "own a1:101 a2:101 a1:102 a2:102 A own";
        // The ids run on from one placeholder to the next: A uses 101, so the two copies of B get
        // 102 and 103.
        QTest::newRow("two at the top")
            << placeholder("A", 1) + placeholder("B", 2) << "a1:101 a2:101 b:102 b:103 A B";
        // Zero copies and a component that the library lacks leave the placeholder alone and use
        // up no id, so B still starts at 101.
        QTest::newRow("none, or unknown")
            << placeholder("A", 0) + own + placeholder("C", 2) + own + placeholder("B", 1)
            << "A own C own b:101 B";
        // The copied placeholder is not expanded again, otherwise this build would never end.
        QTest::newRow("one that holds itself") << placeholder("Self", 1) << "Self:101 Self";
    }

    void expandsPlaceholders()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, expected);
        TestApp device;
        const auto line = [](const QByteArray &prompt) {
            return descriptionLine(1, tag("p_sdata1", prompt));
        };
        const auto component = [](const QByteArray &name, const QByteArray &content) {
            return tag("library_component", tag("cat_name", name) + tag("lines", content));
        };
        QVERIFY(build(device,
                      {.categories = category("Roof", lines) + category("Later", descriptionLine(1'000'001))},
                      library(tag("library_components", component("A", line("a1") + line("a2"))
                                                            + component("B", line("b"))
                                                            + component("Self", placeholder("Self", 1))))));
        QStringList found;
        // A negative component id marks a line that belongs to no copy; it is printed without a
        // number.
        for (const auto &built : app().inspection.g_aCategoryList[0]->lines)
            found.append(built->prompt
                         + (built->componentID < 0 ? "" : ':' + QString::number(built->componentID)));
        QCOMPARE(found.join(' '), expected);

        QStringList pieceIDs = inInspection(Categories + "lines/line/pieces/piece/p_iid");
        // Lines of the template may share the piece id 1, so that id is set aside. The remaining
        // ids must all differ: removeDuplicates() returns how many entries it dropped.
        pieceIDs.removeAll("1");
        QCOMPARE(pieceIDs.removeDuplicates(), 0);
    }

    void fillsInRememberedAnswers()
    {
        TestApp device;
        const auto piece = [](const QByteArray &key) {
            return tag("piece", tag("p_props", "001") + tag("p_def_key", key) + tag("p_sdata3", "preset"));
        };
        const DocumentText text{
            .categories = category(
                "General", tag("line", tag("l_properties", "001")
                                           + tag("pieces", piece("") + piece("unknown") + piece("firm"))))};
        QVERIFY(build(device, text));
        selectLine().setDescription3("Hill & Dale ");
        QVERIFY(saveInspectionAs("First.inspx"));

        // The second build runs in a restarted application, so the answer has to come from what
        // the save stored.
        device.restart();
        QVERIFY(build(device, text));
        // A piece without a key keeps its preset and an unknown key empties it. The remembered
        // answer replaces it in quotation marks, with the ampersand and the trailing blank intact.
        QCOMPARE(inInspection(Categories + "lines/line/pieces/piece/p_sdata3"),
                 QStringList({"preset", "", "\"Hill & Dale \""}));
    }

    void aBadTemplateOpensNothingAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // False where the content itself is unusable, so a download must not replace the stored
        // template. True where the template is sound but something else stops the build, such as a
        // missing library.
        QTest::addColumn<bool>("storedWhenDownloaded");
        const auto row = [](const char *name, const QByteArray &content, const char *message, bool stored) {
            QTest::newRow(name) << content << message << stored;
        };
        row("an error text", "error", "is damaged", false);
        row("cut short", sample("House.tmx").left(9000), "is damaged", false);
        row("no rating set name", DocumentText{.inTemplate = ""}.bytes(), "names no rating set", false);
        row("no default set", DocumentText{.inRoot = ""}.bytes(), "one default rating set", false);
        // A count of 2147483647 has to be refused instead of being carried out.
        row("endless copies",
            DocumentText{.categories = category("Roof", placeholder("Bathroom", INT_MAX))}.bytes(),
            "too many copies", false);
        row("unknown rating set", DocumentText{.inTemplate = tag("tml_rating_set_name", "Odd")}.bytes(),
            "rating set named \"Odd\"", true);
        row("no library", DocumentText{.library = ""}.bytes(), "requires the library", true);
        row("fatal edits", DocumentText{.reportVersion = "80000"}.bytes(), "Error #1273", true);
    }

    void aBadTemplateOpensNothingAndChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, storedWhenDownloaded);
        TestApp device;
        device.putSamples({"House.tmx", "Default.lvlix"});
        device.putFile("Bad.tmx", content);
        const auto before = allFiles(device);

        QCOMPARE(TemplateBuild("Bad.tmx").startFromLocalFile(), OpenProgress::Failed);
        QVERIFY2(device.screens.warning().contains(message), qPrintable(device.screens.warning()));
        QVERIFY(nothingIsOpen());
        QVERIFY(allFiles(device) == before);

        // Clears the first warning, which would otherwise satisfy the check after the download.
        device.screens = {};
        // The download goes under the name of a good template, so the last check can tell whether
        // that file survived or was replaced.
        QCOMPARE(TemplateBuild("House.tmx").startFromDownload(content), OpenProgress::Failed);
        QVERIFY(device.screens.warning().contains(message));
        QCOMPARE(device.file("House.tmx"), storedWhenDownloaded ? content : sample("House.tmx"));
    }

    void aDownloadedTemplateNeverBecomesTheOpenFile()
    {
        TestApp device;
        const QByteArray text = DocumentText().bytes();
        TemplateBuild download("Cloud.tmx");
        QCOMPARE(download.startFromDownload(text), OpenProgress::NeedsLibrary);
        // Blanks after the root element pad the library to an exact size: 1999 bytes are refused,
        // 2000 are accepted. After the refusal the download has to be started again.
        QCOMPARE(download.continueWithLibrary(library().leftJustified(1999)), OpenProgress::Failed);
        QVERIFY(device.screens.warning().contains("requires the library Default.lvlix and"));

        QCOMPARE(download.startFromDownload(text), OpenProgress::NeedsLibrary);
        // Leaving the application with a change flagged, while the library is still awaited, must
        // not write over Cloud.tmx. The comparison with the downloaded text below checks this.
        Category::flagDataChange();
        emit device.lifeCycle.deactivated();
        QCOMPARE(download.continueWithLibrary(library().leftJustified(2000)), OpenProgress::Ready);
        emit device.lifeCycle.deactivated();
        QCOMPARE(device.file("Cloud.tmx"), text);
        QCOMPARE(device.storage.size("Default.lvlix"), 2000);
        QVERIFY(device.file("NewInspection.inspx").contains("<tml_file_name>Cloud.tmx<"));
    }
};

// Needs no GUI application. The moc output is included below because the Q_OBJECT class is defined
// in a source file, not in a header.
QTEST_GUILESS_MAIN(TemplateBuildTest)
#include "TemplateBuildTest.moc"
