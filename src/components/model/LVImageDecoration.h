#pragma once

#include "Constants.h"
#include "xml/XmlElement.h"

#include <QString>

/// One mark on a picture: an arrow, an ellipse, a zoom frame or a text.
///
/// Points are fractions of the picture's width and height. A text has no points: its start holds its
/// TextPlacement and its TextSize, and its end is 1, 1.
struct LVImageDecoration {
    /// Reads `decorationXML`. Points are stored for the picture as it is shown, turned by the rotation code;
    /// the fields get them for the picture as it was taken.
    void rotationAdjustmentSetup(int rotationCode);
    /// Fills an empty `image_decoration` element with the fields as they stand.
    void writeTo(const XmlElement &element) const;

    XmlElement decorationXML;
    int decorationType = Constants::DEC_TYPE_ARROW;
    QString decorationText;
    int decorationColor = Constants::COLOR_RED;
    double decorationStartX = 0;
    double decorationStartY = 0;
    double decorationEndX = 0;
    double decorationEndY = 0;
};
