/*
 * Leads an inspector through one editor line, moving a pointing hand and a message along as the
 * line fills up. The editor's signals arrive at placeHand(), directly or through
 * dropDownToggled(), and step() tells it where the line stands. No step counter is kept, so taking
 * an answer back moves the hand back too. start() locks the screen and puts up the hand. The
 * second half has no steps and points at a toolbar button instead.
 */
#include "LineEditWalkthrough.h"

#include "LineEditor.h"

#include "App.h"

#include <algorithm>

namespace {

const QString Rate = QStringLiteral(
    "Follow the hand as it shows you how to complete various operations for the Driveway line. The first "
    "step "
    "is to choose a rating for the item. The ratings are: A=Acceptable, NP=Not Present, NI=Not Inspected, "
    "M=Marginal, D=Defective, NA=Not Applicable. Tap the 'D' to indicate the driveway is defective (you can "
    "customize the rating system to use your words and ratings).");
const QString DescriptionList =
    QStringLiteral("Tap this dropdown to choose a description for your item. All lists can be customized.");
const QString Note = QStringLiteral("Tap the insert icon to add a note to your inspection.");
const QString NoteList =
    QStringLiteral("Tap this dropdown to choose a note to describe the problem with the Driveway.");
const QString ColorList = QStringLiteral(
    "Tap this dropdown to choose the text color for your note. Colors can also be customized.");
const QString Picture =
    QStringLiteral("Adding pictures is fast and easy. Tap on the Camera icon in the upper left to take a "
                   "picture and have it added to the Driveway line.");
const QString Next = QStringLiteral("You can move to the next line by tapping on the 'Next' button or by "
                                    "swiping your finger across the screen "
                                    "from right to left. Tap 'Next' in the upper right corner.");
const QString Back = QStringLiteral("Tap the 'Back' button to go back to the 'Edit Category' screen.");

/// The rating that the first step asks for: "D", the fifth of the sample rating set.
constexpr int DefectiveBox = 5;
/// The palette's blue.
constexpr int Blue = 1;

} // namespace

const QString LineEditWalkthrough::SampleLine = QStringLiteral("Driveway:");
const QString LineEditWalkthrough::ColorQuestion =
    QStringLiteral("Please pick the color blue to continue. (Scroll up if you don't see it.)") + u'\r'
    + QStringLiteral("Did you want to stop the walkthrough for now?");

// The editor's description and note fields must exist by now, since their signals are connected
// here without a null check.
LineEditWalkthrough::LineEditWalkthrough(LineEditor &editor)
    : WalkthroughLesson(editor)
    , m_editor(editor)
{
    // The hand moves on after taps, never while the inspector types.
    connect(&editor, &LineEditor::ratingTapped, this, &LineEditWalkthrough::placeHand);
    connect(editor.description1(), &PhraseField::rowTapped, this, &LineEditWalkthrough::placeHand);
    connect(&editor, &LineEditor::shownChanged, this, &LineEditWalkthrough::dropDownToggled);
    // The note takes no typing while the lesson runs: its edits are phrases.
    connect(editor.note(), &PhraseField::edited, this, &LineEditWalkthrough::placeHand);
}

bool LineEditWalkthrough::isSecondHalf() const
{
    return app().memory.g_bSecondHalfWalkThrough;
}

void LineEditWalkthrough::start()
{
    lock(true);
    const QSizeF size = screen().size();
    if (isSecondHalf()) {
        // The last argument stops at 280 and shrinks with a narrow screen: 360 wide gives 280, 290
        // wide gives 270.
        showMessage(m_editor.prompt() == SampleLine ? Next : Back, 200, std::min(280.0, size.width() - 20));
        hand()->pointAt(m_editor.prompt() == SampleLine ? QStringLiteral("actionBarCmdNext")
                                                        : QStringLiteral("actionBarCmdBack"));
    } else {
        // Put up before placeHand(), which has no message of its own for the rating step. On a
        // line already rated, placeHand() then replaces or hides it.
        showMessage(Rate, 240, std::min(320.0, size.width() - 80));
        placeHand();
    }
    hand()->show();
    hand()->StartTimer();
}

bool LineEditWalkthrough::hasBlueNote() const
{
    const CustomComponentChooseColorText &colors = *m_editor.colorChooser();
    return colors.color() == colors.colorAt(Blue);
}

// Reads the answers in the order of the lesson, and the first one lacking decides the step; the
// open list then tells whether to point at the dropdown or into it. A rated and described line
// with a note that is not blue gives ColorList, or Color once the colours are open.
LineEditWalkthrough::Step LineEditWalkthrough::step() const
{
    const QVariantList boxes = m_editor.ratingBoxes();
    // Boxes count from 1 and the list from 0, so box 5 is entry 4; the size test keeps a shorter
    // rating set from being read past its end.
    const bool rated =
        boxes.size() >= DefectiveBox && boxes[DefectiveBox - 1].toMap().value("selected").toBool();
    const LineEditor::Open open = m_editor.open();
    const bool described = !m_editor.description1()->text().isEmpty();
    const bool noted = !m_editor.note()->text().isEmpty();
    if (!rated)
        return Step::Rate;
    if (!described)
        return open == LineEditor::Open::Description1 ? Step::Description : Step::DescriptionList;
    if (!noted)
        return open == LineEditor::Open::NoteList ? Step::Note : Step::NoteList;
    if (hasBlueNote())
        return Step::Picture;
    return open == LineEditor::Open::Colors ? Step::Color : Step::ColorList;
}

void LineEditWalkthrough::say(const QString &message)
{
    popup()->show(message);
    popup()->ScrollToTop();
}

void LineEditWalkthrough::placeHand()
{
    // Keeps the steps from nesting: closing a list below emits shownChanged(), which leads back
    // here through dropDownToggled(). The flag is taken last, so a call turned away by the first
    // two tests leaves it alone.
    if (!bDisableBecauseOfWalkthrough() || isSecondHalf() || std::exchange(m_placing, true))
        return;
    const Step now = step();
    if (now != Step::Picture)
        selectedNoteColor(false);
    switch (now) {
    case Step::Rate:
        hand()->pointAt(QStringLiteral("rating%1").arg(DefectiveBox));
        break;
    case Step::DescriptionList:
        say(DescriptionList);
        hand()->pointAt(QStringLiteral("cmdDescriptionDropdown"));
        break;
    case Step::Description:
        popup()->hide();
        hand()->pointAt(QStringLiteral("phraseRow"));
        break;
    case Step::NoteList:
        if (m_editor.open() == LineEditor::Open::Description1)
            m_editor.background_clickHandler();
        say(NoteList);
        hand()->pointAt(QStringLiteral("cmdCommonNotesDropdown"));
        break;
    case Step::Note:
        say(Note);
        hand()->pointAt(QStringLiteral("addItem"));
        break;
    case Step::ColorList:
        say(ColorList);
        hand()->pointAt(QStringLiteral("cmdDropDownColors"));
        break;
    case Step::Color:
        popup()->hide();
        // The buttons are numbered from 1 and the palette from 0, so palette entry 1 is cmdColor2.
        hand()->pointAt(QStringLiteral("cmdColor%1").arg(Blue + 1));
        break;
    case Step::Picture:
        selectedNoteColor(true);
        hand()->pointAt(QStringLiteral("cmdTakePictureV8"));
        break;
    }
    // Every case has to reach this line; a return from inside the switch would leave the flag set
    // and block later calls.
    m_placing = false;
}

void LineEditWalkthrough::dropDownToggled()
{
    const LineEditor::Open open = m_editor.open();
    // shownChanged() also fires for the keyboard and the screen size, so a real change is found by
    // comparing with the last state. That is stored before the tests and so stays current while
    // the lesson is off.
    const LineEditor::Open was = std::exchange(m_open, open);
    if (was == open || !bDisableBecauseOfWalkthrough() || isSecondHalf())
        return;
    placeHand();
    // By now placeHand() has put up the message for the colour dropdown; it is hidden to make way
    // for the question.
    if (was == LineEditor::Open::Colors && !hasBlueNote()) {
        popup()->hide();
        ask(ColorQuestion, StopTag);
    }
}

void LineEditWalkthrough::selectedNoteColor(bool show)
{
    setToolbarCameraFree(show);
    if (show)
        say(Picture);
}

void LineEditWalkthrough::next(const Action &next)
{
    // Leaving the screen ends the lesson on it, so the second half lets Next go.
    if (isSecondHalf())
        next();
    else
        guard(QStringLiteral("Next"), next);
}

// Asks in both halves, unlike holdsNoteDoubleTap(), which lets the double tap through in the
// second.
void LineEditWalkthrough::noteTapped()
{
    if (bDisableBecauseOfWalkthrough())
        ask(LimitQuestion, QStringLiteral("FocusIn"));
}

bool LineEditWalkthrough::holdsNoteDoubleTap()
{
    if (!bDisableBecauseOfWalkthrough() || isSecondHalf())
        return false;
    ask(LimitQuestion, QStringLiteral("DoubleClick"));
    return true;
}
