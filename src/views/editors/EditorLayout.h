#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

/// The geometry of the line editors, worked out from the row height and the screen size. Every position and
/// size keeps its whole-number part.
namespace EditorLayout {

/// The width of one rating box: the largest below the row height with which every rating and a gap of 5 fits
/// into the screen width less 20. Never below 1, however narrow the screen or long the set.
int ratingBoxWidth(int rowHeight, int screenWidth, int ratingCount);

/// How far apart the rows of a column of choices stand in landscape: 44, closer for exactly 5 or 6.
int landscapePitch(int count);

/// Where a note goes when it does not fit its place.
struct NoteBox {
    int top = 0;
    int height = 0;
    bool operator==(const NoteBox &) const = default;
};

/// Whether a note at that top and of that height leaves room above the screen's bottom.
bool noteFits(int screenHeight, int top, int height, int rowHeight);
/// The note at its own top: its share of the screen height, or the room left below it where that does not
/// fit, but never less than one row high, so that an answer can always be typed: where the screen is too low
/// for that, the note reaches below it and the page scrolls down to it.
NoteBox placeNote(int screenHeight, int top, double share, int rowHeight);
/// Where a note goes that the soft keyboard would cover, the screen now ending at the keyboard's top: up to
/// `wanted`, filling the room to 2 above the keyboard. It goes higher where that would leave it less than a
/// row, but never above `ceiling`, the toolbar's foot.
NoteBox noteAboveKeyboard(int screenHeight, int wanted, int ceiling, int rowHeight);

/// The places of up to six option buttons below a note, in one to three columns. `display` is the whole
/// drawing area, which decides between the tall and the wide arrangement.
QList<QPoint> optionPlaces(int count, QSize display, int x0, int y0);

/// Whether a screen of that height has room for a check-box grid and the picture below it.
bool isBigForCheckGrid(int boxHeight, int editorHeight);

/// The check-box grid under a note: places, the width of every box and the row below the grid.
struct CheckGrid {
    QList<QRect> boxes;
    int bottom = 0;
    /// The screen is tall enough for the picture, too.
    bool big = false;
};
/// `noteBox` is the note field; `editorHeight` the screen's; `count` counts every check box of the line.
CheckGrid checkGrid(int count, QRect noteBox, int boxHeight, int editorHeight, bool portrait);

/// The code of a point of a signature: five digits for x and five for y, each the first four decimals of the
/// point's share of the pad after a 0. Shares are kept inside the pad, and never rounded.
QString pointCode(double xShare, double yShare);
/// The point that a code stands for, on a pad of that size.
QPointF pointOf(QStringView code, QSizeF pad);

} // namespace EditorLayout
