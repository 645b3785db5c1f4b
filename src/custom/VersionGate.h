#pragma once

#include "SharedState.h"

#include "Timer.h"

#include <functional>

class BusyPanel;
class Screen;

/// Stands in front of a screen's cloud actions, and lets them pass only while the service accepts this
/// version of the program. As long as that is undecided it asks the service, on the screen's busy panel.
class VersionGate {
public:
    struct Rules {
        Clock::Duration requestDelay;
        /// How long a silent service takes to be called "off-line".
        Clock::Duration patience;
        /// Without this, the next guarded action asks the service again.
        bool recordsPass;
    };
    static constexpr Rules ForFiles{650ms, 4000ms, false};
    static constexpr Rules ForOpenInspection{750ms, 15000ms, true};

    /// Make it a member of the screen.
    explicit VersionGate(Screen &screen, Rules rules = ForFiles);

    /// Runs the action at once or after the service's pass, with the panel still up then. It is dropped when
    /// the panel is dismissed, the screen is left or another action is guarded first.
    void guard(std::function<void()> action);
    /// Drops the action that waits for the service, as when the panel is dismissed: the inspector has chosen
    /// otherwise. The verdict still counts when it comes.
    void drop() { m_action = {}; }
    bool isWaiting() const { return bool(m_action); }

    /// Shows the out-of-date message if the program is known to be too old, and tells whether it is.
    static bool refuses(BusyPanel &panel);

private:
    void getMinimum_app_version();
    void sendRequest();
    void takeVerdict(Account::Version verdict, int attempt);
    void setStatus(const QString &status);

    Screen &m_screen;
    const Rules m_rules;
    /// Empty while nobody waits for the verdict.
    std::function<void()> m_action;
    int m_attempt = 0;
    Timer m_delay;
    Timer m_watchdog;
};
