#pragma once

#include "ScreenStack.h"

#include <QPointer>
#include <QVariantAnimation>

class PageTransform;
class QQuickItem;

/// Moves one page out and another in. The new page takes touches from the first frame.
class PageTransition : public QObject {
    Q_OBJECT
public:
    PageTransition();

    /// There may be no outgoing page.
    void start(Transition how, QQuickItem *outgoing, QQuickItem *incoming);
    /// Jumps to the end.
    void finish();

signals:
    /// The outgoing page is out of sight.
    void finished();

private:
    void showAt(qreal progress);

    QVariantAnimation m_animation;
    Transition m_how = Transition::None;
    QPointer<PageTransform> m_outgoing;
    QPointer<PageTransform> m_incoming;
};
