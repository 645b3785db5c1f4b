/*
 * Computes positions and sizes for the line editors as pure functions of their arguments, with no
 * state kept between calls. The note functions place the note field first, and the resulting
 * rectangle is what checkGrid() builds on. The signature functions at the end are a pair:
 * pointCode() writes ten digits and pointOf() reads them back for a pad of any size.
 */
#include "EditorLayout.h"

#include <QLocale>

#include <algorithm>

namespace EditorLayout {

int ratingBoxWidth(int rowHeight, int screenWidth, int ratingCount)
{
    // With rows of 44 and a screen of 320, five ratings keep 43, since 5 * 48 = 240 is below 300.
    // Eight shrink to 32: 8 * 37 = 296 fits, 8 * 38 = 304 does not.
    int width = rowHeight - 1;
    while (width > 1 && ratingCount * (width + 5) >= screenWidth - 20)
        --width;
    return std::max(width, 1);
}

int landscapePitch(int count)
{
    return count == 5 ? 41 : count == 6 ? 35 : 44;
}

bool noteFits(int screenHeight, int top, int height, int rowHeight)
{
    return screenHeight >= top + height + 1 && screenHeight >= top + rowHeight + 1;
}

NoteBox placeNote(int screenHeight, int top, double share, int rowHeight)
{
    // On a screen 480 high, 0.27 gives 129. At top 300 that fits; at top 400 it does not, and the
    // note gets 480 - 402 = 78.
    const int shared = int(share * screenHeight);
    if (noteFits(screenHeight, top, shared, rowHeight))
        return {top, shared};
    return {top, std::max(screenHeight - (top + 2), rowHeight)};
}

NoteBox noteAboveKeyboard(int screenHeight, int wanted, int ceiling, int rowHeight)
{
    const int bottom = screenHeight - 2;
    // The ceiling is applied last, so it wins over the row height. With a screen of 260, rows of
    // 44 and 230 wanted, the top becomes 258 - 44 = 214.
    const int top = std::max(std::min(wanted, bottom - rowHeight), ceiling);
    return {top, std::max(bottom - top, 0)};
}

QList<QPoint> optionPlaces(int count, QSize display, int x0, int y0)
{
    const int half = display.width() / 2;
    const int third = (display.width() - 20) / 3;
    // The list can be longer than the count: one option still gets two places, and five get six.
    if (count <= 2) {
        if (display.height() < display.width())
            return {{x0, y0}, {half, y0}};
        return {{x0, y0}, {x0, y0 + 40}};
    }
    if (display.height() > display.width()) {
        if (count == 3)
            return {{x0, y0}, {x0, y0 + 40}, {x0, y0 + 80}};
        if (count == 4)
            return {{x0, y0}, {x0, y0 + 40}, {half, y0}, {half, y0 + 40}};
        return {{x0, y0}, {x0, y0 + 40}, {x0, y0 + 80}, {half, y0}, {half, y0 + 40}, {half, y0 + 80}};
    }
    if (count == 3)
        return {{x0, y0}, {10 + third, y0}, {10 + 2 * third, y0}};
    if (count == 4)
        return {{x0, y0 - 5}, {x0, y0 + 31}, {half, y0 - 5}, {half, y0 + 31}};
    return {{x0, y0 - 5},
            {x0, y0 + 31},
            {10 + third, y0 - 5},
            {10 + third, y0 + 31},
            {10 + 2 * third, y0 - 5},
            {10 + 2 * third, y0 + 31}};
}

bool isBigForCheckGrid(int boxHeight, int editorHeight)
{
    // Twelve rows must fit with room to spare: boxes of 40 need more than 492, so 480 is not big
    // and 568 is.
    return 12 * (boxHeight + 1) < editorHeight;
}

CheckGrid checkGrid(int count, QRect noteBox, int boxHeight, int editorHeight, bool portrait)
{
    CheckGrid grid;
    int pitch = boxHeight + 1;
    grid.big = isBigForCheckGrid(boxHeight, editorHeight);
    if (grid.big)
        pitch = boxHeight + 4;
    const int x0 = noteBox.left();
    const int w = noteBox.width();
    int x1 = x0 + w / 2;
    // Not QRect::bottom(), which is one less than top plus height.
    const int y0 = noteBox.top() + noteBox.height() + (grid.big ? 5 : 1);

    QList<QPoint> places{{x0, y0}, {x0, y0 + pitch}};
    int width = w;
    if (portrait) {
        if (count == 4)
            places << QPoint(x1, y0) << QPoint(x1, y0 + pitch);
        else
            places << QPoint(x0, y0 + 2 * pitch) << QPoint(x1, y0) << QPoint(x1, y0 + pitch)
                   << QPoint(x1, y0 + 2 * pitch);
        if (count >= 4)
            width = w / 2 - 5;
    } else {
        if (count > 4)
            x1 = x0 + w / 3;
        const int x2 = x0 + (w / 3) * 2;
        places << QPoint(x1, y0) << QPoint(x1, y0 + pitch) << QPoint(x2, y0) << QPoint(x2, y0 + pitch);
        width = count <= 2 ? x1 - x0 - 5 : w / 3 - 3;
    }

    // The second box's row counts even when it is hidden.
    int lowest = places[1].y();
    // Every branch above yields at least as many places as this loop reads: four for exactly four
    // boxes in portrait, otherwise six or more. Boxes past the sixth are left out.
    for (int k = 0; k < std::min<int>(count, 6); ++k) {
        grid.boxes.append(QRect(places[k], QSize(width, boxHeight)));
        if (k >= 2)
            lowest = std::max(lowest, places[k].y());
    }
    grid.bottom = lowest + pitch;
    return grid;
}

namespace {

QString shareCode(double share)
{
    if (!(share > 0)) // NaN too, from a pad of no size
        share = 0.0001;
    else if (share >= 1)
        share = 0.9999;
    // The shortest form that reads back as the same number: 171/300 is 0.57, which floor(0.57 * 10000)
    // would make 5699.
    QString digits = QString::number(share, 'f', QLocale::FloatingPointShortest);
    // Padding gives 0.5 as "0.5000", hence "05000". Further digits are cut off, not rounded:
    // 0.66669 becomes "06666".
    digits = digits.leftJustified(6, u'0');
    return u'0' + digits.mid(2, 4);
}

} // namespace

QString pointCode(double xShare, double yShare)
{
    return shareCode(xShare) + shareCode(yShare);
}

QPointF pointOf(QStringView code, QSizeF pad)
{
    // "0570002500" on a pad of 300 by 100 gives 0.57 * 300 = 171 and 0.25 * 100 = 25. A part that
    // is no number reads as 0.
    return {code.mid(0, 5).toInt() / 10000.0 * pad.width(), code.mid(5, 5).toInt() / 10000.0 * pad.height()};
}

} // namespace EditorLayout
