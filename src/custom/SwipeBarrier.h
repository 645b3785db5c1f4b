#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// An unseen area in which no swipe begins. It takes no touches, so the controls under it work as ever.
class SwipeBarrier : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    /// Whether a visible barrier among the item's descendants lies at that point of the window.
    static bool covers(const QQuickItem &root, QPointF position);
};
