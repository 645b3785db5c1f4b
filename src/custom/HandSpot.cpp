/*
 * Follows the control that the hand names by searching the scope's item tree and mapping the match
 * into this item's coordinates. A change of the hand and each frame of the window both lead to
 * update(), which settles on a place or on none and hands it to setSpot(). Only setSpot() changes
 * the result, and it signals real changes alone.
 */
#include "HandSpot.h"

#include "CustomComponentWalkthroughHand.h"

#include <QQuickWindow>

namespace {

/// Also a part that is hidden for the moment names its control: a held cell hides the row's prompt.
bool shows(const QQuickItem *item, const QString &text)
{
    if (item->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem *child) { return shows(child, text); });
}

/// The first control in reading order of the tree that is on show, has the name and shows the text.
QQuickItem *find(QQuickItem *item, const QString &name, const QString &text)
{
    // A hidden item ends the search for its whole subtree. shows() makes no such check on the
    // parts of a visible candidate.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name && (text.isEmpty() || shows(item, text)))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = find(child, name, text))
            return found;
    }
    return nullptr;
}

} // namespace

HandSpot::HandSpot(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void HandSpot::setHand(CustomComponentWalkthroughHand *hand)
{
    if (m_hand == hand)
        return;
    // Without this, the former hand would go on triggering updates.
    if (m_hand)
        disconnect(m_hand, nullptr, this, nullptr);
    m_hand = hand;
    if (hand)
        connect(hand, &CustomComponentWalkthroughHand::changed, this, &HandSpot::update);
    emit handChanged();
    update();
}

void HandSpot::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        // The item may move to another window or to none, so the old window's frames must stop
        // calling update() first.
        disconnect(m_frames);
        if (data.window)
            m_frames = connect(data.window, &QQuickWindow::afterAnimating, this, &HandSpot::update);
    }
    QQuickItem::itemChange(change, data);
}

void HandSpot::update()
{
    if (!m_hand || !m_hand->isShown()) {
        // The last area stays in place; only the found flag drops.
        setSpot(false, m_area);
        return;
    }
    if (m_hand->targetName().isEmpty()) {
        setSpot(true, QRectF(m_hand->point(), QSizeF(0, 0)));
        return;
    }
    QQuickItem *control = m_scope ? find(m_scope, m_hand->targetName(), m_hand->targetText()) : nullptr;
    // The search starts at the control itself, so the part may be the control. A part that isn't
    // found counts as no control at all.
    if (control && !m_hand->targetPart().isEmpty())
        control = find(control, m_hand->targetPart(), {});
    if (!control) {
        setSpot(false, m_area);
        return;
    }
    setSpot(true, mapRectFromItem(control, QRectF(0, 0, control->width(), control->height())));
}

void HandSpot::setSpot(bool found, QRectF area)
{
    // As update() runs at every frame, this comparison keeps bindings from being evaluated again
    // while nothing moves.
    if (found == m_found && area == m_area)
        return;
    m_found = found;
    m_area = area;
    emit spotChanged();
}
