/*
 * Shows and changes the program settings in the shared settings object, so the getters read it
 * directly and settingsChanged tells the view to read again. Font size, sliders and picture height
 * wait for SaveSettings(), which Done and goBack() call before they pop the screen. The account
 * test runs beside this: testAccount() starts it, testEnded() reports it and may offer the account
 * found on entry, and answerQuestion() puts that account back and tests again.
 */
#include "ProgramSettingsView.h"

#include "App.h"
#include "LinkLauncher.h"
#include "cloud/CloudAccount.h"
#include "cloud/Links.h"
#include "settings/ProgramSettings.h"

namespace {

const QString RestoreTag = QStringLiteral("restoreCredentials");

ProgramSettings &settings()
{
    return app().settings();
}

} // namespace

// The account is copied before the fields can change it; testEnded() compares with these copies
// and answerQuestion() restores them.
ProgramSettingsView::ProgramSettingsView()
    : sUserNameEnteringProgramSettings(settings().cloudUserName)
    , sPasswordEnteringProgramSettings(settings().cloudPassword)
    , m_imageHeightText(imageHeightText())
{
    connect(&m_picker, &CustomComponentColorPicker::colorSelected, this, &ProgramSettingsView::colorSelected);
    // The test goes on, and a late reply still counts.
    connect(groupConnecting(), &BusyPanel::dismissed, this, [this] {
        // Until that reply the dismissed test shows as failed; testEnded() then replaces the 2
        // with the real outcome.
        m_testing = false;
        m_testOutcome = 2;
        emit testChanged();
    });
    // Tests the account found on entry without showing it. Until a positive reply comes the flag
    // stays false and no restore is offered.
    Cloud::validateLogin(visit(), [this](bool accepted) { bIncomingCredentialsTestedPositive = accepted; });
}

QString ProgramSettingsView::userName()
{
    return settings().cloudUserName;
}

QString ProgramSettingsView::password()
{
    return settings().cloudPassword;
}

int ProgramSettingsView::fontSize()
{
    return settings().iFontSize;
}

int ProgramSettingsView::tapAndHoldPosition()
{
    return settings().iTapAndHoldSliderPosition;
}

double ProgramSettingsView::lineHeightPosition()
{
    return settings().nLineHeightFactorSliderPosition;
}

bool ProgramSettingsView::useDefaultRating()
{
    return settings().useDefaultRating;
}

bool ProgramSettingsView::coverPagePhoto()
{
    return settings().coverPagePhoto;
}

bool ProgramSettingsView::walkThrough()
{
    return settings().walkThrough;
}

QColor ProgramSettingsView::buttonColor()
{
    return QColor(settings().nButtonChromeColor);
}

QColor ProgramSettingsView::iconColor()
{
    return QColor(settings().nIconColor);
}

QString ProgramSettingsView::cloudAddress()
{
    return g_GetCloudAddress();
}

bool ProgramSettingsView::choosesInspector()
{
    // A comma after at least one character means a choice of names: "A,B" has it at 1, while "A"
    // gives -1.
    return app().account.g_sInspectorNameString.indexOf(u',') > 0;
}

QString ProgramSettingsView::inspectorName()
{
    return g_GetInspectorName();
}

QString ProgramSettingsView::imageHeightText()
{
    return QString::number(settings().defaultImageHeight);
}

std::optional<double> ProgramSettingsView::readImageHeight(const QString &text)
{
    QString number;
    for (const QChar character : text) {
        if (character.isDigit() && character.unicode() < 128)
            number += character;
        else if (character == u'.' || character == u',')
            number += u'.';
    }
    if (number.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void ProgramSettingsView::txtUserName_changeHandler(const QString &text)
{
    settings().cloudUserName = text;
    m_credentialsUnsaved = true;
}

void ProgramSettingsView::txtPass_changeHandler(const QString &text)
{
    settings().cloudPassword = text;
    m_credentialsUnsaved = true;
}

void ProgramSettingsView::credentials_focusOutHandler()
{
    // std::exchange() clears the mark as it reads it, so the focus loss, the test button and
    // SaveSettings() can each call this without writing twice for one edit.
    if (std::exchange(m_credentialsUnsaved, false))
        settings().SaveProgramSettings();
}

void ProgramSettingsView::cmdTestConnection_clickHandler()
{
    credentials_focusOutHandler();
    testAccount();
}

void ProgramSettingsView::testAccount()
{
    m_testing = true;
    emit testChanged();
    groupConnecting()->showWorking(tr("Testing your account"));
    // The former test's owner goes before the next test starts, so that an older reply is not
    // taken for the answer about the newer account.
    delete m_test;
    m_test = new QObject(visit());
    Cloud::validateLogin(m_test, [this](bool accepted) { testEnded(accepted); });
}

void ProgramSettingsView::testEnded(bool accepted)
{
    m_testing = false;
    m_testOutcome = accepted ? 1 : 2;
    emit testChanged();
    groupConnecting()->hide();
    if (accepted)
        return;
    // The offer needs both an account that differs from the one on entry and proof that the one on
    // entry works.
    const bool changed = settings().cloudUserName != sUserNameEnteringProgramSettings
                         || settings().cloudPassword != sPasswordEnteringProgramSettings;
    if (changed && bIncomingCredentialsTestedPositive)
        askQuestionPopup()->askQuestion(tr("The cloud service does not know this account. Do you want to go "
                                           "back to the account that this device used before?"),
                                        RestoreTag);
}

void ProgramSettingsView::answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag)
{
    if (tag != RestoreTag || answer != CustomComponentAskQuestion::Answer::Yes)
        return;
    settings().cloudUserName = sUserNameEnteringProgramSettings;
    settings().cloudPassword = sPasswordEnteringProgramSettings;
    emit settingsChanged();
    // The account now equals the one on entry, so a further failure does not ask again.
    testAccount();
}

void ProgramSettingsView::labelCloudAddressPrompt_doubleClickHandler()
{
    app().screens.push(ScreenId::ProgramSettingsEditAlternateCloudSiteView);
}

void ProgramSettingsView::cmdChooseInspector_clickHandler()
{
    app().screens.push(ScreenId::ProgramSettingsChooseInspectorView);
}

void ProgramSettingsView::imageHeFontSizeDecrease_clickHandler()
{
    if (settings().iFontSize > ProgramSettings::SmallestFontSize)
        --settings().iFontSize;
    emit settingsChanged();
}

void ProgramSettingsView::imageFontSizeIncrease_clickHandler()
{
    if (settings().iFontSize < ProgramSettings::LargestFontSize)
        ++settings().iFontSize;
    emit settingsChanged();
}

void ProgramSettingsView::slider_pressedHandler(bool pressed)
{
    app().hold.g_bSlideBarActive = pressed;
}

void ProgramSettingsView::sliderTapAndHoldSpeedFactor_changeHandler(double value)
{
    app().hold.g_bSlideBarActive = false;
    // The new position goes in before the settings are asked for the period. The conversion cuts
    // the fraction, so 3.7 becomes 3.
    settings().iTapAndHoldSliderPosition = int(value);
    app().hold.g_iTimerSpeedTapAndHold = settings().tapAndHoldPeriod();
}

void ProgramSettingsView::sliderLineHeightFactor_changeHandler(double value)
{
    app().hold.g_bSlideBarActive = false;
    settings().nLineHeightFactorSliderPosition = value;
}

void ProgramSettingsView::saveAndShow()
{
    settings().SaveProgramSettings();
    emit settingsChanged();
}

void ProgramSettingsView::optDefaultRating_clickHandler()
{
    settings().useDefaultRating = !settings().useDefaultRating;
    saveAndShow();
}

void ProgramSettingsView::chkCoverPagePhoto_clickHandler()
{
    settings().coverPagePhoto = !settings().coverPagePhoto;
    saveAndShow();
}

void ProgramSettingsView::chkEnableWalkThrough_clickHandler()
{
    settings().walkThrough = !settings().walkThrough;
    app().memory.g_bSecondHalfWalkThrough = false;
    saveAndShow();
}

void ProgramSettingsView::cmdButtonColor_clickHandler()
{
    // One picker serves both colours; this flag tells colorSelected() which of them to store.
    isButtonColorChanged = true;
    m_picker.SetStartColorValues(settings().nButtonChromeColor);
    m_pickingColor = true;
    emit pickingColorChanged();
}

void ProgramSettingsView::cmdIconColor_clickHandler()
{
    isButtonColorChanged = false;
    m_picker.SetStartColorValues(settings().nIconColor);
    m_pickingColor = true;
    emit pickingColorChanged();
}

void ProgramSettingsView::colorSelected()
{
    m_pickingColor = false;
    emit pickingColorChanged();
    bool ok = false;
    // The text is read in base 16, and one that is not a number leaves the colour as it was. The
    // mask below keeps the low 24 bits, so FF336699 is stored as 336699.
    const uint color = m_picker.GetHexColorValue().toUInt(&ok, 16);
    if (!ok)
        return;
    (isButtonColorChanged ? settings().nButtonChromeColor : settings().nIconColor) = color & 0xFFFFFF;
    saveAndShow();
    app().styles.g_AssignColorStyles();
}

void ProgramSettingsView::cmdPDFSettings_clickHandler()
{
    app().links.open(Links::accountPage());
}

void ProgramSettingsView::cmdShowIntroVideo_clickHandler()
{
    app().links.open(Links::whatsNewPage());
}

void ProgramSettingsView::cmdLeaveAppReview_clickHandler()
{
    app().links.open(Links::storeReviewPage());
}

void ProgramSettingsView::SaveSettings()
{
    credentials_focusOutHandler();
    // An untouched text is not read back, and a text that cannot be read leaves the stored height
    // as it was.
    if (m_imageHeightText != imageHeightText()) {
        if (const std::optional<double> height = readImageHeight(m_imageHeightText))
            settings().defaultImageHeight = *height;
    }
    app().styles.g_AssignFontSizes();
    settings().SaveProgramSettings();
}

void ProgramSettingsView::goBack()
{
    // Saving must come before the pop, because left() reloads the file and would drop the unsaved
    // sizes.
    SaveSettings();
    app().screens.pop();
}

void ProgramSettingsView::cmdDone_clickHandler()
{
    SaveSettings();
    app().screens.pop(Transition::SlideLeft);
}

void ProgramSettingsView::backKey()
{
    // An open colour picker takes the back key first and closes without storing a colour.
    if (m_pickingColor) {
        m_pickingColor = false;
        emit pickingColorChanged();
        return;
    }
    Screen::backKey();
}

void ProgramSettingsView::left()
{
    app().reloadSettings();
}
