#pragma once

#include <memory>
#include <vector>

class Category;

/// The order in which the inspector walks an inspection: the cover page, when the settings ask for one, and
/// then the shown categories. A position is an index of `g_aCategoryList`, or `CoverPage`.
///
/// Whatever selects a category here first puts back the one that was selected.
namespace CategoryNavigation {

inline constexpr int CoverPage = -1;

/// `CoverPage` with the cover-page setting on, else 0.
int firstPosition();
int lastPosition();
/// The position of the selected category; `CoverPage` when none of the shown ones is selected.
int selectedPosition();

/// One entry for each position from the first on. Every category learns its `iInputListOrdinal`.
std::vector<std::shared_ptr<Category>> entries();

/// Makes the shown category at the position the selected one. False when there is none.
bool select(int position);

/// Opens the position's screen on top of the one in front. False, and nothing happens, when there is none.
bool push(int position);
/// The same in place of the screen in front.
bool ShowCategory(int position, bool backwards = false);

/// Saves, and goes from the position to the next (1) or the previous (-1). Past either end the screen in
/// front is closed.
void swipeCategory(int position, int direction);

} // namespace CategoryNavigation
