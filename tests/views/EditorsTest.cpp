/*
 * Works the line editors by touch and keys and compares the screen, the line objects, their XML
 * and the reopened file. The central walk pastes lines until one category holds each editable
 * type, answers the editor in front, steps on with Next, and later runs the checks that answer()
 * returned on the lines read back from the file. The other tests each take one behaviour, such as
 * pictures, ratings, lists, clearing, swipes or the place of the note. They reach the running
 * program through app(), whose current view and selected line change with each step, so what
 * belongs to a line must be read before moving on.
 */
#include "Workday.h"

#include "Device.h"
#include "Keyboard.h"
#include "LineEditor.h"
#include "lineEditElectronicSignature.h"
#include "model/LibraryList.h"
#include "model/RatingSet.h"
#include "text/Texts.h"

#include <QQuickWindow>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <set>

using namespace Constants;

namespace {

/// What the walk did to a line, checked on the line once the file has been opened again.
using Check = std::function<void(const CategoryLine &)>;

const QString General = "General Information";
const QString Lots = "Lots and Grounds";

/// Of every type that has an editor, the first line that the new inspection holds.
std::vector<std::shared_ptr<CategoryLine>> oneLineOfEachType()
{
    std::vector<std::shared_ptr<CategoryLine>> found;
    std::set<FlexLineType> types;
    for (const auto &category : app().inspection.g_aCategoryList) {
        for (const auto &line : category->lines) {
            // The insert comes last on purpose: a hidden line fails the earlier conditions and
            // leaves its type unclaimed, so a later visible line of that type can still be found.
            if (line->showOnScreen && line->flexType != FLEX_LINE_TYPE_UNKNOWN
                && types.insert(line->flexType).second)
                found.push_back(line);
        }
    }
    return found;
}

/// General Information, with a copy of one line of each type that it lacks pasted at its end.
std::shared_ptr<Category> categoryOfEveryType(Workday &day)
{
    // Collected before anything is pasted, so the copies cannot turn up in the list being worked
    // through.
    const std::vector<std::shared_ptr<CategoryLine>> lines = oneLineOfEachType();
    const std::shared_ptr<Category> general = day.category(General);
    general->select();
    for (const auto &line : lines) {
        // Types first found in General Information are there already. The index is worked out anew
        // at each paste because the category has grown by then.
        if (line->category != General)
            general->pasteLine(line->lineXML, int(general->lines.size()) - 1);
    }
    return general;
}

// Valid only while a line editor is in front. With another view there the cast gives null, and
// this dereferences it.
LineEditor &editor()
{
    return *qobject_cast<LineEditor *>(app().g_CurrentViewInContext);
}

// Makes a zigzag of as many points as asked for: the press is the first, the release the last, and
// the moves are those between. For 14 points that is 12 moves, 15 px apart, the last one 190 px
// from the pad's left edge, with the height changing between 30 and 10 px from its top.
void drawStroke(Workday &day, int points)
{
    const QRectF pad = day.rect("labelSignatureBox");
    day.pressAt(pad.topLeft() + QPointF(10, 10));
    for (int step = 1; step < points - 1; ++step)
        day.moveTo(pad.topLeft() + QPointF(10 + step * 15, 10 + (step % 2) * 20));
    day.release();
}

/// Answers the line in front by touch and by keys, and tells how to find the answers again.
Check answer(Workday &day, const CategoryLine &line)
{
    // The ordinal makes each line's texts different, so an answer stored on the wrong line fails
    // its check.
    const QString mark = QString("Walk %1").arg(line.iOrdinal);
    // Captures by reference, which is fine because it runs only during this call. The checks
    // returned below outlive the call and therefore hold copies.
    const auto typeNote = [&] { day.fill("textNote", mark + " note"); };
    switch (day.screen()) {
    case ScreenId::lineEditQA1RN:
        day.tap("cmdDescriptionDropdown");
        day.tap(Target("phraseRow").nth(1));
        // A single tap on a phrase leaves the list open, so the button is tapped again to close it
        // before the rating and the note are used.
        day.tap("cmdDescriptionDropdown");
        day.tap("rating2");
        typeNote();
        // The phrase is read from the field now, while the editor is in front; when the check
        // runs, the file has been reopened and this screen is gone.
        return [mark, phrase = day.text("textDescription")](const CategoryLine &saved) {
            QVERIFY(!phrase.isEmpty());
            QCOMPARE(saved.desc, phrase);
            QCOMPARE(saved.ratingString.mid(0, 2), "11"); // The first rating came with the description.
            QCOMPARE(saved.note, mark + " note");
        };
    case ScreenId::lineEditQA1:
    case ScreenId::lineEditQA2:
    case ScreenId::lineEditQA3:
    case ScreenId::lineEditQA1N: {
        const int count = editor().descriptionCount();
        const QString names[]{"textDescription", "textDescription2", "textDescription3"};
        for (int n = 0; n < count; ++n)
            day.fill(names[n], QString("%1 %2").arg(mark).arg(n + 1));
        const bool withNote = day.screen() == ScreenId::lineEditQA1N;
        if (withNote)
            typeNote();
        return [mark, count, withNote](const CategoryLine &saved) {
            const QString descriptions[]{saved.desc, saved.desc2, saved.desc3};
            for (int n = 0; n < count; ++n)
                QCOMPARE(descriptions[n], QString("%1 %2").arg(mark).arg(n + 1));
            if (withNote)
                QCOMPARE(saved.note, mark + " note");
        };
    }
    case ScreenId::lineEditNote:
    case ScreenId::lineTextRN: {
        const bool rated = day.screen() == ScreenId::lineTextRN;
        if (rated)
            day.tap("rating3");
        typeNote();
        return [mark, rated](const CategoryLine &saved) {
            QCOMPARE(saved.note, mark + " note");
            if (rated)
                QCOMPARE(saved.ratingString.mid(0, 3), "001");
        };
    }
    case ScreenId::lineEditOptionList:
    case ScreenId::lineEditOptionListNote: {
        // Buttons count from 1 and the stored choice from 0: with four options this taps opt4 and
        // expects 3.
        const int last = int(editor().choiceLabels().size());
        day.tap(QString("opt%1").arg(last));
        const bool withNote = editor().hasNote();
        if (withNote)
            typeNote();
        return [mark, last, withNote](const CategoryLine &saved) {
            QCOMPARE(saved.optionListChoice, last - 1);
            if (withNote)
                QCOMPARE(saved.note, mark + " note");
        };
    }
    case ScreenId::lineEditCheckboxList:
    case ScreenId::lineEditCheckboxListRating:
    case ScreenId::lineEditCheckboxListNote:
    case ScreenId::lineEditCheckboxListRatingNote: {
        // Read before the tap, which toggles the box: one that was ticked already must come back
        // cleared.
        const bool ticked = !line.isChecked(0);
        day.tap("opt1");
        const bool rated = editor().hasRating();
        if (rated)
            day.tap("rating1");
        const bool withNote = editor().hasNote();
        if (withNote)
            typeNote();
        return [mark, ticked, rated, withNote](const CategoryLine &saved) {
            QCOMPARE(saved.isChecked(0), ticked);
            if (rated)
                QCOMPARE(saved.ratingString.front(), u'1');
            if (withNote)
                QCOMPARE(saved.note, mark + " note");
        };
    }
    case ScreenId::lineEditElectronicSignature:
        drawStroke(day, 14);
        day.fill("textDescription2", mark + " name");
        return [mark](const CategoryLine &saved) {
            QVERIFY(saved.oSignature.bComplete);
            QCOMPARE(saved.oSignature.aFrags.size(), 15); // A pen-up and fourteen points.
            QCOMPARE(saved.desc, mark + " name");
            QVERIFY(saved.isLineComplete());
        };
    // Ends the program, since there is no answer to give and no check to return for such a screen.
    default:
        qFatal("%s is no line editor.", qPrintable(QVariant::fromValue(day.screen()).toString()));
    }
}

// Rests on the order of the ScreenId enumerators: the line editors must stand together between
// these two. An editor placed outside the range would end the walk below too early.
bool isEditor(ScreenId id)
{
    return id >= ScreenId::lineEditQA1RN && id <= ScreenId::lineEditElectronicSignature;
}

} // namespace

class EditorsTest : public QObject {
    Q_OBJECT

private slots:
    void anEditorShowsTheLinesPicturesAndLeadsToThePictureScreens()
    {
        Workday day;
        day.openExample();
        day.editLine("Roof", "Covering:");
        QVERIFY(day.sees("groupPicture"));
        day.tap("cmdNextPicture");
        day.tap("imagePicture");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        day.back();

        // Only the first entry spells out std::pair; the braced ones take their type from it.
        for (const auto &[button, screen] : {std::pair{"cmdTakePictureV8", ScreenId::PictureView},
                                             {"cmdCameraRollV8", ScreenId::PictureView},
                                             {"cmdEditCostEstimateV8", ScreenId::EditCostEstimateView}}) {
            // Each button leads away from the editor, so the line is opened anew for each one.
            day.editLine("Roof", "Covering:");
            day.tap(button);
            QCOMPARE(day.screen(), screen);
            day.back();
        }

        // A line of descriptions alone has no picture panel, and so no picture buttons.
        day.editLine("General Information", "Company:");
        QVERIFY(!day.sees("groupPicture") && !day.sees("cmdTakePictureV8") && !day.sees("cmdCameraRollV8"));
    }

    void aLocationLineTakesNoPicturesAndCannotBeDeletedHere()
    {
        Workday day;
        day.openExample();
        day.editLine("Bathrooms", "Bathroom Location:");
        QCOMPARE(day.screen(), ScreenId::lineEditQA1);
        // Clearing is still offered on this line, so the missing buttons are not just a hidden
        // button row.
        QVERIFY(day.sees("cmdClearV8"));
        QVERIFY(!day.sees("cmdTakePictureV8") && !day.sees("cmdCameraRollV8") && !day.sees("cmdDeleteV8"));
    }

    void aCheckBoxGridLeavesThePictureOnlyABigScreen()
    {
        Workday day;
        day.openExample();
        day.resize(QSize(360, 460)); // Taller than wide, yet twelve rows of check boxes do not fit.
        day.editLine(Lots, "Vegetation:");
        QVERIFY(!editor().pictureShown());
        // The editor stays open while the window changes, so the answer must follow the present
        // size and not the size at opening.
        day.resize(QSize(800, 1280));
        QVERIFY(editor().pictureShown());
        // Below option buttons a screen taller than wide is enough.
        day.resize(QSize(360, 460));
        day.editLine(General, "Occupancy:");
        QCOMPARE(day.screen(), ScreenId::lineEditOptionListNote);
        QVERIFY(editor().pictureShown());
    }

    void theClearQuestionHidesTheFieldBeingTyped()
    {
        Workday day;
        day.openExample();
        day.editLine("General Information", "City:");
        day.tap("textDescription");
        day.tap("cmdClearV8");
        QVERIFY(!day.sees("textDescription"));
        // Declining must bring the field back and leave the stored city alone.
        day.tap("cmdClearDeclined");
        QVERIFY(day.sees("textDescription"));
        QVERIFY(!day.line("General Information", "City:")->desc.isEmpty());
    }

    void picturesAskForTheirPermissionsAtEveryVisit()
    {
        Workday day;
        day.openExample();
        // Withheld before the first editor opens, so that a screen wanting pictures has something
        // to ask for.
        app().device.withheldPermissions = {Device::Permission::PhotoLibrary, Device::Permission::Camera};
        QSignalSpy asked(&app().device, &Device::permissionRequested);
        day.editLine("General Information", "Company:");
        QCOMPARE(asked.count(), 0);
        day.back();
        day.editLine("Roof", "Covering:");
        QCOMPARE(asked.count(), 1); // This device has no camera to ask about.
        day.selectCategory("Roof");
        day.open(ScreenId::EditCategoryView);
        // The spy adds up over the whole test: one request from the Roof editor and a second from
        // the category screen, although the same permission was asked for just before.
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.last().value(0).value<Device::Permission>(), Device::Permission::PhotoLibrary);
    }

    void nextWalksEveryLineTypeAndTheFileKeepsTheAnswers()
    {
        Workday day;
        day.openNew();
        const std::shared_ptr<Category> category = categoryOfEveryType(day);
        QVERIFY(category->showLine(0, true, true));
        day.settle();

        // Keyed by ordinal, which later serves as the index of the same line in the reopened
        // category.
        std::map<int, Check> checks;
        std::set<ScreenId> editorsSeen;
        // Ends when Next leaves the editors. A failed comparison inside a helper returns only from
        // that helper, so the failure is looked for here as well, or the walk would go on.
        while (isEditor(day.screen()) && !QTest::currentTestFailed()) {
            const std::shared_ptr<CategoryLine> line = app().inspection.g_selectedLine;
            editorsSeen.insert(day.screen());
            // Must come before Next, which moves the selection to another line.
            checks[line->iOrdinal] = answer(day, *line);
            day.tap("actionBarCmdNext");
        }
        QCOMPARE(day.screen(), ScreenId::MainHomeView); // Next after the last line closes the editor.
        // Equals the number of screens that answer() has cases for, so a type missing from the new
        // inspection is noticed and not silently skipped.
        QCOMPARE(int(editorsSeen.size()), 14);

        // Writes the inspection out, so that the lines compared below come from the file and not
        // from memory.
        day.background();
        day.openFile("Test.inspx");
        const std::shared_ptr<Category> reopened = day.category(General);
        for (const auto &[ordinal, check] : checks) {
            check(*reopened->lines.at(ordinal));
            // A failed comparison leaves only the check itself. Stopping here names the line,
            // which the message of the comparison does not.
            if (QTest::currentTestFailed())
                qFatal("Line %d lost its answer.", ordinal);
        }
    }

    void openingAnEditorChangesNoAnswer()
    {
        Workday day;
        day.openExample();
        // Goes through a copy of the category list, so the loop does not depend on the list
        // staying untouched while editors open and close.
        for (const auto &category : std::vector(app().inspection.g_aCategoryList)) {
            category->select();
            // Taken after select(), so only what opening and closing the editors does can make a
            // difference.
            const QByteArray before = category->categoryXML.toBytes();
            for (const auto &line : category->lines) {
                // A line that showLine() turns down has no editor to open and is passed over.
                if (!category->showLine(line->iOrdinal, true))
                    continue;
                day.settle();
                QVERIFY2(isEditor(day.screen()), qPrintable(line->prompt));
                day.back();
            }
            // Compared once for the whole category: a change to one of its lines fails here,
            // without telling which line it was.
            QCOMPARE(category->categoryXML.toBytes(), before);
            QVERIFY(!app().inspection.g_selectedCategoryDataChanged);
        }
    }

    void ratingsAreIndependentAndBoxesPastTheSetDoNothing()
    {
        Workday day;
        day.openNew();
        day.editLine("Exterior", "Trim:");
        day.tap("rating1");
        day.tap("rating3");
        const auto line = day.line("Exterior", "Trim:");
        // Each box switches its own place in the string: boxes 1 and 3 give 101000, and tapping
        // box 1 again gives 001000. Box 3 keeps its mark, so ratings do not exclude each other.
        QCOMPARE(line->ratingString, "101000");
        day.tap("rating1");
        QCOMPARE(line->ratingString, "001000");
        // The box's opacity shows the state: 0.2 for a rating that is off and 1.0 for one that is
        // on.
        QCOMPARE(day.item("rating1Rect").opacity(), 0.2);
        QCOMPARE(day.item("rating3Rect").opacity(), 1.0);
        QVERIFY(!day.sees("rating7"));
        // There is no seventh box to tap, so the handler is called directly. Both numbers lie past
        // the six places of the string, which must neither change nor grow.
        editor().rating_clickHandler(7);
        editor().rating_clickHandler(11);
        QCOMPARE(line->ratingString, "001000");
    }

    void sixCheckBoxesAreShownTickedAndCleared()
    {
        Workday day;
        day.openNew();
        const auto category = day.category(General);
        category->select();
        const auto line = day.line(General, "People Present:");
        const XmlElement model = line->piece(line->checkBoxLocations.last()).pieceXML;
        // Ticked copies of the last box make eight.
        for (qsizetype count = line->checkBoxLocations.size(); count < 8; ++count)
            model.insertAfter(model.copy()).set("p_idata1", 1);
        // The copies exist only in the XML until the lines are loaded again, so the line is
        // fetched anew afterwards.
        category->loadLinesFronmXML();
        const auto eight = day.line(General, "People Present:");
        QCOMPARE(eight->checkBoxLocations.size(), 8);

        day.editLine(General, "People Present:");
        QVERIFY(day.sees("opt6"));
        QVERIFY(!day.sees("opt7"));
        day.tap("cmdClearV8");
        day.tap("cmdClearConfirm");
        // Clearing reaches only the six boxes on the screen. Indexes 6 and 7, the seventh and
        // eighth box, must keep their ticks.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(eight->isChecked(k), k >= 6);
        day.tap("opt6");
        QVERIFY(eight->isChecked(5));
    }

    void aShortRatingSetAndAColourOffThePaletteAreShownSafely()
    {
        Workday day;
        day.openNew();
        // A set of a single rating, put in place before the editor opens so that the editor builds
        // its boxes from it.
        const XmlElement set =
            XmlElement::parse("<rating_set><rating><rat_name>Only</rat_name>"
                              "<rat_abb>O</rat_abb><rat_props>00000000</rat_props></rating></rating_set>");
        app().inspection.g_defaultRatingSet = std::make_shared<RatingSet>(set);
        day.line(Lots, "Driveway:")
            ->piece(day.line(Lots, "Driveway:")->noteLocation)
            .pieceXML.set("p_idata1", 42);
        day.editLine(Lots, "Driveway:");
        QCOMPARE(day.count("rating1"), 1);
        QVERIFY(!day.sees("rating2"));
        // Box 2 is not shown, so the call goes straight to the handler. It must be harmless, and
        // the one real rating must still work after it.
        editor().rating_clickHandler(2);
        day.tap("rating1");
        QCOMPARE(day.line(Lots, "Driveway:")->ratingString.front(), u'1');
        // Although the note's XML was given index 42, the chooser stands at its first colour.
        QCOMPARE(editor().colorChooser()->index(), 0);
    }

    void choosingAColourStoresItsIndex()
    {
        Workday day;
        day.openNew();
        day.editLine("Kitchen", "Kitchen Notes:");
        day.tap("cmdDropDownColors");
        day.tap("cmdColor2");
        const auto line = day.line("Kitchen", "Kitchen Notes:");
        // The buttons count from 1 and the stored index from 0, so cmdColor2 stores 1. The line's
        // field and its XML must agree, or the choice would not last.
        QCOMPARE(line->iNoteColor, 1);
        QCOMPARE(line->piece(line->noteLocation).pieceXML.text("p_idata1"), "1");
        QVERIFY(app().inspection.g_dataChanged);
        QVERIFY(!day.sees("cmdColor1")); // The choice closed the colours.
        QCOMPARE(day.item("textNote").property("textColor").value<QColor>(), QColor(0x1919F3));
    }

    void oneThingIsOpenAtATime()
    {
        Workday day;
        day.openExample();
        day.editLine(Lots, "Driveway:");
        day.tap("cmdDescriptionDropdown");
        QVERIFY(day.sees("listCommonDesc"));
        QVERIFY(!day.sees("textNote")); // The description list lies over the note.
        day.tap("cmdDescriptionDropdown");
        day.tap("cmdCommonNotesDropdown");
        QVERIFY(day.sees("listCommonNotes"));
        // The notes list is still open here; opening the colours must close it without a tap of
        // its own.
        day.tap("cmdDropDownColors");
        QVERIFY(!day.sees("listCommonNotes"));
        QVERIFY(day.sees("cmdColor1"));
        day.tap("textNote");
        QVERIFY(!day.sees("cmdColor1"));
        QCOMPARE(editor().open(), LineEditor::Open::Nothing);

        // Here the open list covers two further description fields instead of a note, and both
        // must return once it closes.
        day.editLine("Electrical", "Service:");
        day.tap("cmdDescriptionDropdown");
        QVERIFY(!day.sees("textDescription2"));
        QVERIFY(!day.sees("textDescription3"));
        day.tap("cmdDescriptionDropdown");
        QVERIFY(day.sees("textDescription2"));
        QVERIFY(day.sees("textDescription3"));
    }

    void aDescriptionPhraseReplacesOrJoinsByWhereItIsTapped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("x"); // into the row; -1 for the add label
        QTest::addColumn<QString>("stored");
        // The numbers 50 and 60 lie on either side of the add cell's right edge. Right of it, a
        // tap replaces the text. Inside the cell but beside the label, a tap changes nothing
        // unless the field is empty, when it fills in the phrase.
        QTest::newRow("right of the add cell") << "Cracked" << 60 << "Exposed aggregate";
        QTest::newRow("add cell, beside the label") << "Cracked" << 50 << "Cracked";
        QTest::newRow("add cell of an empty field") << "" << 50 << "Exposed aggregate";
        QTest::newRow("add label") << "Cracked" << -1 << "Cracked, Exposed aggregate";
        // Joining puts a comma and a blank after whatever text is there, without looking at how it
        // ends, hence the two commas.
        QTest::newRow("add label after a comma") << "Cracked," << -1 << "Cracked,, Exposed aggregate";
        QTest::newRow("add label on an empty field") << "" << -1 << "Exposed aggregate";
    }

    void aDescriptionPhraseReplacesOrJoinsByWhereItIsTapped()
    {
        QFETCH(QString, typed);
        QFETCH(int, x);
        QFETCH(QString, stored);
        Workday day;
        day.openNew();
        day.editLine(Lots, "Driveway:");
        day.fill("textDescription", typed);
        day.tap("cmdDescriptionDropdown");
        // The row shows the code in brackets, but the stored text leaves it out.
        const Target row = Target("phraseRow").showing("[EA] Exposed aggregate");
        // Scrolling moves the row, so this has to come before its place is measured for the tap.
        day.scrollTo(row);
        if (x < 0) {
            day.tap(row.part(Target("addItem0")));
        } else {
            const QRectF place = day.rect(row);
            day.tapAt(QPointF(place.left() + x, place.center().y()));
        }
        QVERIFY(day.sees("listCommonDesc")); // A single tap leaves the list open for more.
        QCOMPARE(day.text("textDescription"), stored);
        QCOMPARE(day.line(Lots, "Driveway:")->desc, stored);
    }

    void aDoubleTapStoresThePhraseAsItShowsIt()
    {
        Workday day;
        day.openNew();
        day.editLine(Lots, "Driveway:");
        day.tap("cmdDescriptionDropdown");
        day.tap("cmdEditDescList");
        QCOMPARE(day.screen(), ScreenId::EditListView);
        day.fill("txtEntry", "[A] [B] Doubled");
        day.back();
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);

        day.tap("cmdDescriptionDropdown");
        day.doubleTap(Target("phraseRow").showing("[A] [B] Doubled"));
        QVERIFY(!day.sees("listCommonDesc"));
        // Only the first bracketed code is dropped: "[A] [B] Doubled" becomes "[B] Doubled". Field
        // and line must hold the same text.
        QCOMPARE(day.text("textDescription"), "[B] Doubled");
        QCOMPARE(day.line(Lots, "Driveway:")->desc, "[B] Doubled");
    }

    void textsInDoubleQuotesReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // Each text begins with a double quote, and the rows differ in how they end. For instance,
        // "As is" must come back with both of its quotes, and the last row with its single one.
        QTest::newRow("a quoted word") << "\"As is\"";
        QTest::newRow("two quotes alone") << "\"\"";
        QTest::newRow("quotes at both ends only") << "\"Left\" and \"right\"";
        QTest::newRow("a quote and a closing blank") << "\"Left ";
        QTest::newRow("one quote") << "\"";
    }

    void textsInDoubleQuotesReadBackAsTyped()
    {
        QFETCH(QString, typed);
        Workday day;
        day.openNew();
        day.editLine(Lots, "Driveway:");
        day.fill("textDescription", typed);
        day.fill("textNote", typed);
        day.back();
        // Puts the texts into the file, so that the comparison covers writing and reading and not
        // just the line in memory.
        day.background();

        day.openFile("Test.inspx");
        QCOMPARE(day.line(Lots, "Driveway:")->desc, typed);
        QCOMPARE(day.line(Lots, "Driveway:")->note, typed);
    }

    void aClearTheLineRefusesChangesNothing()
    {
        Workday day;
        day.openNew();
        day.editLine(Lots, "Vegetation:");
        // Sets a box, a rating and a note first, so that both the refusal and the later clear have
        // something to show.
        day.tap("opt1");
        day.tap("rating2");
        day.fill("textNote", "Overgrown.");
        const auto line = day.line(Lots, "Vegetation:");

        app().hold.g_bNoteActive = true; // A hold on the category's row changes the note right now.
        day.tap("cmdClearV8");
        QVERIFY(!day.sees("labelPrompt"));
        // Confirming while the hold is active must leave the text, the tick and the mark on the
        // button as they were, and still take the question away, which brings the prompt back.
        day.tap("cmdClearConfirm");
        QCOMPARE(day.text("textNote"), "Overgrown.");
        QVERIFY(line->isChecked(0));
        QVERIFY(day.item("opt1").property("marked").toBool());
        QVERIFY(day.sees("labelPrompt"));

        // The same two taps, now without the hold, clear all of it, so the refusal above was due
        // to the hold alone.
        app().hold.g_bNoteActive = false;
        day.tap("cmdClearV8");
        day.tap("cmdClearConfirm");
        QCOMPARE(day.text("textNote"), "");
        QCOMPARE(line->note, "");
        QVERIFY(!line->isChecked(0));
        QVERIFY(!line->hasRating());
        QCOMPARE(line->iNoteColor, 0);
        QVERIFY(!day.item("opt1").property("marked").toBool());
    }

    void deleteOpensTheNextLineAndBackGoesToTheOpener()
    {
        Workday day;
        day.openNew();
        const int lines = int(day.category("Acknowledgment")->lines.size());
        day.editLine("Acknowledgment", "Remarks:");
        day.tap("cmdDeleteV8");
        day.tap("cmdDeleteConfirm");
        // The signature line opened because the deletion moved on to the next line. Cancel then
        // goes to the home screen from which the first editor was opened, not to another line.
        QCOMPARE(day.screen(), ScreenId::lineEditElectronicSignature);
        QCOMPARE(int(day.category("Acknowledgment")->lines.size()), lines - 1);
        day.tap("cmdCancel");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
    }

    void swipesStepButNotWhileTheKeyboardIsUpForTheNote()
    {
        Workday day;
        day.hasSoftKeyboard = true;
        day.openNew();
        day.editLine(General, "Estimated Age:");
        // Keeps the line object itself, so the comparisons below tell whether the very same line
        // is selected again.
        const auto opened = app().inspection.g_selectedLine;
        day.tap("textDescription");
        day.swipe(Screen::Swipe::Left); // Typing a description leaves swipes alone on this editor.
        QVERIFY(app().inspection.g_selectedLine != opened);
        day.swipe(Screen::Swipe::Right);
        QCOMPARE(app().inspection.g_selectedLine, opened);
        // The same swipe that stepped on from the description must now do nothing, because the
        // note has the keyboard.
        day.tap("textNote");
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(app().inspection.g_selectedLine, opened);

        // A swipe that starts on an open list stays there.
        day.editLine(Lots, "Driveway:");
        const auto driveway = app().inspection.g_selectedLine;
        day.tap("cmdDescriptionDropdown");
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(app().inspection.g_selectedLine, driveway);
        QVERIFY(day.sees("listCommonDesc"));
        // Closing the list gives the swipe back to the editor, so it was the open list that held
        // it.
        day.tap("cmdDescriptionDropdown");
        day.swipe(Screen::Swipe::Left);
        QVERIFY(app().inspection.g_selectedLine != driveway);
    }

    void theNoteStaysBelowTheToolbarAtEveryFontAndAboveTheKeyboard()
    {
        // Each font size gets a Workday of its own, set up before the inspection is opened.
        for (const int font : {16, 30}) {
            Workday day;
            day.fontSize = font;
            day.hasSoftKeyboard = true;
            day.windowSize = QSize(844, 390);
            day.openNew();
            day.editLine("Kitchen", "Kitchen Notes:");
            const qreal toolbarBottom = day.rect("ToolBar").bottom();
            day.tap("textNote");
            const QRectF note = day.rect("textNote");
            QVERIFY2(note.top() >= toolbarBottom, qPrintable(QString::number(font)));
            // The keyboard is measured up from the bottom of the window, so the note must end at
            // or above the window's height less the keyboard's.
            QVERIFY(note.bottom() <= day.window().height() - app().keyboard.height());

            day.editLine(General, "Client:");
            QVERIFY(day.rect("textDescription").top() >= day.rect("ToolBar").bottom());
        }
    }

    // With large type on a low screen the page scrolls down to the note, and its list rises over the note;
    // the description's list rises over the field. Each must stay in sight and leave its own button free.
    void theListsOfALowScreenStayInSightAndCanBeClosed()
    {
        Workday day;
        day.fontSize = 40;
        day.windowSize = QSize(844, 390);
        day.openExample();
        day.editLine(Lots, "Driveway:");
        day.tap("cmdDescriptionDropdown");
        QVERIFY(day.sees("listCommonDesc"));
        day.tap("cmdDescriptionDropdown");
        QVERIFY(!day.sees("listCommonDesc"));

        // The button may lie below the visible part at this font size, so the page is scrolled to
        // it before the tap.
        day.scrollTo("cmdCommonNotesDropdown");
        day.tap("cmdCommonNotesDropdown");
        const QRectF list = day.rect("listCommonNotes");
        QVERIFY(list.top() >= day.rect("ToolBar").bottom());
        QVERIFY(list.bottom() <= day.window().height());
        const QString before = day.text("textNote");
        // Adding a phrase and then opening the list editor shows that the rows and the button can
        // really be reached by touch, beyond the list's edges being in sight.
        day.tap(Target("addItem").nth(0));
        QVERIFY(day.text("textNote") != before);
        day.tap("cmdEditList");
        QCOMPARE(day.screen(), ScreenId::EditListView);
    }

    void theNoteBeingTypedLiesBetweenTheToolbarAndTheKeyboard_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QSize>("window");
        // Seven editors in two windows, one upright and one wide, make 14 rows. The test runs each
        // at five font sizes, which comes to 70 layouts.
        const struct {
            const char *name;
            QString category;
            QString prompt;
        } editors[]{{"rating, description and note", Lots, "Driveway:"},
                    {"description and note", General, "Estimated Age:"},
                    {"note", "Kitchen", "Kitchen Notes:"},
                    {"check boxes and note", General, "Utilities On:"},
                    {"text, rating and note", "Exterior", "Exterior Lighting:"},
                    {"check boxes, rating and note", Lots, "Vegetation:"},
                    {"options and note", General, "Occupancy:"}};
        for (const auto &editor : editors) {
            for (const QSize window : {QSize(360, 640), QSize(844, 390)}) {
                QTest::addRow("%s %dx%d", editor.name, window.width(), window.height())
                    << editor.category << editor.prompt << window;
            }
        }
    }

    void theNoteBeingTypedLiesBetweenTheToolbarAndTheKeyboard()
    {
        QFETCH(QString, category);
        QFETCH(QString, prompt);
        QFETCH(QSize, window);
        // The fonts are looped over inside the test and not given as rows, so a failure ends the
        // loop at that size; the messages of the checks on position name the font.
        for (const int font : {10, 16, 24, 32, 40}) {
            Workday day;
            day.fontSize = font;
            day.hasSoftKeyboard = true;
            day.windowSize = window;
            day.openNew();
            day.editLine(category, prompt);
            day.scrollTo("textNote");
            day.tap("textNote");
            day.type("Stained");
            QCOMPARE(day.text("textNote"), "Stained");
            // Where it lies now, over the fields above it, nothing covers it.
            day.tap("textNote");
            const QString at = QString("at font %1").arg(font);
            const QRectF note = day.rect("textNote");
            const qreal keyboardTop = day.window().height() - day.keyboard.height();
            QVERIFY2(note.top() >= day.rect("ToolBar").bottom(), qPrintable(at));
            QVERIFY2(note.bottom() <= keyboardTop, qPrintable(at));
            // In landscape the keyboard covers where the note lay, but at the smallest font; so it moves up
            // and takes all the room.
            if (window.width() > window.height() && font >= 16)
                QVERIFY2(note.bottom() == keyboardTop - 2, qPrintable(at));
        }
    }
};

QTEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
