/*
 * Keeps the chosen index within the palette, and reads names and colours from the program settings
 * at each call instead of storing them.
 */
#include "CustomComponentChooseColorText.h"

#include "App.h"
#include "settings/ProgramSettings.h"

#include <utility>

void CustomComponentChooseColorText::setIndex(int index)
{
    index = LVColors::validIndex(index);
    if (std::exchange(m_index, index) != index)
        emit indexChanged();
}

QStringList CustomComponentChooseColorText::names() const
{
    const auto &names = app().settings().ProgramColors.ColorNames;
    return {names.begin(), names.end()};
}

QColor CustomComponentChooseColorText::colorAt(int index) const
{
    return app().settings().ProgramColors.color(index);
}

void CustomComponentChooseColorText::cmdColor_clickHandler(int index)
{
    setIndex(index);
    // Hands over m_index, which setIndex() has corrected, not the raw argument. Choosing the
    // current colour again is reported too.
    emit chosen(m_index);
    group().close();
}
