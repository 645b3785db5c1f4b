/*
 * Sees the window's mouse and touch events through an event filter that returns false, so they
 * still travel on to the controls. m_press holds the one press being followed, from its start to
 * its release. The front screen gets signals along the way, and a call of swiped() if the whole
 * path was long and level enough.
 */
#include "PointerWatcher.h"

#include "App.h"
#include "Screen.h"
#include "SwipeBarrier.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr qreal ShortestSwipe = 60;

Screen *frontScreen()
{
    return qobject_cast<Screen *>(app().g_CurrentViewInContext);
}

bool isSwipe(QPointF way)
{
    // 60 across and 20 down is a swipe; 60 across and 30 down is not, since 60 is not more than
    // twice 30.
    return std::abs(way.x()) >= ShortestSwipe && std::abs(way.x()) > 2 * std::abs(way.y());
}

/// A slider, a scrolling list, a drawing pad and a field that selects text all keep their grab.
bool isClaimed(const QPointerEvent &event, const QEventPoint &point)
{
    // Holding the grab is not enough; the item must also have asked to keep it.
    const auto *grabber = qobject_cast<QQuickItem *>(event.exclusiveGrabber(point));
    return grabber && (grabber->keepMouseGrab() || grabber->keepTouchGrab());
}

} // namespace

PointerWatcher::PointerWatcher(QQuickWindow *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

void PointerWatcher::cancel()
{
    // Nothing is emitted unless a press is being followed.
    if (Screen *screen = frontScreen(); screen && m_press)
        emit screen->pointerCancelled();
    m_press.reset();
}

bool PointerWatcher::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Mouse events that were synthesized from touches are skipped, as the touch itself is
        // followed. A move carries NoButton, which is below LeftButton and so passes.
        if (const auto *mouse = static_cast<QMouseEvent *>(event);
            mouse->source() != Qt::MouseEventNotSynthesized || mouse->button() > Qt::LeftButton)
            break;
        [[fallthrough]];
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (auto *pointer = static_cast<QPointerEvent *>(event);
             const QEventPoint &point : pointer->points()) {
            // Looked up for each point, because handling the one before may have changed the
            // screen.
            if (Screen *screen = frontScreen())
                follow(*screen, *pointer, point);
        }
        break;
    case QEvent::TouchCancel:
        cancel();
        break;
    default:
        break;
    }
    return false;
}

void PointerWatcher::follow(Screen &screen, QPointerEvent &event, const QEventPoint &point)
{
    const QPointF position = point.scenePosition();
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin) {
        cancel();
        m_press = Press{point.id(), position};
        // Otherwise the end of an earlier visit could wipe the new press.
        disconnect(m_untilScreenLeft);
        m_untilScreenLeft = connect(screen.visit(), &QObject::destroyed, this, [this] { m_press.reset(); });
        emit screen.pointerPressed(position);
        return;
    }
    // A second finger arrives in a TouchUpdate with its own id and is dropped here, as is the rest
    // of a cancelled press.
    if (!m_press || m_press->pointId != point.id())
        return;
    if (point.state() != QEventPoint::Released) {
        emit screen.pointerMoved(position);
        return;
    }

    // Emptied before swiped() is called, so a cancel() during that call has nothing left to
    // report.
    const QPointF origin = std::exchange(m_press, std::nullopt)->origin;
    const QPointF way = position - origin;
    const bool covered = screen.groupConnecting()->isShown() || screen.askQuestionPopup()->isShown();
    if (isSwipe(way) && !covered && !isClaimed(event, point)) {
        event.setExclusiveGrabber(point, nullptr); // A swipe along a wide button is no tap on it.
        // The barrier is tested where the press began, not where it ended. It holds back the
        // swipe, but the grab has been taken away by then.
        if (!SwipeBarrier::covers(*static_cast<QQuickWindow *>(parent())->contentItem(), origin))
            screen.swiped(way.x() < 0 ? Screen::Swipe::Left : Screen::Swipe::Right);
    }
    // swiped() may have opened another screen, and then this one gets no release.
    if (screen.isInFront())
        emit screen.pointerReleased(position);
}
