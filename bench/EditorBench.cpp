// The category editor: opening a long category, and scrolling through its rows.

#include "Benchmark.h"
#include "Workday.h"

#include "model/Category.h"

namespace {

constexpr int Long = 500;
constexpr int Short = 20;

/// Gives the category copies of its own lines until it has `count`; with `only`, of that line alone.
void grow(const QString &name, int count, int only = -1)
{
    app().inspection.g_selectedCategory.reset();
    for (const auto &category : app().inspection.g_aCategoryList) {
        if (category->categoryName == name)
            category->select();
    }
    Category &category = *app().inspection.g_selectedCategory;
    const int own = int(category.lines.size());
    for (int i = 0; int(category.lines.size()) < count; ++i)
        category.pasteLine(category.lines[size_t(only >= 0 ? only : i % own)]->lineXML,
                           int(category.lines.size()) - 1);
    require(int(category.lines.size()) == count, "growing the category");
    Category::putSelectedBack();
}

Sample opening(Workday &day, const QString &name)
{
    return [&day, name] {
        day.selectCategory(name);
        return millisecondsOf([&] { day.open(ScreenId::EditCategoryView); });
    };
}

Figures measureCategory()
{
    Workday day;
    day.openNew();
    grow("Lots and Grounds", Long);
    grow("Exterior", Short);
    return compare(opening(day, "Lots and Grounds"), opening(day, "Exterior"));
}

/// One frame while the finger drags the list, on average over a drag up and back down.
Sample scrolling(Workday &day, const QString &name)
{
    return [&day, name] {
        day.selectCategory(name);
        day.open(ScreenId::EditCategoryView);
        const QRectF list = day.rect("listLines");
        const QPointF low(list.center().x(), list.bottom() - 40);
        const QPointF high(low.x(), list.top() + 40);
        constexpr int FramesPerDrag = 9;
        return millisecondsOf([&] {
                   day.drag(low, high);
                   day.drag(low, high);
                   day.drag(high, low);
               })
               / (3 * FramesPerDrag);
    };
}

Figures measureScroll()
{
    Workday day;
    day.openNew();
    grow("Lots and Grounds", Long);
    // Its first line is a line of text, which shows as one label.
    grow("Kitchen", Long, 0);
    return compare(scrolling(day, "Lots and Grounds"), scrolling(day, "Kitchen"));
}

const Benchmark category("category", "ms", 2, measureCategory);
const Benchmark scroll("scroll", "ms", 5, measureScroll);

} // namespace
