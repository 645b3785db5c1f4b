#pragma once

#include "CustomComponentColorPicker.h"
#include "Screen.h"

#include <QPointer>

/// The persisted settings. The account and the three switches are stored as they change; sizes, speeds and
/// the picture height when the screen is left by its own way out. Leaving the screen in any way reads the
/// settings file anew, so what was not stored is dropped then.
class ProgramSettingsView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString userName READ userName NOTIFY settingsChanged)
    Q_PROPERTY(QString password READ password NOTIFY settingsChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY settingsChanged)
    Q_PROPERTY(int tapAndHoldPosition READ tapAndHoldPosition NOTIFY settingsChanged)
    Q_PROPERTY(double lineHeightPosition READ lineHeightPosition NOTIFY settingsChanged)
    Q_PROPERTY(QString imageHeightText MEMBER m_imageHeightText CONSTANT)
    Q_PROPERTY(bool useDefaultRating READ useDefaultRating NOTIFY settingsChanged)
    Q_PROPERTY(bool coverPagePhoto READ coverPagePhoto NOTIFY settingsChanged)
    Q_PROPERTY(bool walkThrough READ walkThrough NOTIFY settingsChanged)
    Q_PROPERTY(QColor buttonColor READ buttonColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY settingsChanged)
    Q_PROPERTY(QString cloudAddress READ cloudAddress CONSTANT)
    Q_PROPERTY(bool choosesInspector READ choosesInspector CONSTANT)
    Q_PROPERTY(QString inspectorName READ inspectorName CONSTANT)
    /// 0 untested, 1 passed, 2 failed.
    Q_PROPERTY(int testOutcome MEMBER m_testOutcome NOTIFY testChanged)
    Q_PROPERTY(bool testing MEMBER m_testing NOTIFY testChanged)
    Q_PROPERTY(bool pickingColor MEMBER m_pickingColor NOTIFY pickingColorChanged)
    Q_PROPERTY(CustomComponentColorPicker *customComponentColorPicker READ picker CONSTANT)
    Q_PROPERTY(int largestTapAndHoldPosition MEMBER LargestTapAndHoldPosition CONSTANT)
    Q_PROPERTY(int largestLineHeightPosition MEMBER LargestLineHeightPosition CONSTANT)

public:
    static constexpr int LargestTapAndHoldPosition = 10;
    static constexpr int LargestLineHeightPosition = 10;

    ProgramSettingsView();

    static QString userName();
    static QString password();
    static int fontSize();
    static int tapAndHoldPosition();
    static double lineHeightPosition();
    static bool useDefaultRating();
    static bool coverPagePhoto();
    static bool walkThrough();
    static QColor buttonColor();
    static QColor iconColor();
    static QString cloudAddress();
    static bool choosesInspector();
    static QString inspectorName();
    CustomComponentColorPicker *picker() { return &m_picker; }

    Q_INVOKABLE void txtUserName_changeHandler(const QString &text);
    Q_INVOKABLE void txtPass_changeHandler(const QString &text);
    Q_INVOKABLE void credentials_focusOutHandler();
    Q_INVOKABLE void cmdTestConnection_clickHandler();
    Q_INVOKABLE void labelCloudAddressPrompt_doubleClickHandler();
    Q_INVOKABLE void cmdChooseInspector_clickHandler();
    Q_INVOKABLE void imageHeFontSizeDecrease_clickHandler();
    Q_INVOKABLE void imageFontSizeIncrease_clickHandler();
    Q_INVOKABLE void slider_pressedHandler(bool pressed);
    Q_INVOKABLE void sliderTapAndHoldSpeedFactor_changeHandler(double value);
    Q_INVOKABLE void sliderLineHeightFactor_changeHandler(double value);
    Q_INVOKABLE void textImageHeight_changeHandler(const QString &text) { m_imageHeightText = text; }
    Q_INVOKABLE void optDefaultRating_clickHandler();
    Q_INVOKABLE void chkCoverPagePhoto_clickHandler();
    Q_INVOKABLE void chkEnableWalkThrough_clickHandler();
    Q_INVOKABLE void cmdButtonColor_clickHandler();
    Q_INVOKABLE void cmdIconColor_clickHandler();
    Q_INVOKABLE void cmdPDFSettings_clickHandler();
    Q_INVOKABLE void cmdShowIntroVideo_clickHandler();
    Q_INVOKABLE void cmdLeaveAppReview_clickHandler();
    /// The done button: leaves as the back button does, with the other slide.
    Q_INVOKABLE void cmdDone_clickHandler();

    void goBack() override;
    void backKey() override;
    /// Keeps a typed account when the application is sent away before the field lost the focus.
    void commit() override { credentials_focusOutHandler(); }

    /// Reads the decimal number in a typed picture height; a comma counts as the point. Nothing for a text
    /// that holds no number, or more than one point.
    static std::optional<double> readImageHeight(const QString &text);

signals:
    void settingsChanged();
    void testChanged();
    void pickingColorChanged();

protected:
    void left() override;
    void answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag) override;

private:
    void SaveSettings();
    void saveAndShow();
    void testAccount();
    void testEnded(bool accepted);
    void colorSelected();
    static QString imageHeightText();

    CustomComponentColorPicker m_picker;
    QString sUserNameEnteringProgramSettings;
    QString sPasswordEnteringProgramSettings;
    bool bIncomingCredentialsTestedPositive = false;
    bool isButtonColorChanged = false;
    bool m_credentialsUnsaved = false;
    QString m_imageHeightText;
    int m_testOutcome = 0;
    bool m_testing = false;
    bool m_pickingColor = false;
    QPointer<QObject> m_test;
};
