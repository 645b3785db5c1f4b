/*
 * Runs the start-up of the home screen and its buttons. entered() rereads the settings and either
 * opens the sign-in or goes on to startNormally(), which asks for the start data and returns;
 * showStartData() later fills the gauge. Both that reply and the closing of the intro offer lead
 * to the walkthrough, and m_introOffered keeps it waiting until the offer is gone. Open, file
 * manager, settings and contact pass through the walkthrough's guard, while New goes straight on.
 */
#include "MainHomeView.h"

#include "App.h"
#include "Constants.h"
#include "LinkLauncher.h"
#include "VersionGate.h"
#include "cloud/Links.h"
#include "cloud/Partner.h"
#include "cloud/StartData.h"
#include "files/NativeDeviceInfo.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"

#include <algorithm>

namespace {

bool isSignedIn(const ProgramSettings &settings)
{
    return settings.bUserAgreesToTerms && !settings.cloudUserName.isEmpty()
           && !settings.cloudPassword.isEmpty();
}

} // namespace

QString MainHomeView::programVersionString()
{
    return Constants::PUBLIC_PROGRAM_VERSION8;
}

void MainHomeView::entered()
{
    WSFileAssistant::deleteFile(UnnamedInspection);
    app().reloadSettings();
    determineOstwickSelectStatus();
    app().styles.g_AssignColorStyles();
    app().styles.g_AssignFontSizes();

    // The flag is set after reloadSettings(), which reads the settings anew, and before
    // isSignedIn() tests it.
    if (WSFileAssistant::doesFileExistLocal(Cloud::InspectorFile))
        app().settings().bUserAgreesToTerms = true;
    if (isSignedIn(app().settings()))
        startNormally();
    else
        app().screens.push(ScreenId::Startup1View);
}

void MainHomeView::startNormally()
{
    ScreenMemory &memory = app().memory;
    memory.g_fileManagerTypeSelection = 0;
    memory.g_fileManagerCloudCheckSelection = 0;
    memory.g_AndroidOSVersion = readAndroidOSVersion();

    Cloud::refreshStartData(visit(), [this](const Cloud::StartData &data) { showStartData(data); });

    m_introOffered = !app().settings().bIntroVideoShown;
    // While the intro is offered, the save is left to cmdCancelShowVideo_clickHandler(), which
    // stores the shown flag too.
    if (!m_introOffered)
        app().settings().SaveProgramSettings();
}

void MainHomeView::showStartData(const Cloud::StartData &data)
{
    m_lowOnSpace = data.isLowOnSpace();
    // Told at once, not only at the first cloud action that the gate then refuses.
    if (data.version == Account::Version::TooOld)
        VersionGate::refuses(*groupConnecting());
    if (app().account.g_MeetsMinimumAppVersion == Account::Version::Accepted) {
        // The percentage is scaled to the bar and held within it: 50 gives 50 * 180 / 100 = 90,
        // while 120 would give 216 and is cut to 180.
        m_gaugeBarWidth = std::clamp(toNumber(data.percentUsed) * GaugeWidth / 100, 0.0, GaugeWidth);
        m_gaugeText = tr("Cloud Drive %1% full").arg(data.percentUsed);
    } else {
        m_gaugeText = tr("Cloud Drive off-line");
    }
    emit driveChanged();
    if (WalkthroughLesson::isOn())
        m_walkthrough.SetupWalkthrough(m_introOffered);
}

void MainHomeView::cmdNew_clickHandler()
{
    app().screens.push(ScreenId::ChooseTemplateView);
}

void MainHomeView::cmdOpen_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("Open"), [] { app().screens.push(ScreenId::OpenInspectionView); });
}

void MainHomeView::cmdFileManager_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("FileManager"), [] { app().screens.push(ScreenId::FileManagerView); });
}

void MainHomeView::cmdSettings_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("Settings"),
                        [] { app().screens.push(ScreenId::ProgramSettingsView); });
}

void MainHomeView::labelContactUs_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("ContactUs"), [] { app().screens.push(ScreenId::ContactUsView); });
}

void MainHomeView::cmdShowVideo_clickHandler()
{
    app().links.open(Links::whatsNewPage());
    // Opening the page counts as an answer to the offer, so the offer is closed and stored just as
    // after a refusal.
    cmdCancelShowVideo_clickHandler();
}

void MainHomeView::cmdCancelShowVideo_clickHandler()
{
    app().settings().bIntroVideoShown = true;
    app().settings().SaveProgramSettings();
    m_introOffered = false;
    emit introOfferedChanged();
    if (WalkthroughLesson::isOn())
        m_walkthrough.SetupWalkthrough(false);
}

void MainHomeView::backKey()
{
    // The back key closes the intro offer first, unless a panel is shown; then the base class
    // handles the key.
    if (m_introOffered && !groupConnecting()->isShown())
        cmdCancelShowVideo_clickHandler();
    else
        Screen::backKey();
}
