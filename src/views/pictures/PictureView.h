#pragma once

#include "PictureCapture.h"
#include "PictureWalkthrough.h"
#include "Screen.h"
#include "ShownPicture.h"

/// Takes pictures for the selected line, one after the other, and shows the last one taken. From here it can
/// be opened for markup or deleted; both wait until this screen has taken a picture.
class PictureView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(PictureCapture *capture READ capture CONSTANT)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
    /// A picture has been taken here, which edit markup and delete act on.
    Q_PROPERTY(bool hasCurrentPicture READ hasCurrentPicture NOTIFY changed)
    Q_PROPERTY(bool closing READ isClosing NOTIFY changed)

public:
    PictureView();

    PictureCapture *capture() { return &m_capture; }
    ShownPicture picture() const { return m_picture; }
    bool hasCurrentPicture() const;
    bool isClosing() const { return m_closing; }

    /// The shown picture makes way for the camera's.
    Q_INVOKABLE void customTakeAnotherPicture_clickHandler();
    Q_INVOKABLE void customCameraRollPicture_clickHandler();
    /// Opens the markup editor in this screen's place.
    Q_INVOKABLE void customEditPicture_clickHandler();
    Q_INVOKABLE void customDelete_clickHandler();
    Q_INVOKABLE void cmdClosePicture_clickHandler();

    void backKey() override;

signals:
    void changed();

protected:
    void entered() override;
    void left() override;
    void answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag) override;

private:
    void showCurrent();
    void showNothing();

    PictureCapture m_capture{this, Capture::Profile::LinePicture};
    /// An index of the line's pictures; none until a picture is taken here.
    int m_pictureBeingEditedIndex = -1;
    ShownPicture m_picture;
    bool m_closing = false;
    PictureWalkthrough m_walkthrough{*this, m_capture};
};
