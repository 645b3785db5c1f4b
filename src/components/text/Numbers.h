#pragma once

#include <QString>

// Numbers as documents and replies hold them. Qt's own conversions differ: toInt("12.9") is 0, and
// number(1156182.0) is "1.15618e+06".

/// 0 for a text that is empty or no finite number. White space around the number is allowed.
double toNumber(QStringView text);
/// The whole part of toNumber().
int toInteger(QStringView text);
/// Cuts the fraction off. A value beyond the integers gives the nearest one, and NaN gives 0.
int wholePart(double value);
/// The shortest decimal text that reads back as the value; never in exponent form.
QString numberText(double value);
