/*
 * Takes a font string apart by position and builds one again: version, three style flags, colour,
 * size, and the name as the rest. Only the colour varies in width, and it moves everything behind
 * it.
 */
#include "FontProperties.h"

#include "text/Numbers.h"

namespace {

constexpr int WideColorVersion = 80;
constexpr qsizetype ColorStart = 5;
constexpr qsizetype NarrowColorDigits = 2;
constexpr qsizetype WideColorDigits = 10;
constexpr qsizetype SizeDigits = 3;

} // namespace

FontProperties::FontProperties(const QString &fontString)
    : fontVersion(toInteger(fontString.left(2)))
    , fontBold(fontString.mid(2, 1) == u'1')
    , fontItalic(fontString.mid(3, 1) == u'1')
    , fontUnderline(fontString.mid(4, 1) == u'1')
{
    // "6510002011Arial" reads as version 65, bold, colour "02", size "011" and name "Arial". The
    // name starts at 10 here, and at 18 in version 80.
    const qsizetype colorDigits = fontVersion == WideColorVersion ? WideColorDigits : NarrowColorDigits;
    fontColor = fontString.mid(ColorStart, colorDigits);
    fontSize = fontString.mid(ColorStart + colorDigits, SizeDigits);
    fontName = fontString.mid(ColorStart + colorDigits + SizeDigits);
}

QString FontProperties::getOutputString() const
{
    QString text = QString::number(Constants::FONT_PROPERTIES_VERSION);
    for (const bool on : {fontBold, fontItalic, fontUnderline})
        text += on ? u'1' : u'0';
    // Padding turns "0" and "11" into "00" and "011". It never shortens, so a longer colour would
    // push size and name out of place.
    return text + fontColor.rightJustified(NarrowColorDigits, u'0')
           + fontSize.rightJustified(SizeDigits, u'0') + fontName;
}
