#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

class CustomComponentWalkthroughHand;

/// Finds, under the scope, the control that the hand points at, and tells where it lies in this item. It
/// looks afresh at every frame while the hand shows, since a list may have given the row's delegate to
/// another row meanwhile.
class HandSpot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomComponentWalkthroughHand *hand READ hand WRITE setHand NOTIFY handChanged)
    Q_PROPERTY(QQuickItem *scope MEMBER m_scope NOTIFY handChanged)
    Q_PROPERTY(bool found READ found NOTIFY spotChanged)
    /// The control, in this item's coordinates; where no control is named, the point alone.
    Q_PROPERTY(QRectF area READ area NOTIFY spotChanged)

public:
    explicit HandSpot(QQuickItem *parent = nullptr);

    CustomComponentWalkthroughHand *hand() const { return m_hand; }
    void setHand(CustomComponentWalkthroughHand *hand);
    bool found() const { return m_found; }
    QRectF area() const { return m_area; }

signals:
    void handChanged();
    void spotChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void update();
    void setSpot(bool found, QRectF area);

    QPointer<CustomComponentWalkthroughHand> m_hand;
    QPointer<QQuickItem> m_scope;
    QMetaObject::Connection m_frames;
    bool m_found = false;
    QRectF m_area;
};
