/*
 * Turns a position in the walk into a selected category and the screen that shows it. push() and
 * ShowCategory() both go through prepare(), and they touch the screen stack only if it names a
 * screen. The list of shown categories and the selected one live in app().inspection, so a change
 * there shifts what a position means. swipeCategory() relies on ShowCategory() returning false to
 * notice the end of the walk.
 */
#include "CategoryNavigation.h"

#include "App.h"
#include "Category.h"
#include "Saving.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <optional>

namespace CategoryNavigation {

namespace {

/// Prepares what the position's screen reads, and names that screen.
std::optional<ScreenId> prepare(int position)
{
    // With the setting off, CoverPage falls through to select(), which refuses it as a negative
    // position.
    if (position == CoverPage && firstPosition() == CoverPage) {
        Category::putSelectedBack();
        return ScreenId::EditCoverPageView;
    }
    return select(position) ? std::optional(ScreenId::EditCategoryView) : std::nullopt;
}

} // namespace

int firstPosition()
{
    return app().settings().coverPagePhoto ? CoverPage : 0;
}

int lastPosition()
{
    // An empty list gives -1, the same value as CoverPage.
    return int(app().inspection.g_aCategoryList.size()) - 1;
}

int selectedPosition()
{
    const auto &shown = app().inspection.g_aCategoryList;
    const auto found = std::ranges::find(shown, app().inspection.g_selectedCategory);
    return found == shown.end() ? CoverPage : int(found - shown.begin());
}

std::vector<std::shared_ptr<Category>> entries()
{
    std::vector<std::shared_ptr<Category>> result;
    if (firstPosition() == CoverPage)
        result.push_back(Category::coverPage());
    int position = 0;
    for (const std::shared_ptr<Category> &category : app().inspection.g_aCategoryList) {
        // Positions count categories only. With a cover page in front, the category at position 0
        // is therefore entry 1 of the result.
        category->iInputListOrdinal = position++;
        result.push_back(category);
    }
    return result;
}

bool select(int position)
{
    if (position < 0 || position > lastPosition())
        return false;
    // Before the list is read: putting back may change which object stands at the position.
    Category::putSelectedBack();
    Category &category = *app().inspection.g_aCategoryList[position];
    category.iInputListOrdinal = position;
    category.select();
    return true;
}

bool push(int position)
{
    const std::optional<ScreenId> screen = prepare(position);
    if (screen)
        app().screens.push(*screen);
    return screen.has_value();
}

bool ShowCategory(int position, bool backwards)
{
    const std::optional<ScreenId> screen = prepare(position);
    if (screen)
        app().screens.replace(*screen, {}, backwards ? Transition::SlideRight : Transition::SlideLeft);
    return screen.has_value();
}

void swipeCategory(int position, int direction)
{
    // Saving comes before ShowCategory() selects another category. From last position 6, direction
    // 1 asks for 7, which is refused, and the screen is popped.
    g_save();
    if (!ShowCategory(position + direction, direction < 0))
        app().screens.pop();
}

} // namespace CategoryNavigation
