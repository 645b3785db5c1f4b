#include "Links.h"

#include "App.h"
#include "CloudAccount.h"
#include "Forms.h"
#include "Transport.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

namespace Links {

namespace {

QUrl webPage(const QString &path)
{
    return Cloud::httpsUrl(app().deployment.webHost, path);
}

/// The account page reads Latin-1, and "%u20AC" for a character beyond it. That is no valid escape, and a
/// QUrl that holds one escapes every percent sign again. With its own percent sign escaped it reaches the
/// page all the same.
QString escapedForAccountPage(const QString &text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character.unicode() > 0xFF)
            escaped += QString::asprintf("%%25u%04X", character.unicode());
        else
            escaped += QByteArray(1, character.toLatin1()).toPercentEncoding("*@/+", "~");
    }
    return escaped;
}

} // namespace

QUrl accountPage()
{
    const DeploymentSettings &deployment = app().deployment;
    const ProgramSettings &settings = app().settings();
    const QString p1 = Cloud::scatter(
        WSUtils::getRandomChars(DeploymentSettings::AccountPageKeyLength), deployment.accountPagePlaces,
        settings.cloudPassword.leftJustified(deployment.accountPagePlaces.size()));

    QUrl page = Cloud::httpsUrl(g_GetCloudAddress(), "/account/settings_app_entry.php");
    page.setQuery("un=" + QUrl::toPercentEncoding(settings.cloudUserName)
                  + "&rid=" + deployment.accountPageToken + "&p1=" + escapedForAccountPage(p1));
    return page;
}

QUrl whatsNewPage()
{
    return webPage("/support/tutorials/v8_whats_new.php");
}

QUrl getStartedPage()
{
    return webPage("/get_started_app.php");
}

QUrl supportPage()
{
    return webPage("/support");
}

QUrl socialPage()
{
    return {app().deployment.socialPage};
}

QUrl storeReviewPage()
{
    return {app().deployment.storeReviewPage};
}

QUrl supportEmail()
{
    return {"mailto:" + app().deployment.supportEmail};
}

QUrl supportTelephone()
{
    return {"tel:" + app().deployment.supportTelephone};
}

} // namespace Links
