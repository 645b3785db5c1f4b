#pragma once

#include "RowChoice.h"

/// What a row of the skeleton is made of. Twenty-nine row classes differ only in these data: sixteen shapes,
/// of which the five families of rating, description and note lines have variants for a note and pictures.
namespace Rows {

/// The fixed part of a row's width, for the row height H and U = 1 when the category keeps a rating column:
/// h·H + hu·H·U + u·U + k.
struct FixedWidth {
    int h = 0, hu = 0, u = 0, k = 0;
    constexpr int of(int rowHeight, bool useRatings) const
    {
        const int U = useRatings ? 1 : 0;
        return h * rowHeight + hu * rowHeight * U + u * U + k;
    }
};

struct RowShape {
    /// The cells of the first sub-row.
    Cells cells = NoCell;
    int subRows = 1;
    FixedWidth fixed;
    /// The cells that a hold of another cell collapses.
    Cells collapses = NoCell;
    /// The cells whose press starts a hold.
    Cells holds = NoCell;
    /// The cells whose tap opens the line's editor.
    Cells taps = NoCell;
    /// Cells whose double tap steps the answer.
    Cells doubleTaps = NoCell;
    bool longPress = true;
    /// The family has variants: a note turns the note box into the note text, pictures add the mark.
    bool variants = false;
    /// The picture mark shows only while the line has pictures.
    bool pictureWhenAny = false;
    /// Characters of the note that the note cell previews; 0 for the cell's own 150.
    int notePreview = 0;
};

/// The shape of a skeleton row class, its note and picture variants applied. Others give an empty shape.
RowShape shapeOf(RowClass rowClass);

/// How the width left by the fixed cells is shared: the answer (description, check list or option) takes
/// 0.55 of it and the prompt 0.45, or the prompt all of it.
struct CellWidths {
    qreal prompt = 0;
    qreal answer = 0;
    qreal rating = 0;
    qreal note = 0;
};
CellWidths cellWidths(const RowShape &shape, qreal rowWidth, int rowHeight, bool useRatings,
                      int extraFixed = 0);

} // namespace Rows
