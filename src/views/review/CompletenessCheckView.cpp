/*
 * Builds a flat list of unanswered lines from the categories and opens the tapped one. Each time
 * the screen is entered it first saves changed answers and then rebuilds the rows, so a line
 * completed in its editor can drop out.
 */
#include "CompletenessCheckView.h"

#include "App.h"
#include "model/Category.h"
#include "model/Saving.h"
#include "text/Texts.h"

void IncompleteLineList::setRows(std::vector<CompletenessCheck> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int IncompleteLineList::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IncompleteLineList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const CompletenessCheck &row = m_rows[index.row()];
    switch (role) {
    case CategoryNameRole:
        // The category name is still escaped in the row, whereas the line name was unescaped when
        // the rows were built.
        return WSUtils::uncleanStringForXMLOpen(row.categoryName);
    case LineNameRole:
        return row.lineName;
    default:
        return {};
    }
}

QHash<int, QByteArray> IncompleteLineList::roleNames() const
{
    return {{CategoryNameRole, "categoryName"}, {LineNameRole, "lineName"}};
}

// Takes off at most one space and then one colon, in that order: "Roof::" becomes "Roof:", and
// "Roof :" keeps its space.
QString CompletenessCheckView::removeEndColon(QString name)
{
    if (name.endsWith(u' '))
        name.chop(1);
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

void CompletenessCheckView::entered()
{
    app().g_CurrentViewInContext = this;
    // Back from a line's editor: its answers are still in the category's copy only, where neither the file
    // nor an upload would find them.
    if (app().inspection.g_dataChanged)
        g_save();
    PopulateListWithCategoryLines();
}

void CompletenessCheckView::PopulateListWithCategoryLines()
{
    std::vector<CompletenessCheck> rows;
    for (const std::shared_ptr<Category> &category : app().inspection.g_aCategoryList) {
        // A complete category has a share of exactly 1 and adds no rows.
        if (category->getCategoryCompletePercent() == 1)
            continue;
        for (CompletenessCheck &row : category->getListOfIncompleteLines()) {
            row.lineName = removeEndColon(WSUtils::uncleanStringForXMLOpen(row.lineName));
            rows.push_back(std::move(row));
        }
    }
    m_list.setRows(std::move(rows));
}

// A row number says nothing about a line's place in its category, as complete categories are
// skipped and the rest run on in one list. The row therefore carries its own category and ordinal,
// and the category is selected before its line is shown.
void CompletenessCheckView::listIncompleteCategoryLines_clickHandler(int row)
{
    if (row < 0 || row >= m_list.rowCount())
        return;
    const CompletenessCheck &check = m_list.rows()[row];
    const std::shared_ptr<Category> category = check.category;
    category->select();
    category->showLine(check.lineOrdinal, true);
}
