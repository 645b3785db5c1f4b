#include "OtherSites.h"

#include "ServiceAccount.h"
#include "ServiceRequest.h"

#include "settings/DeploymentSettings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

struct Page {
    const char *path;
    const char *text;
};

constexpr Page Pages[] = {
    {"/ruthere.php", "yes"},
    {"/ruonline.php", "yes"},
    {"/misc/kelmo_license_agreement.txt", "Terms of use of the local cloud\n\n"
                                          "This service runs on your own computer, for trying the "
                                          "application out. It keeps your files in a folder "
                                          "there. It builds no PDF and sends no mail.\n"},
    {"/misc/kelmo_ow_license_agreement.txt",
     "Terms of use of the local cloud, partner edition\n\n"
     "This service runs on your own computer, for trying the application out. What you type into the intake "
     "form reaches no partner firm.\n"},
    {"/support", "A deployment has its support page here."},
    {"/support/tutorials/v8_whats_new.php", "A deployment has its introduction video here."},
    {"/get_started_app.php", "A deployment has its guide for newcomers here."},
};

/// `p1` is Latin-1, with "%u20AC" for a character beyond it.
QString decodedKey(const QByteArray &p1)
{
    static const QRegularExpression wideCharacter("%u([0-9A-F]{4})");
    QString key = QString::fromLatin1(p1);
    for (auto match = wideCharacter.match(key); match.hasMatch(); match = wideCharacter.match(key))
        key.replace(match.capturedStart(), match.capturedLength(),
                    QChar(match.captured(1).toUShort(nullptr, 16)));
    return key;
}

QByteArray accountPage(const ServiceRequest &request, const ServiceAccount &account,
                       const DeploymentSettings &deployment)
{
    const QString key = decodedKey(request.fields.value("p1"));
    QString password;
    for (const int place : deployment.accountPagePlaces)
        password += key.mid(place, 1);

    const bool isKnown =
        account.hasName(request.text("un")) && request.text("rid") == deployment.accountPageToken
        && password == account.password.leftJustified(deployment.accountPagePlaces.size(), ' ', true);
    return isKnown ? "A deployment has the account's report settings here." : "Error #403 - Unknown account.";
}

QByteArray partnerReply(const ServiceRequest &request, const ServiceAccount &account,
                        const PartnerReplyLayout &layout)
{
    if (request.text("owName") != account.partnerUserName
        || request.text("owPass") != account.partnerPassword)
        return "Unknown account.";

    QString reply;
    const auto put = [&](int place, const QString &character) {
        reply = reply.leftJustified(place + 1, '.');
        reply.replace(place, character.size(), character);
    };

    std::array shifts{3, 7};
    for (qsizetype which = 0; which < std::ssize(shifts); ++which) {
        const int number = std::min(layout.amounts[which] + shifts[which], 99);
        shifts[which] = number - layout.amounts[which];
        put(layout.digitPlaces[2 * which], QString::number(number / 10));
        put(layout.digitPlaces[2 * which + 1], QString::number(number % 10));
    }

    constexpr std::pair<const char *, int> checksPerField[] = {{"clientName", 4},
                                                               {"propertyAddress", 5},
                                                               {"propertyCity", 1},
                                                               {"propertyState", 2},
                                                               {"propertyZip", 2}};
    int k = 0;
    for (const auto &[field, checks] : checksPerField) {
        for (const int end = k + checks; k < end; ++k) {
            put(layout.checkPlaces[k] + shifts[layout.checkShifts[k]],
                request.text(field).mid(layout.checkCharacters[k], 1));
        }
    }
    return reply.toUtf8();
}

} // namespace

std::optional<QByteArray> answerOtherSites(const ServiceRequest &request, const ServiceAccount &account,
                                           const DeploymentSettings &deployment)
{
    const QString path = request.url.path();
    if (path == u"/account/settings_app_entry.php")
        return accountPage(request, account, deployment);
    if (path == u"/OstwickSelect2014.php")
        return partnerReply(request, account, deployment.partnerReply);
    for (const Page &page : Pages) {
        if (path == page.path)
            return page.text;
    }
    return std::nullopt;
}
