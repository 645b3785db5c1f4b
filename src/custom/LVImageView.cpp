/*
 * Lays out, decodes and paints a picture in three separate steps. A new picture, size, style or
 * visibility leads to layOut(), which computes the covered rectangle and schedules the other two.
 * updatePolish() then brings the pixels to the size that rectangle needs, and paint() draws
 * whatever pixels there are, with the marks on top. Pixels stay in the file's own orientation
 * throughout; the turn is applied only while painting.
 */
#include "LVImageView.h"

#include "App.h"
#include "Theme.h"
#include "pictures/MarkupGeometry.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

using namespace MarkupGeometry;

namespace {

constexpr QSizeF EmptyFrameShape(4, 3);
constexpr QChar PictureGlyph(0xF03E);

void drawEmptyFrame(QPainter &painter, const QRectF &frame)
{
    painter.setPen(Theme::Outline);
    painter.setBrush(Theme::Backdrop);
    // The half pixel inset keeps the one pixel wide outline inside the frame.
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), Theme::Radius, Theme::Radius);

    QFont font(Theme::IconFont);
    // A third of the frame's height, within 1 to 48: a height of 90 gives 30, and 300 gives 48.
    // The lower bound matters because a font's pixel size must be above zero.
    font.setPixelSize(std::clamp(int(frame.height() / 3), 1, 48));
    painter.setFont(font);
    painter.drawText(frame, Qt::AlignCenter, PictureGlyph);
}

void drawTurned(QPainter &painter, const QImage &pixels, const QRectF &frame, int rotation)
{
    // The target has the size of the unturned picture and is centred on the origin, so that
    // turning the painter about the frame's centre makes it cover the frame.
    QRectF target({}, turned(frame.size(), rotation));
    target.moveCenter({});
    painter.save();
    painter.translate(frame.center());
    painter.rotate(degrees(rotation));
    painter.drawImage(target, pixels);
    painter.restore();
}

void drawText(QPainter &painter, const QString &text, const TextBox &box)
{
    QFont font(Theme::MarkFont);
    font.setPixelSize(std::max(1, box.fontSize));
    painter.setFont(font);
    painter.setOpacity(0.95);
    painter.drawText(box.bounds, int(box.alignment) | Qt::TextWordWrap | Qt::TextDontClip, text);
    painter.setOpacity(1);
}

void drawDecoration(QPainter &painter, const LVImageDecoration &mark, const QRectF &frame, double textFactor)
{
    const QColor color(app().settings().ProgramColors.color(mark.decorationColor));
    const auto usePen = [&](int width) { painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap)); };
    // Marks are placed relative to the frame as shown, after the painter's turn was undone, so
    // they scale with the frame but don't rotate with the pixels.
    const QPointF start = pointOn(frame, {mark.decorationStartX, mark.decorationStartY});
    const QPointF end = pointOn(frame, {mark.decorationEndX, mark.decorationEndY});

    switch (mark.decorationType) {
    case Constants::DEC_TYPE_ARROW:
        // Without a shape for these two points, nothing is drawn.
        if (const std::optional<Arrow> shape = arrow(start, end)) {
            usePen(shape->lineWidth);
            painter.drawLines(shape->lines.data(), int(shape->lines.size()));
        }
        break;
    case Constants::DEC_TYPE_ELLIPSE: {
        const Ellipse shape = ellipse(start, end);
        usePen(shape.lineWidth);
        painter.drawEllipse(shape.bounds);
        break;
    }
    case Constants::DEC_TYPE_TEXT:
        usePen(1);
        drawText(
            painter, mark.decorationText,
            textBox(frame, wholePart(mark.decorationStartX), wholePart(mark.decorationStartY), textFactor));
        break;
    default:
        break;
    }
}

} // namespace

// The factor is read from the settings once, here: a font size of 15 gives 1, and 18 gives 1.2.
LVImageView::LVImageView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_textFactor(app().settings().iFontSize / 15.0)
{
    connect(this, &LVImageView::styleChanged, this, &LVImageView::layOut);
    connect(this, &QQuickItem::visibleChanged, this, &LVImageView::layOut);
}

void LVImageView::setPicture(const ShownPicture &picture)
{
    // A change of marks or rotation alone keeps the pixels and spares reading the file's header
    // again.
    if (picture.path != m_picture.path) {
        m_fileSize =
            picture.path.value_or(QString()).isEmpty() ? QSize() : QImageReader(*picture.path).size();
        m_pixels = {};
    }
    m_picture = picture;
    layOut();
    emit pictureChanged();
}

void LVImageView::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size())
        layOut();
}

void LVImageView::layOut()
{
    // The picture's own shape wins, then the file's size as turned, and last the shape of the
    // empty frame. A picture that doesn't exist gets an empty rectangle, for which paint() draws
    // nothing.
    QSizeF shape = m_picture.shape;
    if (shape.isEmpty())
        shape = m_fileSize.isEmpty() ? EmptyFrameShape : turned(m_fileSize, m_picture.rotation);

    const QSizeF fit = m_picture.exists() ? fitted(shape, size()) : QSizeF(0, 0);
    const QRectF rect(m_centered ? wholePart((width() - fit.width()) / 2) : 0, 0, wholePart(fit.width()),
                      wholePart(fit.height()));
    if (std::exchange(m_pictureRect, rect) != rect)
        emit pictureRectChanged();
    // Both run even if the rectangle is the same, since the path, the rotation, the marks or the
    // visibility may have changed.
    polish();
    update();
}

// Decoding waits for the frame, so that a layout that settles in several steps costs one decode.
void LVImageView::updatePolish()
{
    // Device pixels, turned back to the file's orientation. An unturned picture shown at 300 by
    // 200 with a ratio of 2 wants 600 by 400.
    const QSizeF shown =
        turned(m_pictureRect.size(), m_picture.rotation) * window()->effectiveDevicePixelRatio();
    // A smaller file is never scaled up here. An unreadable one has an invalid size, which makes
    // the wanted size empty, so the path is dereferenced below only where a header was read from
    // it.
    const QSize wanted = shown.toSize().boundedTo(m_fileSize);
    if (!isVisible() || wanted.isEmpty()) {
        m_pixels = {};
    } else if (wanted != m_pixels.size()) {
        QImageReader reader(*m_picture.path);
        reader.setScaledSize(wanted);
        m_pixels = reader.read();
    }
}

void LVImageView::paint(QPainter *painter)
{
    if (m_pictureRect.isEmpty())
        return;

    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_pixels.isNull())
        drawEmptyFrame(*painter, m_pictureRect);
    else
        drawTurned(*painter, m_pixels, m_pictureRect, m_picture.rotation);

    // Drops the brush that the empty frame leaves behind; otherwise ellipses would be filled.
    painter->setBrush(Qt::NoBrush);
    for (const LVImageDecoration &mark : m_picture.marks)
        drawDecoration(*painter, mark, m_pictureRect, m_textFactor);
}
