/*
 * Keeps pending actions ordered by due time, then ticket, so that those due together run in the
 * order they were added.
 */
#include "ManualClock.h"

void ManualClock::advance(Duration time)
{
    const Duration end = m_elapsed + time;
    while (!m_pending.empty() && m_pending.begin()->first.first <= end) {
        // Taken out before it runs, since the action may add or cancel others. One that it adds
        // still runs in this call if due by the end.
        const auto due = m_pending.extract(m_pending.begin());
        m_elapsed = due.key().first;
        due.mapped()();
    }
    m_elapsed = end;
}

std::optional<Clock::Duration> ManualClock::untilNext() const
{
    return m_pending.empty() ? std::nullopt : std::optional(m_pending.begin()->first.first - m_elapsed);
}

QDateTime ManualClock::now() const
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).addMSecs(m_elapsed.count());
}

Clock::Ticket ManualClock::after(Duration delay, Action action)
{
    m_pending.emplace(std::pair(m_elapsed + std::max(delay, 0ms), ++m_lastTicket), std::move(action));
    return m_lastTicket;
}

void ManualClock::cancel(Ticket ticket)
{
    std::erase_if(m_pending, [ticket](const auto &entry) { return entry.first.second == ticket; });
}
