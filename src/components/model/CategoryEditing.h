#pragma once

// What the category list does to whole categories: names that stay unique, copy and paste, and deletion.
//
// Paste and delete change the list of category elements, so they first put the selected category back and
// leave none selected: a working copy taken before the change could otherwise be put back over a neighbour.

#include <QString>

#include <memory>

class Category;

namespace CategoryEditing {

/// Counts the trailing digits up by one, or appends " 1" where there are none: "Roof 9" gives "Roof 10",
/// "Unit 007" gives "Unit 8". The count has no upper limit.
QString AddNumberToEndOfCategory(const QString &name);
/// Whether a shown category bears exactly that name, the one at the ordinal not counted. The cover entry and
/// the hidden categories never count.
bool CheckingAllOtherCategoryForSameName(const QString &name, int ordinal);
inline bool CheckForSameCategoryName(const QString &name)
{
    return CheckingAllOtherCategoryForSameName(name, -1);
}
/// The name, counted up until no other shown category bears it.
QString uniqueName(QString name, int ordinal = -1);

/// Keeps the category's own element on the clipboard, not a copy, and turns paste mode on.
void copyCategory(const Category &category);
/// Inserts a copy of the clipboard's category after the shown category, under a unique name, saves and
/// lists the categories anew. Pasted into another inspection, the copy brings its pictures and signatures
/// along, under ids of their own where the inspection uses theirs. False, with nothing changed, when the
/// clipboard is empty.
bool pasteCategoryAfter(const Category &category);
/// Removes the category with its lines, saves and lists the categories anew. The pictures' records stay.
void deleteCategory(const Category &category);

} // namespace CategoryEditing
