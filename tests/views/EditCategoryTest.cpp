/*
 * Plays a user's touches, keys, turns of the phone and waits against the category editor, then
 * compares what the screen shows with the model in app() and with the saved file. Editor starts a
 * test on that screen with one fixed category, while tests that need other data build a plain
 * Workday and navigate there themselves. A row is found by the prompt it shows and the model line
 * by the same prompt, so a test acts on the one and checks the other. The waits are chosen to fall
 * just before or after the moments when a press turns into a hold, a phrase step or a long press.
 */
#include "../components/model/SmallInspection.h"
#include "Workday.h"

#include "settings/ProgramSettings.h"

#include "LineRows.h"
#include "model/Category.h"
#include "model/LibraryList.h"
#include "model/PictureRecords.h"
#include "model/Saving.h"
#include "text/Texts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Serves both to select the category and to find it again in the model, the saved file and the
// screen's title, so it must match the category's name letter for letter.
const QString Grounds = "Lots and Grounds";

/// A workday in the category editor of a new inspection's "Lots and Grounds".
class Editor : public Workday {
public:
    // The keyboard, window size and type size are set before openNew(), so that they are in place
    // when the inspection opens. The category is selected before the editor is opened, because the
    // editor shows whichever category is selected at that moment.
    explicit Editor(bool softKeyboard = false, QSize window = Phone, std::optional<int> font = {})
    {
        hasSoftKeyboard = softKeyboard;
        windowSize = window;
        fontSize = font;
        openNew();
        selectCategory(Grounds);
        open(ScreenId::EditCategoryView);
    }

    /// The row that shows the prompt.
    Target row(const QString &prompt) const { return Target("lineRow").showing(prompt); }
    // Finds a part inside the row that shows the prompt. A held row hides its prompt and cannot be
    // found this way until the hold ends, so tests then use an item found earlier, a bare name or
    // a count over the whole screen.
    Target cell(const QString &prompt, const char *name) const { return row(prompt).part(Target(name)); }
    // Looks only in Grounds. This one-argument form hides the inherited two-argument one for an
    // Editor, hence the qualified call. After a rename the line answers only to its new prompt.
    std::shared_ptr<CategoryLine> line(const QString &prompt) const { return Workday::line(Grounds, prompt); }
    // Gives the phrases in the order in which holds and double taps step through them, from the
    // list of the line's first description. An entry may carry an abbreviation that the answer
    // does not, so tests compare an answer with stripAbbreviation() of the entry.
    QStringList phrases(const QString &prompt) const
    {
        const auto shown = line(prompt);
        return LibraryList(shown->category, shown->longPrompt, Constants::LIST_TYPE_QA, shown->descList1ID)
            .listItems();
    }
    // A reference to the live state, so each call shows the flags as they are at that moment.
    const HoldState &flags() const { return app().hold; }
    // Changes with each screen that comes to the front, so a signal spy has to be made after the
    // return to the editor whose taps it should count.
    QObject *screenObject() const { return app().g_CurrentViewInContext; }
    LineRows *rows() const { return screenObject()->property("rows").value<LineRows *>(); }
    // Covers the bare press and the slider as well as the holds. False therefore means that the
    // app regards no finger as down, even where a test has not yet lifted it.
    bool anyHoldFlag() const
    {
        const HoldState &h = flags();
        return h.g_bMouseDown || h.g_bDescriptionActive || h.g_bDescription2Active || h.g_bDescription3Active
               || h.g_bRatingActive || h.g_bNoteActive || h.g_bNoteWithTextActive || h.g_bSlideBarActive;
    }
};

} // namespace

// Qt Test runs the private slots one after another, and a slot whose name ends in _data fills the
// table for the slot it is named after. Each test builds its own workday, so none relies on the
// screen another one left.
class EditCategoryTest : public QObject {
    Q_OBJECT

private slots:
    // Opens each side screen in turn and comes back. The last check makes sure that the trips left
    // the same category selected.
    void theDisclaimerAndTheTechNoteOpenOnTheirCategory()
    {
        Editor day;
        day.tap("cmdDisclaimerV8");
        QCOMPARE(day.screen(), ScreenId::EditNoteView);
        QCOMPARE(day.text("lblTitle"), Grounds);
        day.back();
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        day.tap("cmdTechNoteV8");
        QCOMPARE(day.screen(), ScreenId::TechNoteView);
        day.back();
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        QCOMPARE(app().inspection.g_selectedCategory->categoryName, Grounds);
    }

    void rowsLeaveTheListQuietly()
    {
        // Turned, the list keeps fewer rows and pools the rest, and drops them after a few more layouts; it
        // destroys each line's model item before its row.
        Editor day;
        day.resize(day.window().size().transposed());
        // Eight more layouts, at heights 380 down to 310, give the list time to drop the rows it
        // pooled. The turn back then needs more rows again, and Driveway must be among them.
        for (int height = 380; height > 300; height -= 10)
            day.resize(QSize(day.window().width(), height));
        day.resize(day.window().size().transposed());
        QVERIFY(day.sees(day.row("Driveway:")));
    }

    void showsTheCategorysLinesAsRows()
    {
        Editor day;
        QCOMPARE(day.text("labelCurrentCategoryV8"), Grounds);
        // An ordinary line does not carry the mark that the lines of an inserted component have.
        QVERIFY(!day.sees(day.cell("Driveway:", "fullComponentLine")));
        QCOMPARE(day.item(day.row("Driveway:")).height(), 50);
        QCOMPARE(day.item(day.row("Driveway:")).property("model").value<QObject *>()->property("className"),
                 "LineQA1RN");
        // The model has one row for each line, counting the hidden first line of this category, so
        // a row's index equals the line's place in the category.
        QCOMPARE(day.rows()->rowCount(), int(app().inspection.g_selectedCategory->lines.size()));
        // Every visit writes the category's state back, so the file is saved again on the way out.
        g_save();
        QVERIFY(!app().inspection.g_dataChanged);
        day.open(ScreenId::EditCategoryView);
        QVERIFY(app().inspection.g_dataChanged);
    }

    // Follows one press along its time line: the row collapses at 600 ms, the first phrase comes
    // at 1400 ms and the second at 2200 ms. Lifting the finger keeps the phrase reached and brings
    // the prompt back.
    void aHoldCollapsesTheRowAndStepsThePhrases()
    {
        Editor day;
        const QStringList phrases = day.phrases("Driveway:");
        // Two phrases are stepped through, and the third must exist so that a step taken after the
        // release would show as a different answer.
        QVERIFY(phrases.size() >= 3);
        day.press(day.cell("Driveway:", "groupDescription"));
        // 599 ms and then 1 ms pin the collapse to exactly 600 ms. The answer is still empty at
        // that point, as the first phrase follows only 800 ms later.
        day.wait(599ms);
        QVERIFY(day.sees(day.cell("Driveway:", "groupPrompt")));
        day.wait(1ms);
        QVERIFY(!day.sees(day.cell("Driveway:", "groupPrompt")));
        QVERIFY(!day.sees(day.cell("Driveway:", "groupRating")));
        QVERIFY(day.flags().g_bDescriptionActive);
        QVERIFY(!day.item("listLines").property("interactive").toBool()); // The list stands still.
        QCOMPARE(day.line("Driveway:")->desc, "");

        day.wait(800ms);
        QCOMPARE(day.line("Driveway:")->desc, WSUtils::stripAbbreviation(phrases[0]));
        day.wait(800ms);
        QCOMPARE(day.line("Driveway:")->desc, WSUtils::stripAbbreviation(phrases[1]));
        QCOMPARE(day.text("groupDescription"), day.line("Driveway:")->desc); // The prompt is collapsed.

        day.release();
        QVERIFY(day.sees(day.cell("Driveway:", "groupPrompt")));
        QVERIFY(!day.anyHoldFlag());
        // Longer than two steps of 800 ms, so a timer still running after the release would have
        // changed the answer.
        day.wait(2s);
        QCOMPARE(day.line("Driveway:")->desc, WSUtils::stripAbbreviation(phrases[1]));
    }

    // The part that is pressed and the part that is measured differ for the note, whose text lies
    // in a label inside it. The number is the time in milliseconds at which a hold on that part
    // collapses the row.
    void aTurnDuringAHoldWaitsForItsEnd_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("measured");
        QTest::addColumn<int>("expandsAt");
        QTest::newRow("description") << "groupDescription"
                                     << "groupDescription" << 600;
        QTest::newRow("note") << "groupNote"
                              << "labelNote" << 780;
    }

    // A turn changes the width of every row, but the held row must keep its layout until the
    // finger lifts, or the part would change size under it.
    void aTurnDuringAHoldWaitsForItsEnd()
    {
        QFETCH(QString, cell);
        QFETCH(QString, measured);
        QFETCH(int, expandsAt);
        Editor day;
        const Target held = day.cell("Walks:", qPrintable(cell));
        // The held row's prompt collapses, so the part is found before the press.
        const QQuickItem &part = day.item(cell == measured ? held : held.part(Target(measured)));
        // Measures by prompt, so it works for a row only while that row is not held.
        const auto description = [&](const QString &prompt) {
            return day.rect(day.cell(prompt, "groupDescription")).width();
        };
        const qreal upright = description("Driveway:");
        day.press(held);
        day.wait(std::chrono::milliseconds(expandsAt));
        QVERIFY(day.rows()->isHolding());
        const qreal width = part.width();

        day.resize(day.window().size().transposed());
        // A third of the first wait, 200 or 260 ms, lets the turned window settle while the press
        // goes on. For the description that makes 800 ms in all, before the first phrase at 1400
        // ms, so the text has not changed either.
        day.wait(std::chrono::milliseconds(expandsAt / 3));
        QVERIFY(day.rows()->isHolding());
        QCOMPARE(part.width(), width);

        // Once the hold ends, the row is laid out as its neighbours are for the new width.
        day.release();
        // A wider description in Driveway shows that the list took up the new width, and the equal
        // width in Walks shows that the row that had been held caught up with it.
        QVERIFY(description("Driveway:") > upright);
        QCOMPARE(description("Walks:"), description("Driveway:"));
    }

    // The number selects the branch in the test, so a new way to end a press needs a new number
    // here and a branch there.
    void whateverEndsThePressEndsItsHold_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("release") << 0;
        QTest::newRow("touch cancelled") << 1;
        QTest::newRow("deactivated") << 2;
        QTest::newRow("finger off the row") << 3;
    }

    void whateverEndsThePressEndsItsHold()
    {
        QFETCH(int, how);
        Editor day;
        // A row is 50 high, so a point 40 below its centre lies 15 beyond its lower edge.
        const QPointF below = day.rect(day.row("Driveway:")).center() + QPointF(0, 40);
        day.press(day.cell("Driveway:", "groupDescription"));
        // After the first phrase at 1400 ms but before the second at 2200 ms, so there is exactly
        // one answer to keep.
        day.wait(1500ms);
        const QString answer = day.line("Driveway:")->desc;
        QVERIFY(!answer.isEmpty());
        if (how == 0)
            day.release();
        else if (how == 1)
            day.cancelTouch();
        else if (how == 2)
            day.background();
        else
            day.moveTo(below);
        // Only the finger that moved away is given this time; the other endings must have cleared
        // the hold at once. That finger is still down during the checks, so the flags may not
        // depend on a release.
        if (how == 3)
            day.wait(200ms);
        QVERIFY(!day.anyHoldFlag());
        QVERIFY(day.sees(day.cell("Driveway:", "groupPrompt")));
        QVERIFY(day.item("listLines").property("interactive").toBool());
        // Time for three more phrase steps, none of which may happen.
        day.wait(3s);
        QCOMPARE(day.line("Driveway:")->desc, answer);
        // Going to the background also writes the file, so the answer must be found there too.
        if (how == 2)
            QCOMPARE(day.savedLine(Grounds, "Driveway:")->desc, answer);
        // Lifts the finger that was only moved, so that the test does not end in the middle of a
        // press.
        if (how == 3)
            day.release();
    }

    // A press shorter than the 600 ms of a hold must take its timer with it. Otherwise the second
    // press, which keeps a finger down, would let the first row collapse.
    void aQuickPressLeavesNoHoldForTheNextOne()
    {
        Editor day;
        day.press(day.cell("Driveway:", "groupDescription"));
        day.wait(150ms);
        day.release();
        // The next press comes within a tick of the last one.
        day.press(day.cell("Walks:", "groupPrompt"));
        // This ends 1350 ms after the first press began, well beyond the 600 ms at which that
        // press would have collapsed its row.
        day.wait(1200ms);
        QCOMPARE(day.line("Driveway:")->desc, "");
        QVERIFY(day.sees(day.cell("Driveway:", "groupPrompt")));
        QVERIFY(!day.flags().g_bDescriptionActive);
        day.release();
    }

    // Each double tap moves on by one phrase, from no answer to the first and then to the second,
    // without any hold. The file is read back only after background() has written it.
    void doubleTapsAnswerInPlaceAndTheAnswersReachTheFile()
    {
        Editor day;
        const QStringList phrases = day.phrases("Walks:");
        day.doubleTap(day.cell("Walks:", "groupDescription"));
        QCOMPARE(day.line("Walks:")->desc, WSUtils::stripAbbreviation(phrases[0]));
        day.doubleTap(day.cell("Walks:", "groupDescription"));
        QCOMPARE(day.line("Walks:")->desc, WSUtils::stripAbbreviation(phrases[1]));
        const QString ratings = day.line("Walks:")->ratingString;
        day.doubleTap(day.cell("Walks:", "groupRating"));
        QVERIFY(day.line("Walks:")->ratingString != ratings);
        // The row shows the short form of the rating and not the whole rating string, so the two
        // are compared through getRatingAbbString().
        QCOMPARE(day.text(day.cell("Walks:", "groupRating")), day.line("Walks:")->getRatingAbbString());

        day.background();
        const auto saved = day.savedLine(Grounds, "Walks:");
        QCOMPARE(saved->desc, WSUtils::stripAbbreviation(phrases[1]));
        QCOMPARE(saved->ratingString, day.line("Walks:")->ratingString);
    }

    void aTapOpensTheLinesEditor()
    {
        Editor day;
        day.tap(day.cell("Walks:", "groupPrompt"));
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        // Compares the pointers: the editor must work on the category's own line, as an equal copy
        // would lose its changes.
        QCOMPARE(app().inspection.g_selectedLine, day.line("Walks:"));
        day.back();
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);

        day.hold(day.cell("Patio:", "groupPrompt"), 1s); // A slow tap is still a tap.
        QCOMPARE(app().inspection.g_selectedLine, day.line("Patio:"));
        day.back();
        // The signal is named by its text because the screen is known here only as a QObject. The
        // spy is made after back(), when the category editor is the current screen again.
        QSignalSpy tapped(day.screenObject(), SIGNAL(lineTapped(int)));
        day.hold(day.cell("Patio:", "groupDescription"), 700ms); // The hold had collapsed the row.
        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);     // The long press opened the bar.
        QCOMPARE(tapped.size(), 0);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
    }

    void aLongPressOpensTheBarOnOneRowAtATime()
    {
        Editor day;
        const QPointF walks = day.rect(day.cell("Walks:", "groupPrompt")).center();
        // The finger may stray 10 on each axis but not 11. The point (10, 10) is about 14 away in
        // a straight line and still opens the bar, so the limit holds for each axis and not for
        // the distance. The case that opens comes last, because the checks below need the bar on
        // Walks.
        for (const auto &[way, opens] :
             {std::pair{QPointF(11, 0), false}, {QPointF(0, -11), false}, {QPointF(10, 10), true}}) {
            day.pressAt(walks);
            day.moveTo(walks + way);
            day.wait(1500ms);
            day.release();
            QCOMPARE(day.sees(day.cell("Walks:", "groupEditLineBar")), opens);
        }
        QVERIFY(day.line("Walks:")->bIsInEditMode);

        // Opening the bar on one row closes it on the other, both on the screen and in the model's
        // bIsInEditMode.
        day.hold(day.cell("Driveway:", "groupPrompt"), 1600ms);
        QVERIFY(day.sees(day.cell("Driveway:", "groupEditLineBar")));
        QVERIFY(!day.sees(day.cell("Walks:", "groupEditLineBar")));
        QVERIFY(!day.line("Walks:")->bIsInEditMode);
        QCOMPARE(day.count("groupEditLineBar"), 1);

        day.tap(day.cell("Driveway:", "cmdCloseV8"));
        QCOMPARE(day.count("groupEditLineBar"), 0);
        QVERIFY(!day.line("Driveway:")->bIsInEditMode);
    }

    void copyThenPasteInsertsTheCopyBelowOnce()
    {
        Editor day;
        const int count = int(app().inspection.g_selectedCategory->lines.size());
        // Gives the line an answer first, so that the copy has something to carry over and a blank
        // copy would fail the comparison.
        day.doubleTap(day.cell("Walks:", "groupDescription"));
        day.hold(day.cell("Walks:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Walks:", "cmdCopyV8"));
        QCOMPARE(day.count("groupEditLineBar"), 0);

        day.hold(day.cell("Driveway:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Driveway:", "cmdPasteP"));
        // Refers to the category's own vector, so the sizes and lines read below are those after
        // the paste.
        const auto &lines = app().inspection.g_selectedCategory->lines;
        QCOMPARE(int(lines.size()), count + 1);
        // An ordinal may serve as an index because the two are equal, which the loop at the end
        // confirms. The copy belongs one place below Driveway.
        const int driveway = day.line("Driveway:")->iOrdinal;
        QCOMPARE(lines[size_t(driveway + 1)]->prompt, "Walks:");
        QCOMPARE(lines[size_t(driveway + 1)]->desc, day.line("Walks:")->desc);
        // An exact copy, piece ids included.
        QCOMPARE(lines[size_t(driveway + 1)]->lineXML.toBytes(), day.line("Walks:")->lineXML.toBytes());
        QCOMPARE(day.count(Target("lineRow").showing("Walks:")), 2);
        // An insertion shifts the lines behind it, so each of them must be numbered anew for the
        // ordinals to match the places again.
        for (size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i]->iOrdinal, int(i));

        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);
        // The close button proves that the bar is open, so the paste button is absent because the
        // copy has been used and not because there is no bar.
        QVERIFY(day.sees(day.cell("Patio:", "cmdCloseV8")));
        QVERIFY(!day.sees("cmdPasteP"));
    }

    void deleteAsksFirstAndTheRowKeepsItsHeight()
    {
        Editor day;
        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Patio:", "cmdDeleteV8"));
        // The question adds 25 to the usual 50. Declining it takes the height back and closes the
        // bar as well.
        QCOMPARE(day.item(day.row("Patio:")).height(), 75);
        day.tap(day.cell("Patio:", "cmdDeleteDeclinedV8"));
        QCOMPARE(day.item(day.row("Patio:")).height(), 50);
        QCOMPARE(day.count("groupEditLineBar"), 0);

        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Patio:", "cmdDeleteV8"));
        day.tap(day.cell("Patio:", "cmdDeleteConfirmV8"));
        QVERIFY(!day.sees(day.row("Patio:")));
        // Looks through the model too, as a row that is merely hidden would pass the check above.
        for (const auto &line : app().inspection.g_selectedCategory->lines)
            QVERIFY(line->prompt != "Patio:");
    }

    void keepOnTheDeleteQuestionOfAScrolledRowOpensNoEditor()
    {
        // A phone on its side with the largest type shows one row and a little: the list is scrolled to each
        // row, and the question makes its row grow over the spare rows that the list keeps beneath it.
        Editor day(false, {844, 390}, 40);
        day.scrollTo(day.cell("Walks:", "groupPrompt"));
        day.hold(day.cell("Walks:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Walks:", "cmdCopyV8"));
        day.scrollTo(day.cell("Driveway:", "groupPrompt"));
        day.hold(day.cell("Driveway:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Driveway:", "cmdDeleteP"));
        day.scrollTo(day.cell("Driveway:", "cmdDeleteDeclinedV8"));
        // Made only now, so it counts nothing but the tap on the answer. A tap that reached a row
        // lying beneath the button would be counted as well.
        QSignalSpy tapped(day.screenObject(), SIGNAL(lineTapped(int)));
        day.tap(day.cell("Driveway:", "cmdDeleteDeclinedV8"));
        QCOMPARE(tapped.size(), 0);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        QCOMPARE(day.count("groupEditLineBar"), 0);
        QVERIFY(app().clipboards.g_bIsInPasteLineMode); // The copy still waits.

        day.scrollTo(day.cell("Driveway:", "groupPrompt"));
        // An ordinary tap must still open the line's editor after the question was declined.
        day.tap(day.cell("Driveway:", "groupPrompt"));
        QCOMPARE(app().inspection.g_selectedLine, day.line("Driveway:"));
    }

    void aStackedRowReturnsToItsOwnHeight()
    {
        Editor day;
        std::shared_ptr<CategoryLine> stacked;
        for (const auto &category : app().inspection.g_aCategoryList) {
            // Takes the first stacked line of the whole inspection and selects its category. The
            // loops run on to the end, but once a line is found later matches are passed over, so
            // the line and the selected category stay together.
            for (const auto &line : category->lines) {
                if (!stacked && line->flexType == Constants::FLEX_LINE_TYPE_QA3) {
                    stacked = line;
                    category->select();
                }
            }
        }
        QVERIFY(stacked);
        // Opened again, since the editor was already standing on Grounds and has to show the
        // category just selected.
        day.open(ScreenId::EditCategoryView);
        const Target row = Target("lineRow").showing(stacked->prompt2);
        // Three sub-rows of 50 each. The delete question adds the same 25 as on a single row.
        QCOMPARE(day.item(row).height(), 150);
        day.hold(row.part(Target("groupPrompt")), 1600ms);
        QVERIFY(!day.sees(row.part(Target("cmdRenameV8")))); // Stacked descriptions give no name to edit.
        day.tap(row.part(Target("cmdDeleteV8")));
        QCOMPARE(day.item(row).height(), 175);
        day.tap(row.part(Target("cmdDeleteDeclinedV8")));
        QCOMPARE(day.item(row).height(), 150);

        // A hold on the second description collapses only its own sub-row.
        const int prompts2 = day.count("groupPrompt2");
        const int prompts3 = day.count("groupPrompt3");
        const int prompts = day.count("groupPrompt");
        // From here the row cannot be found by its second prompt, which the hold hides, so the
        // test counts prompts over the whole screen: one fewer of the second kind and the same
        // number of the others.
        day.press(row.part(Target("groupDescription2")));
        day.wait(700ms);
        QVERIFY(day.flags().g_bDescription2Active);
        QCOMPARE(day.count("groupPrompt2"), prompts2 - 1);
        QCOMPARE(day.count("groupPrompt3"), prompts3);
        QCOMPARE(day.count("groupPrompt"), prompts);
        day.release();
        QVERIFY(day.sees(row.part(Target("groupPrompt2"))));
    }

    // Both keys keep what was typed, so Escape does not bring the old name back. When nothing
    // usable is left, the name is made from the line's ordinal, here 4.
    void aLineIsRenamedWithAHardwareKeyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("end");
        QTest::addColumn<QString>("name");
        QTest::newRow("enter") << "Patio and deck" << Qt::Key_Return << "Patio and deck";
        QTest::newRow("escape") << "Deck" << Qt::Key_Escape << "Deck";
        QTest::newRow("nothing a file can hold") << "\u00e9\u00e8" << Qt::Key_Return << "line 4";
    }

    // The name is written to the line with each key, so the line cannot be looked up as "Patio:"
    // once typing has begun. The test uses its index instead.
    void aLineIsRenamedWithAHardwareKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(Qt::Key, end);
        QFETCH(QString, name);
        Editor day;
        QCOMPARE(day.line("Patio:")->iOrdinal, 4); // Behind a hidden first line.
        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Patio:", "cmdRenameV8"));
        QVERIFY(day.sees("textInputRenameLine"));
        QVERIFY(!day.isEnabled("listLines"));
        const QPointF driveway = day.rect(day.cell("Driveway:", "groupDescription")).center();
        day.pressAt(driveway); // The list takes no presses meanwhile.
        day.wait(1500ms);
        day.release();
        QCOMPARE(day.line("Driveway:")->desc, "");
        // More presses than the six characters of "Patio:". The fifth leaves "P" and the sixth
        // empties the field, but an empty field is not written to the line.
        for (int i = 0; i < 20; ++i)
            day.key(Qt::Key_Backspace); // An empty field leaves the last name.
        QCOMPARE(app().inspection.g_selectedCategory->lines[4]->prompt, "P");
        day.type(typed);
        // Skips the row of accented letters: they count as letters, but their codes are above 127
        // and they never appear as a name.
        if (typed.front().isLetter() && typed.front().unicode() < 128)
            QVERIFY(day.sees(day.row(typed))); // The row shows the name as it is typed.
        day.key(end);
        QVERIFY(!day.sees("textInputRenameLine"));
        QVERIFY(day.isEnabled("listLines"));
        QCOMPARE(day.count("groupEditLineBar"), 0);
        QVERIFY(day.sees(day.row(name)));
        day.background();
        QVERIFY(day.savedLine(Grounds, name));
    }

    void theSoftKeyboardGoingDownEndsTheRename()
    {
        Editor day(true);
        day.hold(day.cell("Patio:", "groupPrompt"), 1600ms);
        day.tap(day.cell("Patio:", "cmdRenameV8"));
        QVERIFY(day.keyboard.isUp());
        // The panel stays above the keyboard.
        QVERIFY(day.rect("textInputRenameLine").bottom() <= day.window().height() - day.keyboard.height());
        // The typing goes on at the end of the present name, so "Patio:" becomes "Patio: area".
        day.type(" area");
        QVERIFY(day.sees(day.row("Patio: area")));
        // No key ends the rename here; the keyboard's disappearance alone must close the field,
        // close the bar and enable the list again.
        day.keyboard.hide();
        day.settle();
        QVERIFY(!day.sees("textInputRenameLine"));
        QCOMPARE(day.count("groupEditLineBar"), 0);
        QVERIFY(day.isEnabled("listLines"));
        // A rename leaves the line in its place.
        QCOMPARE(day.line("Patio: area")->iOrdinal, 4);
    }

    // A swipe to the left goes to the next category and one to the right to the previous one.
    // Within a hold the same movement must do neither.
    void swipesMoveOnButNotDuringAHold()
    {
        Editor day;
        const QPointF start = day.rect(day.cell("Walks:", "groupDescription")).center();
        day.pressAt(start);
        // Past the 600 ms of the collapse, so the movement of 120 to the left comes during a hold.
        day.wait(700ms);
        day.moveTo(start - QPointF(120, 0));
        day.release();
        QCOMPARE(app().inspection.g_selectedCategory->categoryName, Grounds);

        day.swipe(Screen::Swipe::Left);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        QCOMPARE(day.text("labelCurrentCategoryV8"), "Exterior");
        day.swipe(Screen::Swipe::Right);
        QCOMPARE(day.text("labelCurrentCategoryV8"), Grounds);

        // A swipe that begins on the toolbar changes nothing.
        const QRectF toolbar = day.rect("ToolBar");
        day.drag(toolbar.center() + QPointF(100, 0), toolbar.center() - QPointF(100, 0));
        QCOMPARE(day.text("labelCurrentCategoryV8"), Grounds);

        // Before the first and past the last category lies the category list; the file is saved on the way.
        day.doubleTap(day.cell("Walks:", "groupDescription"));
        day.swipe(Screen::Swipe::Right);
        QCOMPARE(day.text("labelCurrentCategoryV8"), "General Information");
        // No background() comes before this, so the swipe itself must have saved the answer.
        QVERIFY(!day.savedLine(Grounds, "Walks:")->desc.isEmpty());
        day.swipe(Screen::Swipe::Right);
        QVERIFY(day.screen() != ScreenId::EditCategoryView);
    }

    // With the cover page switched on, the second swipe to the right, from the first category,
    // leads to the cover page instead of the category list.
    void withACoverPageTheWalkBeginsThere()
    {
        Editor day;
        app().settings().coverPagePhoto = true;
        app().settings().SaveProgramSettings();
        day.swipe(Screen::Swipe::Right);
        day.swipe(Screen::Swipe::Right);
        QCOMPARE(day.screen(), ScreenId::EditCoverPageView);

        day.back();
        day.selectCategory("Roof");
        day.open(ScreenId::EditCategoryView);
        day.tap("labelCurrentCategoryV8");
        const Target coverEntry = Target("categoryEntry").showing("Cover Page Photo");
        QCOMPARE(day.item(coverEntry).property("trailingGlyph").toString(), "");
        // Closes the drop-down before the photo is set. The next tap opens it afresh, and the
        // entry is looked up again with its new mark.
        day.tap("labelCurrentCategoryV8");
        // Once it has its photo the cover page is marked complete like any finished category.
        PictureRecords::setCover("1.jpg", {4, 3}, "SlBFRw==");
        day.tap("labelCurrentCategoryV8");
        QCOMPARE(day.item(coverEntry).property("trailingGlyph").toString(),
                 QStringLiteral("\uf00c")); // The tick.
        day.tap(coverEntry);
        QCOMPARE(day.screen(), ScreenId::EditCoverPageView);
    }

    void theSliderFlagEndsWithItsPress()
    {
        Editor day;
        // The thumb is reached through the slider's handle property, and its centre is turned into
        // scene coordinates, which the presses use.
        auto *handle = day.item("sliderChooseCategory").property("handle").value<QQuickItem *>();
        const QPointF thumb = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        // A cancelled touch brings no release, so the flag must be cleared on both paths. The
        // finger does not move, hence the category stays the same.
        for (const bool cancelled : {false, true}) {
            day.pressAt(thumb);
            QVERIFY(day.flags().g_bSlideBarActive);
            cancelled ? day.cancelTouch() : day.release();
            QVERIFY(!day.flags().g_bSlideBarActive);
        }
        QCOMPARE(day.text("labelCurrentCategoryV8"), Grounds);
    }

    void theDropDownAndTheSliderMoveWithoutSavingTheFile_data()
    {
        QTest::addColumn<bool>("slider");
        QTest::newRow("drop-down") << false;
        QTest::newRow("slider") << true;
    }

    // Unlike a swipe, these two ways of moving leave the file alone: the answer is in the model
    // while the saved line is still empty.
    void theDropDownAndTheSliderMoveWithoutSavingTheFile()
    {
        QFETCH(bool, slider);
        Editor day;
        day.doubleTap(day.cell("Walks:", "groupDescription"));
        const QString answer = day.line("Walks:")->desc;
        if (slider) {
            auto *handle = day.item("sliderChooseCategory").property("handle").value<QQuickItem *>();
            const QPointF thumb = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
            // The thumb moves two steps to the right, past Exterior to Roof, the same category
            // that the drop-down picks.
            const qreal step = day.rect("sliderChooseCategory").width() / 13;
            day.drag(thumb, thumb + QPointF(2 * step, 0));
            QVERIFY(!day.flags().g_bSlideBarActive);
        } else {
            day.tap("labelCurrentCategoryV8");
            day.tap(Target("categoryEntry").showing("Roof"));
        }
        day.wait(200ms);
        QCOMPARE(day.text("labelCurrentCategoryV8"), "Roof");
        QCOMPARE(day.savedLine(Grounds, "Walks:")->desc, "");
        QCOMPARE(day.line("Walks:")->desc, answer);
    }

    void aReusedRowShowsItsOwnLine()
    {
        Workday day;
        day.openNew();
        day.selectCategory(Grounds);
        Category &category = *app().inspection.g_selectedCategory;
        // Taken before the loop, because the list grows with each paste. The remainder keeps
        // picking from the original lines: with 5 of them the loop runs 39 times and the list ends
        // with 44 lines.
        const int own = int(category.lines.size());
        for (int i = 1; i < 8 * own; ++i)
            category.pasteLine(category.lines[size_t(i % own)]->lineXML, int(category.lines.size()) - 1);
        day.open(ScreenId::EditCategoryView);
        day.doubleTap(Target("lineRow").showing("Driveway:").part(Target("groupDescription")));
        const QString answer = day.line(Grounds, "Driveway:")->desc;
        // The other lines with the prompt "Driveway:" are copies made before the answer was given,
        // so just one row may show it.
        QCOMPARE(day.count(Target("groupDescription").showing(answer)), 1);

        const QRectF list = day.rect("listLines");
        const QPointF low(list.center().x(), list.bottom() - 20), high(list.center().x(), list.top() + 20);
        // Scrolls the answered row out of view. Row items are used again for other lines, and none
        // of these may still show the old answer.
        for (int i = 0; i < 4; ++i)
            day.drag(low, high);
        QCOMPARE(day.count(Target("groupDescription").showing(answer)), 0);
        // Twice as many drags as on the way down, to be sure of reaching the top again.
        for (int i = 0; i < 8; ++i)
            day.drag(high, low);
        QCOMPARE(day.count(Target("groupDescription").showing(answer)), 1);
        QCOMPARE(day.text(Target("lineRow").showing("Driveway:").part(Target("groupDescription"))), answer);
    }

    void theNoteOpensTheEditorUnlessItsHoldHadCollapsedTheRow()
    {
        Editor day;
        day.tap(day.cell("Walks:", "groupNote"));
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        day.back();
        QSignalSpy tapped(day.screenObject(), SIGNAL(lineTapped(int)));
        day.press(day.cell("Walks:", "groupNote"));
        // The note collapses its row later than the description does, at 780 ms instead of 600 ms;
        // the two waits pin that moment.
        day.wait(779ms);
        QVERIFY(day.sees(day.cell("Walks:", "groupPrompt")));
        day.wait(1ms);
        QVERIFY(day.flags().g_bNoteActive);
        day.release();
        QCOMPARE(tapped.size(), 0);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
    }

    void aNotesPreviewEndsBeforeThePictureMark()
    {
        using namespace Markup;
        const QByteArray note = piece("02101", "N", tag("p_sdata3", "Moisture stains below the window."));
        const QByteArray picture = piece("04101", "1709650000000.jpg");
        // Three lines with different pieces in front of the same note and picture: a prompt, a
        // prompt with an R piece, and R and Q pieces without a prompt. The space left for the
        // preview must be right for each.
        const QByteArray lines = line(piece("03101", "Ceiling:") + note + picture)
                                 + line(piece("03101", "Walls:") + pieces("R") + note + picture)
                                 + line(pieces("RQ") + note + picture);
        Workday day;
        day.openExample();
        // Replaces the selected category with one built in memory, so the editor has to be opened
        // after this assignment.
        app().inspection.g_selectedCategory = std::make_shared<Category>(
            XmlElement::parse(category("Marks", lines)), 0, Category::Use::ReadOnly);
        day.open(ScreenId::EditCategoryView);
        for (int i = 0; i < 3; ++i) {
            const Target row = Target("lineRow").nth(i);
            const Target preview = row.part(Target("groupNoteWithText")).part(Target("labelNote"));
            QQuickItem &label = day.item(preview);
            // The label may be wider than its text, so the end of the text is worked out: a label
            // at 100 with a left padding of 5 and a content width of 80 ends at 185, and the
            // picture may not begin before that.
            const qreal textEnd = day.rect(preview).left() + label.property("leftPadding").toReal()
                                  + label.property("contentWidth").toReal();
            QVERIFY2(textEnd <= day.rect(row.part(Target("imagePicture"))).left(),
                     qPrintable(QStringLiteral("row %1: the text ends at %2").arg(i).arg(textEnd)));
        }
    }

    void notApplicableDimsTheListAndIsWrittenBack()
    {
        Editor day;
        QVERIFY(day.sees("imageNACheckBoxV8"));
        day.tap("imageNACheckBoxV8");
        QVERIFY(app().inspection.g_selectedCategory->isNA);
        QCOMPARE(day.item("listLines").opacity(), 0.5);
        // A category that does not apply counts as complete.
        QCOMPARE(day.rect("backFillCategoryCompletionBar").width(), day.rect("ToolBar").width() / 2);
        day.tap("imageNACheckBoxV8");
        QCOMPARE(day.item("listLines").opacity(), 1);
        day.background();
        QVERIFY(!day.savedCategory(Grounds)->isNA);
        // The flag is written out as "0" and not left away, so the text in the file is checked
        // along with the value read from it.
        QCOMPARE(day.savedCategory(Grounds)->categoryXML.text("cat_na"), "0");
    }

    void anOptionRowStepsItsChoiceByDoubleTap()
    {
        Workday day;
        day.openNew();
        day.selectCategory("Roof");
        day.open(ScreenId::EditCategoryView);
        const auto &line = app().inspection.g_selectedCategory->lines.front();
        QCOMPARE(line->flexType, Constants::FLEX_LINE_TYPE_OPTION_LIST);
        const QStringList options = line->GetOptionList();
        QVERIFY(!options.isEmpty());
        // Starting without a choice, each double tap takes the next option, and the one after the
        // last clears the answer. Options A and B would give A, B and then an empty text.
        for (const QString &option : options + QStringList{""}) {
            day.doubleTap(Target("groupOption").part(Target("labelLineDescription")));
            QCOMPARE(line->GetOptionListAnswerText(), option);
            QCOMPARE(day.text(Target("groupOption").part(Target("labelLineDescription"))), option);
        }
        QSignalSpy tapped(app().g_CurrentViewInContext.data(), SIGNAL(lineTapped(int)));
        day.tap(Target("groupOption").part(Target("groupOptImages")));
        QCOMPARE(tapped.size(), 1);
    }

    void aComponentIsDeletedFromItsOwnRow()
    {
        Workday day;
        day.openExample();
        day.selectCategory("Bathrooms");
        day.open(ScreenId::EditCategoryView);
        auto &lines = app().inspection.g_selectedCategory->lines;
        QVERIFY(!day.sees("deleteButton"));
        // Counts from zero, so this is the second bathroom's location row.
        const Target second = Target("lineRow").showing("Bathroom Location:").nth(1);
        QVERIFY(
            day.sees(second.part(Target("fullComponentLine")))); // The lines of an inserted copy are marked.
        day.tap(second.part(Target("groupDescription")));
        day.wait(200ms);
        QCOMPARE(day.count("deleteButton"), 1);
        QVERIFY(day.sees(second.part(Target("deleteButton"))));
        // A press on another row does not move the button.
        day.press(Target("lineRow").showing("Sink:").part(Target("groupPrompt")));
        QVERIFY(day.sees(second.part(Target("deleteButton"))));
        day.cancelTouch();

        // Each component has one location line, so their number tells how many components there
        // are. The list is read again through g_selectedCategory after the deletion.
        const int locations = int(std::ranges::count_if(lines, [](const auto &line) {
            return line->flexType == Constants::FLEX_LINE_TYPE_COMPONENT_LOCATION;
        }));
        const int before = int(lines.size());
        day.tap(second.part(Target("deleteButton")));
        day.tap("cmdDeleteDeclined");
        QCOMPARE(int(app().inspection.g_selectedCategory->lines.size()), before);
        day.tap(second.part(Target("deleteButton")));
        day.tap("cmdDeleteConfirm");
        const auto &after = app().inspection.g_selectedCategory->lines;
        // A component takes its other lines with it, so the total only has to fall, while the
        // locations must fall by exactly one.
        QVERIFY(int(after.size()) < before);
        QCOMPARE(int(std::ranges::count_if(after,
                                           [](const auto &line) {
                                               return line->flexType
                                                      == Constants::FLEX_LINE_TYPE_COMPONENT_LOCATION;
                                           })),
                 locations - 1);
        QCOMPARE(day.count(Target("lineRow").showing("Bathroom Location:")), locations - 1);
    }

    void aPlaceholderAddsOneCopyAndOnlyWhileItsEditorIsInFront()
    {
        Workday day;
        day.openExample();
        day.selectCategory("Bathrooms");
        day.open(ScreenId::EditCategoryView);
        // Reads through g_selectedCategory at each call, so it counts the current lines even if
        // the category object has been replaced.
        const auto count = [] { return app().inspection.g_selectedCategory->lines.size(); };
        const size_t before = count();
        const Target add = Target("lineRow").showing("Add Another Bathroom");
        // Two taps in quick succession must add one copy and not two: two bathrooms become three.
        day.doubleTap(add);
        day.wait(200ms);
        const size_t once = count();
        QVERIFY(once > before);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        QCOMPARE(day.count(Target("lineRow").showing("Bathroom Location:")), 3);

        // The user leaves right after the tap, before a delayed insertion could run. The second
        // that follows gives it time, and the number of lines must not change.
        day.press(add);
        day.release();
        day.back();
        day.wait(1s);
        QVERIFY(day.screen() != ScreenId::EditCategoryView);
        QCOMPARE(count(), once);
    }

    void aSectionHeadOpensAndClosesItsSection()
    {
        Workday day;
        day.openNew();
        day.selectCategory("Roof");
        day.open(ScreenId::EditCategoryView);
        const Target head("lineSectionHead");
        QVERIFY(day.sees(head));
        // The result of the search is used without a check for the end, so the category passed in
        // must have a section head. The shared pointer is returned by value and keeps the line
        // alive.
        const auto headOf = [](const Category &category) {
            return *std::ranges::find_if(category.lines, [](const auto &line) {
                return line->flexType == Constants::FLEX_LINE_TYPE_SECTION_BEGIN;
            });
        };
        QCOMPARE(headOf(*app().inspection.g_selectedCategory)->iData1, 0);
        // Closing a section hides its rows, so the number of visible prompts tells its state. The
        // head's iData1 is 0 while it is open and 1 once closed, and that value is kept in the
        // file.
        const int open = day.count("groupPrompt");
        day.tap(head);
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        const int closed = day.count("groupPrompt");
        QVERIFY2(closed < open,
                 qPrintable(QStringLiteral("%1 prompts open, %2 closed").arg(open).arg(closed)));
        day.background();
        QCOMPARE(headOf(*day.savedCategory("Roof"))->iData1, 1);
        day.tap(head);
        QCOMPARE(day.count("groupPrompt"), open);
    }
};

// Supplies main() for the test program. The moc output is included below because the class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(EditCategoryTest)
#include "EditCategoryTest.moc"
