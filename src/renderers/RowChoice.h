#pragma once

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

class CategoryLine;

/// The classes of rows in the category editor's line list. A row keeps its class until the list is filled
/// again, so a note or a picture added in place shows in the row's cells and not in a new class.
namespace Rows {
Q_NAMESPACE
QML_NAMED_ELEMENT(Rows)

enum class RowClass {
    LineUnrendered,
    LineDefault,
    LineSectionHead,
    LineComponentPlaceholder,
    LineQA1ComponentLocation,
    LineQA1RN,
    LineQA1RNPicture,
    LineQA1RNNoteText,
    LineQA1RNPictureNoteText,
    LineQA1N,
    LineQA1NPicture,
    LineQA1NNoteText,
    LineQA1NPictureNoteText,
    LineTextN,
    LineTextNPicture,
    LineTextNNoteText,
    LineTextNPictureNoteText,
    LineTextRN,
    LineTextRNPicture,
    LineTextRNNoteText,
    LineTextRNPictureNoteText,
    LineQA1,
    LineQA1Picture,
    LineQA2,
    LineQA3,
    LineText,
    LineOptionList,
    LineOptionListNote,
    LineChecklist,
    LineChecklistRating,
    LineChecklistNote,
    LineChecklistRatingNote,
    LineElectronicSignature,
};
Q_ENUM_NS(RowClass)

inline constexpr int RowClassCount = int(RowClass::LineElectronicSignature) + 1;

/// The cells of a row, as flags. A stacked row has a prompt, an empty rating square and a description in each
/// sub-row; the flags name those of the first.
enum Cell : unsigned {
    NoCell = 0,
    Body = 1 << 0, ///< The row outside its cells.
    Prompt = 1 << 1,
    Description = 1 << 2,
    EmptyRating = 1 << 3,
    Rating = 1 << 4,
    Note = 1 << 5,
    NoteWithText = 1 << 6,
    Picture = 1 << 7,
    CheckBox = 1 << 8,
    Option = 1 << 9,
    BackFill = 1 << 10,
    Signature = 1 << 11,
    Description2 = 1 << 12,
    Description3 = 1 << 13,
    OptionMarks = 1 << 14, ///< The marks of an answer cell, which open the editor.
    DeleteButton = 1 << 15,
};
Q_ENUM_NS(Cell)
using Cells = unsigned;

/// Which delegate draws a row: the skeleton serves all classes but the four small ones.
enum class Delegate { Skeleton, SectionHead, Placeholder, Default, Nothing };
Q_ENUM_NS(Delegate)

/// Reads the line's visibility, section, type, note and pictures; changes nothing.
RowClass GetLineRenderer(const CategoryLine &line);
Delegate delegateOf(RowClass rowClass);
const char *rowClassName(RowClass rowClass);

} // namespace Rows
