/*
 * Runs a progress value from 0 to 1 and turns each step into a shift, scale or opacity on the
 * transforms of two pages. start() gives both pages a transform, and valueChanged drives showAt().
 * The end of the animation, or a direct call of finish(), puts the incoming page in its place and
 * emits finished(), after which the outgoing page may be destroyed.
 */
#include "PageTransition.h"

#include <QMatrix4x4>
#include <QQuickItem>

#include <algorithm>

/// Shifts a page sideways and scales it about its centre, leaving its geometry alone.
class PageTransform : public QQuickTransform {
public:
    explicit PageTransform(QQuickItem *page)
        : QQuickTransform(page)
        , m_page(page)
    {
        appendToItem(page);
    }

    /// The shift is a share of the page's width.
    void place(qreal shift, QSizeF scale = {1, 1}, qreal opacity = 1)
    {
        // Scaling happens with the centre at the origin, so the centre stays put. On a page 400
        // wide, a shift of -0.5 moves it 200 to the left.
        const QPointF centre = m_page->boundingRect().center();
        m_matrix = QTransform()
                       .translate(centre.x() + shift * m_page->width(), centre.y())
                       .scale(scale.width(), scale.height())
                       .translate(-centre.x(), -centre.y());
        m_page->setOpacity(opacity);
        update();
    }

    void applyTo(QMatrix4x4 *matrix) const override { *matrix *= QMatrix4x4(m_matrix); }

private:
    QQuickItem *m_page;
    QTransform m_matrix;
};

PageTransition::PageTransition()
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &progress) { showAt(progress.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, &PageTransition::finish);
}

void PageTransition::start(Transition how, QQuickItem *outgoing, QQuickItem *incoming)
{
    // finished() is then emitted inside this call, so the caller must have both pages stored
    // already.
    if (!outgoing || how == Transition::None)
        return finish();

    const bool quick = how == Transition::QuickSlideLeft || how == Transition::QuickSlideRight;
    m_how = how;
    m_outgoing = new PageTransform(outgoing);
    m_incoming = new PageTransform(incoming);
    m_animation.setDuration(quick ? 100 : 220);
    m_animation.start();
    // Places both pages at once, so that the incoming one is not seen at its end position first.
    showAt(0);
}

void PageTransition::finish()
{
    m_animation.stop();
    if (m_incoming)
        m_incoming->place(0);
    m_incoming = m_outgoing = nullptr;
    emit finished();
}

void PageTransition::showAt(qreal progress)
{
    // A transform is a child of its page and dies with it, which turns the QPointer null.
    if (!m_outgoing || !m_incoming)
        return;

    switch (m_how) {
    case Transition::SlideLeft:
    case Transition::QuickSlideLeft:
        // At 0.25 the outgoing page is a quarter of its width to the left and the incoming one
        // three quarters to the right, so their edges meet.
        m_outgoing->place(-progress);
        m_incoming->place(1 - progress);
        break;
    case Transition::SlideRight:
    case Transition::QuickSlideRight:
        m_outgoing->place(progress);
        m_incoming->place(progress - 1);
        break;
    case Transition::Flip: {
        // Each page is seen for half the turn.
        const QSizeF foreshortened(std::max(std::abs(1 - 2 * progress), 0.01), 1);
        // At 0.25 both are half as wide. At 0.5 the width stops at 0.01, because a scale of 0
        // could not be inverted.
        m_outgoing->place(0, foreshortened, progress < 0.5 ? 1 : 0);
        m_incoming->place(0, foreshortened, progress < 0.5 ? 0 : 1);
        break;
    }
    case Transition::Zoom:
        // The outgoing page is left as it is. At 0.5 the incoming one has 0.9 of its size and half
        // its opacity.
        m_incoming->place(0, QSizeF(1, 1) * (0.8 + 0.2 * progress), progress);
        break;
    case Transition::None:
        break;
    }
}
