/*
 * Walks through the category list of the example inspection and saves a picture at each stop. Each
 * scene is a static object that registers itself by being constructed, and each begins with
 * openList, so none depends on another having run. Within a scene the order counts: a tap often
 * relies on the bar or question that an earlier step left open.
 */
#include "Gallery.h"

#include "App.h"
#include "settings/ProgramSettings.h"

namespace {

const Target roofRow = Target("categoryRow").showing("Roof");

void openList(Studio &studio)
{
    studio.openExample();
    studio.open(ScreenId::ChooseCategoryViewV8);
}

const Scene list("categories-list", [](Studio &studio) {
    openList(studio);
    studio.shoot("categories-list");

    // The setting is changed directly in the app, so the list is opened again for the second
    // picture to show it.
    app().settings().coverPagePhoto = true;
    studio.open(ScreenId::ChooseCategoryViewV8);
    studio.shoot("categories-list-cover");
});

const Scene editBar("categories-edit-bar", [](Studio &studio) {
    openList(studio);
    const Target garageRow = Target("categoryRow").showing("Garage");
    studio.scrollTo(garageRow);
    studio.hold(garageRow, 1600ms);
    studio.tap("cmdNA");
    studio.scrollTo(roofRow);
    studio.hold(roofRow, 1600ms);
    // With large type on a low screen the row and its bar are taller than the list, which scrolls to them.
    studio.scrollTo("groupEditBar");
    studio.shoot("categories-edit-bar");

    studio.scrollTo("cmdDelete");
    studio.tap("cmdDelete");
    studio.scrollTo("groupEditBar");
    studio.shoot("categories-delete-question");
    // Declining keeps the Roof row, which the copy, paste and rename steps below still need.
    studio.tap("cmdDeleteDeclined");

    studio.scrollTo("cmdCopy");
    studio.tap("cmdCopy");
    studio.scrollTo(roofRow);
    studio.hold(roofRow, 1600ms);
    studio.scrollTo("groupEditBar");
    studio.shoot("categories-paste-bar");
    // No new hold comes before the tap on cmdRename, so the edit bar has to be there still after
    // this cancel.
    studio.tap("cmdCancel");

    studio.scrollTo("cmdRename");
    studio.tap("cmdRename");
    studio.shoot("categories-rename");
});

const Scene saveAs("categories-save-as", [](Studio &studio) {
    openList(studio);
    studio.tap("cmdSaveV8");
    studio.shoot("categories-save-as");
    studio.fill("textNewInspectionName", "NewInspection");
    studio.tap("cmdCloseEditName");
    studio.shoot("categories-save-as-refused");
});

} // namespace
