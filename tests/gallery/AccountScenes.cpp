/*
 * Scripts the account screens for screenshots. Each Scene pairs a name with a function that sets
 * the simulated cloud's replies or wipes the state, starts the application, and then taps, types
 * and shoots in order, so each step relies on the screen that the one before it left.
 */
#include "Gallery.h"

namespace {

/// The forms have a larger Continue on a tablet.
Target continueButton(const Studio &studio)
{
    return studio.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16";
}

// The target may lie outside the visible part of a form, so it is scrolled into view first.
void scrollAndTap(Studio &studio, const Target &target)
{
    studio.scrollTo(target);
    studio.tap(target);
}

void scrollAndFill(Studio &studio, const Target &field, const QString &text)
{
    studio.scrollTo(field);
    studio.fill(field, text);
}

const Scene home("account-home", [](Studio &studio) {
    studio.cloud.answerWith("get_start_data", "Sample Inspector|320000|37.5|||80001");
    studio.start();
    studio.shoot("account-home");

    // A second start fetches the changed reply: 900 in place of 320000 brings up the low space
    // label.
    studio.cloud.answerWith("get_start_data", "Sample Inspector|900|99|||80001");
    studio.start();
    studio.scrollTo("lblLowCloudDriveSpace");
    studio.shoot("account-home-full");
});

const Scene firstStart("account-start", [](Studio &studio) {
    studio.wipe();
    studio.start();
    studio.shoot("account-start-1");
    studio.type("inspector\nwrong\n");
    studio.shoot("account-start-refused");
    studio.tap("cmdClose");
    // Only the password is corrected; the name typed before the refusal is still in its field.
    scrollAndFill(studio, "txtPassword", studio.cloud.service.account.password);
    scrollAndTap(studio, continueButton(studio));

    scrollAndTap(studio, "labelLicenseAgreement");
    studio.shoot("account-start-terms");
    studio.tap("cmdClose");
    studio.type("Sample");
    scrollAndTap(studio, "chkAgree");
    studio.shoot("account-start-2");
    scrollAndFill(studio, "textInspector", "Sample Inspector");
    scrollAndTap(studio, continueButton(studio));
    studio.shoot("account-start-intro");
    studio.tap("cmdCancelShowVideo");
});

} // namespace
