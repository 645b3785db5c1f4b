/*
 * Plays the screens for the pictures of a line and for the cover photo. The picture screens work
 * on the selected line in the app, so chooseLineWithPictures sets it before they are opened. A
 * test camera delivers a sample photo in place of a real one.
 */
#include "Gallery.h"

#include "model/CategoryLine.h"

#include <QQuickItem>
#include <QTest>

namespace {

/// The first line of the category that has pictures becomes the selected line.
void chooseLineWithPictures(Studio &studio, const QString &categoryName)
{
    // If no line of the category has a picture, the selected line stays as it was.
    studio.selectCategory(categoryName);
    for (const auto &line : studio.category(categoryName)->lines) {
        if (line->pictureCount() > 0) {
            app().inspection.g_selectedLine = line;
            return;
        }
    }
}

const Scene hub("pictures-hub", [](Studio &studio) {
    studio.openExample();
    chooseLineWithPictures(studio, "Roof");
    studio.open(ScreenId::PictureView);
    // Taken before the camera delivers, so that the hub is seen without a new photo first.
    studio.shoot("pictures-hub-empty");
    studio.camera.deliver(samplePath("photos/house-front.jpg"));
    studio.settle();
    studio.shoot("pictures-hub");
    studio.tap("customCameraRollPicture");
    // The thumbnails are read beside the event loop.
    if (!QTest::qWaitFor([&] { return studio.item("photo1").property("status").toInt() == 1; }))
        qWarning("The thumbnails did not come.");
    studio.settle();
    studio.shoot("pictures-hub-picker");
    studio.tap("photo1");
    studio.tap("customDelete");
    // The scene ends on the question, so nothing is deleted.
    studio.shoot("pictures-hub-delete");
});

const Scene markup("pictures-markup", [](Studio &studio) {
    studio.openExample();
    chooseLineWithPictures(studio, "Roof");
    // Chooses the first picture of the line, and has to be set before the editor opens. The helper
    // above makes sure of a line with at least one, provided the category has any.
    app().picture.g_pictureBeingEditedIndex = 0;
    studio.open(ScreenId::EditPictureView);
    studio.shoot("pictures-markup");
    studio.tap("customDecorationColorV8");
    studio.shoot("pictures-markup-colors");
    studio.tap("cmdColor5");
    studio.tap("customDecorationTypeV8");
    studio.shoot("pictures-markup-types");
    studio.tap("customDecorationTypeText");
    studio.fill("textText", "Missing shingles");
    studio.tap("labelText");
    studio.shoot("pictures-markup-text");
    studio.tap("customRotatePictureV8");
    studio.shoot("pictures-markup-turned");
});

const Scene cover("pictures-cover", [](Studio &studio) {
    studio.openExample();
    studio.open(ScreenId::EditCoverPageView);
    studio.shoot("pictures-cover");
    // Names the picture inside the cover photo, so that no other item called imagePicture is
    // meant.
    studio.tap(Target("coverPhoto").part("imagePicture"));
    studio.shoot("pictures-cover-photo");
    studio.tap("customDeleteV8");
    // Here the question is answered with yes, since the last picture is of a cover without a
    // photo.
    studio.tap("cmdYes");
    studio.shoot("pictures-cover-none");
});

} // namespace
