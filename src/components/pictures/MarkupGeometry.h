#pragma once

#include <QLineF>
#include <QRectF>

#include <array>
#include <optional>

/// How a picture is turned and fitted, and the shapes of its marks. A rotation is one of the codes of
/// Constants::Rotation; any other number counts as no turn.
namespace MarkupGeometry {

/// The code a quarter turn further clockwise. An unknown code gives no turn.
int nextRotation(int rotation);
/// Clockwise.
int degrees(int rotation);
/// The size with its sides exchanged when the picture lies on its side. Its own inverse.
QSizeF turned(QSizeF size, int rotation);
/// A point given in fractions of the picture as it was taken, in fractions of the picture as it is shown.
QPointF toDisplayed(QPointF unrotated, int rotation);

/// The largest size of that shape within the frame; empty when either is.
QSizeF fitted(QSizeF shape, QSizeF frame);
/// Where the point with these fractions lies on the rectangle, and the way back.
QPointF pointOn(const QRectF &picture, QPointF fractions);
QPointF fractionsOf(const QRectF &picture, QPointF point);

struct Arrow {
    /// The shaft and the two sides of the head.
    std::array<QLineF, 3> lines;
    int lineWidth = 0;
};
/// The head is at the end. Nothing for an arrow too short to be told from a tap.
std::optional<Arrow> arrow(QPointF start, QPointF end);

struct Ellipse {
    QRectF bounds;
    int lineWidth = 0;
};
Ellipse ellipse(QPointF corner, QPointF oppositeCorner);

struct TextBox {
    QRectF bounds;
    Qt::Alignment alignment;
    int fontSize = 0;
};
/// An unknown placement is the centre and an unknown size is small. The factor scales the font.
TextBox textBox(const QRectF &picture, int placement, int size, double factor);

/// The steps of the editor's placement and size buttons.
int nextPlacement(int placement);
int nextTextSize(int size);

} // namespace MarkupGeometry
