/*
 * Plays a user who completes, annotates and reviews an inspection, and checks the screens together
 * with the documents they write. The tests go through Reviewer, which adds to Workday the steps
 * particular to these screens, such as answering a row of the completeness check or leaving by a
 * chosen way. Edits to an inspection are mostly followed by g_save() and read back from the saved
 * document, while disclaimers made default and technical notes are read from the library file.
 * Some tests also cast the current view to its class, to see state that the screen does not spell
 * out. Category and line must be selected before a note or cost screen is opened, because that
 * screen works on the selection.
 */
#include "Workday.h"

#include "CompletenessCheckView.h"
#include "EditCostEstimateView.h"
#include "ReviewPicturesView.h"
#include "ReviewSummaryView.h"
#include "model/Saving.h"
#include "xml/XmlElement.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <limits>

namespace {

/// How a screen is left.
enum class WayOut { BackKey, BackButton, Deactivation };

// Keeps no state of its own: its methods work on the selection and the current view held by app(),
// so their order matters to the tests that call them.
class Reviewer : public Workday {
public:
    /// All rows of the completeness check in front, also those scrolled out of view, as "category/line".
    QStringList incompleteRows() const
    {
        QStringList rows;
        // The completeness check must be the screen in front. With another one there the cast
        // gives null, and the next line would use it.
        auto *check = qobject_cast<CompletenessCheckView *>(app().g_CurrentViewInContext);
        for (const CompletenessCheck &row : check->listIncompleteCategoryLines()->rows())
            rows.append(row.categoryName + '/' + row.lineName);
        return rows;
    }

    /// Taps the row, and answers its line as its editor would.
    void answerRow(const QString &row, const std::function<void(CategoryLine &)> &answer)
    {
        // Takes all that follows the first slash, so "Lots and Grounds/Driveway" looks for
        // "Driveway", and a line name with a slash of its own stays whole. The category plays no
        // part in finding the row.
        tap(Target("incompleteLineRow").showing(row.section('/', 1)));
        // Relies on the tap having selected the line. The answer changes the line directly,
        // without going through an editor.
        answer(*app().inspection.g_selectedLine);
        // The editor closes, and the check is in front again.
        open(ScreenId::CompletenessCheckView);
    }

    // The two ways back close the screen, while deactivation only sends the application to the
    // background with the screen still open.
    void leave(WayOut way)
    {
        switch (way) {
        case WayOut::BackKey:
            return back();
        case WayOut::BackButton:
            return tap("actionBarCmdBack");
        case WayOut::Deactivation:
            return background();
        }
    }

    /// The selected line of the category, for the cost estimate.
    void selectLine(const QString &categoryName, const QString &prompt)
    {
        selectCategory(categoryName);
        // The category is selected first and the line set directly, so the two belong together
        // without any editor being opened.
        app().inspection.g_selectedLine = line(categoryName, prompt);
    }
};

} // namespace

class ReviewsTest : public QObject {
    Q_OBJECT

private slots:
    void anInspectionIsFinishedFromTheCompletenessCheck()
    {
        Reviewer day;
        day.start();
        // The template's first line, "Client:", is hidden: it needs an answer all the same.
        QByteArray house = sample("House.tmx");
        // The opening tag takes 14 characters, so adding 16 reaches the third digit. Turning "001"
        // into "000" there hides the first line with these properties, which the check after
        // opening confirms.
        const qsizetype shown = house.indexOf("<l_properties>001</l_properties>") + 16;
        day.putFile("House.tmx", house.replace(shown, 1, "0"));
        day.openNew();
        QVERIFY(!day.line("General Information", "Client:")->showOnScreen);

        day.category("Garage")->select();
        // Set before the check opens, so that its list is built with this category already left
        // out.
        day.category("Garage")->setNA(true);
        day.open(ScreenId::CompletenessCheckView);
        const QStringList before = day.incompleteRows();
        QVERIFY(before.contains("General Information/Client"));
        // The rows must follow the order of the categories, with the hidden line in its usual
        // place and not at the end.
        QVERIFY(before.indexOf("General Information/Client") < before.indexOf("Lots and Grounds/Driveway"));
        // Neither a category that is not applicable nor one that the application does not show has rows.
        for (const QString &row : before)
            QVERIFY2(!row.startsWith("Garage/") && !row.startsWith("Office Use/"), qPrintable(row));

        // No editor is built for these lines yet: the row selects the line and the check stays.
        day.answerRow("General Information/Client",
                      [](CategoryLine &line) { line.setDescription1("Ann Lee"); });
        // This line gets a rating as well as a description, where the client line above is
        // answered by its description alone.
        day.answerRow("Lots and Grounds/Driveway", [](CategoryLine &line) {
            line.setRating(0, true);
            line.setDescription1("Concrete");
        });
        QCOMPARE(day.screen(), ScreenId::CompletenessCheckView);
        // The expected list is the earlier one less the two answered rows, so every other row must
        // remain, and in the same order.
        QStringList answered = before;
        answered.removeAll("General Information/Client");
        answered.removeAll("Lots and Grounds/Driveway");
        QCOMPARE(day.incompleteRows(), answered);
        // The rows went because the answers are in the file, where an upload takes them from.
        QCOMPARE(day.savedLine("General Information", "Client:")->desc, "Ann Lee");
        QCOMPARE(day.savedLine("Lots and Grounds", "Driveway:")->desc, "Concrete");

        day.selectCategory("Roof");
        day.open(ScreenId::EditNoteView, "Disclaimer");
        day.fill("textNote", "Snow covered the north slope.");
        day.tap("cmdCommonNotesDropdown");
        // Until the application has the phrase-list editor, the button that opens it is disabled.
        QVERIFY(day.isEnabled("cmdEditList"));
        day.tap(Target("addItem").nth(0));
        day.tap("cmdDropDownColors");
        day.tap("cmdColor4");
        day.tap("actionBarCmdNext");

        day.selectLine("Roof", "Covering:");
        day.open(ScreenId::EditCostEstimateView);
        // A grouping comma is refused with a notice beside the field, and the notice goes once the
        // text can be read as a number.
        day.fill("CostEstimateCost1", "1,500");
        QVERIFY(day.sees("labelCostRefused1"));
        day.fill("CostEstimateCost1", "1500");
        QVERIFY(!day.sees("labelCostRefused1"));
        // The largest int is 2147483647, so the tenth digit is the one that makes this cost too
        // large.
        day.fill("CostEstimateCost2", "3000000000");
        QVERIFY(day.sees("labelCostRefused2"));
        day.tap("optionCTCClassification2");
        day.fill("textNote", "Replace the north slope");
        day.tap("actionBarCmdNext");

        day.open(ScreenId::EditFCandPNView);
        day.fill("textNote", "All systems were working.");
        day.tap("actionBarCmdNext");
        // Three screens have been edited by now. One save here and one reading of the file below
        // cover them all.
        g_save();

        const XmlElement saved = day.savedDocument();
        QCOMPARE(saved.text("final_comments"), "All systems were working.");
        const std::shared_ptr<Category> roof = day.savedCategory("Roof");
        // The typed sentence ends in a full stop, so the phrase picked from the list is joined to
        // it by a single blank and no comma.
        QCOMPARE(roof->categoryXML.text("cat_disc"),
                 "Snow covered the north slope. The roof was too wet to walk on safely.");
        // Colour buttons count from one and stored colours from zero, so cmdColor4 gives 3. The
        // second cost classification is stored as 1 in the same way.
        QCOMPARE(roof->categoryXML.integer("cat_disc_color"), 3);
        const std::shared_ptr<CategoryLine> covering = day.savedLine("Roof", "Covering:");
        QCOMPARE(covering->nCostEstimateCost1, 1500);
        // Typed key by key, the last edit that fitted stands.
        QCOMPARE(covering->nCostEstimateCost2, 300000000);
        QCOMPARE(covering->nCostEstimateType, 1);
        QCOMPARE(covering->sCostEstimateNote, "Replace the north slope");
    }

    void theSummaryStepsThroughHeadsAndLines()
    {
        Reviewer day;
        day.openExample();
        // The list is kept here as well as handed to the screen, so that indexes and texts can be
        // checked against it.
        const SummaryList items = summaryItems();
        day.open(ScreenId::ReviewSummaryView, QVariant::fromValue(items));
        auto &summary = *qobject_cast<ReviewSummaryView *>(app().g_CurrentViewInContext);

        // It opens on the first line under the first head.
        QVERIFY(items[0].isHead);
        // Item 0 is a head and has no text of its own, so the first useful item is the one after
        // it.
        QCOMPARE(summary.selectedIndex(), 1);
        // A line's text is its category, its prompt and then, after two blanks, its own text.
        QCOMPARE(summary.lineText(), items[1].category + " - " + items[1].prompt + "  " + items[1].text);
        QVERIFY(day.text("textLineText").startsWith("Lots and Grounds - Vegetation:  Marginal\n"));
        day.tap("cmdPrevious");
        QCOMPARE(summary.selectedIndex(), 0);
        // A head shows a hint in place of line text, and no picture.
        QCOMPARE(day.text("textLineText"), "");
        QCOMPARE(summary.headHint(), "The lines rated Marginal follow.");
        QVERIFY(!day.sees("imagePicture"));
        day.tap("cmdPrevious");
        // The steps form a ring: back from item 0 leads to the last item, and one step on returns
        // to 0.
        QCOMPARE(summary.selectedIndex(), int(items.size()) - 1);
        day.tap("cmdNext");
        QCOMPARE(summary.selectedIndex(), 0);

        // "Covering:" holds two pictures, shown with their turns and marks.
        const auto covering =
            std::ranges::find_if(items, [](const SummaryItem &item) { return item.prompt == "Covering:"; });
        QVERIFY(covering != items.end());
        const Target coveringRow = Target("SummaryReviewItemPicture").showing("Covering:");
        // The row has to be scrolled into view first, since a tap needs a place on the screen.
        day.scrollTo(coveringRow);
        day.tap(coveringRow);
        QCOMPARE(day.text("labelPictureNumber"), "1/2");
        // The summary keeps the marks on a picture, whereas the picture review tested further down
        // shows it without them.
        QVERIFY(!summary.picture().marks.empty());
        day.tap("cmdMore");
        QCOMPARE(day.text("labelPictureNumber"), "2/2");
        day.tap("cmdMore");
        QCOMPARE(day.text("labelPictureNumber"), "1/2");

        const QRectF normal = day.rect("imagePicture");
        day.tap("imagePicture");
        // A tap on the picture enlarges it and hides the text and the button for more pictures. A
        // second tap brings them back.
        QVERIFY(!day.sees("textLineText") && !day.sees("cmdMore"));
        QVERIFY(day.rect("imagePicture").height() > normal.height());
        day.tap("imagePicture");
        QVERIFY(day.sees("textLineText"));
        day.tap("cmdMore");
        day.resize({844, 390});
        // The second picture was in front before the window changed its shape. The new layout
        // starts again at the first.
        QCOMPARE(day.text("labelPictureNumber"), "1/2");
        day.tap("imagePicture");
        day.tap("cmdNext");
        // Stepping to another item ends the enlarged view, so its text is visible at once.
        QVERIFY(day.sees("textLineText"));
        // Looking through the summary must not mark the inspection as changed.
        QVERIFY(!app().inspection.g_dataChanged);
    }

    // With no items there is no selection to show or step from, and the way back must still work.
    void anEmptySummaryOffersNothing()
    {
        Reviewer day;
        day.openNew();
        day.open(ScreenId::ReviewSummaryView, QVariant::fromValue(SummaryList()));
        QVERIFY(!day.isEnabled("cmdNext") && !day.isEnabled("cmdPrevious"));
        QVERIFY(!day.sees("textLineText") && !day.sees("imagePicture"));
        day.back();
    }

    void thePictureReviewShowsEachLinePictureAsTaken()
    {
        Reviewer day;
        day.openExample();
        day.open(ScreenId::ReviewPicturesView);
        auto &review = *qobject_cast<ReviewPicturesView *>(app().g_CurrentViewInContext);
        // The cover photo is not a line picture.
        QCOMPARE(day.text("labelCounter"), "Picture 1 of 6");
        // The bar fills in proportion to the position: one sixth of the window at the first of six
        // pictures, and all of it at the last.
        QCOMPARE(day.item("backFill").width(), day.window().width() / 6.0);
        day.tap("cmdPrevious");
        // Previous on the first picture wraps round to the last, and Next from there returns to
        // the first.
        QCOMPARE(day.text("labelCounter"), "Picture 6 of 6");
        QCOMPARE(day.item("backFill").width(), day.window().width());
        day.tap("cmdNext");
        // A swipe to the left moves on by one picture and a swipe to the right moves back.
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(day.text("labelCounter"), "Picture 2 of 6");
        day.swipe(Screen::Swipe::Right);
        QCOMPARE(day.text("labelCounter"), "Picture 1 of 6");

        // The tap that moves on stands in the loop's step, so it comes after the checks on each
        // picture. The last tap wraps round to the first.
        for (int n = 0; n < review.pictureCount(); ++n, day.tap("cmdNext")) {
            QVERIFY(review.picture().exists());
            // The example does contain marked pictures, the first Driveway picture among them, so
            // empty marks here mean that the review leaves them off.
            QCOMPARE(review.picture().rotation, Constants::ROT_IMG_0);
            QVERIFY(review.picture().marks.empty());
        }
    }

    void anInspectionWithoutLinePicturesSaysSo()
    {
        Reviewer day;
        day.openNew();
        day.open(ScreenId::ReviewPicturesView);
        QVERIFY(day.texts("emptyHint").contains("There are no pictures in this inspection"));
        QVERIFY(!day.isEnabled("cmdNext") && !day.isEnabled("cmdPrevious"));
        // Disabled buttons do not stop a swipe, so swiping with nothing to show is tried on its
        // own.
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(day.screen(), ScreenId::ReviewPicturesView);
    }

    // An empty optional means that the text is refused, which differs from a stored 0: an empty
    // field counts as zero. Blanks around the number are ignored, and a fraction is cut off, so
    // "12.9" gives 12.
    void aCostIsStoredOnlyWhereTheFieldCanHoldIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("stored");
        QTest::newRow("whole") << QString("150") << std::optional(150);
        QTest::newRow("fraction cut") << QString("12.9") << std::optional(12);
        QTest::newRow("negative") << QString("-5") << std::optional(-5);
        QTest::newRow("blanks around") << QString(" 7 ") << std::optional(7);
        QTest::newRow("empty") << QString("") << std::optional(0);
        // The lowest int itself still fits, so the limit must not be drawn one too early.
        QTest::newRow("lowest") << QString("-2147483648") << std::optional(std::numeric_limits<int>::min());
        QTest::newRow("grouped") << QString("1,500") << std::optional<int>();
        QTest::newRow("too large") << QString("3000000000") << std::optional<int>();
        QTest::newRow("words") << QString("about 20") << std::optional<int>();
        // Many number parsers read this as 1000, but here only a plain number is taken.
        QTest::newRow("exponent") << QString("1e3") << std::optional<int>();
    }

    void aCostIsStoredOnlyWhereTheFieldCanHoldIt()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, stored);
        // The conversion is called on the class, so the rule is tested without opening a screen.
        QCOMPARE(EditCostEstimateView::costFromText(typed), stored);
    }

    // The %1 stands for the phrase picked from the list. The disclaimer and the final comments put
    // a comma and a blank before it even where the text already ends in a mark and a blank.
    void eachScreenJoinsPhrasesByItsOwnRule_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("joined");
        QTest::newRow("disclaimer after a mark and a blank") << ScreenId::EditNoteView << "Roof worn. "
                                                             << "Roof worn. , %1";
        QTest::newRow("disclaimer after a word") << ScreenId::EditNoteView << "Roof worn"
                                                 << "Roof worn, %1";
        QTest::newRow("final comments after a mark and a blank") << ScreenId::EditFCandPNView << "Roof worn. "
                                                                 << "Roof worn. , %1";
        // Here the estimate differs: after a mark and a blank it adds nothing. After a blank that
        // follows a word it adds a comma like the others, giving "Roof worn , ".
        QTest::newRow("estimate after a mark and a blank") << ScreenId::EditCostEstimateView << "Roof worn. "
                                                           << "Roof worn. %1";
        QTest::newRow("estimate after a blank") << ScreenId::EditCostEstimateView << "Roof worn "
                                                << "Roof worn , %1";
    }

    void eachScreenJoinsPhrasesByItsOwnRule()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, typed);
        QFETCH(QString, joined);
        Reviewer day;
        day.openNew();
        // One selection serves all three screens: the disclaimer needs the category and the cost
        // estimate needs the line.
        day.selectLine("Roof", "Covering:");
        day.open(screen);
        day.fill("textNote", typed);
        // The final comments name their drop-down button apart.
        day.tap(day.sees("cmdDropdown") ? "cmdDropdown" : "cmdCommonNotesDropdown");
        // Takes the part after the last "] ", which drops a bracketed prefix from the row. A row
        // without one is taken whole.
        const QString phrase = day.text(Target("phraseRow").nth(0)).section("] ", -1);
        day.tap(Target("addItem").nth(0));
        QCOMPARE(day.text("textNote"), joined.arg(phrase));
    }

    void theDisclaimerIsKeptOnEveryWayOut_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::newRow("back key") << WayOut::BackKey;
        QTest::newRow("back button") << WayOut::BackButton;
        QTest::newRow("deactivation") << WayOut::Deactivation;
    }

    // The text is never confirmed with a button of its own, so each way out has to store it before
    // g_save() writes the document.
    void theDisclaimerIsKeptOnEveryWayOut()
    {
        QFETCH(WayOut, way);
        Reviewer day;
        day.openNew();
        day.selectCategory("Exterior");
        day.open(ScreenId::EditNoteView, "Disclaimer");
        day.fill("textNote", "Ivy covers the west wall.\nIt was not moved.");
        day.leave(way);
        g_save();
        // The line break typed as a line feed is stored as a carriage return.
        QCOMPARE(day.savedCategory("Exterior")->categoryXML.text("cat_disc"),
                 "Ivy covers the west wall.\rIt was not moved.");
    }

    void aColourAloneReachesTheFile()
    {
        Reviewer day;
        day.openNew();
        day.selectCategory("Exterior");
        day.open(ScreenId::EditNoteView, "Disclaimer");
        day.tap("cmdDropDownColors");
        day.tap("cmdColor3");
        // Picking a colour marks the inspection as changed at once, before the screen is left and
        // without any text typed.
        QVERIFY(app().inspection.g_dataChanged);
        day.back();
        g_save();
        QCOMPARE(day.savedCategory("Exterior")->categoryXML.integer("cat_disc_color"), 2);
    }

    // Each row names a category, the id its disclaimer record should have, and the properties and
    // font expected in that record afterwards. An empty id stands for a record that does not exist
    // yet.
    void makeDefaultWritesTheLibrarysDisclaimer_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QString>("font");
        // Roof names its disclaimer by number, and its record carries a font string of the long form.
        QTest::newRow("by number") << "Roof"
                                   << "1003"
                                   << "00104"
                                   << "800100000000004009Sans";
        QTest::newRow("by name, no font") << "Exterior"
                                          << "1002"
                                          << "00004"
                                          << "";
        // A record made new takes the next free id, and no colour.
        QTest::newRow("by name, none yet") << "Kitchen"
                                           << ""
                                           << "00000"
                                           << "";
    }

    void makeDefaultWritesTheLibrarysDisclaimer()
    {
        QFETCH(QString, category);
        QFETCH(QString, id);
        QFETCH(QString, properties);
        QFETCH(QString, font);
        Reviewer day;
        day.openNew();
        day.selectCategory(category);
        day.open(ScreenId::EditNoteView, "Disclaimer");
        day.fill("textNote", "Seen from a ladder <at the eaves> & from the ground.");
        day.tap("cmdDropDownColors");
        day.tap("cmdColor5");
        // Read before the button is tapped, because a new record uses this number and moves the
        // counter on.
        const int nextID = app().ids.g_nextDisclaimerID;
        // The id of a new record is known only at run time, so the table leaves it empty and it is
        // filled in here.
        if (id.isEmpty())
            id = QString::number(nextID);
        day.tap("cmdMakeDefaultDisclaimer");
        // The counter moves by one only if the record is new. It has already moved before the user
        // confirms.
        QCOMPARE(app().ids.g_nextDisclaimerID, id.toInt() == nextID ? nextID + 1 : nextID);
        QVERIFY(day.sees("groupMakeDefaultDisclaimer"));
        day.tap("cmdConfirm");
        day.back();
        g_save();

        // The library is read from its own file and not from memory, so the new default must have
        // been written there.
        const XmlElement library = XmlElement::parse(day.file("Default.lvlix"));
        XmlElement record;
        for (const XmlElement &disclaimer :
             library.children("library_disclaimers/library_disclaimer/disclaimer")) {
            if (disclaimer.text("disc_id") == id)
                record = disclaimer;
        }
        // The angle brackets and the ampersand must come back as typed, which fails if they are
        // not escaped in the file.
        QCOMPARE(record.text("disc_text"), "Seen from a ladder <at the eaves> & from the ground.");
        QCOMPARE(record.text("disc_properties"), properties);
        QCOMPARE(record.text("fp_disc"), font);
    }

    void aTechNoteIsEditedOnlyOnRequest()
    {
        Reviewer day;
        day.openNew();
        day.selectCategory("Roof");
        day.open(ScreenId::TechNoteView);
        const QString shown = day.text("textTechNoteText");
        QVERIFY(!shown.isEmpty());
        day.tap("cmdClose");
        // Opening and closing the note without asking to edit must leave the library unchanged.
        QVERIFY(!app().library.g_libraryChanged);

        day.open(ScreenId::TechNoteView);
        day.tap("cmdEdit");
        day.type(" Check <the valleys> & flashing.");
        // Sent to the background, the application keeps what was typed.
        day.background();
        // This looks at the raw file and not at parsed XML, so the special characters appear in
        // their escaped form.
        QVERIFY(day.file("Default.lvlix").contains("Check &lt;the valleys&gt; &amp; flashing."));
        day.back();
        day.open(ScreenId::TechNoteView);
        // The typed text was added behind the existing note, and the screen shows it unescaped
        // again.
        QCOMPARE(day.text("textTechNoteText"), shown + " Check <the valleys> & flashing.");
    }

    void finalCommentsAndPrivateNotesAreKeptApart()
    {
        Reviewer day;
        day.openNew();
        day.open(ScreenId::EditFCandPNView);
        // The leading blank is deliberate: it has to survive the switch to the private notes and
        // back.
        day.fill("textNote", " Overall sound");
        day.tap("optPrivateNotes");
        QCOMPARE(day.text("textNote"), "");
        // The screen is made anew behind the phrase-list editor, and comes back on the text it left.
        day.tap("cmdDropdown");
        day.tap("cmdEditList");
        day.back();
        // Still empty, so the screen came back on the private notes. On the final comments it
        // would show the text typed before.
        QCOMPARE(day.text("textNote"), "");
        day.fill("textNote", "Gate code 1234");
        day.tap("optFinalComments");
        QCOMPARE(day.text("textNote"), " Overall sound");
        // Switching alone stores nothing, so the private notes were the last text saved.
        day.back();
        day.open(ScreenId::EditFCandPNView);
        QCOMPARE(day.text("textNote"), "Gate code 1234");

        const XmlElement document = app().inspection.g_inspectionXML;
        // Text that begins with a blank is stored inside quotation marks, while the private notes,
        // which have none, are stored as they are.
        QCOMPARE(document.text("final_comments"), "\" Overall sound\"");
        QCOMPARE(document.text("private_notes"), "Gate code 1234");
    }
};

// Supplies main() with an application object, which the screens need, and runs the slots of the
// class above.
QTEST_MAIN(ReviewsTest)
#include "ReviewsTest.moc"
