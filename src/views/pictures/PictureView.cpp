/*
 * Takes pictures for the selected line and keeps the index of the latest one, which markup and
 * delete work on. Entering starts the capture; each stored picture moves the index and refreshes
 * what is shown. Editing hands the index over through the app's state and replaces this screen,
 * while deleting and closing pop it.
 */
#include "PictureView.h"

#include "App.h"
#include "model/CategoryLine.h"

namespace {

// Apart from the walkthrough's tags, whose yes only asks this question.
const QString DeleteTag = QStringLiteral("confirmDelete");

CategoryLine &line()
{
    return *app().inspection.g_selectedLine;
}

} // namespace

PictureView::PictureView()
{
    connect(&m_capture, &PictureCapture::stored, this, [this] {
        // The new picture is taken to be the line's last: with three pictures stored, the index
        // becomes 2.
        m_pictureBeingEditedIndex = line().pictureCount() - 1;
        showCurrent();
    });
}

bool PictureView::hasCurrentPicture() const
{
    // Checked against the line's present count too, as the index is kept apart from the line's
    // list.
    return m_pictureBeingEditedIndex >= 0 && m_pictureBeingEditedIndex < line().pictureCount();
}

void PictureView::entered()
{
    app().picture.g_takingCoverPagePhoto = false;
    m_capture.start();
    if (WalkthroughLesson::isOn())
        m_walkthrough.start();
}

void PictureView::left()
{
    m_capture.dismiss();
    app().picture.g_takingCoverPagePhoto = false;
}

void PictureView::showCurrent()
{
    m_picture = hasCurrentPicture() ? ShownPicture::ofPiece(line().picturePiece(m_pictureBeingEditedIndex))
                                    : ShownPicture();
    emit changed();
}

void PictureView::showNothing()
{
    m_picture = {};
    emit changed();
}

void PictureView::customTakeAnotherPicture_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("TakeAnotherPicture"), [this] {
        showNothing();
        m_capture.openCamera();
    });
}

void PictureView::customCameraRollPicture_clickHandler()
{
    m_walkthrough.guard(QStringLiteral("CameraRoll"), [this] { m_capture.openPicker(); });
}

void PictureView::customEditPicture_clickHandler()
{
    if (!hasCurrentPicture())
        return;
    // Must be set before the replace, since this screen's own index goes with it.
    app().picture.g_pictureBeingEditedIndex = m_pictureBeingEditedIndex;
    app().screens.replace(ScreenId::EditPictureView);
}

void PictureView::customDelete_clickHandler()
{
    if (!hasCurrentPicture())
        return;
    m_walkthrough.guard(QStringLiteral("DeletePicture"), [this] {
        askQuestionPopup()->askQuestion(tr("Delete this picture from the line?"), DeleteTag);
    });
}

void PictureView::answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag)
{
    // A yes to one of the walkthrough's questions arrives here under another tag and must not
    // delete anything.
    if (tag != DeleteTag || answer != CustomComponentAskQuestion::Answer::Yes || !hasCurrentPicture())
        return;
    line().deletePicture(m_pictureBeingEditedIndex);
    app().screens.pop();
}

void PictureView::cmdClosePicture_clickHandler()
{
    // The exchange returns the old flag, so a second tap during the 200 ms wait ends here and
    // cannot pop another screen.
    if (std::exchange(m_closing, true))
        return;
    emit changed();
    clock().after(200ms, [] { app().screens.pop(); });
}

void PictureView::backKey()
{
    // An open capture uses up the back key; the screen's own handling follows when there was
    // nothing to dismiss.
    if (!m_capture.dismiss())
        Screen::backKey();
}
