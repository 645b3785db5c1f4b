/*
 * Computes how a picture and its marks lie on the screen, from the arguments alone: no state is
 * kept and nothing is drawn. The codes for rotation, placement and text size step through cyclic
 * tables by way of following(). Points are exchanged as fractions of the picture, which pointOn()
 * and fractionsOf() convert to and from a rectangle, and toDisplayed() turns them along with the
 * picture.
 */
#include "MarkupGeometry.h"

#include "Constants.h"
#include "text/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace Constants;

namespace MarkupGeometry {
namespace {

constexpr std::array Rotations{ROT_IMG_0, ROT_IMG_90, ROT_IMG_180, ROT_IMG_270};
constexpr std::array TextSizes{DEC_TEXT_SIZE_SMALL, DEC_TEXT_SIZE_MEDIUM, DEC_TEXT_SIZE_LARGE};
constexpr std::array Placements{DEC_TEXT_PLACEMENT_TOP_LEFT,    DEC_TEXT_PLACEMENT_TOP_CENTER,
                                DEC_TEXT_PLACEMENT_TOP_RIGHT,   DEC_TEXT_PLACEMENT_PAGE_CENTER,
                                DEC_TEXT_PLACEMENT_BOTTOM_LEFT, DEC_TEXT_PLACEMENT_BOTTOM_CENTER,
                                DEC_TEXT_PLACEMENT_BOTTOM_RIGHT};

template <typename Code, size_t Count>
int following(const std::array<Code, Count> &cycle, int code, int afterUnknown)
{
    // An unknown code is found at position Count and gives afterUnknown. The last entry wraps:
    // index 3 of 4 leads to (3 + 1) % 4 = 0.
    const size_t position = std::ranges::find(cycle, Code(code)) - cycle.begin();
    return position < Count ? cycle[(position + 1) % Count] : afterUnknown;
}

Qt::Alignment alignmentOf(int placement)
{
    constexpr std::array Columns{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (placement < DEC_TEXT_PLACEMENT_TOP_LEFT || placement > DEC_TEXT_PLACEMENT_BOTTOM_RIGHT)
        return Qt::AlignCenter;
    // The remainder picks the column, which relies on the left-hand codes being multiples of
    // three, with centre and right following.
    return Columns[placement % 3]
           | (placement < DEC_TEXT_PLACEMENT_BOTTOM_LEFT ? Qt::AlignTop : Qt::AlignBottom);
}

} // namespace

int nextRotation(int rotation)
{
    return following(Rotations, rotation, ROT_IMG_0);
}

int degrees(int rotation)
{
    // An unknown code has index 4, and 4 % 4 makes it 0 degrees.
    return 90 * int((std::ranges::find(Rotations, Rotation(rotation)) - Rotations.begin()) % 4);
}

QSizeF turned(QSizeF size, int rotation)
{
    return degrees(rotation) % 180 == 0 ? size : size.transposed();
}

QPointF toDisplayed(QPointF unrotated, int rotation)
{
    // The point (0.2, 0.1) becomes (0.9, 0.2) at 90 degrees and (0.1, 0.8) at 270.
    switch (rotation) {
    case ROT_IMG_90:
        return {1 - unrotated.y(), unrotated.x()};
    case ROT_IMG_180:
        return {1 - unrotated.x(), 1 - unrotated.y()};
    case ROT_IMG_270:
        return {unrotated.y(), 1 - unrotated.x()};
    default:
        return unrotated;
    }
}

QSizeF fitted(QSizeF shape, QSizeF frame)
{
    // A shape of 400 by 300 in a frame of 200 by 200 gives 200 by 150.
    return shape.isEmpty() || frame.isEmpty() ? QSizeF(0, 0) : shape.scaled(frame, Qt::KeepAspectRatio);
}

QPointF pointOn(const QRectF &picture, QPointF fractions)
{
    return picture.topLeft() + QPointF(fractions.x() * picture.width(), fractions.y() * picture.height());
}

QPointF fractionsOf(const QRectF &picture, QPointF point)
{
    // Divides by the sides, so the rectangle must have a width and a height.
    return {(point.x() - picture.x()) / picture.width(), (point.y() - picture.y()) / picture.height()};
}

std::optional<Arrow> arrow(QPointF start, QPointF end)
{
    const QLineF shaft(start, end);
    if (shaft.length() < 5)
        return std::nullopt;

    // The head takes about a quarter of the shaft (0.253) and spreads a tenth of its length to
    // either side. An arrow from (0, 0) to (100, 0) has head lines from its end to about (74.7,
    // 10) and (74.7, -10), all 4 wide.
    const double headShare = 1 / (2.35 * std::tan(1.0348));
    const QPointF headBase = end - headShare * (end - start);
    const QPointF spread = 0.1 * QPointF(-shaft.dy(), shaft.dx());
    return Arrow{{shaft, QLineF(end, headBase + spread), QLineF(end, headBase - spread)},
                 std::clamp(wholePart(shaft.length() * 0.04), 2, 1000)};
}

Ellipse ellipse(QPointF corner, QPointF oppositeCorner)
{
    // Normalized, so the corners may come in any order, whichever way the finger was dragged.
    return {QRectF(corner, oppositeCorner).normalized(),
            std::clamp(wholePart(QLineF(corner, oppositeCorner).length() * 0.025), 3, 100)};
}

TextBox textBox(const QRectF &picture, int placement, int size, double factor)
{
    constexpr int Inset = 5;
    const Qt::Alignment alignment = alignmentOf(placement);
    // The box is half as wide and half as high as the picture. On 400 by 300 it is 200 by 150; at
    // the bottom right it starts at (195, 145) and so ends 5 short of both edges.
    const QSizeF box = picture.size() / 2;
    const int boxHeight = wholePart(box.height());

    const double left = alignment.testFlag(Qt::AlignLeft)    ? Inset
                        : alignment.testFlag(Qt::AlignRight) ? box.width() - Inset
                                                             : box.width() / 2;
    const double top = alignment.testFlag(Qt::AlignTop)      ? Inset
                       : alignment.testFlag(Qt::AlignBottom) ? picture.height() - (Inset + boxHeight)
                                                             : (picture.height() - boxHeight) / 2;
    // The font is a share of the shorter side: large text on 400 by 300 with factor 1 gets 300 *
    // 0.09 = 27.
    const double share = size == DEC_TEXT_SIZE_LARGE ? 0.09 : size == DEC_TEXT_SIZE_MEDIUM ? 0.07 : 0.05;
    return {QRectF(picture.topLeft() + QPointF(left, top), box), alignment,
            wholePart(factor * std::min(picture.width(), picture.height()) * share)};
}

int nextPlacement(int placement)
{
    return following(Placements, placement, DEC_TEXT_PLACEMENT_BOTTOM_RIGHT);
}

int nextTextSize(int size)
{
    return following(TextSizes, size, DEC_TEXT_SIZE_SMALL);
}

} // namespace MarkupGeometry
