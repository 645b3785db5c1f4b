/*
 * Runs one of two lessons, picked by a flag in the app's memory: the first half points a hand at
 * the sample category, the second shows closing words and sets up two buttons, of which the second
 * leads to the website. While the walkthrough is on, refuses() decides on each tap it is given:
 * the sample category ends the lesson in this view and opens, and other categories are held back,
 * with a question where one is due.
 */
#include "CategoryListWalkthrough.h"

#include "App.h"
#include "LinkLauncher.h"
#include "cloud/Links.h"
#include "model/Category.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

namespace {

const QString Question = QStringLiteral("You need to click on Lots and Grounds to continue the walkthrough.  "
                                        "Do you want to stop the walkthrough?");

} // namespace

const QString CategoryListWalkthrough::SampleCategory = QStringLiteral("Lots and Grounds");

CategoryListWalkthrough::CategoryListWalkthrough(Screen &screen)
    : WalkthroughLesson(screen)
{
    m_toolbarQuestion = Question;
    connect(popup(), &CustomComponentWalkthroughPopup::secondAsked, this,
            &CategoryListWalkthrough::goToWebsite);
}

void CategoryListWalkthrough::start()
{
    lock(true);
    if (!app().memory.g_bSecondHalfWalkThrough) {
        showMessage(
            QStringLiteral("Here we have a list of the categories in our inspection. Tap on 'Lots and "
                           "Grounds'."),
            180, 260);
        hand()->pointAt(QStringLiteral("categoryRow"), SampleCategory);
        hand()->show();
        hand()->StartTimer();
        return;
    }
    showMessage(QStringLiteral("This concludes the short walkthrough. For more information on using the app "
                               "visit our website by tapping the button below or give us a call at %1.")
                    .arg(app().deployment.supportTelephone),
                200, 340);
    popup()->setupForTwoButtons();
}

bool CategoryListWalkthrough::refuses(const Category &category, const Action &open)
{
    if (!isOn())
        return false;
    if (WSUtils::uncleanStringForXMLOpen(category.categoryName) == SampleCategory) {
        // This tap is the step the lesson waits for, so the lesson ends here and false lets the
        // caller open the category.
        stopWalkthroughInView();
        return false;
    }
    if (bDisableBecauseOfWalkthrough())
        ask(Question, QStringLiteral("listCategories"), open);
    // The tap is held back whether or not the question was put.
    return true;
}

void CategoryListWalkthrough::goToWebsite()
{
    shutDownWalkthrough();
    app().links.open(Links::getStartedPage());
    app().settings().bIntroVideoShown = true;
    app().settings().SaveProgramSettings();
}
