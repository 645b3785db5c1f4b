/*
 * Listens for focus moves and for changes of the stage's height, and answers both by walking from
 * the focused item up through its parents, scrolling each Flickable on the way just far enough to
 * show the focused spot with a margin.
 */
#include "FocusKeeper.h"

#include "Theme.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

void scrollIntoView(QQuickItem &flickable, const QRectF &wanted)
{
    const qreal overflow = flickable.property("contentHeight").toReal() - flickable.height();
    if (overflow <= 0)
        return;
    // In a view 400 high, a spot from 380 to 430 gives a shift of 30, one from -20 to 30 gives
    // -20, and one already inside gives 0.
    const qreal shift = wanted.top() < 0 ? wanted.top() : std::max(wanted.bottom() - flickable.height(), 0.0);
    const qreal origin = flickable.property("originY").toReal();
    const qreal position = flickable.property("contentY").toReal() + shift;
    if (shift != 0)
        flickable.setProperty("contentY", std::clamp(position, origin, origin + overflow));
}

} // namespace

FocusKeeper::FocusKeeper(QQuickItem *stage)
    : QObject(stage)
    , m_stage(stage)
{
    // Queued, so that the page has followed the change first.
    connect(stage, &QQuickItem::heightChanged, this, &FocusKeeper::revealFocus, Qt::QueuedConnection);
    connect(stage->window(), &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::revealFocus,
            Qt::QueuedConnection);
}

void FocusKeeper::revealFocus()
{
    QQuickItem *focused = m_stage->window()->activeFocusItem();
    if (!focused)
        return;
    const bool takesText = focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    const QRectF spot =
        takesText ? focused->inputMethodQuery(Qt::ImCursorRectangle).toRectF() : focused->boundingRect();
    const QRectF wanted = spot.adjusted(0, -Theme::Margin, 0, Theme::Margin);

    // The spot is mapped afresh at each level, so an outer Flickable sees where the inner one has
    // just scrolled it.
    for (QQuickItem *item = focused->parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            scrollIntoView(*item, focused->mapRectToItem(item, wanted));
    }
}
