#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// The one source of time. Every timer of the application runs on it, so that a test can play time at will.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using Action = std::function<void()>;
    /// Names a scheduled action; never 0.
    using Ticket = quint64;

    virtual ~Clock() = default;

    /// The wall clock, in local time.
    virtual QDateTime now() const = 0;
    /// Time since the clock was made. It never jumps, so it is the one to measure gestures with.
    virtual Duration elapsed() const = 0;

    /// Runs the action once, from the event loop.
    virtual Ticket after(Duration delay, Action action) = 0;
    /// Does nothing when the action has run already.
    virtual void cancel(Ticket ticket) = 0;
};

class SystemClock : public QObject, public Clock {
public:
    QDateTime now() const override;
    Duration elapsed() const override;
    Ticket after(Duration delay, Action action) override;
    void cancel(Ticket ticket) override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Ticket m_lastTicket = 0;
    QHash<Ticket, Action> m_pending;
};

/// A view of another clock that can be closed: what it has scheduled is then dropped, and so is all that
/// comes later. Each screen has one, so that no timer fires after its screen was left.
class ScopedClock : public Clock {
public:
    explicit ScopedClock(Clock &clock);
    ~ScopedClock() override;
    Q_DISABLE_COPY_MOVE(ScopedClock)

    void close();

    QDateTime now() const override { return m_clock.now(); }
    Duration elapsed() const override { return m_clock.elapsed(); }
    Ticket after(Duration delay, Action action) override;
    void cancel(Ticket ticket) override;

private:
    Clock &m_clock;
    Ticket m_lastTicket = 0;
    QHash<Ticket, Ticket> m_pending; ///< Our tickets, and the other clock's for the same actions.
    bool m_closed = false;
};
