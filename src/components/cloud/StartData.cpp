/*
 * Fetches the service's "|"-separated start data and spreads it over the program's shared state. A
 * reply runs through parse(), then apply(), which sets the account, the inspector file and the
 * palette, and then the caller's handler, which can therefore read the new state. The two
 * free-space requests touch nothing but `g_cloudDriveFreeSpace`.
 */
#include "StartData.h"

#include "App.h"
#include "CloudAccount.h"
#include "ServerChecks.h"
#include "Transport.h"
#include "files/WSFileAssistant.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"

#include <QRegularExpression>

namespace Cloud {

namespace {

// Positions in the reply once it is split at "|".
enum Field { Names = 0, FreeKB = 1, PercentUsed = 2, MinimumVersion = 5, Colors = 6 };

double leadingNumber(const QString &text)
{
    // Reads the digits at the start and leaves what follows, so "12 or later" gives 12. Without
    // leading digits the capture is empty.
    static const QRegularExpression digits(R"(^\s*[+-]?[0-9]+)");
    return toNumber(digits.match(text).captured());
}

/// Each line is "#RRGGBB" with the colour's name right behind it.
std::optional<LVColors> parseColors(QString field)
{
    constexpr int valueLength = 8;
    // The longer prefix makes "#FF8000Orange" into "0xFF8000Orange": the first eight characters
    // are a number that toUInt() reads in base 16, and the name begins at the ninth.
    field.replace(u'#', QStringLiteral("0x"));
    const QStringList lines = field.split(u'\n');
    // A field that is too short or has too few lines gives no palette, never a partial one. The
    // length is measured after each "#" has grown to two characters.
    if (field.size() <= 100 || lines.size() < Constants::CUSTOM_COLOR_SET_LENGTH)
        return std::nullopt;

    LVColors colors;
    for (int i = 0; LVColors::isIndex(i); ++i) {
        colors.ColorNames[i] = lines[i].mid(valueLength);
        // Text that is no hexadecimal number gives 0, which is black.
        colors.ColorValues[i] = lines[i].left(valueLength).toUInt(nullptr, 16) & 0xFFFFFF;
    }
    return colors;
}

void writeInspectorFile(const QString &accountText)
{
    // Every return to the home screen comes here, and a write waits for the disk.
    const QString text = g_GetInspectorName() + '\r' + accountText;
    if (WSFileAssistant::ReadTextFile(InspectorFile) != text
        && !WSFileAssistant::WriteTextFile(InspectorFile, text))
        qWarning("The inspector file could not be written.");
}

/// The settings in use may hold a screen's unsaved edits, so the file gets the palette through a second
/// object.
void adoptColors(const LVColors &colors)
{
    app().settings().ProgramColors = colors;

    const int holdPeriod = app().hold.g_iTimerSpeedTapAndHold; // Loading settings sets it.
    ProgramSettings saved;
    app().hold.g_iTimerSpeedTapAndHold = holdPeriod;
    saved.ProgramColors = colors;
    // While the stored settings do not have the intro video as shown, the palette is in force in
    // memory but is not written.
    if (saved.bIntroVideoShown)
        saved.SaveProgramSettings();
}

void apply(const StartData &data)
{
    Account &account = app().account;
    account.g_sInspectorNameString = data.inspectorNames;
    account.g_cloudDriveFreeSpace = data.freeKB;
    // A reply without a minimum version leaves the earlier verdict standing.
    if (data.version != Account::Version::Unknown)
        account.g_MeetsMinimumAppVersion = data.version;
    writeInspectorFile(data.accountText);
    if (data.colors)
        adoptColors(*data.colors);
}

} // namespace

std::optional<StartData> StartData::parse(const QString &reply)
{
    // At least one "|" means at least two fields, so Names and FreeKB can be indexed directly. The
    // later fields may be absent and are read with value(), which then gives an empty string. So
    // "Smith\nActive|5000" parses, with no palette and an Unknown version.
    if (reply.contains(LoginError) || !reply.contains(u'|'))
        return std::nullopt;
    const QStringList fields = reply.split(u'|');
    const QStringList names = fields[Names].split(u'\n');
    return StartData{.inspectorNames = names.first(),
                     .accountText = names.value(1),
                     .freeKB = toInteger(fields[FreeKB]),
                     .percentUsed = fields.value(PercentUsed),
                     .version = judgeVersion(leadingNumber(fields.value(MinimumVersion))),
                     .colors = parseColors(fields.value(Colors))};
}

void refreshStartData(QObject *owner, Handler<StartData> handler)
{
    // The request belongs to the application, and whileAlive() guards the handler alone. The data
    // are thus applied even when the screen that asked is gone.
    post("get_start_data", CloudCredentials(), &app().lifetime,
         [handler = whileAlive(owner, std::move(handler))](const QString &reply) {
             if (const std::optional<StartData> data = StartData::parse(reply)) {
                 apply(*data);
                 handler(*data);
             }
         });
}

void requestFreeSpace(QObject *owner, Handler<FreeSpace> handler)
{
    post("get_start_data", CloudCredentials(), owner, [handler = std::move(handler)](const QString &reply) {
        // A reply that does not parse counts as 0 KB, and that 0 also replaces the stored figure.
        const int kb = StartData::parse(reply).value_or(StartData()).freeKB;
        app().account.g_cloudDriveFreeSpace = kb;
        handler({kb, reply.contains(LoginError) ? reply : QString()});
    });
}

void refreshFreeSpace()
{
    post("get_free_kbs", CloudCredentials(), &app().lifetime,
         [](const QString &reply) { app().account.g_cloudDriveFreeSpace = toInteger(reply); });
}

} // namespace Cloud
