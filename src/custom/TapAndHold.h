#pragma once

#include "Clock.h"
#include "Timer.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

struct HoldState;

/// One press on a line row, from the finger going down to its lifting: the tap, the double tap, the long
/// press and the tap-and-hold of a cell, which collapses the row at its third tick and steps the cell's
/// answer at the seventh and every fourth after that.
///
/// A gesture belongs to its own press. Whatever ends the press (a release or a cancel anywhere, a new press,
/// cancel()) ends the hold at once and clears the hold flags; nothing of it runs on into the next press. The
/// rows play gestures the same way: press(), then release() or cancel().
class TapAndHold {
public:
    struct Press {
        /// The row in the window's coordinates, as it was at the press.
        QRectF row;
        QPointF origin;
        /// 0 for a part that does not hold.
        Clock::Duration period{0};
        /// Whether the hold ends when the finger leaves the row.
        bool watchesPointer = true;
        bool hasLongPress = true;
        /// Without one, every tap is a tap; with one, a second tap soon after the first is the double tap.
        bool hasDoubleTap = false;
        /// Names the row and cell for the double tap; a second tap counts only on the same ones.
        const void *rowKey = nullptr;
        int cell = 0;
    };

    struct Reactions {
        std::function<void()> expand;
        /// False ends the hold.
        std::function<bool()> advance;
        /// The hold has ended; `expanded` tells whether it had reached its third tick.
        std::function<void(bool expanded)> ended;
        std::function<void()> tap;
        std::function<void()> doubleTap;
        std::function<void()> longPress;
    };

    static constexpr Clock::Duration LongPress = 1500ms;
    static constexpr Clock::Duration DoubleTapInterval = 500ms;
    static constexpr qreal LongPressSlack = 10;
    static constexpr qreal TapSlack = 10;
    static constexpr qreal EdgeSlack = 6;

    TapAndHold(Clock &clock, HoldState &flags);
    ~TapAndHold();
    Q_DISABLE_COPY_MOVE(TapAndHold)

    void press(const Press &press, Reactions reactions);
    void move(QPointF position);
    void release(QPointF position);
    /// Ends the press without a tap, as when the system takes the touch away or the screen is left.
    void cancel();

    bool isPressed() const { return m_press.has_value(); }
    bool isExpanded() const { return m_expanded; }
    /// Hold ticks since the press.
    int ticks() const { return m_ticks; }

private:
    void tick();
    bool isOffRow() const;
    void finish(bool asTap);

    Clock &m_clock;
    HoldState &m_flags;
    Timer m_holdTimer;
    Timer m_longPressTimer;
    std::optional<Press> m_press;
    Reactions m_reactions;
    QPointF m_position;
    int m_ticks = 0;
    bool m_expanded = false;
    bool m_moved = false;
    bool m_longPressed = false;

    struct LastTap {
        Clock::Duration at;
        QPointF position;
        const void *rowKey;
        int cell;
    };
    std::optional<LastTap> m_lastTap;
};
