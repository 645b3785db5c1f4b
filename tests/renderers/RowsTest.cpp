/*
 * Checks how the lines of a category become rows: which row class a line gets, how wide its cells
 * are, and how taps, holds and the row's bar change the answers. The first tests call the plain
 * functions for class, shape and answers, mostly from tables of cases. The later ones build a
 * SmallInspection, put a LineRows model over its lines and send it press, move and release. Time
 * passes only when a test advances the inspection's clock, so holds can be checked to the
 * millisecond. Results are read both through the model's roles and from the lines beneath, since
 * the two may differ on purpose during a hold.
 */
#include "../components/model/SmallInspection.h"

#include "LineRows.h"
#include "RowAnswers.h"
#include "RowChoice.h"
#include "RowShapes.h"
#include "model/LibraryList.h"
#include "settings/ProgramSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Constants;
using namespace Rows;

namespace {

// The defaults describe a visible line with a prompt, outside a closed section, so a table row
// spells out only what departs from that. The tables fill the fields by position, so a new field
// belongs at the end.
struct Case {
    FlexLineType type;
    bool note = false;
    bool pictures = false;
    RowClass expected = RowClass::LineDefault;
    bool shown = true;
    bool inClosedSection = false;
    QString prompt = "Walks:";
};

} // namespace

class RowsTest : public QObject {
    Q_OBJECT

private slots:
    // Note and pictures pick a variant only where the type has one: a QA1 line ignores its note
    // but not its picture, and a QA3 line ignores both. Hiding wins over type: a line that is not
    // shown, or lies in a closed section, is unrendered, while the section's head keeps its row
    // even when closed. A text line without a prompt is unrendered too.
    void eachLineGetsItsRowClass()
    {
        using enum RowClass;
        const Case cases[] = {
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, false, false, LineQA1RN},
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, false, true, LineQA1RNPicture},
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, true, false, LineQA1RNNoteText},
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, true, true, LineQA1RNPictureNoteText},
            {FLEX_LINE_TYPE_QA1_NOTE, true, true, LineQA1NPictureNoteText},
            {FLEX_LINE_TYPE_NOTE, true, false, LineTextNNoteText},
            {FLEX_LINE_TYPE_TEXT_NOTE, true, false, LineTextNNoteText},
            {FLEX_LINE_TYPE_TEXT_RATING_NOTE, false, true, LineTextRNPicture},
            {FLEX_LINE_TYPE_QA1, true, false, LineQA1},
            {FLEX_LINE_TYPE_QA1, true, true, LineQA1Picture},
            {FLEX_LINE_TYPE_QA3, true, true, LineQA3},
            {FLEX_LINE_TYPE_TEXT, false, false, LineText},
            {FLEX_LINE_TYPE_TEXT, false, false, LineUnrendered, true, false, ""},
            {FLEX_LINE_TYPE_SECTION_BEGIN, false, false, LineSectionHead},
            {FLEX_LINE_TYPE_SECTION_BEGIN, false, false, LineSectionHead, true, true},
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, false, false, LineUnrendered, true, true},
            {FLEX_LINE_TYPE_SECTION_END, false, false, LineUnrendered},
            {FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE, true, true, LineChecklistRatingNote},
            {FLEX_LINE_TYPE_COMPONENT_LOCATION, false, false, LineQA1ComponentLocation},
            {FLEX_LINE_TYPE_COLUMN_SECTION_BEGIN, false, false, LineDefault},
            {FLEX_LINE_TYPE_COLUMN_SECTION_END, false, false, LineDefault},
            {FLEX_LINE_TYPE_UNRENDERED, false, false, LineUnrendered},
            {FLEX_LINE_TYPE_UNKNOWN, false, false, LineUnrendered},
            {FLEX_LINE_TYPE_QA1_RATING_NOTE, true, true, LineUnrendered, false},
        };
        TestApp test;
        for (const Case &c : cases) {
            // A new line for each case keeps the note, pictures and flags of one case out of the
            // next.
            CategoryLine line(XmlElement::parse("<line/>"));
            line.flexType = c.type;
            line.note = c.note ? "x" : "";
            if (c.pictures)
                line.pictures = {0};
            line.showOnScreen = c.shown;
            line.isHiddenForSectionHead = c.inClosedSection;
            line.prompt = c.prompt;
            QVERIFY2(
                GetLineRenderer(line) == c.expected,
                qPrintable(
                    QStringLiteral("type %1 gives %2").arg(c.type).arg(rowClassName(GetLineRenderer(line)))));
        }
    }

    // The fixed width is what a row takes before prompt and answer share the rest. With a rating
    // column of 44, classes that show a rating keep their width either way, while the others
    // shrink when the category has no ratings. They don't all give up the full 44: LineTextN goes
    // from 104 to 60, but LineQA1 from 67 to 30, which is only 37.
    void fixedWidthsFollowTheRatingColumn()
    {
        using enum RowClass;
        const struct {
            RowClass rowClass;
            int withRatings, without;
        } cases[] = {
            {LineQA1RN, 111, 111},
            {LineQA1, 67, 30},
            {LineQA2, 67, 30},
            {LineQA1N, 111, 74},
            {LineTextRN, 104, 104},
            {LineTextN, 104, 60},
            {LineTextNPicture, 104, 60},
            {LineChecklist, 111, 67},
            {LineChecklistNote, 111, 77},
            {LineOptionListNote, 111, 77},
            {LineChecklistRating, 111, 111},
            {LineQA1ComponentLocation, 67, 23},
        };
        for (const auto &c : cases) {
            const RowShape shape = shapeOf(c.rowClass);
            QCOMPARE(shape.fixed.of(44, true), c.withRatings);
            QCOMPARE(shape.fixed.of(44, false), c.without);
        }
        // Of 500, the fixed cells take 111 and leave 389, which is split 45 to 55 between prompt
        // and answer: 175.05 and 213.95. LineTextN gives its whole rest to the prompt: 400 less 60
        // is 340, or 400 less 104 is 296.
        const CellWidths checkList = cellWidths(shapeOf(LineChecklistRating), 500, 44, true);
        QCOMPARE(checkList.prompt, 175.05);
        QCOMPARE(checkList.answer, 213.95);
        QCOMPARE(cellWidths(shapeOf(LineTextN), 400, 44, false).prompt, 340);
        QCOMPARE(cellWidths(shapeOf(LineTextN), 400, 44, true).prompt, 296);
        QCOMPARE(cellWidths(shapeOf(LineQA1), 400, 44, false).rating, 0);
    }

    // A variant is its base shape with cells exchanged: the plain note cell gives way to the one
    // with text, in the cells as well as in those that can be held, and the picture cell is added.
    // Having both note cells at once would be an error, hence the mask over all three bits.
    void variantsSwapTheNoteCellAndAddThePicture()
    {
        using enum RowClass;
        const RowShape both = shapeOf(LineQA1RNPictureNoteText);
        QCOMPARE(both.cells & (Note | NoteWithText | Picture), Cells(NoteWithText | Picture));
        QVERIFY(both.collapses & Picture && both.holds & NoteWithText && !(both.holds & Note));
        QCOMPARE(shapeOf(LineTextN).collapses & EmptyRating, Cells(NoCell));
        QCOMPARE(shapeOf(LineQA1N).collapses & EmptyRating, Cells(EmptyRating));
        QVERIFY(!shapeOf(LineQA1ComponentLocation).longPress);
        QCOMPARE(shapeOf(LineText).taps, Cells(NoCell));
    }

    // The next phrase is the one after the first match, and an answer that matches none starts
    // again at the top. Matching uses the phrase as it reads once it is in the answer: the
    // bracketed abbreviation is gone, the accented letter is dropped, and a line break comes back
    // doubled in a multi-line field.
    void thePhraseCycleComparesCleanedTexts_data()
    {
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("next");
        const QStringList plain{"Asphalt", "Concrete", "Gravel"};
        QTest::newRow("empty answer") << plain << "" << false << "Asphalt";
        QTest::newRow("next") << plain << "Asphalt" << false << "Concrete";
        QTest::newRow("wraps") << plain << "Gravel" << false << "Asphalt";
        QTest::newRow("typed answer") << plain << "Dirt" << false << "Asphalt";
        QTest::newRow("one phrase") << QStringList{"Dirt"} << "Dirt" << false << "Dirt";
        // Only the first match counts. From the second A the search lands on the first one again,
        // so the cycle runs A, B, A, B and never gets to C.
        QTest::newRow("duplicates trap the cycle") << QStringList{"A", "B", "A", "C"} << "A" << false << "B";
        QTest::newRow("abbreviation")
            << QStringList{"[gfi] Outlet trips", "Fine"} << "Outlet trips" << false << "Fine";
        QTest::newRow("accented") << QStringList{"Caf\u00e9 tile", "Brick"} << "Caf tile" << false << "Brick";
        QTest::newRow("multi-line read back")
            << QStringList{"Cracks\r\nseen", "Fine"} << "Cracks\n\nseen" << true << "Fine";
        QTest::newRow("no phrases") << QStringList{} << "A" << false << "";
    }

    void thePhraseCycleComparesCleanedTexts()
    {
        QFETCH(QStringList, phrases);
        QFETCH(QString, answer);
        QFETCH(bool, multiLine);
        QTEST(RowAnswers::nextPhrase(phrases, answer, multiLine), "next");
    }

    // Each step clears the first chosen rating and sets the one after it, going back to the first
    // from the last. Other choices are left alone until the moving one meets them: 0101 becomes
    // 0011, then 0001 as the two fall together, then 1000.
    void theRatingMovesOnFromTheFirstChosen()
    {
        using namespace Markup;
        const SmallInspection test(category("Roof", line(pieces("RQN"), "001")));
        CategoryLine &line = test.lineAt();
        for (const char *step : {"1000", "0100", "0010", "0001", "1000"}) {
            RowAnswers::advanceRating(line);
            QCOMPARE(line.ratingString, step);
        }
        line.setRatingString("0101");
        for (const char *step : {"0011", "0001", "1000"}) {
            RowAnswers::advanceRating(line);
            QCOMPARE(line.ratingString, step);
        }
        QCOMPARE(RowAnswers::ratingStyle(1), "fontSizePlusFour");
        QCOMPARE(RowAnswers::ratingStyle(3), "fontSizePlusTwo");
        QCOMPARE(RowAnswers::ratingStyle(5), "fontSizeStandard");
        QCOMPARE(RowAnswers::ratingStyle(8), "fontSizeMinusFour");
    }

    // The hold begins at 600 ms, shows the message by 1400 ms, still shows it at 2200 ms and has
    // let go by 3000 ms. The message lives only in what the model reports: the line's own
    // description stays empty throughout, so it cannot end up in the inspection.
    void aHoldWithoutAListShowsTheMessageAndLetsGo()
    {
        using namespace Markup;
        SmallInspection test(category("Roof", line(pieces("RQN"))));
        LineRows rows(test.listed(), test.clock, app().hold);
        const QModelIndex row = rows.index(0);
        const auto description = [&] { return rows.data(row, LineRows::DescriptionRole).toString(); };
        rows.press(0, Description, QRectF(0, 0, 400, 50), QPointF(200, 25));
        test.clock.advance(599ms);
        QCOMPARE(rows.data(row, LineRows::HeldRole).toUInt(), Cells(NoCell));
        test.clock.advance(1ms);
        QCOMPARE(rows.data(row, LineRows::HeldRole).toUInt(), Cells(Description));
        QVERIFY(rows.isHolding());
        test.clock.advance(800ms);
        QCOMPARE(description(), LineRows::NoList);
        QCOMPARE(test.lineAt().desc, "");
        test.clock.advance(800ms);
        QCOMPARE(description(), LineRows::NoList);
        test.clock.advance(800ms);
        QCOMPARE(description(), "");
        QVERIFY(!rows.isHolding());
        // The hold state is shared through app(), outside the model, so it has to be cleared as
        // well. The release that comes afterwards must find nothing left to finish.
        QVERIFY(!app().hold.g_bMouseDown && !app().hold.g_bDescriptionActive);
        rows.pointerReleased(QPointF(200, 25));
        QCOMPARE(test.lineAt().desc, "");
    }

    void aHeldNoteShowsWhatItsRowPreviews_data()
    {
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<QString>("rowClass");
        QTest::addColumn<int>("shown");
        QTest::newRow("rating, description and note") << QByteArray("RQ") << "LineQA1RN" << 150;
        QTest::newRow("option list") << QByteArray("TOR") << "LineOptionListNote" << 32;
        QTest::newRow("check list") << QByteArray("B") << "LineChecklistNote" << 32;
        QTest::newRow("rated check list") << QByteArray("BR") << "LineChecklistRatingNote" << 32;
    }

    // The stored note must get the whole phrase, while the row reports only as many characters as
    // its class previews: 150 or 32 of the 200. The limit has to apply both during the hold and
    // after the release.
    void aHeldNoteShowsWhatItsRowPreviews()
    {
        QFETCH(QByteArray, letters);
        QFETCH(int, shown);
        using namespace Markup;
        // A note that offers its phrase list, found by the line's category and prompt.
        SmallInspection test(category("Roof", line(pieces(letters) + piece("021010001", "N"))));
        const CategoryLine &line = test.lineAt();
        // The library is replaced with an empty one, so that the phrase added below is the one the
        // hold finds.
        app().library.g_libraryXML = XmlElement::parse("<library/>");
        LibraryList notes(line.category, line.longPrompt, LIST_TYPE_NOTE);
        // Six repeats of 34 characters make 204, cut to 200. That is longer than the largest
        // preview, and the cut falls inside a word, so there is no blank at the end for trimming
        // to remove.
        notes.appendItem(QString("Moisture stains below the window. ").repeated(6).left(200));
        notes.updateLibrary();
        LineRows rows(test.listed(), test.clock, app().hold);
        const QModelIndex row = rows.index(0);
        QTEST(rows.data(row, LineRows::ClassNameRole).toString(), "rowClass");
        const auto noteText = [&] { return rows.data(row, LineRows::NoteTextRole).toString(); };

        // The first step of the hold writes the phrase, at the seventh tick of 260 ms.
        rows.press(0, Note, QRectF(0, 0, 400, 50), QPointF(380, 25));
        test.clock.advance(1820ms);
        QCOMPARE(line.note.size(), 200);
        QCOMPARE(noteText(), line.note.left(shown));
        rows.pointerReleased(QPointF(380, 25));
        QVERIFY(!rows.isHolding());
        QCOMPARE(noteText(), line.note.left(shown));
    }

    // A cell expands at its third tick, so the times stand for ticks of 200 ms for a description,
    // 180 ms for a rating and 260 ms for a note.
    void theHoldPeriodsFollowTheCell_data()
    {
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<uint>("cell");
        QTest::addColumn<int>("expandsAt");
        QTest::addColumn<bool>("walkThrough");
        QTest::addColumn<bool>("letsGoOffTheRow");
        QTest::newRow("description") << QByteArray("RQN") << uint(Description) << 600 << false << true;
        QTest::newRow("rating") << QByteArray("RQN") << uint(Rows::Rating) << 540 << false << true;
        QTest::newRow("note") << QByteArray("RQN") << uint(Note) << 780 << false << true;
        // While the walkthrough is on, only the second description of these keeps watching the finger.
        QTest::newRow("walkthrough description")
            << QByteArray("RQN") << uint(Description) << 600 << true << false;
        QTest::newRow("walkthrough rating")
            << QByteArray("RQN") << uint(Rows::Rating) << 540 << true << false;
        QTest::newRow("walkthrough note") << QByteArray("RQN") << uint(Note) << 780 << true << false;
        QTest::newRow("walkthrough description 2")
            << QByteArray("QQ") << uint(Description2) << 600 << true << true;
    }

    // Checks both sides of the moment of expansion, then whether sliding off the row ends the
    // hold. Where the walkthrough keeps the hold alive, only the release ends it. In neither case
    // may the release count as a tap, or letting go would also open the line.
    void theHoldPeriodsFollowTheCell()
    {
        QFETCH(QByteArray, letters);
        QFETCH(uint, cell);
        QFETCH(int, expandsAt);
        QFETCH(bool, walkThrough);
        QFETCH(bool, letsGoOffTheRow);
        using namespace Markup;
        SmallInspection test(category("Roof", line(pieces(letters))));
        app().settings().walkThrough = walkThrough;
        LineRows rows(test.listed(), test.clock, app().hold);
        rows.press(0, Cell(cell), QRectF(0, 0, 400, 50), QPointF(200, 25));
        test.clock.advance(std::chrono::milliseconds(expandsAt - 1));
        QVERIFY(!rows.isHolding());
        test.clock.advance(1ms);
        QVERIFY(rows.isHolding());
        // The finger slides more than half a row up: the hold ends at the next tick, and no tap follows.
        QSignalSpy tapped(&rows, &LineRows::lineTapped);
        // From y 25 to -1 is 26, just over half of the row's height of 50.
        rows.pointerMoved(QPointF(200, -1));
        // A third of the expansion time is one tick, the first at which the new position can be
        // noticed.
        test.clock.advance(std::chrono::milliseconds(expandsAt / 3));
        QCOMPARE(rows.isHolding(), !letsGoOffTheRow);
        rows.pointerReleased(QPointF(200, -1));
        QVERIFY(!rows.isHolding());
        QCOMPARE(tapped.size(), 0);
    }

    // Copies, pastes and deletes through the row's bar, and checks after each change that the
    // model's rows, the stored document and the lines' ordinals still agree.
    void theBarKeepsTheRowsInStepWithTheLines()
    {
        using namespace Markup;
        SmallInspection test(
            category("Roof", question("Covering:") + question("Flashing:") + question("Gutters:")));
        LineRows rows(test.listed(), test.clock, app().hold);
        // Listens to the model's signals and fails the test if an insertion or removal is
        // announced wrongly, which comparing the prompts alone would not show.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto prompts = [&] {
            QStringList shown;
            for (int i = 0; i < rows.rowCount(); ++i)
                shown.append(rows.data(rows.index(i), LineRows::PromptRole).toString());
            return shown;
        };
        // Holds for 1500 ms in the middle of the row. The rows are taken to be 50 high, so row 2
        // is pressed at y 125.
        const auto longPress = [&](int row) {
            rows.press(row, Prompt, QRectF(0, 50 * row, 400, 50), QPointF(200, 50 * row + 25));
            test.clock.advance(1500ms);
            rows.pointerReleased(QPointF(200, 50 * row + 25));
        };

        longPress(2);
        QCOMPARE(rows.data(rows.index(2), LineRows::BarRole).toInt(), int(LineRows::Bar::Edit));
        rows.copyLine();
        QCOMPARE(rows.editLine(), nullptr);
        // With a line copied, the same long press offers to paste. The copy goes in below the
        // pressed row, so Gutters lands between Covering and Flashing.
        longPress(0);
        QCOMPARE(rows.data(rows.index(0), LineRows::BarRole).toInt(), int(LineRows::Bar::Paste));
        rows.pasteLine();
        QCOMPARE(prompts(), QStringList({"Covering:", "Gutters:", "Flashing:", "Gutters:"}));
        QVERIFY(app().inspection.g_dataChanged);

        // Once pasted, a long press brings up the edit bar again instead of another offer to
        // paste.
        longPress(2);
        QCOMPARE(rows.data(rows.index(2), LineRows::BarRole).toInt(), int(LineRows::Bar::Edit));
        rows.askDeleteLine();
        QCOMPARE(rows.data(rows.index(2), LineRows::BarRole).toInt(), int(LineRows::Bar::Question));
        QCOMPARE(rows.data(rows.index(2), LineRows::RowHeightRole).toReal(), 1.5 * rows.rowHeight());
        rows.confirmDeleteLine();
        // Delivers posted events before the rows are read, so that any part of the deletion left
        // to the event loop has run.
        QCoreApplication::processEvents();
        QCOMPARE(prompts(), QStringList({"Covering:", "Gutters:", "Gutters:"}));
        QCOMPARE(test.stored("categories/category/lines/line/pieces/piece/p_sdata1"),
                 "Covering:|Gutters:|Gutters:");
        QCOMPARE(rows.editLine(), nullptr);
        // Deleting row 2 of four would leave the ordinals 0, 1 and 3, so the lines behind it have
        // to be renumbered.
        for (int i = 0; i < rows.rowCount(); ++i)
            QCOMPARE(test.lineAt(i).iOrdinal, i);
    }
};

// Runs with a core application and no GUI, so the tests here must stay with models and values and
// not create windows or items.
QTEST_GUILESS_MAIN(RowsTest)
#include "RowsTest.moc"
