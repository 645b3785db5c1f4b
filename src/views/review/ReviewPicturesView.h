#pragma once

#include "Screen.h"
#include "ShownPicture.h"

#include <QStringList>

/// A slide show of the line pictures of the open inspection, as their files hold them, one at a time.
class ReviewPicturesView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(int pictureCount READ pictureCount CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY selectedIndexChanged)
    /// How far through the pictures the one shown is, from above 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY selectedIndexChanged)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY selectedIndexChanged)

public:
    ReviewPicturesView();

    int pictureCount() const { return int(m_fileNames.size()); }
    int selectedIndex() const { return m_index; }
    QString counterText() const;
    double progress() const;
    ShownPicture picture() const;

    /// Both wrap around at the ends.
    Q_INVOKABLE void cmdNext_clickHandler() { step(1); }
    Q_INVOKABLE void cmdPrevious_clickHandler() { step(-1); }

    void swiped(Swipe way) override { step(way == Swipe::Left ? 1 : -1); }

signals:
    void selectedIndexChanged();

private:
    void step(int by);

    /// The cover photo is not among them.
    QStringList m_fileNames;
    int m_index = 0;
};
