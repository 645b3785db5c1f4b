#pragma once

#include "WalkthroughLesson.h"

class PictureCapture;

/// The capture hub's step of the guided first use: once the picture is taken, the hand points at the markup
/// button. Meanwhile taking another picture, the photo library and deleting ask first. The box and the hand
/// keep out of the way while the camera or the picker is open.
class PictureWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    PictureWalkthrough(Screen &screen, PictureCapture &capture);

    void start();

private:
    void follow();

    PictureCapture &m_capture;
};
