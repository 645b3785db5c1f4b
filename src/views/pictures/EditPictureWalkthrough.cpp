/*
 * Runs the markup lesson as a counter that goes from step 1 to step 7, where entering a step
 * places the hand and sets the message box. The editor reports what the inspector did: a committed
 * mark moves on from steps 1 and 6, the colour and type buttons from 2 and 4, and a choice from
 * their lists from 3 and 5. The methods that return a bool tell the editor whether to go ahead
 * with the tap.
 */
#include "EditPictureWalkthrough.h"

#include "Screen.h"

#include "App.h"
#include "Constants.h"

#include <algorithm>

using namespace Constants;

namespace {

const QString ColorMessage = QStringLiteral("Tap this button to select a color for your markup.");
const QString TypeMessage = QStringLiteral("You tap this icon to pick the type of markup you want.");

} // namespace

const QString EditPictureWalkthrough::Question =
    QStringLiteral("This the last view in our walkthrough.  Are you sure you want to stop the walkthrough?");

void EditPictureWalkthrough::start()
{
    lock();
    // The last argument leaves 40 of the screen's width free but stops at 260: a screen 280 wide
    // gives 240, one 400 wide gives 260.
    showMessage(QStringLiteral("You can add text, arrows, and ellipses of different colors to your pictures. "
                               "Let's start by drawing an arrow on the picture by sliding your finger across "
                               "the picture."),
                180, std::min(260.0, screen().size().width() - 40));
    enter(1);
}

void EditPictureWalkthrough::setPictureArea(QRectF area)
{
    // The exchange stores the new area and hands back the old one, so an unchanged area does not
    // restart the slide.
    if (std::exchange(m_pictureArea, area) == area)
        return;
    // A slide follows the picture as the layout places it.
    if (bDisableBecauseOfWalkthrough() && (m_step == 1 || m_step == 6))
        enter(m_step);
}

void EditPictureWalkthrough::slide(QPointF from, QPointF to, qreal pace)
{
    // Turns a share of the picture into a page point: with the picture at x 20 and 400 wide, a
    // share of 0.25 becomes 120.
    const auto at = [this](QPointF share) {
        return QPoint(int(m_pictureArea.x() + share.x() * m_pictureArea.width()),
                      int(m_pictureArea.y() + share.y() * m_pictureArea.height()));
    };
    hand()->StopTimer();
    hand()->pointAt(at(from));
    hand()->show();
    hand()->StartTimer(CustomComponentWalkthroughHand::DefaultSpeed, QStringLiteral("Solid"));
    hand()->moveHand(at(from), at(to), pace, true);
}

void EditPictureWalkthrough::enter(int step)
{
    m_step = step;
    switch (step) {
    case 1:
        slide({0.25, 0.35}, {0.75, 0.35}, 0);
        break;
    case 2:
        popup()->show(ColorMessage);
        // The slide of step 1 left the timer running in its "Solid" form, so it is stopped and
        // started again without that.
        hand()->StopTimer();
        hand()->pointAt(QStringLiteral("customDecorationColorV8"));
        hand()->show();
        hand()->StartTimer();
        break;
    case 3:
        popup()->hide();
        // The palette index counts from 0 and the button names from 1, so index 5 is "cmdColor6".
        hand()->pointAt(QStringLiteral("cmdColor%1").arg(Magenta + 1));
        break;
    case 4:
        hand()->pointAt(QStringLiteral("customDecorationTypeV8"));
        hand()->show();
        break;
    case 5:
        popup()->hide();
        hand()->pointAt(QStringLiteral("customDecorationTypeOval"));
        break;
    case 6:
        popup()->hide();
        slide({0.2, 0.2}, {0.7, 0.7}, 0.5);
        break;
    case 7:
        popup()->show(QStringLiteral("Tap 'Close' to go back to the Driveway line."));
        hand()->StopTimer();
        hand()->StartTimer();
        hand()->pointAt(QStringLiteral("cmdClosePicture"));
        hand()->show();
        break;
    default:
        break;
    }
}

void EditPictureWalkthrough::markCommitted()
{
    if (!bDisableBecauseOfWalkthrough())
        return;
    if (m_step == 1)
        enter(2);
    else if (m_step == 6)
        enter(7);
}

// False tells the caller not to open its list: the action has gone to the question instead, and
// the step stays as it was. At the right step the lesson moves on before the caller opens the
// list.
bool EditPictureWalkthrough::buttonTapped(int opensAt, const QString &tag, const Action &open)
{
    if (!bDisableBecauseOfWalkthrough())
        return true;
    if (m_step != opensAt) {
        ask(Question, tag, open);
        return false;
    }
    enter(opensAt + 1);
    return true;
}

bool EditPictureWalkthrough::colorChosen(int index)
{
    if (!bDisableBecauseOfWalkthrough())
        return true;
    if (index != Magenta) {
        popup()->show(QStringLiteral("Select the Magenta color."));
        return false;
    }
    // Magenta is accepted at any step, but moves the lesson on at step 3 alone.
    if (m_step == 3) {
        popup()->show(TypeMessage);
        enter(4);
    }
    return true;
}

void EditPictureWalkthrough::typeChosen(int type)
{
    if (!bDisableBecauseOfWalkthrough() || m_step != 5)
        return;
    if (type == DEC_TYPE_ELLIPSE) {
        enter(6);
    } else {
        // Any other type sends the hand back to the type button, so the inspector opens the list
        // again until the ellipse is picked.
        popup()->hide();
        enter(4);
    }
}

void EditPictureWalkthrough::limit(const QString &tag, const Action &action)
{
    // Asks for the setting itself, not for a lesson running in this view.
    if (isOn())
        ask(Question, tag, action);
    else
        action();
}

void EditPictureWalkthrough::close(const Action &close)
{
    if (!isOn()) {
        close();
    } else if (bDisableBecauseOfWalkthrough() && m_step == 7) {
        stopWalkthroughInView();
        // Set before the action runs, so whatever closing brings up already finds the second half
        // switched on.
        app().memory.g_bSecondHalfWalkThrough = true;
        close();
    } else {
        shutDownWalkthroughQuestion();
    }
}
