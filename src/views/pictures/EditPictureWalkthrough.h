#pragma once

#include "WalkthroughLesson.h"

#include <QRectF>

/// The markup editor's steps of the guided first use, the last of its first half: draw an arrow, open the
/// colours, pick magenta, open the tools, pick the oval, draw an ellipse and close. Closing at the last step
/// hands the walkthrough on to its second half.
///
/// While the setting is on, turning the picture, erasing the last mark and deleting the picture ask first,
/// on any picture, and so does Close before the last step.
class EditPictureWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    static const QString Question;
    /// The palette's magenta.
    static constexpr int Magenta = 5;

    using WalkthroughLesson::WalkthroughLesson;

    void start();
    int step() const { return m_step; }
    /// Where the picture lies in the page; the hand slides across it.
    void setPictureArea(QRectF area);

    void markCommitted();
    /// Whether the colour button may open the colours now; else it asks first.
    bool colorButtonTapped(const Action &open) { return buttonTapped(2, QStringLiteral("color"), open); }
    /// Whether the colour may be taken.
    bool colorChosen(int index);
    bool typeButtonTapped(const Action &open) { return buttonTapped(4, QStringLiteral("type"), open); }
    void typeChosen(int type);
    /// The turn, the erase and the delete buttons, which ask first while the setting is on.
    void limit(const QString &tag, const Action &action);
    /// Close closes at the last step; before it, it asks whether to stop.
    void close(const Action &close);

private:
    /// A button that opens a list at its step and asks first at any other.
    bool buttonTapped(int opensAt, const QString &tag, const Action &open);
    void enter(int step);
    /// Slides the hand across the picture, between points given in shares of it.
    void slide(QPointF from, QPointF to, qreal pace);

    int m_step = 0;
    QRectF m_pictureArea;
};
