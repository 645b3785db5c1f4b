#pragma once

#include "model/LVImageDecoration.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class CategoryLinePiece;

/// All that an LVImageView needs to draw a picture, as the document had it at one moment. It holds no pixels,
/// so it is cheap to keep one for every row of a list. A default one is no picture at all.
class ShownPicture {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool exists READ exists CONSTANT)

public:
    /// A line's picture with its turn and its marks; no picture for a null piece.
    static ShownPicture ofPiece(const CategoryLinePiece &piece);
    /// A picture as its file holds it. The name is one from the document.
    static ShownPicture ofFile(const QString &name);
    /// The cover photo of the open inspection, if it has one.
    static ShownPicture ofCover();

    bool exists() const { return path.has_value(); }

    /// Of the file in storage.
    std::optional<QString> path;
    /// The proportions of the picture once it is turned. Where this is empty, the file's own serve.
    QSizeF shape;
    int rotation = Constants::ROT_IMG_0;
    /// In drawing order, their points in fractions of the picture once it is turned.
    std::vector<LVImageDecoration> marks;
};
