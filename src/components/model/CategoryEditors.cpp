// Opening a line's editor, and stepping from one editor to the next.

#include "Category.h"

#include "App.h"

#include <optional>

using namespace Constants;

namespace {

// A line type that is missing here has no editor, so showLine() passes over it when skipping and
// otherwise gives up. Types may share a screen: note and text-note lines both open lineEditNote,
// and a component location opens the QA1 editor.
constexpr std::pair<FlexLineType, ScreenId> Editors[] = {
    {FLEX_LINE_TYPE_QA1_RATING_NOTE, ScreenId::lineEditQA1RN},
    {FLEX_LINE_TYPE_QA1, ScreenId::lineEditQA1},
    {FLEX_LINE_TYPE_QA2, ScreenId::lineEditQA2},
    {FLEX_LINE_TYPE_QA3, ScreenId::lineEditQA3},
    {FLEX_LINE_TYPE_QA1_NOTE, ScreenId::lineEditQA1N},
    {FLEX_LINE_TYPE_OPTION_LIST, ScreenId::lineEditOptionList},
    {FLEX_LINE_TYPE_OPTION_LIST_NOTE, ScreenId::lineEditOptionListNote},
    {FLEX_LINE_TYPE_CHECKBOX_LIST, ScreenId::lineEditCheckboxList},
    {FLEX_LINE_TYPE_CHECKBOX_LIST_RATING, ScreenId::lineEditCheckboxListRating},
    {FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE, ScreenId::lineEditCheckboxListNote},
    {FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE, ScreenId::lineEditCheckboxListRatingNote},
    {FLEX_LINE_TYPE_NOTE, ScreenId::lineEditNote},
    {FLEX_LINE_TYPE_TEXT_NOTE, ScreenId::lineEditNote},
    {FLEX_LINE_TYPE_TEXT_RATING_NOTE, ScreenId::lineTextRN},
    {FLEX_LINE_TYPE_COMPONENT_LOCATION, ScreenId::lineEditQA1},
    {FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE, ScreenId::lineEditElectronicSignature},
};

std::optional<ScreenId> editorOf(FlexLineType lineType)
{
    for (const auto &[type, editor] : Editors) {
        if (type == lineType)
            return editor;
    }
    return std::nullopt;
}

// For a component location the flag of its first piece decides, apart from the line's own
// showOnScreen.
bool isHiddenLocation(const CategoryLine &line)
{
    return line.flexType == FLEX_LINE_TYPE_COMPONENT_LOCATION && !line.piece(0).showOnScreen();
}

} // namespace

bool Category::showLine(int index, bool push, bool skip, bool backwards)
{
    // Only the `continue` below moves the loop on, so without `skip` just the given index is
    // tried. Skipping backwards from 4 tries 4, 3, 2 and so on until hasLine() refuses the index.
    for (; hasLine(index); index += backwards ? -1 : 1) {
        const CategoryLine &line = *lines[index];
        // The selection moves before the line is checked, so after a false result it rests on the
        // last line tried.
        app().inspection.g_selectedLine = lines[index];
        const std::optional<ScreenId> editor = editorOf(line.flexType);
        const bool opens = editor.has_value();
        if (skip && (!line.showOnScreen || !opens))
            continue;
        if (!opens || isHiddenLocation(line))
            return false;

        const Transition how = backwards ? Transition::QuickSlideRight : Transition::QuickSlideLeft;
        if (push)
            app().screens.push(*editor, {}, how);
        else
            app().screens.replace(*editor, {}, how);
        return true;
    }
    return false;
}

void Category::changeLineView(int direction)
{
    if (direction != 1 && direction != -1)
        return;
    const std::shared_ptr<CategoryLine> current = app().inspection.g_selectedLine;
    // The editor is replaced, not pushed, so stepping through many lines leaves the screen stack
    // at the same depth and a single pop leaves the editors. That pop also happens when no further
    // line can be opened.
    if (!current || !showLine(current->iOrdinal + direction, false, true, direction < 0))
        app().screens.pop();
}
