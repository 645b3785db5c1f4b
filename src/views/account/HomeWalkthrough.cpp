/*
 * Points a hand at the New button in the first lesson, hides it while the question about stopping
 * is asked and brings it back if the walkthrough goes on.
 */
#include "HomeWalkthrough.h"

#include "App.h"

void HomeWalkthrough::SetupWalkthrough(bool introOffered)
{
    // Nothing is locked yet; the home screen calls again with false once the offer is closed.
    if (introOffered)
        return;
    app().memory.g_bSecondHalfWalkThrough = false;
    lock();
    showMessage(QStringLiteral("First time using Lorvane? Great! Let's take 5 minutes and walkthrough how it "
                               "works. To start a new inspection, tap 'New'."),
                175, 260);
    hand()->pointAt(QStringLiteral("cmdNew"));
    hand()->show();
    hand()->StartTimer();
}

void HomeWalkthrough::shutDownWalkthroughQuestion()
{
    hand()->hide();
    WalkthroughLesson::shutDownWalkthroughQuestion();
}

void HomeWalkthrough::answeredNo()
{
    if (bDisableBecauseOfWalkthrough())
        hand()->show();
}
