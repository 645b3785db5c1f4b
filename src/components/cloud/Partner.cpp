/*
 * Recognises clients of the partner firm, keeps their partner account and sends inspection
 * clients' details to the partner's server. determineOstwickSelectStatus() loads the stored record
 * first and then, if the settings name a partner account, requests a fresh one, which
 * adoptPartnerAccount() puts into the shared Account and stores. An OWClientInfo copies the name
 * and password at construction, so one made before that reply carries the older values.
 */
#include "Partner.h"

#include "App.h"
#include "Forms.h"
#include "Transport.h"
#include "files/WSFileAssistant.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"

#include "ProtectedStore.h"

#include <array>

namespace {

/// The name of the secret, and of the plain file in which older versions kept it.
constexpr QLatin1String Record("ow");

void storeRecord(const QString &record)
{
    // The plain file goes only after the write has reported success; otherwise it stays as the
    // source for the next attempt.
    if (app().protectedStore.write(Record, record))
        WSFileAssistant::deleteFile(Record);
}

std::optional<QString> readRecord()
{
    if (std::optional<QString> stored = app().protectedStore.read(Record)) {
        // Removes a plain file that was left behind, for instance when a run ended between the
        // write and the deletion in storeRecord().
        WSFileAssistant::deleteFile(Record);
        return stored;
    }
    std::optional<QString> plain = WSFileAssistant::ReadTextFile(Record);
    if (plain)
        storeRecord(*plain);
    // The plain text is returned even if moving it into the protected store failed.
    return plain;
}

void adoptPartnerAccount(const QString &reply)
{
    constexpr int nameLength = 20;
    if (reply.isEmpty() || reply.contains(Cloud::LoginError) || reply == Cloud::TooLargeReply)
        return;
    Account &account = app().account;
    // The name fills a field of 20 characters and the password is the rest. "jdoe", 16 blanks and
    // "pw1" give "jdoe" and "pw1". The password is not trimmed, so blanks in it count.
    account.g_owUserName = reply.left(nameLength).trimmed();
    account.g_owPassword = reply.mid(nameLength);

    const XmlElement record = XmlElement::create("cred");
    record.add("owUserName", account.g_owUserName);
    record.add("owPassword", account.g_owPassword);
    // The secret is written only when it is absent or differs, so an unchanged reply causes no
    // write.
    if (const QString text = QString::fromUtf8(record.toBytes()); app().protectedStore.read(Record) != text)
        storeRecord(text);
}

struct Check {
    char letter;
    QString OWClientInfo::*value;
};

// Entry k is used with entry k of the layout's checkPlaces, checkShifts and checkCharacters, so
// the order here must change together with the deployment's lists. The letter only marks the
// failed check in the error message.
constexpr std::array<Check, 14> Checks{{
    {'a', &OWClientInfo::clientName},
    {'b', &OWClientInfo::clientName},
    {'c', &OWClientInfo::clientName},
    {'d', &OWClientInfo::clientName},
    {'e', &OWClientInfo::propertyAddress},
    {'f', &OWClientInfo::propertyAddress},
    {'g', &OWClientInfo::propertyAddress},
    {'h', &OWClientInfo::propertyAddress},
    {'i', &OWClientInfo::propertyAddress},
    {'j', &OWClientInfo::propertyCity},
    {'k', &OWClientInfo::propertyState},
    {'m', &OWClientInfo::propertyState},
    {'n', &OWClientInfo::propertyZip},
    {'o', &OWClientInfo::propertyZip},
}};

/// Empty for a place outside the text.
QStringView characterAt(QStringView text, qsizetype place)
{
    return place >= 0 && place < text.size() ? text.sliced(place, 1) : QStringView();
}

int shiftOf(QStringView reply, const PartnerReplyLayout &layout, qsizetype which)
{
    // Two characters of the reply form one number: "4" and "7" with an amount of 40 give a shift
    // of 7. The shift can be negative, and characterAt() covers a place that then falls before the
    // text.
    QString digits;
    digits += characterAt(reply, layout.digitPlaces[2 * which]);
    digits += characterAt(reply, layout.digitPlaces[2 * which + 1]);
    return toInteger(digits) - layout.amounts[which];
}

Cloud::Outcome testReply(const QString &reply, const OWClientInfo &info)
{
    const PartnerReplyLayout &layout = app().deployment.partnerReply;
    for (int k = 0; k < std::ssize(Checks); ++k) {
        const QStringView found =
            characterAt(reply, layout.checkPlaces[k] + shiftOf(reply, layout, layout.checkShifts[k]));
        // The test for empty is needed because two places outside their texts would otherwise
        // compare as equal. The first mismatch ends the test.
        if (found.isEmpty() || found != characterAt(info.*Checks[k].value, layout.checkCharacters[k])) {
            return {false,
                    QStringLiteral("Error #OW 1211") + Checks[k].letter
                        + " - An error occurred in communicating with the Ostwick Server. Please verify "
                          "your Internet connection and try again."};
        }
    }
    return {true};
}

} // namespace

void determineOstwickSelectStatus()
{
    Account &account = app().account;
    if (const std::optional<QString> text = readRecord()) {
        // The record's presence alone makes the user a partner client. If it cannot be parsed, the
        // name and password stay as they were.
        account.g_owClient = true;
        if (const XmlElement record = XmlElement::parse(text->toUtf8())) {
            account.g_owUserName = record.text("owUserName");
            account.g_owPassword = record.text("owPassword");
        }
    }
    if (app().settings().isPartnerAccount()) {
        account.g_owClient = true;
        Cloud::post("get_ow_data", CloudCredentials(), &app().lifetime, adoptPartnerAccount);
    }
}

OWClientInfo::OWClientInfo()
    : owName(app().account.g_owUserName)
    , owPass(app().account.g_owPassword)
{
}

void Cloud::sendClientInfo(const OWClientInfo &info, QObject *owner, Handler<Outcome> handler)
{
    const QByteArray form = encodeForm({
        {"owName", info.owName.toUtf8()},
        {"owPass", info.owPass.toUtf8()},
        {"clientName", info.clientName.toUtf8()},
        {"clientEmail", info.clientEmail.toUtf8()},
        {"propertyAddress", info.propertyAddress.toUtf8()},
        {"propertyCity", info.propertyCity.toUtf8()},
        {"propertyState", info.propertyState.toUtf8()},
        {"propertyZip", info.propertyZip.toUtf8()},
    });
    // The callback holds its own copy of info, so the reply is tested against what was sent even
    // if the caller's object has changed or gone.
    send({httpsUrl(app().deployment.partnerHost, "/OstwickSelect2014.php"), form}, owner,
         [info, handler = std::move(handler)](const QByteArray &body) {
             handler(testReply(QString::fromUtf8(body), info));
         });
}
