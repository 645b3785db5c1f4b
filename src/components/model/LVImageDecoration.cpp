/*
 * Converts a mark on a picture between its XML element and its fields. decorationXML must be set
 * before rotationAdjustmentSetup() reads it. Only reading applies a rotation: writeTo() puts out
 * the fields unturned, so the two are not mirror images for a turned picture.
 */
#include "LVImageDecoration.h"

#include "text/Numbers.h"
#include "text/Texts.h"

#include <QPointF>

using namespace Constants;

namespace {

// Works on the unit square, where a quarter turn swaps the axes and mirrors one of them. With
// ROT_IMG_90 the shown point (0.2, 0.3) becomes (0.3, 0.8), and the ROT_IMG_270 formula would lead
// back.
QPointF turnedBack(QPointF shown, int rotationCode)
{
    switch (rotationCode) {
    case ROT_IMG_90:
        return {shown.y(), 1 - shown.x()};
    case ROT_IMG_180:
        return {1 - shown.x(), 1 - shown.y()};
    case ROT_IMG_270:
        return {1 - shown.y(), shown.x()};
    default:
        return shown;
    }
}

} // namespace

void LVImageDecoration::rotationAdjustmentSetup(int rotationCode)
{
    // The type has to be read before the points, because the lambda below uses it to leave the
    // values of a text unturned.
    decorationType = decorationXML.integer("dec_type");
    decorationText = WSUtils::uncleanStringForXMLOpen(decorationXML.text("dec_text"));
    decorationColor = decorationXML.integer("dec_color");

    const auto point = [&](const char *x, const char *y) {
        const QPointF stored(toNumber(decorationXML.text(x)), toNumber(decorationXML.text(y)));
        return decorationType == DEC_TYPE_TEXT ? stored : turnedBack(stored, rotationCode);
    };
    const QPointF start = point("dec_start_x", "dec_start_y");
    const QPointF end = point("dec_end_x", "dec_end_y");
    decorationStartX = start.x();
    decorationStartY = start.y();
    decorationEndX = end.x();
    decorationEndY = end.y();
}

void LVImageDecoration::writeTo(const XmlElement &element) const
{
    const auto addCoordinate = [&](const char *name, double value) {
        // Four fixed decimals resolve a ten-thousandth of the picture's side, and the decimal
        // separator is a point in every locale.
        element.add(name, QString::number(value, 'f', 4));
    };
    element.add("dec_type", decorationType);
    element.add("dec_color", decorationColor);
    if (!decorationText.isEmpty())
        element.add("dec_text", WSUtils::cleanStringForXMLSave(decorationText));
    addCoordinate("dec_start_x", decorationStartX);
    addCoordinate("dec_start_y", decorationStartY);
    addCoordinate("dec_end_x", decorationEndX);
    addCoordinate("dec_end_y", decorationEndY);
}
