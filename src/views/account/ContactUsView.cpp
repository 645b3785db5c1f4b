/*
 * Serves the taps on the contact screen. The web, social, e-mail and telephone labels each open an
 * address built by Links, while the message form opens only after a look at the version state kept
 * in the account.
 */
#include "ContactUsView.h"

#include "App.h"
#include "LinkLauncher.h"
#include "VersionGate.h"
#include "cloud/Links.h"

QString ContactUsView::phoneNumber()
{
    return app().deployment.supportTelephone;
}

QString ContactUsView::supportEmail()
{
    return app().deployment.supportEmail;
}

void ContactUsView::labelWebSupport_clickHandler()
{
    app().links.open(Links::supportPage());
}

void ContactUsView::labelSocial_clickHandler()
{
    app().links.open(Links::socialPage());
}

void ContactUsView::labelEmail_clickHandler()
{
    app().links.open(Links::supportEmail());
}

void ContactUsView::labelPhoneNumber_clickHandler()
{
    app().links.open(Links::supportTelephone());
}

void ContactUsView::techSupportReport_clickHandler()
{
    switch (app().account.g_MeetsMinimumAppVersion) {
    case Account::Version::Accepted:
        app().screens.replace(ScreenId::ContactUsEmailView);
        break;
    case Account::Version::TooOld:
        VersionGate::refuses(*groupConnecting());
        break;
    // Without a verdict on the version the form stays closed, as it does for a version that is too
    // old.
    case Account::Version::Unknown:
        groupConnecting()->showMessage(tr("Offline"));
        break;
    }
}
