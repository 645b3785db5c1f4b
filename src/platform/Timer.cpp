#include "Timer.h"

#include <algorithm>

Timer::Timer(Clock &clock)
    : m_clock(clock)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start(Clock::Duration delay, Clock::Action action)
{
    stop();
    m_ticket = m_clock.after(delay, [this, action = std::move(action)] {
        m_ticket = 0;
        action();
    });
}

void Timer::repeat(Clock::Duration period, Clock::Action action)
{
    start(std::max(period, 1ms), [this, period, action = std::move(action)] {
        repeat(period, action); // First, so that the action can stop it.
        action();
    });
}

void Timer::stop()
{
    if (isRunning())
        m_clock.cancel(std::exchange(m_ticket, 0));
}
