/*
 * Plays a timed script that types a sample name through the m_showName callback, pauses, and then
 * unlocks the screen with a prompt to continue.
 */
#include "NamingWalkthrough.h"

#include "Screen.h"

namespace {

/// The ticks after the whole name; the last of them hands over to the inspector.
constexpr int PauseTicks = 4;

} // namespace

const QString NamingWalkthrough::SampleName = QStringLiteral("My First Inspection");

NamingWalkthrough::NamingWalkthrough(Screen &screen, std::function<void(const QString &)> showName)
    : WalkthroughLesson(screen)
    , m_showName(std::move(showName))
    , walkthroughTimer(screen.clock())
{
}

void NamingWalkthrough::start()
{
    lock();
    showMessage(QStringLiteral("This is where you give your inspection a name."), 145, 260);
    hand()->pointAt(QStringLiteral("cmdContinue"));
    stringCount = 0;
    walkthroughTimer.repeat(TypingTick, [this] { timerSelectFromwalkthroughTimer(); });
}

void NamingWalkthrough::timerSelectFromwalkthroughTimer()
{
    // The 19 letters take 20 ticks, as the first shows an empty name. The count is then 20, three
    // more ticks only wait, and the fourth brings it to 24, past 19 + 4, and ends the script.
    if (stringCount <= SampleName.size()) {
        m_showName(SampleName.left(stringCount++));
        return;
    }
    if (++stringCount <= SampleName.size() + PauseTicks)
        return;
    walkthroughTimer.stop();
    hand()->show();
    hand()->StartTimer();
    popup()->show(QStringLiteral("Enter a file name and tap 'Continue'."));
    unlock();
}
