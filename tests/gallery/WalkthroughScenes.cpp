#include "Gallery.h"

#include "App.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>

namespace {

const QString Grounds = "Lots and Grounds";

void walkthroughOn(Studio &studio)
{
    QByteArray settings = studio.file("settings.xml");
    settings.replace("<walkThrough>false</walkThrough>", "<walkThrough>true</walkThrough>");
    studio.putFile("settings.xml", settings);
}

/// Shoots when the blinking hand shows.
void shoot(Studio &studio, const QString &name)
{
    for (int tick = 0; tick < 7 && studio.sees("labelHand") && studio.text("labelHand").isEmpty(); ++tick)
        studio.wait(200ms);
    studio.shoot(name);
}

void tapHand(Studio &studio)
{
    QQuickItem &hand = studio.item("labelHand");
    studio.tapAt(hand.mapToScene(hand.property("tip").toPointF() + QPointF(0, 1)));
}

const Scene road("walkthrough-road", [](Studio &studio) {
    walkthroughOn(studio);
    studio.start();
    shoot(studio, "walkthrough-home");

    studio.tap("cmdStopWalkthrough");
    shoot(studio, "walkthrough-stop-question");
    studio.tap("cmdNo");

    tapHand(studio);
    shoot(studio, "walkthrough-templates");
    tapHand(studio);
    studio.wait(1500ms);
    shoot(studio, "walkthrough-naming-typing");
    studio.wait(2100ms);
    shoot(studio, "walkthrough-naming");
    tapHand(studio);
    shoot(studio, "walkthrough-categories");
    tapHand(studio);
    shoot(studio, "walkthrough-category");
    studio.tap(Target("lineRow").showing("Walks:"));
    shoot(studio, "walkthrough-category-question");
});

const Scene demonstration("walkthrough-demonstration", [](Studio &studio) {
    studio.openNew();
    app().settings().walkThrough = true;
    app().memory.g_bSecondHalfWalkThrough = true;
    studio.open(ScreenId::ChooseCategoryViewV8);
    studio.selectCategory(Grounds);
    studio.open(ScreenId::EditCategoryView);
    shoot(studio, "walkthrough-demonstration");
    studio.wait(9s);
    shoot(studio, "walkthrough-double-tap");
    studio.wait(5s);
    shoot(studio, "walkthrough-rating-chosen");
    studio.wait(8s);
    shoot(studio, "walkthrough-tap-and-hold");
    studio.wait(13s);
    shoot(studio, "walkthrough-hold-description");
    studio.wait(7s);
    shoot(studio, "walkthrough-hold-rating");
    studio.wait(4s);
    shoot(studio, "walkthrough-hold-note");
    studio.wait(5s);
    shoot(studio, "walkthrough-back");
    tapHand(studio);
    shoot(studio, "walkthrough-end");
});

} // namespace
