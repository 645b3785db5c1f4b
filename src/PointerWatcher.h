#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QEventPoint;
class QPointerEvent;
class QQuickWindow;
class Screen;

/// Follows the first finger, or the mouse, over the whole window without taking an event from any control,
/// and tells the screen in front of it and of its swipes.
class PointerWatcher : public QObject {
public:
    explicit PointerWatcher(QQuickWindow *window);

    /// Forgets the press, as when the system takes the touch away.
    void cancel();

protected:
    bool eventFilter(QObject *window, QEvent *event) override;

private:
    struct Press {
        int pointId;
        QPointF origin;
    };

    void follow(Screen &screen, QPointerEvent &event, const QEventPoint &point);

    std::optional<Press> m_press;
    /// A press does not carry over to the next screen.
    QMetaObject::Connection m_untilScreenLeft;
};
