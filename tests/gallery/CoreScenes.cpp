/*
 * Pictures a warning screen, then a question and a failed connection raised on top of it. Both
 * popups belong to the current screen, so the warning must be opened first.
 */
#include "Gallery.h"

#include "App.h"

namespace {

const Scene core("core", [](Studio &studio) {
    studio.start();
    studio.open(
        ScreenId::WarningMessageView,
        "This inspection requires the library Default.lvlix and it cannot be located on your device or cloud "
        "drive.\n\nPlease upload the library from your PC using Cloud Drive Management.");
    studio.shoot("core-warning");

    auto *screen = qobject_cast<Screen *>(app().g_CurrentViewInContext);
    screen->askQuestionPopup()->askQuestion("Do you want to stop the walkthrough?", "Open");
    // The popup was raised by a direct call and not by a tap, so the scene itself lets the window
    // settle before the picture.
    studio.settle();
    studio.shoot("core-question");
    studio.tap("cmdNo");

    screen->groupConnecting()->showFailureWithRetry("The process timed out.");
    studio.settle();
    studio.shoot("core-busy");
    studio.tap("cmdRetry");
});

} // namespace
