// The guided first use: the hand, the message box and the stop question on each screen of a new inspection's
// road, and the demonstration in the category editor. Each step is taken where the hand points.

#include "Workday.h"

#include "CustomComponentWalkthroughHand.h"
#include "CustomComponentWalkthroughPopup.h"
#include "ManualClock.h"

#include "Device.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString Grounds = "Lots and Grounds";
const QString StopQuestion =
    "Once the walkthrough is stopped you can see it again by checking Enable Walkthrough "
    "in settings. Are you sure you want to stop the walkthrough for now?";
// Asked by a control that the walkthrough holds back. The stop button, and the close button of the
// markup editor, ask the longer StopQuestion instead.
const QString LimitQuestion = "Do you want to stop the walkthrough?";
const QString DrivewayQuestion =
    "You need to click on Driveway to continue the walkthrough.  Do you want to stop the walkthrough?";
const QString DemonstrationStart = "There are two more ways to enter information on a line. The first is to "
                                   "double tap on the rating or description. Let me show you how it works.";

// The question popup has a TextAreaMessage too, so the text has to be looked up through its own
// popup.
const Target Message = Target("customComponentWalkthroughPopup").part(Target("TextAreaMessage"));

/// A newcomer's device: signed in, with the walkthrough on.
class Newcomer : public Workday {
public:
    // The settings are rewritten in the file before any start, because the start reads them. Were
    // the exact text of the false setting absent, replace() would change nothing and the
    // walkthrough would stay off.
    Newcomer()
    {
        QByteArray settings = file("settings.xml");
        settings.replace("<walkThrough>false</walkThrough>", "<walkThrough>true</walkThrough>");
        putFile("settings.xml", settings);
        camera.present = false; // The camera button offers the photo library.
    }

    /// Where the finger of the hand is, in the window.
    QPointF handPoint()
    {
        QQuickItem &hand = item("labelHand");
        // The tip is in the hand's own coordinates. mapToScene turns it into the window
        // coordinates that tapAt() and rect() work with.
        return hand.mapToScene(hand.property("tip").toPointF() + QPointF(0, 1));
    }
    // Taps a position, not a named control, so a hand that points beside its control makes the
    // step fail.
    void tapHand() { tapAt(handPoint()); }
    /// The hand points into the control.
    bool pointsAt(const Target &target) { return rect(target).contains(handPoint()); }
    // Gives an empty string while the box is away, so comparing with "" in a test stands for no
    // message on the screen.
    QString message() { return sees(Message) ? text(Message) : QString(); }
    // The popup's text comes as its parts joined by " | ", of which the question is the first; the
    // rest is cut off.
    QString question() { return text("askQuestionPopup").section(" | ", 0, 0); }
    /// Draws along the hand's slide.
    void traceTheHand()
    {
        // The start has to be stored before the wait, since the second handPoint() reads the hand
        // after it has moved on. The hand must be sliding when this is called, or the drag has no
        // length.
        const QPointF from = handPoint();
        wait(30ms);
        drag(from, handPoint());
    }

    bool walkthroughOn() const { return app().settings().walkThrough; }
    // Reads the stored settings afresh, while walkthroughOn() looks at those in memory. Tests
    // check both, because a stop that is not stored would be undone by the next start.
    bool savedOn() const { return ProgramSettings().walkThrough; }
    // The portrait lock belongs to the running walkthrough: it has to be on with it and released
    // when it is stopped.
    bool upright() const { return app().device.isPortraitLocked(); }

    void stopWalkthrough()
    {
        tap("cmdStopWalkthrough");
        tap("cmdYes");
    }

    /// From the home screen on, by the hand, to the step on the screen.
    void walkTo(ScreenId id)
    {
        // Starts the application itself, so files, window size and font size must be set before
        // the call.
        start();
        // The line editor takes eight steps before it leaves.
        int onScreen = 0;
        for (ScreenId at = screen(); at != id; at = screen()) {
            if (at == ScreenId::GetInspectionFileNameView)
                wait(3600ms); // The name is typed first.
            // Once the photo library offers a picture the test picks it by name; until then the
            // hand leads here too.
            if (at == ScreenId::PictureView && sees("photo0"))
                tap("photo0");
            else
                tapHand();
            // Counts the taps in a row that did not change the screen. In the line editor seven
            // stay and the eighth leaves, so the count gets to 7 and returns to 0; a ninth tap
            // without leaving ends the walk as a failure instead of an endless loop.
            onScreen = screen() == at ? onScreen + 1 : 0;
            if (onScreen > 8)
                QFAIL("The hand leads nowhere.");
        }
    }

    /// In the category editor of a new inspection's sample category, on the way back from its lines.
    void openDemonstration()
    {
        openNew();
        // Both flags are set by hand, which spares the walk through the first half. They must be
        // in place before the category editor opens, because its opening starts the demonstration.
        app().settings().walkThrough = true;
        app().memory.g_bSecondHalfWalkThrough = true;
        open(ScreenId::ChooseCategoryViewV8);
        selectCategory(Grounds);
        open(ScreenId::EditCategoryView);
    }

    // Hides the two argument line() of Workday, so within these tests a prompt alone is enough and
    // means the sample category. The prompt must match exactly, including the blank at the end of
    // "Steps/Stoops: ".
    std::shared_ptr<CategoryLine> line(const QString &prompt) const { return Workday::line(Grounds, prompt); }
    Target cell(const QString &prompt, const char *name) const
    {
        return Target("lineRow").showing(prompt).part(Target(name));
    }
    // A hold that ended properly leaves all four flags down, so one check covers whichever of them
    // was raised.
    bool anyHoldFlag() const
    {
        const HoldState &h = app().hold;
        return h.g_bMouseDown || h.g_bDescriptionActive || h.g_bRatingActive || h.g_bNoteActive;
    }
};

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void theHandBlinksByItsMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("glyphs"); // After each tick: x shown, . hidden.
        QTest::newRow("flashing") << "Flashing"
                                  << ".x.x.x.";
        // One round takes seven ticks: shown, hidden, shown and then four hidden, which at 200 ms
        // makes 1.4 s. The two rounds here prove that it repeats.
        QTest::newRow("double tap") << "DoubleTap"
                                    << "x.x....x.x....";
        QTest::newRow("solid") << "Solid"
                               << "xxxx";
        QTest::newRow("invisible") << "Invisible"
                                   << "....";
    }

    void theHandBlinksByItsMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, glyphs);
        ManualClock clock;
        CustomComponentWalkthroughHand hand(clock);
        hand.StartTimer(200, mode);
        QString seen;
        for (qsizetype tick = 0; tick < glyphs.size(); ++tick) {
            // The manual clock moves only when told to, so each tick is seen exactly once and no
            // real time passes.
            clock.advance(200ms);
            seen += hand.isGlyphShown() ? 'x' : '.';
        }
        QCOMPARE(seen, glyphs);
        hand.StopTimer();
        clock.advance(1s);
        // Stopping freezes the glyph as the last tick left it: shown for the solid hand, hidden
        // for the other three modes.
        QCOMPARE(hand.isGlyphShown(), glyphs.back() == 'x');
    }

    void theHandSlidesInAHundredSteps()
    {
        ManualClock clock;
        CustomComponentWalkthroughHand hand(clock);
        // The second run shows that a finished slide can be started again from its first point.
        for (int run = 0; run < 2; ++run) {
            hand.moveHand({100, 100}, {250, 100}, 0);
            clock.advance(1ms);
            // The way is 150 long and has a hundred steps, so one step of 1 ms moves the hand by
            // 1.5, from 100 to 101.5.
            QCOMPARE(hand.point(), QPointF(101.5, 100));
            clock.advance(99ms);
            QCOMPARE(hand.point(), QPointF(250, 100));
            QVERIFY(!hand.isMoving());
        }
        hand.moveHand({50, 50}, {250, 250}, 0, true);
        // With the last argument true the slide repeats. Each step is 2 here: after 100 ms the
        // hand has covered the whole way, and step 101 is the first step of the next round, at 52
        // again.
        clock.advance(101ms);
        QCOMPARE(hand.point(), QPointF(52, 52));
        QVERIFY(hand.isMoving());
        hand.StopMoveTimer();
        clock.advance(1s);
        QCOMPARE(hand.point(), QPointF(52, 52));
    }

    void theBoxSharesItsRowAtTheEnd()
    {
        CustomComponentWalkthroughPopup box;
        QCOMPARE(box.buttonMessage(), "Skip Walkthrough");
        box.SetHeight(180);
        QCOMPARE(box.messageHeight(), 145);
        box.setWidthPopup(340);
        box.setupForTwoButtons();
        // The main button gets 157 of the 340, less than half, so that a second button fits beside
        // it.
        QCOMPARE(box.widthMainButton(), 157);
        QCOMPARE(box.buttonMessage(), "End Walkthrough");
    }

    void theHandLeadsFromHomeToTheSampleLine()
    {
        Newcomer day;
        day.start();
        QVERIFY(day.message().startsWith("First time using Lorvane? Great!"));
        QVERIFY(day.pointsAt("cmdNew") && day.upright());

        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::ChooseTemplateView);
        QCOMPARE(day.message(), "This is where you choose what template you want to use. Tap 'House.tmx' to "
                                "select the template.");
        QVERIFY(day.pointsAt(Target("templateRow").showing("House.tmx")));

        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
        QCOMPARE(day.message(), "This is where you give your inspection a name.");
        // The hand is away while the name is being typed by the script.
        QVERIFY(!day.sees("labelHand"));
        // The name is complete after 3 s, but the screen accepts Continue only when the script has
        // ended, by 3.45 s in all. walkTo() waits 3.6 s on this screen for the same reason.
        day.wait(3s);
        QCOMPARE(day.text("txtResponse"), "My First Inspection");
        day.tap("cmdContinue"); // Held back until the script is done.
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
        day.wait(450ms);
        QCOMPARE(day.message(), "Enter a file name and tap 'Continue'.");
        QVERIFY(day.pointsAt("cmdContinue"));

        day.tapHand();
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::ChooseCategoryViewV8}));
        QCOMPARE(day.text("labelFileName"), "My First Inspection.inspx");
        QCOMPARE(day.message(),
                 "Here we have a list of the categories in our inspection. Tap on 'Lots and Grounds'.");
        QVERIFY(day.pointsAt(Target("categoryRow").showing(Grounds)));

        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        QVERIFY(day.message().startsWith("Here we have a list of the inspection items for the category."));
        QVERIFY(day.pointsAt(day.cell("Driveway:", "groupPrompt")));

        // The spy is tied to the view that is current now, so it is made before the tap opens the
        // next one. Exactly one signal is expected: the hand's tap must reach the row once,
        // neither swallowed nor doubled.
        QSignalSpy opened(app().g_CurrentViewInContext.data(), SIGNAL(lineTapped(int)));
        day.tapHand();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toInt(), day.line("Driveway:")->iOrdinal);
        // The line's editor carries the walkthrough on.
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        QVERIFY(day.message().startsWith("Follow the hand as it shows you how to complete"));
        QVERIFY(day.walkthroughOn() && day.upright());
    }

    void theLineEditorLeadsToTheCamera()
    {
        Newcomer day;
        day.walkTo(ScreenId::lineEditQA1RN);
        QVERIFY(day.pointsAt("rating5"));
        // A swipe would go to the next line, so the walkthrough has to ignore it.
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(day.text("labelPrompt"), "Driveway:");

        // Each entry is the state after a tap: the message shown and the control the hand has
        // moved to. An empty message belongs to an open list, which has the screen to itself.
        const struct {
            QString message;
            const char *points;
        } steps[] = {
            {"Tap this dropdown to choose a description for your item. All lists can be customized.",
             "cmdDescriptionDropdown"},
            {"", "phraseRow"},
            {"Tap this dropdown to choose a note to describe the problem with the Driveway.",
             "cmdCommonNotesDropdown"},
            {"Tap the insert icon to add a note to your inspection.", "addItem"},
            {"Tap this dropdown to choose the text color for your note. Colors can also be customized.",
             "cmdDropDownColors"},
            {"", "cmdColor2"},
            {"Adding pictures is fast and easy. Tap on the Camera icon in the upper left to take a picture "
             "and "
             "have it added to the Driveway line.",
             "cmdTakePictureV8"},
        };
        for (const auto &step : steps) {
            // This taps the control that the round before ended on, the first time rating5, so a
            // wrong position in one round also breaks the next.
            day.tapHand();
            QCOMPARE(day.message(), step.message);
            QVERIFY2(day.pointsAt(step.points), step.points);
        }
        const CategoryLine &driveway = *day.line("Driveway:");
        // Ratings are counted from 0 in the string, so rating5 is the character at index 4. The
        // colours work alike: cmdColor2 gives the note colour 1.
        QCOMPARE(driveway.ratingString.mid(4, 1), "1");
        QVERIFY(!driveway.desc.isEmpty() && !driveway.note.isEmpty());
        QCOMPARE(driveway.iNoteColor, 1);
        // Only the camera is free of the cover.
        day.tap("toolbarCover");
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        day.tap("cmdNo");
        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::PictureView);
    }

    void theLineEditorPicksUpWhereTheLineStands()
    {
        Newcomer day;
        day.walkTo(ScreenId::EditCategoryView);
        CategoryLine &driveway = *day.line("Driveway:");
        // The answers are put into the line before its editor opens. With a rating and a
        // description present, the hand must skip those steps and begin at the notes.
        driveway.setRating(4, true);
        driveway.setDescription1("Gravel");
        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        QCOMPARE(day.message(),
                 "Tap this dropdown to choose a note to describe the problem with the Driveway.");
        QVERIFY(day.pointsAt("cmdCommonNotesDropdown"));
        // Undoing the rating takes the hand back to it.
        day.tap("rating5");
        QVERIFY(day.pointsAt("rating5"));
    }

    void largeTypeLeavesTheFingerOnItsControl()
    {
        // The colour button then lies at the foot of a small phone, less than a hand's height above it.
        Newcomer day;
        day.windowSize = QSize(360, 640);
        day.fontSize = 40;
        // The walk itself is the test: every tap is made where the finger is, so one control
        // missed in this tight layout would keep the capture hub from being reached.
        day.walkTo(ScreenId::PictureView);
        QVERIFY(day.walkthroughOn());
    }

    void typingLeavesTheHandWhereItIs()
    {
        Newcomer day;
        day.walkTo(ScreenId::lineEditQA1RN);
        day.tap("rating5");
        QVERIFY(day.pointsAt("cmdDescriptionDropdown"));
        day.tap("textDescription");
        day.type("Gravel");
        // The text reaches the line while it is typed, so the description step is already done
        // here. The hand still must not jump under the inspector's fingers.
        QCOMPARE(day.line("Driveway:")->desc, "Gravel");
        QVERIFY(day.pointsAt("cmdDescriptionDropdown"));
        // The next tap finds the line described.
        day.tap("cmdDescriptionDropdown");
        QVERIFY(day.pointsAt("cmdCommonNotesDropdown"));
    }

    void theLineEditorAsksForBlue()
    {
        Newcomer day;
        day.walkTo(ScreenId::lineEditQA1RN);
        // The five steps are the rating, the description list, a phrase, the notes list and the
        // insert icon, which brings the hand to the colours.
        for (int step = 0; step < 5; ++step)
            day.tapHand();
        QVERIFY(day.pointsAt("cmdDropDownColors"));
        day.tap("cmdDropDownColors");
        // cmdColor2 is the colour the lesson wants, so this one brings a question. After No the
        // hand goes back to the button that opens the list, and the box stays empty.
        day.tap("cmdColor3");
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0),
                 "Please pick the color blue to continue. (Scroll up if you don't see it.)\rDid you want to "
                 "stop the walkthrough for now?");
        day.tap("cmdNo");
        QVERIFY(day.pointsAt("cmdDropDownColors") && day.message().isEmpty());
        QVERIFY(day.walkthroughOn());

        // Typing stays out of the lesson: the note asks instead.
        day.tap("noteCover");
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        day.tap("cmdNo");
        // The tap must end at the cover; had it reached the note below, the keyboard would have
        // come up.
        QVERIFY(!app().keyboard.isUp());
        QVERIFY(day.walkthroughOn());
    }

    void theLineEditorHoldsNextAndTheNotePhrases()
    {
        Newcomer day;
        day.walkTo(ScreenId::lineEditQA1RN);
        day.tap("rating5");
        day.tap("cmdDescriptionDropdown");
        day.tap("phraseRow");
        day.tap("cmdCommonNotesDropdown");
        // A double tap on a note phrase is held back like a toolbar button. After No the note is
        // still empty and the list still open, so the lesson can go on from there.
        day.doubleTap(Target("listCommonNotes").part(Target("phraseRow")));
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        day.tap("cmdNo");
        QVERIFY(day.line("Driveway:")->note.isEmpty() && day.sees("listCommonNotes"));

        day.tap("actionBarCmdNext");
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        day.tap("cmdNo");
        QCOMPARE(day.text("labelPrompt"), "Driveway:");
        day.tap("actionBarCmdNext");
        // Yes does two things in order: it stops the walkthrough and then carries out the tap that
        // was held back, so the next line appears without another tap.
        day.tap("cmdYes");
        QCOMPARE(day.text("labelPrompt"), "Walks:");
        QVERIFY(!day.walkthroughOn() && !day.savedOn() && !day.upright());
    }

    void stoppingLeavesThePictureScreensUsable_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("line editor") << ScreenId::lineEditQA1RN;
        QTest::newRow("capture hub") << ScreenId::PictureView;
        QTest::newRow("markup editor") << ScreenId::EditPictureView;
    }

    void stoppingLeavesThePictureScreensUsable()
    {
        QFETCH(ScreenId, screen);
        Newcomer day;
        day.walkTo(screen);
        if (screen == ScreenId::PictureView)
            day.tap("photo0"); // The box waits for the picture.
        QVERIFY(day.upright());
        day.tap("cmdStopWalkthrough");
        QCOMPARE(day.question(), StopQuestion);
        day.tap("cmdYes");
        QVERIFY(!day.sees("customComponentWalkthroughPopup") && !day.sees("labelHand"));
        QVERIFY(!day.walkthroughOn() && !day.savedOn() && !day.upright());

        // What the walkthrough held back now works at once.
        switch (screen) {
        case ScreenId::lineEditQA1RN:
            QVERIFY(!day.sees("toolbarCover") && !day.sees("noteCover"));
            day.swipe(Screen::Swipe::Left);
            QCOMPARE(day.text("labelPrompt"), "Walks:");
            break;
        case ScreenId::PictureView:
            // The picture's own question has to come at once; the walkthrough's question here
            // would mean that the control is still held back.
            day.tap("customDelete");
            QCOMPARE(day.question(), "Delete this picture from the line?");
            break;
        default:
            day.tap("customRotatePictureV8");
            // Rotating and the colour list have to work without a question in between.
            day.tap("customDecorationColorV8");
            QVERIFY(!day.sees("askQuestionPopup") && day.sees("cmdColor1"));
            day.tap("cmdClosePicture");
            // Closing the picture takes a moment before the line editor is back in front.
            day.wait(300ms);
            QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
            QVERIFY(!day.sees("labelHand"));
            break;
        }
    }

    void theHubsDeleteAsksTwice()
    {
        Newcomer day;
        day.walkTo(ScreenId::PictureView);
        day.tap("photo0");
        QVERIFY(day.pointsAt("customEditPicture"));
        day.tap("customDelete");
        QCOMPARE(day.question(), LimitQuestion);
        day.tap("cmdNo");
        QCOMPARE(day.line("Driveway:")->pictureCount(), 1);
        day.tap("customDelete");
        day.tap("cmdYes");
        // The yes stops the walkthrough; the picture goes only after its own question.
        QCOMPARE(day.screen(), ScreenId::PictureView);
        QCOMPARE(day.line("Driveway:")->pictureCount(), 1);
        QCOMPARE(day.question(), "Delete this picture from the line?");
        day.tap("cmdYes");
        QCOMPARE(day.line("Driveway:")->pictureCount(), 0);
    }

    // The markup editor words its first question in its own way, but the rule is the hub's: a Yes
    // about the walkthrough is not a Yes to deleting. The count stays 1 until the second question
    // is answered.
    void theMarkupEditorsDeleteAsksTwice()
    {
        Newcomer day;
        day.walkTo(ScreenId::EditPictureView);
        day.tap("customDeleteV8");
        QCOMPARE(day.question(),
                 "This the last view in our walkthrough.  Are you sure you want to stop the walkthrough?");
        day.tap("cmdYes");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QCOMPARE(day.question(), "Delete this picture?");
        QCOMPARE(day.line("Driveway:")->pictureCount(), 1);
        day.tap("cmdYes");
        QCOMPARE(day.line("Driveway:")->pictureCount(), 0);
    }

    void theMarkupEditorKeepsToItsSteps()
    {
        const QString lastView =
            "This the last view in our walkthrough.  Are you sure you want to stop the walkthrough?";
        Newcomer day;
        day.walkTo(ScreenId::EditPictureView);
        QVERIFY(day.upright() && day.message().startsWith("You can add text, arrows"));
        // The colour button is held back at this point because the lesson wants the arrow drawn
        // first.
        day.tap("customDecorationColorV8");
        QCOMPARE(day.question(), lastView);
        day.tap("cmdNo");
        // Following the slide draws the markup, which is the one decoration counted further down.
        day.traceTheHand();
        QCOMPARE(day.message(), "Tap this button to select a color for your markup.");
        day.tapHand();
        // A wrong colour only changes the message here, whereas the line editor would ask about
        // stopping. The list stays open for the right one.
        day.tap("cmdColor1");
        QCOMPARE(day.message(), "Select the Magenta color.");
        QVERIFY(day.pointsAt("cmdColor6"));
        day.tapHand();
        QCOMPARE(day.message(), "You tap this icon to pick the type of markup you want.");
        day.tapHand();
        day.tap("customDecorationTypeArrow");
        QVERIFY(day.pointsAt("customDecorationTypeV8") && day.message().isEmpty());

        day.tap("cmdClosePicture");
        QCOMPARE(day.question(), StopQuestion);
        day.tap("cmdNo");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        // After No the editor was not left, so the second half of the walkthrough must not have
        // begun.
        QVERIFY(!app().memory.g_bSecondHalfWalkThrough);

        // The piece is a copy, but its pieceXML refers to the inspection's live XML. That is how
        // the rotation below shows up in it.
        const CategoryLinePiece picture = day.line("Driveway:")->picturePiece(0);
        day.tap("customDeleteDecorationV8");
        QCOMPARE(day.question(), lastView);
        day.tap("cmdNo");
        QCOMPARE(picture.getDecorationCount(), 1);
        const QByteArray before = picture.pieceXML.toBytes();
        day.tap("customRotatePictureV8");
        QCOMPARE(day.question(), lastView);
        // Yes stops the walkthrough and also makes the rotation that was asked for, so the XML has
        // to differ afterwards.
        day.tap("cmdYes");
        QVERIFY(!day.walkthroughOn() && !day.savedOn());
        QVERIFY(picture.pieceXML.toBytes() != before);
    }

    void theSecondHalfPointsOnward_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        QTest::newRow("the sample line")
            << "Driveway:"
            << "actionBarCmdNext"
            << "You can move to the next line by tapping on the 'Next' button or "
               "by swiping your finger across the screen from right to left. Tap "
               "'Next' in the upper right corner.";
        QTest::newRow("another line") << "Walks:"
                                      << "actionBarCmdBack"
                                      << "Tap the 'Back' button to go back to the 'Edit Category' screen.";
    }

    void theSecondHalfPointsOnward()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, control);
        QFETCH(QString, message);
        Newcomer day;
        day.openDemonstration();
        // Stopping ends the demonstration that has just begun. The walkthrough is then switched on
        // again in memory, so the line editor opens in the second half with no demonstration
        // running behind it.
        day.stopWalkthrough();
        app().settings().walkThrough = true;
        app().inspection.g_selectedCategory->showLine(day.line(prompt)->iOrdinal, true);
        day.wait(200ms);
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        QCOMPARE(day.message(), message);
        QVERIFY(day.pointsAt(Target(control)));
        day.tapHand();
        // Next stays in the line editor and moves to another line, while Back returns to the
        // category editor. Both go on with the walkthrough.
        QCOMPARE(day.screen(),
                 control == "actionBarCmdNext" ? ScreenId::lineEditQA1RN : ScreenId::EditCategoryView);
        QVERIFY(day.walkthroughOn());
    }

    void theIntroOfferComesFirst()
    {
        Newcomer day;
        QByteArray settings = day.file("settings.xml");
        settings.replace("<bIntroVideoShown>true</bIntroVideoShown>",
                         "<bIntroVideoShown>false</bIntroVideoShown>");
        day.putFile("settings.xml", settings);
        day.start();
        QVERIFY(day.sees("groupIntroVideo"));
        // While the offer is open the walkthrough has not started, so neither its box nor the
        // portrait lock may be there. Both come as soon as the offer is turned down.
        QVERIFY(!day.sees("customComponentWalkthroughPopup") && !day.upright());
        day.tap("cmdCancelShowVideo");
        QVERIFY(day.message().startsWith("First time using Lorvane? Great!"));
        QVERIFY(day.pointsAt("cmdNew") && day.upright());
    }

    void aLimitedControlAsksFirst_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<ScreenId>("opens");
        QTest::newRow("open") << "cmdOpen" << ScreenId::OpenInspectionView;
        QTest::newRow("file manager") << "cmdFileManager" << ScreenId::FileManagerView;
        QTest::newRow("settings") << "cmdSettings" << ScreenId::ProgramSettingsView;
        QTest::newRow("contact") << "labelContactUs" << ScreenId::ContactUsView;
    }

    void aLimitedControlAsksFirst()
    {
        QFETCH(QString, control);
        QFETCH(ScreenId, opens);
        Newcomer day;
        day.start();
        day.tap(control);
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        // No must leave everything as it was, so the same control can be tapped again below and
        // asks again.
        day.tap("cmdNo");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        QVERIFY(day.sees("labelHand") && day.walkthroughOn());

        day.tap(control);
        day.tap("cmdYes");
        // Yes opens the screen of the control that was tapped, so the inspector does not have to
        // tap it a second time.
        QCOMPARE(day.screen(), opens);
        QVERIFY(!day.walkthroughOn() && !day.savedOn() && !day.upright());
    }

    void theStopQuestionAsksOnEveryScreen_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("home") << ScreenId::MainHomeView;
        QTest::newRow("template chooser") << ScreenId::ChooseTemplateView;
        QTest::newRow("naming") << ScreenId::GetInspectionFileNameView;
        QTest::newRow("category list") << ScreenId::ChooseCategoryViewV8;
        QTest::newRow("category editor") << ScreenId::EditCategoryView;
    }

    void theStopQuestionAsksOnEveryScreen()
    {
        QFETCH(ScreenId, screen);
        Newcomer day;
        day.walkTo(screen);
        // Keeps the message of the current step, since No has to bring back that very step and not
        // the start of the lesson.
        const QString step = day.message();
        day.tap("cmdStopWalkthrough");
        QCOMPARE(day.text(Target("askQuestionPopup").part(Target("TextAreaMessage"))), StopQuestion);
        day.tap("cmdNo");
        QCOMPARE(day.message(), step);
        QVERIFY(day.walkthroughOn());

        day.stopWalkthrough();
        QVERIFY(!day.sees("customComponentWalkthroughPopup") && !day.sees("labelHand"));
        QVERIFY(!day.savedOn() && !day.upright());
        QVERIFY(!day.sees("toolbarCover"));

        // What the walkthrough held back now works.
        switch (screen) {
        case ScreenId::MainHomeView:
            day.tap("cmdOpen");
            QCOMPARE(day.screen(), ScreenId::OpenInspectionView);
            break;
        case ScreenId::ChooseTemplateView:
            day.tap("optionCloud");
            QVERIFY(!day.sees("askQuestionPopup"));
            break;
        case ScreenId::GetInspectionFileNameView:
            // The name is now the inspector's to choose, and Continue works without waiting for a
            // script.
            day.fill("txtResponse", "12 Elm Street");
            day.tap("cmdContinue");
            QCOMPARE(day.text("labelFileName"), "12 Elm Street.inspx");
            break;
        case ScreenId::ChooseCategoryViewV8:
            day.tap(Target("categoryRow").showing("General Information"));
            QCOMPARE(day.text("labelCurrentCategoryV8"), "General Information");
            break;
        // This is the category editor, the one screen of the table without a case of its own. The
        // swipe moves on to the next category.
        default:
            day.swipe(Screen::Swipe::Left);
            QCOMPARE(day.text("labelCurrentCategoryV8"), "Exterior");
            break;
        }
    }

    void theSettingsSwitchStartsItAgainFromTheBeginning()
    {
        Newcomer day;
        day.start();
        day.stopWalkthrough();
        // Stands for a walkthrough that was stopped late. Switching it on again must clear this
        // flag, or the lesson would go on in its second half instead of at the home screen.
        app().memory.g_bSecondHalfWalkThrough = true;
        day.tap("cmdSettings");
        day.scrollTo("chkEnableWalkThrough");
        day.tap("chkEnableWalkThrough");
        // The switch is stored when it is tapped, before the settings screen is left.
        QVERIFY(day.savedOn());
        day.tap("actionBarCmdBack");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        QVERIFY(day.message().startsWith("First time using Lorvane? Great!"));
        QVERIFY(!app().memory.g_bSecondHalfWalkThrough);
    }

    void theChooserTakesOnlyTheSampleTemplate()
    {
        Newcomer day;
        // The second template has to be there before the walk starts the application, so that the
        // chooser has a wrong one to tap.
        day.putSamples({"-OW Single Family.tmx"});
        day.walkTo(ScreenId::ChooseTemplateView);
        day.tap(Target("templateRow").showing("-OW Single Family.tmx"));
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0),
                 "To continue the walkthrough you need to click the house template.  " + LimitQuestion);
        day.tap("cmdNo");
        QCOMPARE(day.screen(), ScreenId::ChooseTemplateView);

        day.tap("optionCloud");
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), LimitQuestion);
        day.tap("cmdNo");
        // After No the chooser is still on the local templates, and no connection was begun for
        // the cloud.
        QVERIFY(day.item("optionLocal").property("marked").toBool());
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(day.walkthroughOn() && day.upright());
    }

    void theListAndTheEditorHoldEverythingElseBack()
    {
        Newcomer day;
        day.walkTo(ScreenId::ChooseCategoryViewV8);
        day.tap("toolbarCover");
        QCOMPARE(
            day.text("askQuestionPopup").section(" | ", 0, 0),
            "You need to click on Lots and Grounds to continue the walkthrough.  Do you want to stop the "
            "walkthrough?");
        day.tap("cmdNo");
        day.tap(Target("categoryRow").showing("General Information"));
        day.tap("cmdNo");
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);

        day.tapHand();
        const std::shared_ptr<CategoryLine> walks = day.line("Walks:");
        day.hold(day.cell("Walks:", "groupDescription"), 1600ms); // No hold, no edit bar.
        QVERIFY(walks->desc.isEmpty() && !day.sees("groupEditLineBar"));
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), DrivewayQuestion);
        day.tap("cmdNo");
        // The press and the release are made separately here, because a short touch on the note
        // must ask the same question as the long hold above.
        day.press(day.cell("Walks:", "groupNote"));
        day.release();
        QCOMPARE(day.text("askQuestionPopup").section(" | ", 0, 0), DrivewayQuestion);
        day.tap("cmdNo");
        // A swipe is ignored without a question; the category simply stays.
        day.swipe(Screen::Swipe::Left);
        QCOMPARE(day.text("labelCurrentCategoryV8"), Grounds);
        // The box lies over the rows, and a tap on it is the box's alone.
        day.tap(Message);
        QVERIFY(!day.sees("askQuestionPopup"));
        day.tap("cmdStopWalkthrough");
        QCOMPARE(day.text(Target("askQuestionPopup").part(Target("TextAreaMessage"))), StopQuestion);
        day.tap("cmdNo");
        // Only the plain rating, description and note rows are held back.
        day.tap(day.cell("Vegetation:", "groupPrompt"));
        QCOMPARE(day.screen(), ScreenId::lineEditCheckboxListRatingNote);
        day.back();
        QVERIFY(!day.sees("askQuestionPopup"));

        day.tap("toolbarCover");
        day.tap("cmdYes");
        QVERIFY(!day.savedOn());
        // After the Yes the same row answers without a question.
        day.tap(day.cell("Walks:", "groupPrompt"));
        QVERIFY(!day.sees("askQuestionPopup"));
    }

    void theEditorPlaysItsDemonstration()
    {
        Newcomer day;
        day.openDemonstration();
        QCOMPARE(day.message(), DemonstrationStart);
        QVERIFY(day.sees("toolbarCover") && day.upright());
        const std::shared_ptr<CategoryLine> walks = day.line("Walks:");
        const std::shared_ptr<CategoryLine> steps = day.line("Steps/Stoops: ");

        // The waits add up along one timeline. After 8 s the box has made way for the hand, by 9 s
        // the first double tap has answered the line, and by 13.2 s the second has replaced that
        // answer.
        day.wait(8s);
        QVERIFY(!day.sees("customComponentWalkthroughPopup"));
        QVERIFY(day.pointsAt(day.cell("Walks:", "groupDescription")));
        day.wait(1s);
        // The first answer is kept, because the second double tap has to pick a different
        // description. The rating comes along with the description without a tap of its own.
        const QString first = walks->desc;
        QVERIFY(!first.isEmpty() && walks->hasRating());
        day.wait(4200ms);
        QVERIFY(walks->desc != first);
        QVERIFY(day.message().startsWith(" As you can see, the rating was automatically selected"));

        day.wait(20s); // 33.2 s: the description hold.
        QVERIFY(day.pointsAt(day.cell("Steps/Stoops: ", "groupDescription")));
        day.wait(1s);
        // The flag shows that the demonstration plays a real hold, one second after the hand has
        // reached the cell.
        QVERIFY(app().hold.g_bDescriptionActive);
        day.wait(16800ms); // 50 s
        // The sample line ends with all three answers, and no hold flag may be left raised, since
        // a stuck one would outlast the lesson.
        QVERIFY(!steps->desc.isEmpty() && steps->hasRating() && !steps->note.isEmpty());
        QVERIFY(!day.anyHoldFlag());
        QCOMPARE(day.message(), "Tap 'Back'.");
        QVERIFY(day.pointsAt("actionBarCmdBack"));

        day.tapHand();
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(day.message().startsWith("This concludes the short walkthrough."));
        QVERIFY(day.message().endsWith(" give us a call at 555-0100."));
        QCOMPARE(day.text("cmdStopWalkthrough"), "End Walkthrough");
        // The second button opens the page and also ends the walkthrough. Ending it this way also
        // leaves the intro video marked as shown.
        day.tap("cmdSecond");
        QCOMPARE(day.links.opened.size(), 1);
        QVERIFY(day.links.opened[0].toString().endsWith("/get_started_app.php"));
        QVERIFY(!day.savedOn() && ProgramSettings().bIntroVideoShown);
        QVERIFY(!day.sees("customComponentWalkthroughPopup") && !day.upright());
    }

    void theDemonstrationLeavesAnswersAlone_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("answer");
        // One answer on either of the two sample lines is enough to call the demonstration off,
        // whether it is a description, a rating or a note.
        QTest::newRow("walks described") << "Walks:"
                                         << "desc";
        QTest::newRow("steps rated") << "Steps/Stoops: "
                                     << "rating";
        QTest::newRow("steps noted") << "Steps/Stoops: "
                                     << "note";
    }

    // An inspector may switch the walkthrough on inside a real inspection.
    void theDemonstrationLeavesAnswersAlone()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, answer);
        Newcomer day;
        day.openNew();
        CategoryLine &answered = *day.line(prompt);
        if (answer == "desc")
            answered.setDescription1("Concrete");
        else if (answer == "rating")
            answered.setRatingString("1");
        else
            answered.setNote("Cracked at the base.");
        // Takes all three answers of a line, not only the one that was set, so an addition next to
        // it would show as well.
        const auto before = [&](const QString &p) {
            const CategoryLine &line = *day.line(p);
            return QStringList{line.desc, line.ratingString, line.note};
        };
        const QStringList walks = before("Walks:");
        const QStringList steps = before("Steps/Stoops: ");

        // The walkthrough goes on after the answer is given but before the editor opens, because
        // the editor decides on opening whether it may play.
        app().settings().walkThrough = true;
        app().memory.g_bSecondHalfWalkThrough = true;
        day.selectCategory(Grounds);
        day.open(ScreenId::EditCategoryView);
        QCOMPARE(day.message(), "Tap 'Back'.");
        // A minute is longer than the whole demonstration takes, so a step that was merely delayed
        // would have written by now.
        day.wait(60s);
        QCOMPARE(before("Walks:"), walks);
        QCOMPARE(before("Steps/Stoops: "), steps);
    }

    void endingTheLessonEndsAPlayedHold_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("stopped") << false;
        QTest::newRow("left by Back") << true;
    }

    void endingTheLessonEndsAPlayedHold()
    {
        QFETCH(bool, leave);
        Newcomer day;
        day.openDemonstration();
        // Neither way is a press on the list, which would end the hold by itself.
        day.wait(33s);
        if (!leave)
            day.tap("toolbarCover"); // The box is away while the hand shows the hold.
        day.wait(1200ms);
        // The waits come to 34.2 s, one second into the hold that begins at about 33.2 s. The
        // question was opened before it, so the Yes below falls in the middle of the hold.
        QVERIFY(app().hold.g_bDescriptionActive);
        if (leave)
            day.back();
        else
            day.tap("cmdYes");
        QVERIFY(!day.anyHoldFlag());
        // Read after the lesson has ended and compared 20 s later: a timer that kept running would
        // go on through the phrases and change it.
        const QString desc = day.line("Steps/Stoops: ")->desc;
        day.wait(20s);
        QCOMPARE(day.line("Steps/Stoops: ")->desc, desc);
        QVERIFY(!day.anyHoldFlag());
        if (leave) {
            QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        } else {
            // The swipe works again, so neither the stopped lesson nor its hold keeps the category
            // in place.
            day.swipe(Screen::Swipe::Left);
            QCOMPARE(day.text("labelCurrentCategoryV8"), "Exterior");
        }
    }
};

QTEST_MAIN(WalkthroughTest)
#include "WalkthroughTest.moc"
