/*
 * Drives the walkthrough by touch and takes a named picture at its stops. Three file-level Scene
 * objects each hold a lambda that is given a Studio: one follows the road to the sample category,
 * one goes on through the line, picture and markup editors, and one opens the category editor's
 * demonstration directly. The helpers read the position of labelHand and touch or drag there, so a
 * step works only while the lesson stands where the scene expects it. A shot precedes the tap that
 * moves the lesson on, so their order matters.
 */
#include "Gallery.h"

#include "App.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>

namespace {

const QString Grounds = "Lots and Grounds";

// Edits the stored settings as plain bytes, so it has an effect only if the element is written
// exactly like this. Both callers do it before start().
void walkthroughOn(Studio &studio)
{
    QByteArray settings = studio.file("settings.xml");
    settings.replace("<walkThrough>false</walkThrough>", "<walkThrough>true</walkThrough>");
    studio.putFile("settings.xml", settings);
}

/// Shoots when the blinking hand shows.
void shoot(Studio &studio, const QString &name)
{
    // Waits at most 7 times 200 ms, or 1.4 s, and not at all when there is no hand. The picture is
    // taken even if the hand stays blank.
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
    // The two waits add up to the 3600 ms that the next scene spends in one go: the first stops in
    // the middle of the typing, the second lets it finish.
    studio.wait(1500ms);
    shoot(studio, "walkthrough-naming-typing");
    studio.wait(2100ms);
    shoot(studio, "walkthrough-naming");
    tapHand(studio);
    shoot(studio, "walkthrough-categories");
    tapHand(studio);
    shoot(studio, "walkthrough-category");
    // The lesson holds the list still, so with large type on a low screen no second line can be brought up.
    const Target walks = Target("lineRow").showing("Walks:");
    if (!studio.sees(walks)) {
        studio.skip("walkthrough-category-question", "only the lesson's own line is in view");
        return;
    }
    studio.tap(walks);
    shoot(studio, "walkthrough-category-question");
});

/// Draws along the hand's slide.
void traceHand(Studio &studio)
{
    QQuickItem &hand = studio.item("labelHand");
    const auto tip = [&hand] { return hand.mapToScene(hand.property("tip").toPointF() + QPointF(0, 1)); };
    // The start is read before the wait and the end after it. The tip moves in between, and this
    // gives the drag its direction.
    const QPointF from = tip();
    studio.wait(30ms);
    studio.drag(from, tip());
}

const Scene line("walkthrough-line", [](Studio &studio) {
    walkthroughOn(studio);
    studio.camera.present = false;
    studio.start();
    tapHand(studio);
    tapHand(studio);
    studio.wait(3600ms);
    for (int step = 0; step < 3; ++step)
        tapHand(studio);
    const char *steps[] = {"walkthrough-line-rating",      "walkthrough-line-description-list",
                           "walkthrough-line-description", "walkthrough-line-note-list",
                           "walkthrough-line-note",        "walkthrough-line-color-list",
                           "walkthrough-line-color",       "walkthrough-line-camera"};
    for (const char *name : steps) {
        // The picture shows the hand at its target, then the tap follows it to the next step. The
        // eighth tap, on the camera, leads to the picker in which photo0 is chosen.
        shoot(studio, name);
        tapHand(studio);
    }
    studio.tap("photo0");
    shoot(studio, "walkthrough-hub");
    tapHand(studio);
    shoot(studio, "walkthrough-markup-arrow");
    traceHand(studio);
    const char *markup[] = {"walkthrough-markup-color", "walkthrough-markup-magenta",
                            "walkthrough-markup-type", "walkthrough-markup-oval"};
    for (const char *name : markup) {
        shoot(studio, name);
        tapHand(studio);
    }
    shoot(studio, "walkthrough-markup-ellipse");
    traceHand(studio);
    shoot(studio, "walkthrough-markup-close");
    tapHand(studio);
    studio.wait(300ms);
    shoot(studio, "walkthrough-line-next");
    tapHand(studio);
    studio.wait(300ms);
    shoot(studio, "walkthrough-line-back");
});

const Scene demonstration("walkthrough-demonstration", [](Studio &studio) {
    studio.openNew();
    // Both flags are set before the screens open, so that the lesson starts in its second half
    // without the line and markup steps being played.
    app().settings().walkThrough = true;
    app().memory.g_bSecondHalfWalkThrough = true;
    studio.open(ScreenId::ChooseCategoryViewV8);
    studio.selectCategory(Grounds);
    studio.open(ScreenId::EditCategoryView);
    // Each shot comes after its wait, at a moment of the demonstration's script.
    const std::pair<Clock::Duration, const char *> shots[] = {
        {0s, "walkthrough-demonstration"},     {9s, "walkthrough-double-tap"},
        {5s, "walkthrough-rating-chosen"},     {8s, "walkthrough-tap-and-hold"},
        {13s, "walkthrough-hold-description"}, {7s, "walkthrough-hold-rating"},
        {4s, "walkthrough-hold-note"},         {5s, "walkthrough-back"},
    };
    // Each wait counts from the previous shot, so the nominal moments are 0, 9, 14, 22, 35, 42, 46
    // and 51 s. Changing one wait shifts the later shots too.
    for (const auto &[wait, name] : shots) {
        studio.wait(wait);
        shoot(studio, name);
    }
    tapHand(studio);
    shoot(studio, "walkthrough-end");
});

} // namespace
