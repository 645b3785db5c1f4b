/*
 * Keeps copies of the font size, heights and colours from the settings and tells listeners when
 * they are renewed; apart from that it maps style class names to font offsets.
 */
#include "Styles.h"

#include "App.h"
#include "ProgramSettings.h"

#include <array>

std::optional<int> Styles::fontOffset(QStringView styleClass)
{
    static constexpr auto classes = std::to_array<std::pair<QStringView, int>>({
        {u"fontSizeStandard", 0},
        {u"fontSizeButtonPlusTwo", 2},
        {u"fontSizePlusTwo", 2},
        {u"fontSizePlusFour", 4},
        {u"fontSizePlusSix", 6},
        {u"fontSizePlusEight", 8},
        {u"fontSizeMinusTwo", -2},
        {u"fontSizeMinusThree", -3},
        {u"fontSizeMinusFour", -4},
        {u"labelDescription", 0},
        {u"labelNoteStyle", 0},
        {u"labelNoteTextStyle", -4},
        {u"navBarButton", -4},
        {u"viewTitle", 4},
        {u"errorLabel", 2},
        {u"buttonBar", -3},
        {u"buttonChromeColorStandard", 0},
        {u"buttonChromeColorPlusTwo", 2},
    });
    for (const auto &[name, offset] : classes) {
        if (name == styleClass)
            return offset;
    }
    // Not the same as an offset of 0, which a known class such as "labelDescription" gives.
    return std::nullopt;
}

void Styles::g_AssignFontSizes()
{
    const ProgramSettings &settings = app().settings();
    m_fontSize = settings.iFontSize;
    m_rowHeight = settings.rowHeight();
    m_titleBarHeight = settings.titleBarHeight();
    // Comes after all three values are set, so that a slot reading them sees one consistent set.
    emit changed();
}

void Styles::g_AssignColorStyles()
{
    m_buttonColor = app().settings().nButtonChromeColor;
    m_iconColor = app().settings().nIconColor;
    emit changed();
}
