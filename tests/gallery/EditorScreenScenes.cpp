/*
 * Opens the line editors of the example inspection and saves them at rest, with their lists open,
 * and with the soft keyboard up. The table Shots drives three of the scenes: it ties a line, found
 * by its category and prompt, to a picture name and to the field that gets the focus. The keyboard
 * is switched on before an inspection is opened. The two scenes that need it only for their second
 * half start the studio again after switching it on.
 */
#include "Gallery.h"

namespace {

// One editor to picture. The name goes into the file name: "note" gives editor-note,
// editor-note-keyboard and keyboard-note. It has to be unique, or a later shot would overwrite the
// picture of an earlier one.
struct Shot {
    const char *category;
    const char *prompt;
    const char *name;
    /// The field that takes the focus for the shot with the keyboard up; none where the editor has none.
    const char *field;
};

// One line of each type, from the finished sample.
const Shot Shots[] = {
    {"Lots and Grounds", "Driveway:", "rating-description-note", "textNote"},
    {"General Information", "Client:", "description", "textDescription"},
    {"General Information", "Estimated Age:", "description-note", "textNote"},
    {"General Information", "Company:", "two-descriptions", "textDescription2"},
    {"General Information", "City:", "three-descriptions", "textDescription3"},
    {"Kitchen", "Kitchen Notes:", "note", "textNote"},
    {"Exterior", "Exterior Lighting:", "text-rating-note", "textNote"},
    {"General Information", "Building Type:", "options", nullptr},
    {"General Information", "Occupancy:", "options-note", "textNote"},
    {"General Information", "People Present:", "check-boxes", nullptr},
    {"Exterior", "Trim:", "check-boxes-rating", nullptr},
    {"General Information", "Utilities On:", "check-boxes-note", "textNote"},
    {"Lots and Grounds", "Vegetation:", "check-boxes-rating-note", "textNote"},
    {"Roof", "Covering:", "two-pictures", "textNote"},
    {"Plumbing", "Relief Valve:", "turned-picture", "textNote"},
};

const Scene editors("editors", [](Studio &studio) {
    studio.openExample();
    for (const Shot &shot : Shots) {
        studio.editLine(shot.category, shot.prompt);
        studio.shoot(QString("editor-%1").arg(shot.name));
        studio.back();
    }
});

const Scene lists("editors-lists", [](Studio &studio) {
    studio.openExample();
    studio.editLine("Lots and Grounds", "Driveway:");
    studio.tap("cmdDescriptionDropdown");
    studio.shoot("editor-description-list");
    // The same button closes the list again, so that it is gone before the page scrolls on to the
    // note.
    studio.tap("cmdDescriptionDropdown");
    // With large type on a low screen the note lies below, and the page scrolls down to it.
    studio.scrollTo("cmdCommonNotesDropdown");
    studio.tap("cmdCommonNotesDropdown");
    studio.shoot("editor-note-list");
    studio.tap("cmdCommonNotesDropdown");
    studio.tap("cmdDropDownColors");
    studio.shoot("editor-colors");
    studio.tap("cmdColor2");
    studio.tap("cmdClearV8");
    studio.shoot("editor-clear-question");
    // Declining ends the question, so that the step back below leaves the editor itself.
    studio.tap("cmdClearDeclined");
    studio.back();
});

const Scene keyboard("editors-keyboard", [](Studio &studio) {
    studio.hasSoftKeyboard = true;
    studio.openExample();
    for (const Shot &shot : Shots) {
        // Three of the fifteen shots have no field, so this scene saves twelve pictures for each
        // window size.
        if (!shot.field)
            continue;
        studio.editLine(shot.category, shot.prompt);
        studio.scrollTo(shot.field);
        studio.tap(shot.field);
        studio.shoot(QString("editor-%1-keyboard").arg(shot.name));
        // With the keyboard up it takes two steps back to leave, one more than in the scene that
        // plays without it.
        studio.back();
        studio.back();
    }
});

// The editors whose note moves up for the keyboard, with lines typed to the caret at the note's foot.
const Scene typingNotes("keyboard-notes", [](Studio &studio) {
    studio.hasSoftKeyboard = true;
    studio.openExample();
    for (const char *name : {"rating-description-note", "description-note", "note", "check-boxes-note"}) {
        // Each name in the loop must stand in Shots, since the iterator is dereferenced without a
        // test for the end. The QString makes this a comparison of text; two char pointers would
        // compare their addresses.
        const Shot &shot =
            *std::ranges::find_if(Shots, [&](const Shot &each) { return each.name == QString(name); });
        studio.editLine(shot.category, shot.prompt);
        studio.scrollTo(shot.field);
        studio.tap(shot.field);
        // The text begins with a line break, so the three lines go below what the note holds
        // already.
        studio.type("\nThe second line\nThe third line\nThe fourth line");
        studio.shoot(QString("keyboard-%1").arg(name));
        studio.back();
        studio.back();
    }
});

const Scene signature("editors-signature", [](Studio &studio) {
    studio.openExample();
    studio.editLine("Acknowledgment", "Signed By:");
    studio.shoot("editor-signature");
    studio.tap("cmdClear");
    const QRectF pad = studio.rect("labelSignatureBox");
    // The start lies at half the height of the pad, as its centre does, so the stroke is level. On
    // a pad 300 wide and 100 high it runs from (20, 50) to (150, 50).
    studio.drag(pad.topLeft() + QPointF(20, pad.height() / 2), pad.center());
    studio.shoot("editor-signature-drawn");
    studio.tap("cmdCancel");

    // Set ahead of the new start, so that the inspection is opened again on a device with a soft
    // keyboard.
    studio.hasSoftKeyboard = true;
    studio.start();
    studio.openExample();
    studio.editLine("Acknowledgment", "Signed By:");
    studio.tap("textDescription2");
    studio.shoot("editor-signature-keyboard");
});

const Scene phraseList("editors-phrase-list", [](Studio &studio) {
    studio.openExample();
    studio.editLine("Lots and Grounds", "Driveway:");
    studio.scrollTo("cmdCommonNotesDropdown");
    studio.tap("cmdCommonNotesDropdown");
    studio.tap("cmdEditList");
    studio.shoot("edit-list");
    // The count starts at 0, so this is the second phrase.
    studio.scrollTo(Target("phraseRow").nth(1));
    studio.tap(Target("phraseRow").nth(1));
    studio.shoot("edit-list-selected");

    // The phrase list is reached again from the beginning, since the new start leaves the screens
    // of the first half behind.
    studio.hasSoftKeyboard = true;
    studio.start();
    studio.openExample();
    studio.editLine("Lots and Grounds", "Driveway:");
    studio.scrollTo("cmdCommonNotesDropdown");
    studio.tap("cmdCommonNotesDropdown");
    studio.tap("cmdEditList");
    studio.tap("txtEntry");
    studio.shoot("edit-list-keyboard");
});

} // namespace
