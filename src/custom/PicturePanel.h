#pragma once

#include "ShownPicture.h"

#include <QObject>

class Screen;

/// The pictures of the selected line, one at a time, below a line editor's answers. PicturePanelItem shows
/// it.
class PicturePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A line editor has one.")
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
    Q_PROPERTY(int pictureIndex READ pictureIndex NOTIFY changed)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY changed)

public:
    /// Starts at the line's first picture. The editor becomes the parent.
    explicit PicturePanel(Screen *editor);

    ShownPicture picture() const { return m_picture; }
    int pictureIndex() const { return m_pictureIndex; }
    int pictureCount() const { return m_pictureCount; }

    /// Reads the line again; call it after the line was cleared.
    void displayView();

    /// The first picture follows the last.
    Q_INVOKABLE void cmdNextPicture_clickHandler();
    /// Opens the markup editor on the picture shown.
    Q_INVOKABLE void imagePicture_clickHandler();
    /// Open the capture screen, which adds its pictures to the line: from the camera, or from the photo
    /// library.
    Q_INVOKABLE void cmdTakePicture_clickHandler();
    Q_INVOKABLE void cmdCameraRoll_clickHandler();

signals:
    void changed();
    /// The next-picture button was used. Some editors close their lists on it.
    void steppedOn();

private:
    Screen *m_editor;
    ShownPicture m_picture;
    int m_pictureIndex = 0;
    int m_pictureCount = 0;
};
