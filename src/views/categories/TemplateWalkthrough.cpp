/*
 * Holds the template chooser to one row during the walkthrough: start() points the hand at the
 * sample, and refuses() is asked about each tapped name and answers true to hold the tap back.
 */
#include "TemplateWalkthrough.h"

const QString TemplateWalkthrough::SampleTemplate = QStringLiteral("House.tmx");

void TemplateWalkthrough::start()
{
    lock();
    showMessage(QStringLiteral("This is where you choose what template you want to use. Tap 'House.tmx' to "
                               "select the template."),
                220, 260);
    hand()->pointAt(QStringLiteral("templateRow"), SampleTemplate);
    hand()->show();
    hand()->StartTimer();
}

bool TemplateWalkthrough::refuses(const QString &name)
{
    if (!bDisableBecauseOfWalkthrough())
        return false;
    // The step ends before the tap is let through; any other name leaves it running and puts the
    // question.
    if (name == SampleTemplate) {
        stopWalkthroughInView();
        return false;
    }
    ask(QStringLiteral("To continue the walkthrough you need to click the house template.  ") + LimitQuestion,
        QStringLiteral("listTemplate"));
    return true;
}
