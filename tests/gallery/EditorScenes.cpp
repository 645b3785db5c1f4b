#include "Gallery.h"

#include "App.h"

#include <QRegularExpression>

namespace {

QString slug(QString name)
{
    return name.toLower().replace(QRegularExpression("[^a-z]+"), "-");
}

void openCategory(Studio &studio, const QString &name)
{
    studio.selectCategory(name);
    studio.open(ScreenId::EditCategoryView);
}

/// Every category of the sample inspection, each filled in as an inspector leaves it, so that between them
/// they show every kind of row.
const Scene rows("editor-rows", [](Studio &studio) {
    studio.openExample();
    // Notes on lines of the kinds whose rows change with one.
    for (const auto &category : app().inspection.g_aCategoryList) {
        category->select();
        for (const auto &line : category->lines) {
            if (line->note.isEmpty() && line->noteLocation >= 0 && line->iOrdinal % 2 == 0)
                line->setNote("Seen from the ground only; the far side could not be reached.");
        }
    }
    Category::putSelectedBack();
    for (const auto &category : app().inspection.g_aCategoryList) {
        openCategory(studio, category->categoryName);
        studio.shoot("editor-" + slug(category->categoryName));
    }
});

const Scene gestures("editor-gestures", [](Studio &studio) {
    studio.openNew();
    openCategory(studio, "Lots and Grounds");
    studio.shoot("editor-new");

    const Target driveway = Target("lineRow").showing("Driveway:");
    studio.press(driveway.part(Target("groupDescription")));
    studio.wait(1500ms);
    studio.shoot("editor-hold");
    studio.release();

    const Target walks = Target("lineRow").showing("Walks:");
    studio.press(walks.part(Target("groupNote")));
    studio.wait(2000ms);
    studio.shoot("editor-note-hold");
    studio.release();

    studio.hold(walks.part(Target("groupPrompt")), 1600ms);
    studio.shoot("editor-bar");
    studio.tap("cmdCopyV8");
    studio.hold(driveway.part(Target("groupPrompt")), 1600ms);
    studio.shoot("editor-paste");
    studio.tap("cmdDeleteP");
    studio.shoot("editor-delete-question");
    studio.tap("cmdDeleteDeclinedV8");

    studio.hold(walks.part(Target("groupPrompt")), 1600ms);
    studio.tap("cmdRenameP"); // The copied line still waits.
    studio.shoot("editor-rename");
    studio.key(Qt::Key_Return);

    studio.tap("labelCurrentCategoryV8");
    studio.shoot("editor-dropdown");
    studio.tap("labelCurrentCategoryV8");
});

} // namespace
