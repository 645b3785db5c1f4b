/*
 * Puts up the busy panel and arms a timer that only changes its status text; subclasses stop the
 * timer when their reply arrives.
 */
#include "StartupScreen.h"

void StartupScreen::awaitService(const QString &status, Clock::Duration patience)
{
    groupConnecting()->showWorking(status);
    timerOffline.start(patience, [this] {
        groupConnecting()->setStatus(tr("You appear to be off line. You need to connect to the Internet "
                                        "briefly to download some starting data."));
    });
}
