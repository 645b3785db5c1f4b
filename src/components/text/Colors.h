#pragma once

#include <QRgb>

// Colours are 24-bit RGB numbers, as the settings file holds them. QColor(QRgb) ignores the missing alpha.
namespace WSUtils {

/// The colour of a rating, by the colour code of its rating set; black for an unknown code.
QRgb getRatingsColorHex(int index);
/// True for a colour that can hardly be told from white.
bool isColorTooLightForIcons(QRgb color);
/// The colour itself, or light grey where it is too light for a glyph.
QRgb legibleIconColor(QRgb color);

} // namespace WSUtils
