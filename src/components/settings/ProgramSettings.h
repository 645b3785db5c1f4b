#pragma once

#include "LVColors.h"

class XmlElement;

/// The inspector's settings, kept in "settings.xml"; the password is kept in the protected store.
///
/// A new object holds what was last saved. The values below are those of a first start: a file that exists
/// and lacks `coverPagePhoto`, `walkThrough` or a valid `iFontSize` gives true, false and 16.
class ProgramSettings {
public:
    static constexpr QRgb DefaultChromeColor = 0x11A456;
    static constexpr int SmallestFontSize = 10;
    static constexpr int LargestFontSize = 40;

    ProgramSettings();

    /// False when the file or the password could not be stored.
    bool SaveProgramSettings() const;

    bool isPartnerAccount() const { return cloudUserName.startsWith(u"OW_"); }
    /// The tap-and-hold period in milliseconds that the speed slider asks for; always above 0.
    int tapAndHoldPeriod() const;
    int rowHeight() const;
    int titleBarHeight() const;

    QString cloudUserName;
    QString cloudPassword;
    /// Empty for the deployment's own host.
    QString sCloudAddress;
    QString sSelectedInspectorName;
    bool bUserAgreesToTerms = false;
    bool bIntroVideoShown = false;
    bool walkThrough = true;

    /// A line without a rating gets the first one when its description is given.
    bool useDefaultRating = true;
    bool coverPagePhoto = false;
    /// The printed height of a new picture, in inches.
    double defaultImageHeight = 1.4;
    int lastDecorationType = 0;
    int lastDecorationColor = 0;
    int lastDecorationTextSize = 0;
    int lastDecorationTextPlacement = 0;

    int iCTCType = 0;
    QString sCTCCostType1 = QStringLiteral("Low");
    QString sCTCCostType2 = QStringLiteral("High");
    QString sCTCClassification1 = QStringLiteral("Repair");
    QString sCTCClassification2 = QStringLiteral("Replace");

    int iTapAndHoldSliderPosition = 0;
    double nLineHeightFactorSliderPosition = 0;
    int iFontSize = 18;
    QRgb nButtonChromeColor = DefaultChromeColor;
    QRgb nIconColor = 0;
    LVColors ProgramColors;

private:
    void LoadProgramSettings();
    void readSizes(const XmlElement &settings);
    void readColors(const XmlElement &settings);
    void adoptPlainPassword(const XmlElement &settings);
    XmlElement toXml() const;
};
