// How far a category has been answered.

#include "Category.h"

#include "App.h"

#include <algorithm>
#include <span>

namespace {

constexpr int CheckSymbolWidth = 30;
constexpr double NASymbolWidthInRowHeights = 0.6;

// Of four shown lines that count, three complete ones give 0.75. The empty case is set apart to
// avoid dividing by zero.
double completeShare(std::span<const std::shared_ptr<CategoryLine>> lines)
{
    int counted = 0;
    int complete = 0;
    for (const std::shared_ptr<CategoryLine> &line : lines) {
        if (line->showOnScreen && isCountable(line->flexType)) {
            ++counted;
            complete += int(line->isLineComplete());
        }
    }
    return counted == 0 ? 1 : double(complete) / counted;
}

} // namespace

double Category::getCategoryCompletePercent() const
{
    // Tested first, as the cover page has no lines and would otherwise be complete even without
    // its picture.
    if (isCoverPage())
        return app().inspection.g_inspectionXML.child("cover_page_image") ? 1 : 0;
    return isNA ? 1 : completeShare(lines);
}

bool Category::isCategoryComplete() const
{
    // Needs no tolerance: when all counted lines are complete, a number is divided by itself,
    // which gives exactly 1.
    return getCategoryCompletePercent() >= 1;
}

double Category::getSectionCompletionPercentage(int startIndex) const
{
    // An index outside the lines gives an empty range and so a share of 1, as does starting on the
    // end of a section.
    const auto start = hasLine(startIndex) ? lines.begin() + startIndex : lines.end();
    const auto end = std::find_if(start, lines.end(), [](const std::shared_ptr<CategoryLine> &line) {
        return line->flexType == Constants::FLEX_LINE_TYPE_SECTION_END;
    });
    return completeShare({start, end});
}

std::vector<CompletenessCheck> Category::getListOfIncompleteLines()
{
    std::vector<CompletenessCheck> incomplete;
    if (isNA)
        return incomplete;
    for (const std::shared_ptr<CategoryLine> &line : lines) {
        // Unlike completeShare(), this does not look at showOnScreen, so a category whose share is
        // 1 can still have entries here.
        if (isCountable(line->flexType) && !line->isLineComplete())
            incomplete.push_back({shared_from_this(), categoryName, iOrdinal, line->prompt, line->iOrdinal});
    }
    return incomplete;
}

int Category::getCheckSymbolWidth() const
{
    return isNA ? 0 : CheckSymbolWidth;
}

int Category::getNASymbolWidth() const
{
    // The fraction is cut off: a row height of 52 gives 31.
    return isNA ? int(app().styles.g_nRendererHeight() * NASymbolWidthInRowHeights) : 0;
}
