/*
 * Turns one press into a tap, double tap, long press or hold. A press arms up to two timers, and
 * moves only record where the finger is. Release, cancel, a new press and a hold that ends itself
 * all go through finish(), which stops the timers, clears the shared hold flags and then decides
 * whether a tap took place. Only the last tap outlives a press, to be paired with the next one.
 */
#include "TapAndHold.h"

#include "SharedState.h"

namespace {

constexpr int ExpandTick = 3;
constexpr int FirstStepTick = 7;
constexpr int StepEvery = 4;

} // namespace

TapAndHold::TapAndHold(Clock &clock, HoldState &flags)
    : m_clock(clock)
    , m_flags(flags)
    , m_holdTimer(clock)
    , m_longPressTimer(clock)
{
}

TapAndHold::~TapAndHold()
{
    cancel();
}

void TapAndHold::press(const Press &press, Reactions reactions)
{
    cancel();
    m_press = press;
    m_reactions = std::move(reactions);
    m_position = press.origin;
    m_ticks = 0;
    m_expanded = m_moved = m_longPressed = false;
    m_flags.g_bMouseDown = true;

    if (press.period > Clock::Duration(0))
        m_holdTimer.repeat(press.period, [this] { tick(); });
    if (press.hasLongPress) {
        m_longPressTimer.start(LongPress, [this] {
            const QPointF way = m_position - m_press->origin;
            // This looks at where the finger is now, so one that strayed and came back still gets
            // its long press, though no longer a tap.
            if (m_expanded || std::abs(way.x()) > LongPressSlack || std::abs(way.y()) > LongPressSlack)
                return;
            m_longPressed = true;
            if (m_reactions.longPress)
                m_reactions.longPress();
        });
    }
}

void TapAndHold::move(QPointF position)
{
    if (!m_press)
        return;
    m_position = position;
    // Once set, this stays set until the next press. The distances add up: 6 across and 5 down
    // make 11, which is over the slack of 10.
    if ((position - m_press->origin).manhattanLength() > TapSlack)
        m_moved = true;
}

void TapAndHold::release(QPointF position)
{
    if (!m_press)
        return;
    // The lifting point counts as a move too, so a jump at the very end still rules out a tap.
    move(position);
    finish(true);
}

void TapAndHold::cancel()
{
    if (m_press)
        finish(false);
}

bool TapAndHold::isOffRow() const
{
    const QRectF &row = m_press->row;
    // Vertical drift is limited as well: in a row 60 high, more than 30 from the origin ends the
    // hold even inside the row.
    return m_position.x() < row.left() + EdgeSlack || m_position.x() >= row.right() - EdgeSlack
           || m_position.y() < row.top() || m_position.y() > row.bottom()
           || std::abs(m_position.y() - m_press->origin.y()) > row.height() / 2;
}

void TapAndHold::tick()
{
    if (m_press->watchesPointer && isOffRow()) {
        m_moved = true;
        finish(false);
        return;
    }
    ++m_ticks;
    if (m_ticks == ExpandTick) {
        m_expanded = true;
        if (m_reactions.expand)
            m_reactions.expand();
    } else if (m_ticks >= FirstStepTick && (m_ticks - FirstStepTick) % StepEvery == 0) {
        // With the first step at 7 and one every 4 ticks, the answer steps at ticks 7, 11, 15 and
        // so on.
        if (m_reactions.advance && !m_reactions.advance())
            finish(false);
    }
}

void TapAndHold::finish(bool asTap)
{
    m_holdTimer.stop();
    m_longPressTimer.stop();
    // Press and reactions are taken out before any reaction below is called, so a cancel() from
    // within one finds no press and does nothing.
    const Press press = *std::exchange(m_press, std::nullopt);
    const Reactions reactions = std::exchange(m_reactions, {});
    const bool expanded = std::exchange(m_expanded, false);
    m_flags.g_bMouseDown = false;
    m_flags.setAllTapAndHoldActiveBooleansToFalse();
    if (press.period > Clock::Duration(0) && reactions.ended)
        reactions.ended(expanded);

    if (!asTap || expanded || m_moved || m_longPressed)
        return;
    const Clock::Duration now = m_clock.elapsed();
    const bool second = press.hasDoubleTap && m_lastTap && now - m_lastTap->at <= DoubleTapInterval
                        && m_lastTap->rowKey == press.rowKey && m_lastTap->cell == press.cell
                        && (m_lastTap->position - press.origin).manhattanLength() <= 4 * TapSlack;
    if (second) {
        // Forgetting the pair makes a third quick tap a first tap again.
        m_lastTap.reset();
        if (reactions.doubleTap)
            reactions.doubleTap();
        return;
    }
    // The first tap is reported at once, not held back, so a double tap is always preceded by a
    // tap reaction.
    m_lastTap = LastTap{now, press.origin, press.rowKey, press.cell};
    if (reactions.tap)
        reactions.tap();
}
