// The line-edit bar of the rows.

#include "LineRows.h"
#include "LineRowsRow.h"

#include "App.h"
#include "model/Category.h"

using namespace Rows;

// The edit bar

void LineRows::longPress(Row &row)
{
    if (m_editLine == row.line)
        return;
    const std::shared_ptr<CategoryLine> before = std::exchange(m_editLine, row.line);
    m_deleteAsked = false;
    m_category.ClearEditModeFlags();
    row.line->bIsInEditMode = true;
    if (before)
        refresh(before.get());
    changed(row);
}

void LineRows::RestoreFromEditLineMode()
{
    const std::shared_ptr<CategoryLine> before = std::exchange(m_editLine, nullptr);
    m_deleteAsked = m_renaming = false;
    m_category.ClearEditModeFlags();
    if (before)
        refresh(before.get());
}

void LineRows::renameLine()
{
    if (!m_editLine)
        return;
    m_renaming = true;
    refresh(m_editLine.get());
    emit renameAsked(m_editLine->iOrdinal);
}

void LineRows::copyLine()
{
    if (!m_editLine)
        return;
    Clipboards &clipboards = app().clipboards;
    clipboards.g_ClipBoardLine = std::make_shared<CategoryLine>(m_editLine->lineXML, m_category.categoryName);
    RestoreFromEditLineMode();
    clipboards.g_bIsInPasteLineMode = true;
}

void LineRows::pasteLine()
{
    Clipboards &clipboards = app().clipboards;
    const std::shared_ptr<CategoryLine> below = m_editLine;
    RestoreFromEditLineMode();
    if (!below || !clipboards.g_ClipBoardLine)
        return;
    const int at = below->iOrdinal;
    const int row = rowOf(below.get()) + 1;
    m_category.pasteLine(clipboards.g_ClipBoardLine->lineXML, at);
    clipboards.g_bIsInPasteLineMode = false;
    clipboards.g_ClipBoardLine.reset();
    if (!m_category.hasLine(at + 1))
        return;
    const std::shared_ptr<CategoryLine> pasted = m_category.lines[size_t(at) + 1];
    const RowClass rowClass = GetLineRenderer(*pasted);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, Row{pasted, rowClass, shapeOf(rowClass)});
    endInsertRows();
}

void LineRows::cancelPaste()
{
    app().clipboards.g_bIsInPasteLineMode = false;
    if (m_editLine)
        refresh(m_editLine.get());
}

void LineRows::askDeleteLine()
{
    if (!m_editLine)
        return;
    m_deleteAsked = true;
    refresh(m_editLine.get());
}

void LineRows::confirmDeleteLine()
{
    // The bar's button that asks for this lies in the row that goes, so the row goes once its click is over.
    QMetaObject::invokeMethod(this, &LineRows::deleteEditLine, Qt::QueuedConnection);
}

void LineRows::deleteEditLine()
{
    const std::shared_ptr<CategoryLine> gone = m_editLine;
    RestoreFromEditLineMode();
    if (!gone)
        return;
    const int row = rowOf(gone.get());
    if (gone->pictureCount() > 0)
        app().inspection.g_selectedLine = gone;
    m_category.deleteLine(gone->iOrdinal);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    if (m_current == gone)
        m_current.reset();
}

void LineRows::declineDeleteLine()
{
    RestoreFromEditLineMode();
}

void LineRows::closeBar()
{
    RestoreFromEditLineMode();
}
