#pragma once

// What the list model keeps of each row; shared by the files that make up LineRows.

#include "LineRows.h"

#include "model/CategoryLine.h"

#include <memory>

struct LineRows::Row {
    std::shared_ptr<CategoryLine> line;
    Rows::RowClass rowClass;
    Rows::RowShape shape;
    /// The cell whose hold has collapsed the row.
    Rows::Cell held = Rows::NoCell;
    /// The row's width when the hold collapsed it, which the hold's cells keep until it ends.
    qreal heldWidth = 0;
    /// The cells that show the no-list message, and the steps it has stood.
    Rows::Cells noList = Rows::NoCell;
    int noListSteps = 0;
    bool deleteShown = false;
    /// A placeholder waits to add its component.
    bool busy = false;
};
