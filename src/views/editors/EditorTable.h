#pragma once

#include "ScreenId.h"

/// What sets one line editor apart from the others. The panels always stand in the same order, from the top:
/// the toolbar, the prompt and the descriptions, the rating strip, the note, the choices and the picture.
struct EditorClass {
    enum class Choices { None, Options, CheckBoxes };
    /// How the choices are placed.
    enum class ChoiceLayout {
        None,
        Column,      ///< One column under the prompt; a row height apart, closer in landscape.
        RatedColumn, ///< One column under the rating strip; 0.85 of a row height apart.
        TwoColumns,  ///< Two columns of three under the note.
        OptionGrid,  ///< One to three columns under the note, by the number of options.
        CheckGrid,   ///< One to three columns under the note, by the number of boxes and the screen.
    };
    /// When the screen has room for the picture: always, on a screen taller than wide or a big one, or, below
    /// a grid of check boxes, on a big one only.
    enum class PictureRoom { None, Always, TallOrBig, BigCheckGrid };
    /// Which field's soft keyboard stops swipes.
    enum class KeyboardRule { None, Description, Note, AnyField };

    ScreenId id;
    int descriptions = 0;
    bool rating = false;
    bool note = false;
    /// Of the screen's height, when the note fits.
    double noteShare = 0;
    /// How far below the row height the note moves up when the keyboard would cover it; -1 for not at all.
    int movedNoteGap = -1;
    /// The moved note goes up to the rating strip's top and this gap instead.
    bool noteMovesToStrip = false;
    /// The prompt and the rating strip hide while the note is moved up.
    bool movedNoteHidesAbove = false;
    /// An open description list lies over the note.
    bool descriptionListCoversNote = false;
    Choices choices = Choices::None;
    ChoiceLayout choiceLayout = ChoiceLayout::None;
    PictureRoom pictureRoom = PictureRoom::None;
    /// The toolbar may offer its picture buttons here.
    bool pictureButtons = false;
    KeyboardRule keyboard = KeyboardRule::None;

    bool hasPicturePanel() const { return pictureRoom != PictureRoom::None; }

    /// The class of a line editor; null for any other screen.
    static const EditorClass *of(ScreenId id);
};
