/*
 * Plays the file, account and client intake screens, including what they show when the cloud is
 * slow, silent, full or refuses. The scenes steer the test cloud by the name of a request: hold
 * keeps the answer back until release, staySilent leaves the request unanswered, and answerWith
 * supplies the answer to give. Each of these has to be set before the tap that sends the request.
 * Waits then bring the screen to the state that the picture is for.
 */
#include "Gallery.h"

#include "model/Opening.h"
#include "model/TemplateBuild.h"

namespace {

// For targets that may lie out of view on a small window or with large type.
void scrollAndTap(Studio &studio, const Target &target)
{
    studio.scrollTo(target);
    studio.tap(target);
}

const Scene open("files-open", [](Studio &studio) {
    studio.putSamples({"Example.inspx"});
    // A second file with the same content gives the list a name with a space and brackets to show.
    studio.putFile("Smith(copy 2).inspx", studio.file("Example.inspx"));
    studio.start();
    studio.tap("cmdOpen");
    studio.shoot("files-open");
    // While the answer is held the screen stays in its connecting state, which would otherwise be
    // over before the picture.
    studio.cloud.hold("get_inspection_file_list");
    studio.tap("chkLookinCloud");
    studio.shoot("files-open-connecting");
    studio.cloud.release();
    studio.settle();
    studio.shoot("files-open-cloud");
    // The request is never answered, so one tap gives two pictures: the download under way after 1
    // s, and the offline message after 16 s in all.
    studio.cloud.staySilent("get_file");
    studio.tap(Target("labelInspectionList").showing("Example.inspx"));
    studio.wait(1s);
    studio.shoot("files-open-downloading");
    studio.wait(15s);
    studio.shoot("files-open-offline");
});

const Scene manager("files-manager", [](Studio &studio) {
    studio.start();
    studio.tap("cmdFileManager");
    studio.tap(Target("labelInspectionList").showing("Example.inspx"));
    studio.shoot("files-manager");
    studio.tap("optionTemplates");
    studio.tap("chkLookinCloud");
    studio.shoot("files-manager-cloud");
    studio.tap(Target("labelInspectionList").nth(0));
    studio.tap("cmdDelete");
    studio.shoot("files-delete");
    // Leaves the delete question without a yes, and the scene goes on with the libraries.
    studio.back();
    studio.tap("chkLookinCloud");
    studio.tap("optionLibraries");
    studio.tap(Target("labelInspectionList").nth(0));
    // Set just before the upload, so that the tap meets a drive without room.
    app().account.g_cloudDriveFreeSpace = 0;
    studio.tap("cmdUploadDownload");
    studio.shoot("files-manager-full");
});

const Scene settings("account-settings", [](Studio &studio) {
    studio.start();
    studio.tap("cmdSettings");
    studio.shoot("account-settings");
    scrollAndTap(studio, "cmdTestConnection");
    studio.scrollTo("sliderTapAndHoldSpeedFactor");
    studio.shoot("account-settings-display");
    studio.scrollTo("cmdLeaveAppReview");
    studio.shoot("account-settings-end");
    scrollAndTap(studio, "cmdButtonColor");
    studio.shoot("account-settings-color");
    studio.tap("buttonColorPicker");
    scrollAndTap(studio, "cmdChooseInspector");
    studio.shoot("account-settings-inspector");
    studio.back();
    studio.scrollTo("labelCloudAddressPrompt");
    // This prompt takes a double tap, after which the address field can be filled.
    studio.doubleTap("labelCloudAddressPrompt");
    studio.fill("textCloudAddress", "nowhere.invalid");
    studio.tap("cmdContinue");
    // Names that end in .invalid are reserved and lead to no host, so the wait has to outlast the
    // attempt to connect.
    studio.wait(61s);
    studio.shoot("account-settings-address");
});

const Scene contact("account-contact", [](Studio &studio) {
    studio.start();
    studio.tap("labelContactUs");
    studio.shoot("account-contact");
    scrollAndTap(studio, "techSupportReport");
    studio.shoot("account-support");
    // An address without a domain, for the picture of the refusal. The full one follows below, so
    // that the next attempt gets as far as the cloud.
    studio.fill("textClientEmail", "me@");
    // Which of the two buttons is on the screen can differ, so the scene asks each time and taps
    // the one it sees.
    scrollAndTap(studio, studio.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16");
    studio.shoot("account-support-address");
    studio.scrollTo("textClientEmail");
    studio.fill("textClientEmail", "me@example.invalid");
    studio.scrollTo("messageText");
    studio.tap("messageText");
    studio.type("The camera does not start.");
    studio.cloud.answerWith("report_issue_to_tech_support", "Error #55 - The message could not be sent.");
    scrollAndTap(studio, studio.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16");
    studio.shoot("account-support-failed");
});

const Scene typingSupport("keyboard-support", [](Studio &studio) {
    studio.hasSoftKeyboard = true;
    studio.start();
    studio.tap("labelContactUs");
    scrollAndTap(studio, "techSupportReport");
    scrollAndTap(studio, "messageText");
    studio.type(
        "The camera does not start.\nIt shows a black frame\nand then the app goes back\nto the line.");
    studio.shoot("keyboard-support");
});

const Scene intake("account-intake", [](Studio &studio) {
    studio.cloud.signIn(studio, TestCloud::Edition::Partner);
    studio.start();
    // The intake screen needs an inspection built from this template. Without one the later steps
    // would mean nothing, so qFatal ends the whole run and not just this scene.
    if (TemplateBuild("-OW Single Family.tmx").startFromLocalFile() != OpenProgress::Ready)
        qFatal("The partner template does not open.");
    studio.open(ScreenId::GetOWClientInfoView);
    studio.shoot("account-intake");
    studio.fill("textClientName", "Jane");
    scrollAndTap(studio, "cmdContinue");
    // Set after the first tap on cmdContinue, so that this answer is there for the second one,
    // when the form is filled in.
    studio.cloud.answerWith("OstwickSelect2014", "no");
    scrollAndTap(studio, "textClientName");
    studio.type(" Smith");
    // Only the first entry spells out std::pair: the list takes its element type from it, and the
    // other braces are converted to that type.
    for (const auto &[field, text] : {std::pair{"textPropertyAddress", "12 Oak Road, Apt 4"},
                                      {"textPropertyCity", "Springfield"},
                                      {"textPropertyState", "IL"},
                                      {"textPropertyZip", "62704"}}) {
        studio.scrollTo(field);
        studio.fill(field, text);
    }
    scrollAndTap(studio, "cmdContinue");
    // The last field and the button lie further down, so the page goes back to its title for the
    // picture.
    studio.scrollTo("lblTitle");
    studio.shoot("account-intake-refused");
});

} // namespace
