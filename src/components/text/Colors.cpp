/*
 * Looks up rating colours and swaps icon colours that are nearly white for a light grey.
 */
#include "Colors.h"

#include <algorithm>
#include <array>

namespace WSUtils {

QRgb getRatingsColorHex(int index)
{
    constexpr std::array<QRgb, 8> colors{0x000000, 0x5959DC, 0x13BB63, 0xDC3535,
                                         0x855E42, 0xDC59DC, 0xAAAAAA, 0x4C4C4C};
    return index >= 0 && index < std::ssize(colors) ? colors[index] : colors.front();
}

bool isColorTooLightForIcons(QRgb color)
{
    const int red = 255 - qRed(color);
    const int green = 255 - qGreen(color);
    const int blue = 255 - qBlue(color);
    // 0xF0F0F0 is 15 short of white in each part, 45 in all, and counts as too light; 0xFFFFE5 is
    // 26 short in blue and does not.
    return std::max({red, green, blue}) <= 25 && red + green + blue <= 51;
}

QRgb legibleIconColor(QRgb color)
{
    return isColorTooLightForIcons(color) ? 0xEEEEEE : color;
}

} // namespace WSUtils
