/*
 * Schedules actions under tickets, on Qt timers or through another clock. In both clocks an action
 * leaves the pending table before it runs, so cancelling it from then on does nothing.
 */
#include "Clock.h"

#include <QTimer>

#include <algorithm>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock::Duration SystemClock::elapsed() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_start);
}

Clock::Ticket SystemClock::after(Duration delay, Action action)
{
    const Ticket ticket = ++m_lastTicket;
    m_pending.emplace(ticket, std::move(action));
    QTimer::singleShot(std::max(delay, 0ms), Qt::PreciseTimer, this, [this, ticket] {
        // A cancelled action's timer still fires, but take() then yields an empty function and
        // nothing runs.
        if (const Action due = m_pending.take(ticket))
            due();
    });
    return ticket;
}

void SystemClock::cancel(Ticket ticket)
{
    m_pending.remove(ticket);
}

ScopedClock::ScopedClock(Clock &clock)
    : m_clock(clock)
{
}

ScopedClock::~ScopedClock()
{
    close();
}

void ScopedClock::close()
{
    m_closed = true;
    for (const Ticket ticket : std::exchange(m_pending, {}))
        m_clock.cancel(ticket);
}

Clock::Ticket ScopedClock::after(Duration delay, Action action)
{
    const Ticket ticket = ++m_lastTicket;
    // Once closed, the clock still hands out a ticket, but nothing is scheduled under it.
    if (!m_closed) {
        m_pending.insert(ticket, m_clock.after(delay, [this, ticket, action = std::move(action)] {
            m_pending.remove(ticket);
            action();
        }));
    }
    return ticket;
}

void ScopedClock::cancel(Ticket ticket)
{
    // An unknown ticket yields 0, which is never a real one.
    if (const Ticket scheduled = m_pending.take(ticket))
        m_clock.cancel(scheduled);
}
