#pragma once

#include "Constants.h"

#include <QRgb>
#include <QString>

#include <array>

/// The ten named colours of notes, disclaimers and picture marks. Documents store an index into it.
struct LVColors {
    LVColors();

    std::array<QString, Constants::CUSTOM_COLOR_SET_LENGTH> ColorNames;
    std::array<QRgb, Constants::CUSTOM_COLOR_SET_LENGTH> ColorValues;

    static bool isIndex(int index) { return index >= 0 && index < Constants::CUSTOM_COLOR_SET_LENGTH; }
    /// The first colour stands in for an index outside the palette, as a file may hold one.
    static int validIndex(int index) { return isIndex(index) ? index : 0; }
    QRgb color(int index) const { return ColorValues[validIndex(index)]; }
};
