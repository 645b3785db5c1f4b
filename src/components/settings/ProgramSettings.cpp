/*
 * Keeps the user's settings in an XML file and the cloud password apart from it in the protected
 * store, and derives row heights and the tap-and-hold period from them. Constructing the object
 * loads it at once, so app() must already offer its storage and protected store.
 * SaveProgramSettings() builds the whole file anew from the members through toXml(). An element
 * name there must match the one that LoadProgramSettings(), readSizes() or readColors() looks for,
 * or the setting is lost at the next start.
 */
#include "ProgramSettings.h"

#include "App.h"
#include "files/WSFileAssistant.h"
#include "text/Numbers.h"

#include "ProtectedStore.h"

#include <algorithm>

namespace {

constexpr QLatin1String SettingsFile("settings.xml");
constexpr QLatin1String PasswordSecret("cloudPassword");

XmlElement readFile()
{
    // A file that is missing or cannot be read counts as empty bytes, not as an error.
    return XmlElement::parse(app().storage.readAll(SettingsFile).value_or(QByteArray()));
}

bool writeFile(const XmlElement &settings)
{
    return WSFileAssistant::replaceFile(SettingsFile, [&](const ByteSink &sink) {
        // Stops at the first part that the sink does not accept and passes that failure to
        // replaceFile().
        return sink("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") && settings.write(sink);
    });
}

QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QRgb colorOf(const XmlElement &element)
{
    // Keeps the 24 bits of red, green and blue: 0xFF212121 becomes 0x212121.
    return static_cast<QRgb>(element.integer()) & 0xFFFFFF;
}

QByteArray numbered(const char *name, int paletteIndex)
{
    // The file counts colours from 1, so palette index 0 is "sColorName1".
    return name + QByteArray::number(paletteIndex + 1);
}

/// A height that grows by a twentieth with each step of the line-height slider. The bounds are far outside
/// the slider's range; they keep the screens usable whatever the file holds.
int stretched(double height, double sliderPosition)
{
    // A height of 44 at slider position 2 gives 44 + 4.4, so 48.
    return std::clamp(wholePart(height + height * 0.05 * sliderPosition), 12, 400);
}

} // namespace

ProgramSettings::ProgramSettings()
{
    LoadProgramSettings();
}

int ProgramSettings::tapAndHoldPeriod() const
{
    // Each slider step takes a twentieth off the normal period: position 4 leaves 80 percent. From
    // position 20 on nothing would be left, and the normal period is used instead.
    const int period =
        wholePart((1 - iTapAndHoldSliderPosition * 0.05) * HoldState::g_iTapAndHoldNormalSpeed);
    return period > 0 ? period : HoldState::g_iTapAndHoldNormalSpeed;
}

int ProgramSettings::rowHeight() const
{
    // Font size 16 gives the base height of 44 and each further size adds 3, so size 20 starts
    // from 56 before stretching. The title bar grows half as fast, to 50.
    return stretched(44 + (iFontSize - 16) * 3, nLineHeightFactorSliderPosition);
}

int ProgramSettings::titleBarHeight() const
{
    return stretched(44 + (iFontSize - 16) * 1.5, nLineHeightFactorSliderPosition);
}

void ProgramSettings::LoadProgramSettings()
{
    const XmlElement settings = readFile();
    if (!settings)
        return;

    cloudUserName = settings.text("cloud/cloudUserName");
    // Must come before adoptPlainPassword(), which takes the file's password only when this one is
    // empty.
    cloudPassword = app().protectedStore.read(PasswordSecret).value_or(QString());
    adoptPlainPassword(settings);
    sCloudAddress = settings.text("sCloudAddress");
    sSelectedInspectorName = settings.text("sChosenInspectorName");
    // These three are off unless the file says "true". The two flags below are on unless it says
    // "false", so a file without them leaves them on.
    bUserAgreesToTerms = settings.text("bUserAgreesToTerms") == u"true";
    bIntroVideoShown = settings.text("bIntroVideoShown") == u"true";
    walkThrough = settings.text("walkThrough") == u"true";

    useDefaultRating = settings.text("useDefaultRating") != u"false";
    coverPagePhoto = settings.text("coverPagePhoto") != u"false";
    // Zero is no usable height and leaves the default in place.
    if (const double height = toNumber(settings.text("defaultImageHeight")); height != 0)
        defaultImageHeight = height;
    lastDecorationType = settings.integer("lastDecoration/type");
    lastDecorationColor = settings.integer("lastDecoration/color");
    lastDecorationTextSize = settings.integer("lastDecoration/textSize");
    lastDecorationTextPlacement = settings.integer("lastDecoration/textPlacement");

    const XmlElement costs = settings.child("CostEstimates");
    const auto readLabel = [&](QString &label, const char *name) {
        // An empty label in the file does not displace the default one.
        if (const QString text = costs.text(name); !text.isEmpty())
            label = text;
    };
    iCTCType = costs.integer("Type");
    readLabel(sCTCCostType1, "CostType1");
    readLabel(sCTCCostType2, "CostType2");
    readLabel(sCTCClassification1, "Classification1");
    readLabel(sCTCClassification2, "Classification2");

    readSizes(settings);
    readColors(settings);
}

void ProgramSettings::readSizes(const XmlElement &settings)
{
    const double fontSize = toNumber(settings.text("iFontSize"));
    // A size outside the range gives 16 and ends the reading here, so the slider positions and the
    // hold timer keep the values they had.
    if (fontSize < SmallestFontSize || fontSize > LargestFontSize) {
        iFontSize = 16;
        return;
    }
    iFontSize = wholePart(fontSize);
    iTapAndHoldSliderPosition = settings.integer("iTapAndHoldSliderPosition");
    nLineHeightFactorSliderPosition = toNumber(settings.text("nLineHeightFactorSliderPosition"));
    // Computed from the slider position read above, so it has to follow it.
    app().hold.g_iTimerSpeedTapAndHold = tapAndHoldPeriod();
}

void ProgramSettings::readColors(const XmlElement &settings)
{
    if (const XmlElement chrome = settings.child("nButtonChromeColor"))
        nButtonChromeColor = colorOf(chrome);
    nIconColor = colorOf(settings.child("nIconColor"));

    // The first name stands for the whole palette: without it the built-in colours stay.
    if (!settings.child("sColorName1"))
        return;
    for (int i = 0; LVColors::isIndex(i); ++i) {
        ProgramColors.ColorNames[i] = settings.text(numbered("sColorName", i).constData());
        ProgramColors.ColorValues[i] = colorOf(settings.child(numbered("nColorValue", i).constData()));
    }
}

/// Older files hold the password in the clear. It leaves the file only once the protected store has one.
void ProgramSettings::adoptPlainPassword(const XmlElement &settings)
{
    const XmlElement plain = settings.child("cloud/cloudPassword");
    if (!plain)
        return;
    // A password already in the protected store wins; the one in the file is then merely removed.
    if (cloudPassword.isEmpty()) {
        cloudPassword = plain.text();
        // When the store does not take it, the file stays as it is and the password still serves
        // for this run.
        if (!app().protectedStore.write(PasswordSecret, cloudPassword))
            return;
    }
    // Removed from the tree that was just read, so the rest of the file is written back as it was.
    settings.removeChildren("cloud/cloudPassword");
    writeFile(settings);
}

bool ProgramSettings::SaveProgramSettings() const
{
    // Only ever sets the flag: saving with another account does not clear it.
    if (isPartnerAccount())
        app().account.g_owClient = true;

    ProtectedStore &store = app().protectedStore;
    // An unchanged password is recognised by reading it, and the store is not written again.
    const bool passwordStored = store.read(PasswordSecret).value_or(QString()) == cloudPassword
                                || store.write(PasswordSecret, cloudPassword);

    const XmlElement settings = toXml();
    // toXml() leaves the password out. The old element is carried over only if it equals the
    // current password; an outdated one is dropped.
    if (!passwordStored) {
        // Never write a password into the file, but do not take away the only copy of one either.
        if (const XmlElement plain = readFile().child("cloud/cloudPassword"); plain.text() == cloudPassword)
            settings.child("cloud").append(plain);
    }
    // The file is written first, so the other settings are kept even when the password was not
    // stored. The result is still false then.
    return writeFile(settings) && passwordStored;
}

XmlElement ProgramSettings::toXml() const
{
    XmlElement settings = XmlElement::create("settings");
    // add() gives the new element, so the user name lands inside "cloud". SaveProgramSettings()
    // relies on that element being there.
    settings.add("cloud").add("cloudUserName", cloudUserName);
    settings.add("useDefaultRating", flagText(useDefaultRating));
    settings.add("defaultImageHeight", numberText(defaultImageHeight));
    settings.add("coverPagePhoto", flagText(coverPagePhoto));
    settings.add("walkThrough", flagText(walkThrough));
    settings.add("sChosenInspectorName", sSelectedInspectorName);
    settings.add("sCloudAddress", sCloudAddress);

    const XmlElement decoration = settings.add("lastDecoration");
    decoration.add("type", lastDecorationType);
    decoration.add("color", lastDecorationColor);
    decoration.add("textSize", lastDecorationTextSize);
    decoration.add("textPlacement", lastDecorationTextPlacement);

    settings.add("iTapAndHoldSliderPosition", iTapAndHoldSliderPosition);
    settings.add("nLineHeightFactorSliderPosition", numberText(nLineHeightFactorSliderPosition));
    settings.add("iFontSize", iFontSize);

    const XmlElement costs = settings.add("CostEstimates");
    costs.add("Type", iCTCType);
    costs.add("CostType1", sCTCCostType1);
    costs.add("CostType2", sCTCCostType2);
    costs.add("Classification1", sCTCClassification1);
    costs.add("Classification2", sCTCClassification2);

    settings.add("bIntroVideoShown", flagText(bIntroVideoShown));
    settings.add("bUserAgreesToTerms", flagText(bUserAgreesToTerms));
    // Colours are written as decimal numbers, which colorOf() reads back: 0x212121 stands as
    // 2171169.
    settings.add("nButtonChromeColor", QString::number(nButtonChromeColor));
    settings.add("nIconColor", QString::number(nIconColor));
    // All colours are written, beginning with the name by which readColors() recognises a stored
    // palette.
    for (int i = 0; LVColors::isIndex(i); ++i) {
        settings.add(numbered("sColorName", i), ProgramColors.ColorNames[i]);
        settings.add(numbered("nColorValue", i), QString::number(ProgramColors.ColorValues[i]));
    }
    return settings;
}
