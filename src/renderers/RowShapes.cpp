/*
 * Holds the cells, widths and gestures that set the skeleton's row classes apart, and shares out a
 * row's width by them. shapeOf picks the constant for a class; for a family it goes through
 * familyShape to variant, which changes a copy to suit the note and the pictures. cellWidths then
 * takes the finished shape, subtracts its fixed part from the row's width and divides what is
 * left. Nothing is stored between calls, so a shape depends on its class alone.
 */
#include "RowShapes.h"

#include "Constants.h"

namespace Rows {

namespace {

constexpr int M = Constants::LINE_RENDERER_MARGIN;

constexpr Cells Tap = Body | Prompt;

// clang-format off
constexpr RowShape QA1RN{
    .cells = Rating | Prompt | Description | Note, .fixed = {2, 0, 0, M},
    .collapses = Note | Prompt | Rating | Description | BackFill, .holds = Rating | Description | Note,
    .taps = Tap | Note, .doubleTaps = Rating | Description, .variants = true};
// The fixed values are h, hu, u and k. At a row height of 60 they give 60 + 60 - 7 + M + 7 = 120 +
// M with ratings and 67 + M without, so the extra 7 counts only where there is no rating column.
constexpr RowShape QA1N{
    .cells = EmptyRating | Prompt | Description | Note, .fixed = {1, 1, -7, M + 7},
    .collapses = Note | Prompt | EmptyRating | Description | BackFill, .holds = Description | Note,
    .taps = Tap | EmptyRating | Note, .doubleTaps = Description, .variants = true};
constexpr RowShape TextN{
    .cells = EmptyRating | Prompt | Note, .fixed = {1, 1, 0, M - 7},
    .collapses = Prompt | Note | BackFill, .holds = Note, .taps = Tap | EmptyRating | Note, .variants = true};
// A real rating square answers to a double tap and is left out of the taps, whereas an EmptyRating
// square opens the editor like the prompt.
constexpr RowShape TextRN{
    .cells = Rating | Prompt | Note, .fixed = {2, 0, 0, M - 7},
    .collapses = Prompt | Note | Rating | BackFill, .holds = Rating | Note, .taps = Tap | Note,
    .doubleTaps = Rating, .variants = true};
constexpr RowShape QA1{
    .cells = EmptyRating | Prompt | Description, .fixed = {0, 1, -7, M + 7},
    .collapses = Prompt | Description | BackFill, .holds = Description, .taps = Tap | EmptyRating,
    .doubleTaps = Description, .variants = true};
// The cells name the first sub-row only, but holds and double taps name each description, since
// each answer is held and stepped by itself. LineQA3 starts from this shape too, so a change here
// reaches both.
constexpr RowShape QA2{
    .cells = EmptyRating | Prompt | Description, .subRows = 2, .fixed = {0, 1, -7, M + 7},
    .collapses = Prompt | Description | BackFill | EmptyRating, .holds = Description | Description2,
    .taps = Tap | EmptyRating, .doubleTaps = Description | Description2};
constexpr RowShape Text{
    .cells = EmptyRating | Prompt, .fixed = {1, 1, 0, M}};
constexpr RowShape OptionList{
    .cells = EmptyRating | Prompt | Option, .fixed = {1, 1, 0, M}, .taps = Tap | EmptyRating | OptionMarks,
    .doubleTaps = Option};
// This class has no picture variant, so Picture is always among its cells and pictureWhenAny
// decides whether the mark shows.
constexpr RowShape OptionListNote{
    .cells = EmptyRating | Prompt | Option | Note | Picture, .fixed = {1, 1, -10, M + 10},
    .collapses = EmptyRating | Prompt | Option, .holds = Note, .taps = Tap | EmptyRating | OptionMarks | Note,
    .doubleTaps = Option, .pictureWhenAny = true, .notePreview = 32};
constexpr RowShape Checklist{
    .cells = EmptyRating | Prompt | CheckBox, .fixed = {1, 1, 0, M}, .collapses = Prompt | CheckBox,
    .taps = Tap | EmptyRating | OptionMarks};
constexpr RowShape ChecklistRating{
    .cells = Rating | Prompt | CheckBox, .fixed = {2, 0, 0, M}, .collapses = Prompt | CheckBox | Rating,
    .holds = Rating, .taps = Tap | OptionMarks, .doubleTaps = Rating};
constexpr RowShape ChecklistNote{
    .cells = EmptyRating | Prompt | CheckBox | Note, .fixed = {1, 1, -10, M + 10},
    .collapses = Prompt | CheckBox | Note, .holds = Note, .taps = Tap | EmptyRating | OptionMarks | Note,
    .notePreview = 32};
constexpr RowShape ChecklistRatingNote{
    .cells = Rating | Prompt | CheckBox | Note | Picture, .fixed = {2, 0, 0, M},
    .collapses = Prompt | CheckBox | Rating | Note, .holds = Rating | Note,
    .taps = Tap | OptionMarks | Note, .doubleTaps = Rating, .pictureWhenAny = true, .notePreview = 32};
constexpr RowShape SignatureRow{
    .cells = EmptyRating | Prompt | Rows::Signature, .fixed = {1, 1, 0, M},
    .taps = Tap | EmptyRating | Rows::Signature};
// Room for the rating column is kept although the row has no rating cell, so with ratings its
// prompt and description are as wide as those of a QA1 row.
constexpr RowShape ComponentLocation{
    .cells = Prompt | Description | DeleteButton, .fixed = {0, 1, 0, M},
    .collapses = Prompt | Description | BackFill, .holds = Description, .taps = Tap,
    .doubleTaps = Description, .longPress = false};
// clang-format on

/// The class's variant within its family: 0 plain, 1 pictures, 2 note, 3 note and pictures.
RowShape variant(RowShape shape, int which)
{
    // Bit 2 swaps the note box for the note text and bit 1 adds the picture mark, so 3 does both.
    // Holds and taps are swapped without a test because each family with note classes has Note in
    // both.
    if (which & 2) {
        shape.cells = (shape.cells & ~Note) | NoteWithText;
        if (shape.collapses & Note)
            shape.collapses = (shape.collapses & ~Note) | NoteWithText;
        shape.holds = (shape.holds & ~Note) | NoteWithText;
        shape.taps = (shape.taps & ~Note) | NoteWithText;
    }
    if (which & 1) {
        // The mark collapses with the other cells during a hold, but it gets no tap or hold of its
        // own.
        shape.cells |= Picture;
        shape.collapses |= Picture;
    }
    return shape;
}

RowShape familyShape(RowClass rowClass, RowClass first, const RowShape &shape)
{
    // The distance from the family's first class is the variant: LineQA1RNPictureNoteText lies 3
    // after LineQA1RN. Reordering the enumerators would give rows the wrong cells without a
    // compile error.
    return variant(shape, int(rowClass) - int(first));
}

} // namespace

RowShape shapeOf(RowClass rowClass)
{
    using enum RowClass;
    switch (rowClass) {
    case LineQA1RN:
    case LineQA1RNPicture:
    case LineQA1RNNoteText:
    case LineQA1RNPictureNoteText:
        return familyShape(rowClass, LineQA1RN, QA1RN);
    case LineQA1N:
    case LineQA1NPicture:
    case LineQA1NNoteText:
    case LineQA1NPictureNoteText:
        return familyShape(rowClass, LineQA1N, QA1N);
    case LineTextN:
    case LineTextNPicture:
    case LineTextNNoteText:
    case LineTextNPictureNoteText:
        return familyShape(rowClass, LineTextN, TextN);
    case LineTextRN:
    case LineTextRNPicture:
    case LineTextRNNoteText:
    case LineTextRNPictureNoteText:
        return familyShape(rowClass, LineTextRN, TextRN);
    case LineQA1:
    case LineQA1Picture:
        return familyShape(rowClass, LineQA1, QA1);
    case LineQA2:
        return QA2;
    case LineQA3: {
        // Works on a copy, with the fixed width and the collapsing cells left as they are for two
        // sub-rows.
        RowShape shape = QA2;
        shape.subRows = 3;
        shape.holds |= Description3;
        shape.doubleTaps |= Description3;
        return shape;
    }
    case LineText:
        return Text;
    case LineOptionList:
        return OptionList;
    case LineOptionListNote:
        return OptionListNote;
    case LineChecklist:
        return Checklist;
    case LineChecklistRating:
        return ChecklistRating;
    case LineChecklistNote:
        return ChecklistNote;
    case LineChecklistRatingNote:
        return ChecklistRatingNote;
    case LineElectronicSignature:
        return SignatureRow;
    case LineQA1ComponentLocation:
        return ComponentLocation;
    default:
        return {};
    }
}

CellWidths cellWidths(const RowShape &shape, qreal rowWidth, int rowHeight, bool useRatings, int extraFixed)
{
    // A row narrower than its fixed part gets 0 here, so no width turns negative. For LineQA1RN at
    // a row height of 60 and a width of 520 + M, 400 is free: 220 for the answer, 180 for the
    // prompt, 60 for the rating and 54 for the note.
    const qreal free = std::max<qreal>(0, rowWidth - shape.fixed.of(rowHeight, useRatings) - extraFixed);
    CellWidths widths;
    if (shape.cells & (Description | CheckBox | Option | Rows::Signature)) {
        widths.answer = free * 0.55;
        widths.prompt = free * 0.45;
    } else {
        widths.prompt = free;
    }
    // A Rating cell keeps its width whatever useRatings says, since its shapes reserve it in h. An
    // empty square shrinks to 0 without ratings, matching the hu part of its shapes.
    if (shape.cells & Rating)
        widths.rating = rowHeight;
    else if (shape.cells & EmptyRating)
        widths.rating = useRatings ? rowHeight : 0;
    if (shape.cells & (Note | NoteWithText))
        widths.note = 0.9 * rowHeight;
    return widths;
}

} // namespace Rows
