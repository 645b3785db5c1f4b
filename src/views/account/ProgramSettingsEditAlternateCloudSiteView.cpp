/*
 * Tests a typed or preset host in two steps and stores it when both succeed. Continue passes the
 * cleaned text to probe(), which asks first whether the host is a server of the service and then
 * whether it is on line, while a countdown shows the wait for the first answer. The preset buttons
 * put their host in the field and take the same path. Status text goes through setInformation()
 * and warn(), which share one change signal.
 */
#include "ProgramSettingsEditAlternateCloudSiteView.h"

#include "App.h"
#include "cloud/ServerChecks.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

QString ProgramSettingsEditAlternateCloudSiteView::storedAddress()
{
    return app().settings().sCloudAddress;
}

void ProgramSettingsEditAlternateCloudSiteView::cmdContinue_clickHandler()
{
    // An empty field leaves the screen with the stored address unchanged.
    if (m_fieldText.isEmpty()) {
        app().screens.pop();
        return;
    }
    probe(WSUtils::cleanStringForFileSave(m_fieldText));
}

void ProgramSettingsEditAlternateCloudSiteView::probe(const QString &host)
{
    delete m_probe;
    m_probe = new QObject(visit());
    iCountdownTimerCount = 60;
    setInformation(tr("Querying the server - %1").arg(iCountdownTimerCount));
    timerCountdown.repeat(1000ms, [this] { timerCountdown_tick(); });

    // The lambda holds its own copy of host, so text typed during the wait does not change what is
    // stored.
    Cloud::probeIsCloudServer(host, m_probe, [this, host](bool isServer) {
        timerCountdown.stop();
        if (!isServer) {
            warn(tr("This address is not a Lorvane cloud server. Please check it and try again."));
            return;
        }
        setInformation(tr("Checking the server's on-line status;"));
        Cloud::probeIsOnline(host, m_probe, [this, host](bool online) {
            if (!online) {
                warn(tr("This server is not on-line right now"));
                return;
            }
            app().settings().sCloudAddress = host;
            app().settings().SaveProgramSettings();
            app().screens.pop();
        });
    });
}

void ProgramSettingsEditAlternateCloudSiteView::timerCountdown_tick()
{
    --iCountdownTimerCount;
    // From 60, ticks of 1000 ms show 59 down to 1; the sixtieth reaches 0 and gives the warning, a
    // minute after the start.
    if (iCountdownTimerCount > 0) {
        setInformation(tr("Querying the server - %1").arg(iCountdownTimerCount));
        return;
    }
    timerCountdown.stop();
    warn(tr("Unable to contact the server"));
}

void ProgramSettingsEditAlternateCloudSiteView::warn(const QString &warning)
{
    m_information.clear();
    m_warning = warning;
    emit statusChanged();
}

void ProgramSettingsEditAlternateCloudSiteView::setInformation(const QString &information)
{
    m_information = information;
    emit statusChanged();
}

void ProgramSettingsEditAlternateCloudSiteView::putInField(const QString &host)
{
    m_fieldText = host;
    emit fieldTextChanged();
    cmdContinue_clickHandler();
}

void ProgramSettingsEditAlternateCloudSiteView::cmdMainCloud_clickHandler()
{
    putInField(app().deployment.cloudHost);
}

void ProgramSettingsEditAlternateCloudSiteView::cmdBackupCloud_clickHandler()
{
    putInField(app().deployment.backupCloudHost);
}

void ProgramSettingsEditAlternateCloudSiteView::cmdDone_clickHandler()
{
    app().screens.pop(Transition::SlideLeft);
}
