/*
 * Describes each line editor as one row of constant data, so that editors differ by values here
 * rather than by code of their own. EditorClass::of() finds the row for a screen and hands out a
 * pointer into the table, and a null result tells that the screen is no line editor.
 */
#include "EditorTable.h"

namespace {

using C = EditorClass;
using Choices = C::Choices;
using Layout = C::ChoiceLayout;
using Room = C::PictureRoom;
using Keys = C::KeyboardRule;

// A field left out keeps its default from the struct, and designated initializers must follow the
// order of declaration there. Some fields go together in every row: a note has its share and its
// moved gap, choices have a layout, and picture buttons come with a picture room. Rows with
// neither a note nor descriptions leave the keyboard rule at None. Each id appears once.
constexpr EditorClass Classes[] = {
    {.id = ScreenId::lineEditQA1RN,
     .descriptions = 1,
     .rating = true,
     .note = true,
     .noteShare = 0.27,
     .movedNoteGap = 10,
     .noteMovesToStrip = true,
     .descriptionListCoversNote = true,
     .pictureRoom = Room::Always,
     .pictureButtons = true,
     .keyboard = Keys::AnyField},
    {.id = ScreenId::lineEditQA1,
     .descriptions = 1,
     .pictureRoom = Room::Always,
     .pictureButtons = true,
     .keyboard = Keys::Description},
    {.id = ScreenId::lineEditQA1N,
     .descriptions = 1,
     .note = true,
     .noteShare = 0.27,
     .movedNoteGap = 5,
     .descriptionListCoversNote = true,
     .pictureRoom = Room::Always,
     .pictureButtons = true,
     .keyboard = Keys::Note},
    {.id = ScreenId::lineEditQA2, .descriptions = 2, .keyboard = Keys::AnyField},
    {.id = ScreenId::lineEditQA3, .descriptions = 3, .keyboard = Keys::AnyField},
    {.id = ScreenId::lineEditNote,
     .note = true,
     .noteShare = 0.43,
     .movedNoteGap = 8,
     .pictureRoom = Room::Always,
     .pictureButtons = true,
     .keyboard = Keys::Note},
    {.id = ScreenId::lineTextRN,
     .rating = true,
     .note = true,
     .noteShare = 0.27,
     .movedNoteGap = 5,
     .movedNoteHidesAbove = true,
     .pictureRoom = Room::Always,
     .pictureButtons = true,
     .keyboard = Keys::Note},
    {.id = ScreenId::lineEditOptionList, .choices = Choices::Options, .choiceLayout = Layout::Column},
    {.id = ScreenId::lineEditOptionListNote,
     .note = true,
     .noteShare = 0.30,
     .movedNoteGap = 5,
     .choices = Choices::Options,
     .choiceLayout = Layout::OptionGrid,
     .pictureRoom = Room::TallOrBig,
     .pictureButtons = true,
     .keyboard = Keys::Note},
    {.id = ScreenId::lineEditCheckboxList, .choices = Choices::CheckBoxes, .choiceLayout = Layout::Column},
    {.id = ScreenId::lineEditCheckboxListRating,
     .rating = true,
     .choices = Choices::CheckBoxes,
     .choiceLayout = Layout::RatedColumn},
    {.id = ScreenId::lineEditCheckboxListNote,
     .note = true,
     .noteShare = 0.38,
     .movedNoteGap = 2,
     .choices = Choices::CheckBoxes,
     .choiceLayout = Layout::TwoColumns,
     .keyboard = Keys::Note},
    {.id = ScreenId::lineEditCheckboxListRatingNote,
     .rating = true,
     .note = true,
     .noteShare = 0.27,
     .movedNoteGap = 2,
     .movedNoteHidesAbove = true,
     .choices = Choices::CheckBoxes,
     .choiceLayout = Layout::CheckGrid,
     .pictureRoom = Room::BigCheckGrid,
     .pictureButtons = true,
     .keyboard = Keys::Note},
};

} // namespace

const EditorClass *EditorClass::of(ScreenId id)
{
    // By reference, because the address is returned: a copy would be gone after the loop, while
    // the table lasts as long as the program. The first match wins, so a second row with the same
    // id would never be found.
    for (const EditorClass &editor : Classes) {
        if (editor.id == id)
            return &editor;
    }
    return nullptr;
}
