/*
 * Turns a list of point codes into lines scaled to the item's current size; setting a different
 * list schedules the repaint that runs paint().
 */
#include "SignaturePad.h"

#include "EditorLayout.h"

#include "model/LVSignature.h"

#include <QPainter>

SignaturePad::SignaturePad(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SignaturePad::setCodes(const QStringList &codes)
{
    if (m_codes == codes)
        return;
    m_codes = codes;
    emit codesChanged();
    update();
}

void SignaturePad::paint(QPainter *painter)
{
    const QSizeF pad = size();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(QColor(0xCC, 0xCC, 0xCC, 128));
    painter->drawRect(QRectF(QPointF(0.5, 0.5), pad - QSizeF(1, 1)));

    if (m_codes.isEmpty())
        return;
    painter->setPen(QPen(Qt::black, LVSignature::iPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A pen-up code begins a stroke at the code after it; a stroke of one point draws nothing.
    QPointF last = EditorLayout::pointOf(m_codes.front(), pad);
    for (qsizetype i = 1; i < m_codes.size(); ++i) {
        // For codes a, b, PenUp, c, d the lines are a-b and c-d: the code after PenUp is consumed
        // here as the new start, so b is not joined to c.
        if (m_codes[i] == LVSignature::PenUp) {
            if (i + 1 < m_codes.size())
                last = EditorLayout::pointOf(m_codes[++i], pad);
            continue;
        }
        const QPointF point = EditorLayout::pointOf(m_codes[i], pad);
        // A point is null when both its coordinates are zero, and no line starts from such a
        // point.
        if (!last.isNull())
            painter->drawLine(last, point);
        last = point;
    }
}
