#pragma once

#include "ShownPicture.h"

#include <QImage>
#include <QQuickPaintedItem>

/// Shows a picture as large as it fits into the item, from the item's top left corner, turned and with its
/// marks. A picture whose file is missing or unreadable shows as an empty frame.
///
/// The file is decoded at no more than the size shown, only while the item is visible, and the pixels go with
/// the item. Pages use PictureFrame, which adds the tap.
class LVImageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShownPicture picture READ picture WRITE setPicture NOTIFY pictureChanged)
    /// Puts the picture in the middle of the item's width.
    Q_PROPERTY(bool centered MEMBER m_centered NOTIFY styleChanged)
    /// Scales the font of text marks; it starts out following the settings' font size.
    Q_PROPERTY(double textFactor MEMBER m_textFactor NOTIFY styleChanged)
    /// The part of the item that the picture covers.
    Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY pictureRectChanged)

public:
    explicit LVImageView(QQuickItem *parent = nullptr);

    ShownPicture picture() const { return m_picture; }
    void setPicture(const ShownPicture &picture);
    QRectF pictureRect() const { return m_pictureRect; }

    void paint(QPainter *painter) override;

signals:
    void pictureChanged();
    void styleChanged();
    void pictureRectChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void updatePolish() override;

private:
    void layOut();

    ShownPicture m_picture;
    bool m_centered = false;
    double m_textFactor;
    QRectF m_pictureRect;
    /// The size in the file's header; empty when there is none to be read.
    QSize m_fileSize;
    /// Not turned.
    QImage m_pixels;
};
