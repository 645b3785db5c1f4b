/*
 * Writes the cover page's two texts into the inspection document as they are typed, and leads to
 * the picture screen for the photo. What that screen does is chosen by shared flags, which must be
 * set before it is pushed. Going back saves first and then leaves.
 */
#include "EditCoverPageView.h"

#include "App.h"
#include "model/CategoryNavigation.h"
#include "model/Saving.h"
#include "text/Texts.h"

#include "Device.h"

namespace {

// Also marks the inspection as changed, so text handlers need not do so themselves.
void store(const char *name, const QString &text)
{
    app().inspection.g_dataChanged = true;
    app().inspection.g_inspectionXML.set(name, text);
}

} // namespace

EditCoverPageView::EditCoverPageView()
    : m_preparedFor(
        WSUtils::uncleanStringForXMLOpen(app().inspection.g_inspectionXML.text("cp_prepared_for")))
    , m_address(WSUtils::cleanMultiLineStringForAndroidTextAreaInput(
          WSUtils::uncleanStringForXMLOpen(app().inspection.g_inspectionXML.text("cp_address"))))
    , m_photo(ShownPicture::ofCover())
{
}

void EditCoverPageView::entered()
{
    app().device.requestPermission(Device::Permission::PhotoLibrary);
    app().device.requestPermission(Device::Permission::Camera);
}

void EditCoverPageView::textPreparedFor_changeHandler(const QString &text)
{
    store("cp_prepared_for", WSUtils::cleanStringForFileSave(text));
}

void EditCoverPageView::textAddress_changeHandler(const QString &text)
{
    store("cp_address", WSUtils::cleanMultiLineStringForSave(WSUtils::cleanStringForFileSave(text)));
}

void EditCoverPageView::openPictureScreen()
{
    // The picture screen reads this flag in its constructor to choose between cover and line
    // pictures.
    app().picture.g_takingCoverPagePhoto = true;
    app().screens.push(ScreenId::EditPictureView);
}

void EditCoverPageView::cmdTakePhoto_clickHandler()
{
    openPictureScreen();
}

void EditCoverPageView::cmdPhotoLibrary_clickHandler()
{
    app().picture.g_gettingPictureFromRoll = true;
    openPictureScreen();
}

void EditCoverPageView::imagePicture_clickHandler()
{
    // A swipe can also arrive as a tap on the photo. Each handler sets its own flag and tests the
    // other's, so whichever comes first wins.
    if (bSwipeInProgress || !m_photo.exists())
        return;
    bPictureClicked = true;
    openPictureScreen();
}

void EditCoverPageView::goBack()
{
    g_save();
    app().screens.pop();
}

void EditCoverPageView::swiped(Swipe way)
{
    if (bPictureClicked)
        return;
    bSwipeInProgress = true;
    // The cover page stands before the first shown category.
    CategoryNavigation::swipeCategory(CategoryNavigation::CoverPage, way == Swipe::Left ? 1 : -1);
}
