/*
 * Runs the guided first use on one screen and asks before a limited control acts. While the lesson
 * is locked, guard() parks the action with its tag and puts the question on the screen's own
 * popup; answer() picks up the reply by that tag. A yes turns the walkthrough off, stops the
 * lesson and then runs the action. Stopping also happens when the screen leaves the front, and it
 * gives back whatever lock() took.
 */
#include "WalkthroughLesson.h"

#include "Screen.h"

#include "App.h"
#include "Device.h"
#include "settings/ProgramSettings.h"

const QString WalkthroughLesson::StopQuestion = QStringLiteral(
    "Once the walkthrough is stopped you can see it again by checking Enable Walkthrough in settings. Are "
    "you sure you want to stop the walkthrough for now?");
const QString WalkthroughLesson::StopTag = QStringLiteral("shutDownWalkThrough");
const QString WalkthroughLesson::LimitQuestion = QStringLiteral("Do you want to stop the walkthrough?");

WalkthroughLesson::WalkthroughLesson(Screen &screen)
    : m_screen(screen)
    , m_hand(screen.clock())
{
    screen.setWalkthrough(this);
    connect(screen.askQuestionPopup(), &CustomComponentAskQuestion::answered, this,
            &WalkthroughLesson::answer);
    connect(&m_popup, &CustomComponentWalkthroughPopup::stopAsked, this,
            &WalkthroughLesson::shutDownWalkthroughQuestion);
    connect(&screen, &Screen::inFrontChanged, this, [this] {
        if (!m_screen.isInFront())
            stopWalkthroughInView();
    });
}

bool WalkthroughLesson::isOn()
{
    return app().settings().walkThrough;
}

void WalkthroughLesson::lock(bool coverToolbar)
{
    m_locked = true;
    m_coversToolbar = coverToolbar;
    m_holdsPortrait = true;
    app().device.setPortraitLocked(true);
    // Sent even if the lesson was locked already, because the toolbar cover may have changed.
    emit lockedChanged();
}

void WalkthroughLesson::unlock()
{
    if (std::exchange(m_locked, false))
        emit lockedChanged();
}

void WalkthroughLesson::setToolbarCameraFree(bool free)
{
    if (std::exchange(m_cameraFree, free) != free)
        emit lockedChanged();
}

void WalkthroughLesson::showMessage(const QString &message, qreal height, qreal width)
{
    m_popup.SetHeight(height);
    m_popup.setWidthPopup(width);
    // The button is 20 narrower than the box: a width of 300 gives 280.
    m_popup.setWidthMainButton(width - 20);
    m_popup.show(message);
}

void WalkthroughLesson::stopWalkthroughInView()
{
    m_hand.StopTimer();
    m_hand.hide();
    m_popup.hide();
    stopped();
    // Kept apart from m_locked, since unlock() frees the controls but leaves the screen upright. A
    // lesson that never locked does not touch the device's setting.
    if (std::exchange(m_holdsPortrait, false))
        app().device.setPortraitLocked(false);
    unlock();
}

void WalkthroughLesson::shutDownWalkthrough()
{
    app().settings().walkThrough = false;
    app().settings().SaveProgramSettings();
    stopWalkthroughInView();
}

void WalkthroughLesson::guard(const QString &tag, const Action &action, const QString &question)
{
    if (m_locked)
        ask(question, tag, action);
    else if (action)
        action();
}

void WalkthroughLesson::ask(const QString &question, const QString &tag, const Action &yes)
{
    // There is room for one pending question; a new one replaces the last, along with its action.
    m_pending = Pending{tag, yes};
    m_screen.askQuestionPopup()->askQuestion(question, tag);
}

void WalkthroughLesson::toolbarCover_clickHandler()
{
    if (isToolbarCovered())
        ask(m_toolbarQuestion, QStringLiteral("ToolBar"));
}

void WalkthroughLesson::answer(CustomComponentAskQuestion::Answer answer, const QString &tag)
{
    // The popup is shared with the screen, so answers to questions with other tags arrive here too
    // and are passed over.
    if (!m_pending || m_pending->tag != tag)
        return;
    const Pending pending = *std::exchange(m_pending, std::nullopt);
    if (answer == CustomComponentAskQuestion::Answer::No) {
        answeredNo();
        return;
    }
    // The lesson is stopped before the action runs, so the action already finds the controls
    // unlocked.
    shutDownWalkthrough();
    if (pending.yes)
        pending.yes();
}
