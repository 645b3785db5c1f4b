#pragma once

#include "Clock.h"

/// One pending action on a clock, cancelled when the timer is stopped, started again or destroyed.
/// The action may do any of these to its own timer.
class Timer {
public:
    explicit Timer(Clock &clock);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Clock::Duration delay, Clock::Action action);
    void repeat(Clock::Duration period, Clock::Action action);
    void stop();
    bool isRunning() const { return m_ticket != 0; }

private:
    Clock &m_clock;
    Clock::Ticket m_ticket = 0;
};
