#include "PictureFile.h"

#include <QPainter>

PictureFile::PictureFile(const QString &path)
    : m_reader(path)
{
    m_reader.setAutoTransform(true);
    // The reader counts the pixels of the file as it lies, before the EXIF turn.
    const QSize stored = m_reader.size();
    m_onItsSide = m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    m_size = stored.isValid() ? (m_onItsSide ? stored.transposed() : stored) : QSize();
}

QImage PictureFile::read(QSize size)
{
    if (m_size.isEmpty() || size.isEmpty())
        return {};
    m_reader.setScaledSize(m_onItsSide ? size.transposed() : size);
    // Below the handler's threshold for its slow, exact transform and smoothing: the decoder's own reduction
    // is all that a picture of print size needs.
    m_reader.setQuality(49);
    QImage image = m_reader.read();
    if (image.isNull())
        return {};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);

    QImage onWhite(size, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    return onWhite;
}
