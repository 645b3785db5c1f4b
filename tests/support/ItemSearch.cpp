/*
 * Walks a tree of Qt Quick items to tell what can be seen and what a press would reach.
 * shownItems() gathers the visible branches, findAll() filters them by the target and sorts them
 * by place, and findItem() picks one by index. An outer target is resolved first, so findAll() and
 * findItem() call each other along the chain. Nothing is kept between calls, so the pointers hold
 * only until the tree changes.
 */
#include "ItemSearch.h"

#include "Theme.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace {

/// A list keeps spare delegates visible but culled.
bool isShown(QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && !QQuickItemPrivate::get(item)->culled;
}

void sortInReadingOrder(QList<QQuickItem *> &items)
{
    // Rounding puts labels at y 9.8 and 10.2 on one line, where x decides. Items with the same
    // corner keep their order, parents first.
    std::ranges::stable_sort(items, {}, [](const QQuickItem *item) {
        const QPointF corner = item->mapToScene({0, 0});
        return std::pair(qRound(corner.y()), qRound(corner.x()));
    });
}

/// Labels accept presses only to look for links, and a PointHandler only watches.
bool takesPresses(const QQuickItem *item)
{
    const QObjectList &parts = item->children();
    const auto has = [&](const char *type) {
        return std::ranges::any_of(parts, [type](const QObject *part) { return part->inherits(type); });
    };
    if (item->inherits("QQuickText") || has("QQuickPointHandler"))
        return has("QQuickTapHandler");
    return item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
}

} // namespace

QList<QQuickItem *> shownItems(QQuickItem *root)
{
    // A hidden parent ends the branch. A child's own opacity and culled flag do not tell of its
    // parent's.
    if (!root || !isShown(root))
        return {};
    QList<QQuickItem *> items{root};
    for (QQuickItem *child : root->childItems())
        items += shownItems(child);
    return items;
}

QList<QQuickItem *> findAll(QQuickItem *root, const Target &target)
{
    // An outer target that is not found gives a null root and so an empty list.
    QList<QQuickItem *> items = shownItems(target.outer ? findItem(root, *target.outer) : root);
    items.removeIf([&](QQuickItem *item) {
        // The text must equal a whole label: "Save" does not match "Save as".
        return item->objectName() != target.name || (target.text && !shownTexts(item).contains(*target.text));
    });
    sortInReadingOrder(items);
    return items;
}

QQuickItem *findItem(QQuickItem *root, const Target &target)
{
    // value() gives null when the index is past the end.
    return findAll(root, target).value(target.index);
}

QStringList shownTexts(QQuickItem *root)
{
    QList<QQuickItem *> items = shownItems(root);
    items.removeIf([](const QQuickItem *item) {
        const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                            || item->inherits("QQuickTextEdit");
        return !isText || item->property("font").value<QFont>().family() == Theme::IconFont;
    });
    sortInReadingOrder(items);

    QStringList texts;
    for (const QQuickItem *item : std::as_const(items))
        texts += item->property(item->inherits("QQuickTextInput") ? "displayText" : "text").toString();
    texts.removeAll(QString());
    return texts;
}

QRectF unclippedRect(const QQuickItem *item)
{
    // The item must be in a window. A row from y 380 to 420 in a list that ends at 400 leaves 380
    // to 400, so a press at the centre lands on the visible part. No overlap leaves an empty
    // rectangle.
    QRectF rect = item->mapRectToScene({{}, item->size()}) & QRectF({}, item->window()->size());
    for (const QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() || outer->objectName() == u"stage")
            rect &= outer->mapRectToScene({{}, outer->size()});
    }
    return rect;
}

QQuickItem *touchableAt(QQuickItem *root, QPointF position)
{
    const bool inside = root->contains(root->mapFromScene(position));
    // Opacity is not asked, since Qt Quick delivers presses to transparent items too. A child may
    // stick out of a parent that does not clip, so a position outside ends the search only where
    // the parent clips.
    if (!root->isVisible() || !root->isEnabled() || QQuickItemPrivate::get(root)->culled
        || (root->clip() && !inside))
        return nullptr;

    const QList<QQuickItem *> children = QQuickItemPrivate::get(root)->paintOrderChildItems();
    // The child drawn last lies on top.
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        if (QQuickItem *found = touchableAt(children[i], position))
            return found;
    }
    return inside && takesPresses(root) ? root : nullptr;
}

QString describe(const Target &target)
{
    return (target.outer ? describe(*target.outer) + " / " : QString()) + target.name
           + (target.text ? " showing \"" + *target.text + '"' : QString())
           + (target.index > 0 ? QString(" #%1").arg(target.index) : QString());
}
