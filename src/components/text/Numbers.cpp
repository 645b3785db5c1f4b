/*
 * Converts between text and numbers so that unreadable input gives 0 and large values stay in
 * range.
 */
#include "Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

double toNumber(QStringView text)
{
    const double value = text.trimmed().toDouble();
    return std::isfinite(value) ? value : 0;
}

int toInteger(QStringView text)
{
    return wholePart(toNumber(text));
}

int wholePart(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double is undefined, hence the test and the clamp: 3e9 gives
    // 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString numberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
