/*
 * Runs two independent timers over one hand: blink() switches the glyph according to the type, and
 * step() moves the point. Both report through changed(), the glyph only when it really switches.
 * The blink phase outlives a stop, whereas each move starts afresh.
 */
#include "CustomComponentWalkthroughHand.h"

#include "Constants.h"

namespace {

// Ticks in one round: the glyph shows on 0 and 2 and is hidden on 1 and on 3 to 6.
constexpr int DoubleTapCycle = 7;

} // namespace

CustomComponentWalkthroughHand::CustomComponentWalkthroughHand(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_blink(clock)
    , m_move(clock)
{
}

QColor CustomComponentWalkthroughHand::color()
{
    return QColor::fromRgb(Constants::WALK_THROUGH_HAND_COLOR);
}

// Call StopMoveTimer() before naming a control during a slide, since the next step points at a
// bare point and clears the names.
void CustomComponentWalkthroughHand::pointAt(const QString &name, const QString &text, const QString &part)
{
    m_name = name;
    m_text = text;
    m_part = part;
    emit changed();
}

void CustomComponentWalkthroughHand::pointAt(QPointF point)
{
    m_name.clear();
    m_text.clear();
    m_part.clear();
    m_point = point;
    emit changed();
}

void CustomComponentWalkthroughHand::setShown(bool shown)
{
    if (std::exchange(m_shown, shown) != shown)
        emit changed();
}

void CustomComponentWalkthroughHand::setGlyph(bool shown)
{
    if (std::exchange(m_glyph, shown) != shown)
        emit changed();
}

void CustomComponentWalkthroughHand::StartTimer(int speed, const QString &type)
{
    m_speed = speed;
    m_type = type;
    m_blink.repeat(Clock::Duration(speed), [this] { blink(); });
}

void CustomComponentWalkthroughHand::StopTimer()
{
    m_blink.stop();
    StopMoveTimer();
}

void CustomComponentWalkthroughHand::StopMoveTimer()
{
    m_move.stop();
}

void CustomComponentWalkthroughHand::blink()
{
    if (m_type == u"Flashing") {
        // Shows the old toggle value and flips it, so the very first tick hides the glyph, which
        // starts out visible.
        setGlyph(std::exchange(m_toggle, !m_toggle));
    } else if (m_type == u"Solid") {
        setGlyph(true);
    } else if (m_type == u"DoubleTap") {
        const bool shows = m_doubleTapCount == 0 || m_doubleTapCount == 2;
        // Keeps the toggle opposite to the glyph, so a later change to "Flashing" starts with a
        // visible switch.
        m_toggle = !shows;
        setGlyph(shows);
        m_doubleTapCount = (m_doubleTapCount + 1) % DoubleTapCycle;
    } else if (m_type == u"Invisible") {
        setGlyph(false);
    }
}

void CustomComponentWalkthroughHand::moveHand(QPoint start, QPoint end, qreal pace, bool loop)
{
    m_start = start;
    m_end = end;
    m_loop = loop;
    m_steps = 0;
    m_perStep = (m_end - m_start) / MoveSteps;
    pointAt(m_start);
    // A timer cannot tick faster than once a millisecond; the steps keep their order and their number.
    m_move.repeat(Clock::Duration(qMax(1, qRound(1 + pace))), [this] { step(); });
}

void CustomComponentWalkthroughHand::step()
{
    if (++m_steps < MoveSteps) {
        pointAt(m_point + m_perStep);
        return;
    }
    // The hundredth tick sets the end itself rather than adding up fractions: from x 0 to 50, tick
    // 99 stands near 49.5 and this one at exactly 50.
    pointAt(m_end);
    if (!m_loop) {
        m_move.stop();
        return;
    }
    m_steps = 0;
    // Set without changed(), so the hand rests at the end until the next tick shows the first step
    // from the start.
    m_point = m_start;
}
