/*
 * Holds back a cloud action until the service has judged the program's version. A known verdict
 * settles guard() on the spot; otherwise the action is parked, the document is saved, and after a
 * delay the request goes out. The reply comes to takeVerdict(), which may record it and then runs
 * or drops the parked action. All timers run on the screen's clock and the request belongs to its
 * visit, so leaving the screen ends the wait.
 */
#include "VersionGate.h"

#include "Screen.h"

#include "App.h"
#include "cloud/ServerChecks.h"
#include "model/Saving.h"

#include <utility>

using Version = Account::Version;

namespace {

constexpr Clock::Duration SaveDelay = 250ms;

} // namespace

VersionGate::VersionGate(Screen &screen, Rules rules)
    : m_screen(screen)
    , m_rules(rules)
    , m_delay(screen.clock())
    , m_watchdog(screen.clock())
{
    QObject::connect(screen.groupConnecting(), &BusyPanel::dismissed, screen.visit(),
                     [this] { m_action = {}; });
}

void VersionGate::guard(std::function<void()> action)
{
    m_action = {};
    // The number tells a late reply to an earlier attempt from the current one; such a reply may
    // still record its verdict but cannot run the newer action.
    ++m_attempt;
    if (refuses(*m_screen.groupConnecting()))
        return;
    if (app().account.g_MeetsMinimumAppVersion == Version::Accepted)
        return action();
    m_action = std::move(action);
    getMinimum_app_version();
}

bool VersionGate::refuses(BusyPanel &panel)
{
    if (app().account.g_MeetsMinimumAppVersion != Version::TooOld)
        return false;
    panel.showFailure("Your app is out of date. You will need to download a newer version of the app on this "
                      "device in order to be able to connect to the Lorvane cloud.");
    return true;
}

void VersionGate::getMinimum_app_version()
{
    m_screen.groupConnecting()->showWorking("connecting");
    m_watchdog.stop();
    // The later delays count from the save. With ForFiles the request leaves no sooner than 250 +
    // 650 = 900 ms after the guard, and "off-line" shows no sooner than 4250 ms.
    m_delay.start(SaveDelay, [this] {
        app().inspection.g_dataChanged = true;
        g_save();
        m_delay.start(m_rules.requestDelay, [this] { sendRequest(); });
        // This changes only the status text; the action stays parked and a late verdict can still
        // run it.
        m_watchdog.start(m_rules.patience, [this] { setStatus("off-line"); });
    });
}

void VersionGate::sendRequest()
{
    setStatus("waiting");
    Cloud::requestMinimumAppVersion(
        m_screen.visit(), [this, attempt = m_attempt](Version verdict) { takeVerdict(verdict, attempt); });
}

void VersionGate::takeVerdict(Version verdict, int attempt)
{
    const bool isLatest = attempt == m_attempt;
    if (isLatest)
        m_watchdog.stop();
    if (verdict == Version::Unknown)
        return;
    // The gate decides only what is undecided: start data that came in the meantime have the last word.
    Version &state = app().account.g_MeetsMinimumAppVersion;
    if (state == Version::Unknown && (verdict == Version::TooOld || m_rules.recordsPass))
        state = verdict;
    // A refusal that is already known overrides a pass in this reply.
    if (state == Version::TooOld)
        verdict = Version::TooOld;

    BusyPanel &panel = *m_screen.groupConnecting();
    if (verdict == Version::TooOld) {
        // A panel that shows without anybody waiting here belongs to other work by now.
        if (std::exchange(m_action, {}) || !panel.isShown())
            refuses(panel);
    } else if (isLatest && m_action) {
        // The member is emptied before the call, so the action may itself guard another one.
        std::exchange(m_action, {})();
    }
}

void VersionGate::setStatus(const QString &status)
{
    if (m_action)
        m_screen.groupConnecting()->setStatus(status);
}
