/*
 * Points the hand at the markup button and hides hand and message box while a picture is being
 * captured. Each change the capture reports runs the same check again, so the two return once the
 * camera, the picker and the loading are done.
 */
#include "PictureWalkthrough.h"

#include "PictureCapture.h"
#include "Screen.h"

#include <algorithm>

PictureWalkthrough::PictureWalkthrough(Screen &screen, PictureCapture &capture)
    : WalkthroughLesson(screen)
    , m_capture(capture)
{
    connect(&capture, &PictureCapture::changed, this, &PictureWalkthrough::follow);
}

void PictureWalkthrough::start()
{
    lock();
    showMessage(QStringLiteral("Here you can choose to take another picture, add a picture from your camera "
                               "roll, add markups to the picture you just took, delete it, or go back to the "
                               "Driveway line. Let's tap on the button to add a markup."),
                180, std::min(260.0, screen().size().width() - 40));
    hand()->pointAt(QStringLiteral("customEditPicture"));
    hand()->StartTimer();
    // The capture is started before the lesson, so the camera may be open by now.
    follow();
}

void PictureWalkthrough::follow()
{
    if (!bDisableBecauseOfWalkthrough())
        return;
    const bool capturing = m_capture.isCameraOpen() || m_capture.isPickerOpen() || m_capture.isLoading();
    if (capturing) {
        popup()->hide();
        hand()->hide();
    } else {
        // Shows the box again with the text it already holds.
        popup()->show(popup()->message());
        hand()->show();
    }
}
