#pragma once

#include "Constants.h"

#include <QString>

/// A font string, as notes and disclaimers carry one. Version 80 spends ten digits on the colour, and every
/// other version two.
struct FontProperties {
    FontProperties() = default;
    /// A field beyond the end of a short string is empty.
    explicit FontProperties(const QString &fontString);

    /// Always in the version 65 layout, so set a colour of two digits after reading a version 80 string.
    QString getOutputString() const;

    int fontVersion = Constants::FONT_PROPERTIES_VERSION;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    /// An index into the palette.
    QString fontColor = QStringLiteral("0");
    QString fontSize = QStringLiteral("11");
    QString fontName;
};
