/*
 * Presents shared categories to the views as a flat list. Whether a bar is open is stored in the
 * category itself, while the group it shows is one value for the whole model. A change to all rows
 * is announced for the one role concerned, and a change to a single category by refreshing its row
 * with all roles.
 */
#include "CategoryRows.h"

#include "App.h"
#include "model/Category.h"

bool CategoryRows::mayEdit(const Category &category)
{
    return category.showNA && !category.isCoverPage();
}

void CategoryRows::reset(std::vector<std::shared_ptr<Category>> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

std::shared_ptr<Category> CategoryRows::at(int row) const
{
    // A row outside the list gives null, which callers use to notice that a row no longer exists.
    return row >= 0 && row < std::ssize(m_entries) ? m_entries[row] : nullptr;
}

int CategoryRows::rowOf(const Category *category) const
{
    const auto found = std::ranges::find(m_entries, category, &std::shared_ptr<Category>::get);
    // The search is by address, so another category with the same name is not taken for this one.
    return found == m_entries.end() ? -1 : int(found - m_entries.begin());
}

bool CategoryRows::hasCoverEntry() const
{
    return !m_entries.empty() && m_entries.front()->isCoverPage();
}

void CategoryRows::openBar(int row, Bar group)
{
    closeBars();
    if (const std::shared_ptr<Category> category = at(row)) {
        category->bIsInEditMode = true;
        m_bar = group;
        // Sent without a list of roles, so the views read both the open state and the new group.
        refresh(row);
    }
}

void CategoryRows::setBar(Bar group)
{
    m_bar = group;
    allChanged(BarRole);
}

void CategoryRows::closeBars()
{
    // Goes through the inspection's whole list and not just the rows, so that a category not
    // listed here is closed as well.
    for (const std::shared_ptr<Category> &category : app().inspection.g_aCategoryList)
        category->bIsInEditMode = false;
    allChanged(BarOpenRole);
}

void CategoryRows::allChanged(Role role)
{
    // With no rows the last index would be for row -1, which is not valid.
    if (!m_entries.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {role});
}

void CategoryRows::refresh(int row)
{
    emit dataChanged(index(row), index(row));
}

int CategoryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant CategoryRows::data(const QModelIndex &index, int role) const
{
    const std::shared_ptr<Category> category = at(index.row());
    if (!category)
        return {};
    switch (role) {
    case NameRole:
        return category->categoryName;
    case CompleteRole:
        return category->isCategoryComplete();
    case NotApplicableRole:
        return category->isNA;
    case CoverRole:
        return category->isCoverPage();
    case MayEditRole:
        return mayEdit(*category);
    case BarOpenRole:
        return category->bIsInEditMode;
    case BarRole:
        return int(m_bar);
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryRows::roleNames() const
{
    return {
        {NameRole, "name"},   {CompleteRole, "complete"}, {NotApplicableRole, "notApplicable"},
        {CoverRole, "cover"}, {MayEditRole, "mayEdit"},   {BarOpenRole, "barOpen"},
        {BarRole, "bar"},
    };
}
