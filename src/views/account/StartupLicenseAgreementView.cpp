/*
 * The account's client flag picks the notice, while the terms are requested on entering; the shown
 * text stays as it was until the reply replaces it.
 */
#include "StartupLicenseAgreementView.h"

#include "App.h"
#include "cloud/CloudAccount.h"

QString StartupLicenseAgreementView::notice()
{
    return app().account.g_owClient ? tr("These terms apply to the Ostwick edition of Lorvane Inspector.")
                                    : tr("Please read these terms before you use Lorvane Inspector.");
}

void StartupLicenseAgreementView::entered()
{
    Cloud::requestTerms(visit(), [this](const QString &text) {
        m_license = text;
        emit licenseChanged();
    });
}
