/*
 * Shows one picture of the selected line and leads to the screens that edit or add pictures. Those
 * screens learn what to do from values in the app, which are set before the push.
 */
#include "PicturePanel.h"

#include "Screen.h"

#include "App.h"
#include "model/CategoryLine.h"

PicturePanel::PicturePanel(Screen *editor)
    : QObject(editor)
    , m_editor(editor)
{
    displayView();
}

void PicturePanel::displayView()
{
    // A line must be selected, already when the panel is constructed.
    const CategoryLine &line = *app().inspection.g_selectedLine;
    m_pictureCount = line.pictureCount();
    // This also does the wrapping for the next-picture button: with 3 pictures, stepping on from
    // index 2 gives 3, which becomes 0.
    if (m_pictureIndex >= m_pictureCount)
        m_pictureIndex = 0;
    m_picture = ShownPicture::ofPiece(line.picturePiece(m_pictureIndex));
    emit changed();
}

void PicturePanel::cmdNextPicture_clickHandler()
{
    if (!m_editor->isInFront())
        return;
    ++m_pictureIndex;
    displayView();
    emit steppedOn();
}

void PicturePanel::imagePicture_clickHandler()
{
    // A swipe that ends on the picture has taken the editor away by now.
    if (!m_editor->isInFront())
        return;
    app().picture.g_pictureBeingEditedIndex = m_pictureIndex;
    app().screens.push(ScreenId::EditPictureView);
}

void PicturePanel::cmdTakePicture_clickHandler()
{
    if (!m_editor->isInFront())
        return;
    // Cleared explicitly, since a request left over from the camera roll button would open the
    // photo library instead.
    app().picture.g_gettingPictureFromRoll = false;
    app().screens.push(ScreenId::PictureView);
}

void PicturePanel::cmdCameraRoll_clickHandler()
{
    if (!m_editor->isInFront())
        return;
    app().picture.g_gettingPictureFromRoll = true;
    app().screens.push(ScreenId::PictureView);
}
