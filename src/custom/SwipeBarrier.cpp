/*
 * Searches the item tree depth first for a visible barrier under a point.
 */
#include "SwipeBarrier.h"

#include <algorithm>

bool SwipeBarrier::covers(const QQuickItem &root, QPointF position)
{
    // A hidden item rules out its whole branch.
    if (!root.isVisible())
        return false;
    if (qobject_cast<const SwipeBarrier *>(&root))
        return root.contains(root.mapFromScene(position));
    return std::ranges::any_of(root.childItems(),
                               [&](const QQuickItem *child) { return covers(*child, position); });
}
