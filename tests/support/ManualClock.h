#pragma once

#include "Clock.h"

#include <map>
#include <optional>

/// A clock that stands still until a test moves it. It starts at 5 March 2024, 14:07:09 local time.
class ManualClock : public Clock {
public:
    /// Runs, in order and each at its own time, the actions that fall due.
    void advance(Duration time);
    /// How long until the next action; nothing when none is pending.
    std::optional<Duration> untilNext() const;

    QDateTime now() const override;
    Duration elapsed() const override { return m_elapsed; }
    Ticket after(Duration delay, Action action) override;
    void cancel(Ticket ticket) override;

private:
    Duration m_elapsed{0};
    Ticket m_lastTicket = 0;
    std::map<std::pair<Duration, Ticket>, Action> m_pending;
};
