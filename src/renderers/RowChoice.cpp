/*
 * Picks a row class for each line and the delegate that draws that class. GetLineRenderer settles
 * hidden lines first and then goes by the line's type, and the types with a note box pass through
 * ofFamily, which counts on from the family's plain class. The result therefore rests on the order
 * of the enumerators in RowChoice.h, which shapeOf uses again to undo the sum.
 */
#include "RowChoice.h"

#include "model/CategoryLine.h"

#include <QMetaEnum>

using namespace Constants;

namespace Rows {

namespace {

/// The four classes of a family, in the order: plain, pictures, note, note and pictures.
RowClass ofFamily(const CategoryLine &line, RowClass plain)
{
    const bool hasNote = !line.note.isEmpty();
    const bool hasPictures = line.pictureCount() > 0;
    // A LineTextN line with a note and no pictures adds 2 and becomes LineTextNNoteText; with both
    // it adds 3. The four classes of a family must stay consecutive and in this order.
    return RowClass(int(plain) + (hasNote ? 2 : 0) + (hasPictures ? 1 : 0));
}

} // namespace

RowClass GetLineRenderer(const CategoryLine &line)
{
    if (!line.showOnScreen)
        return RowClass::LineUnrendered;
    // This stands before the switch because a flagged line loses its row whatever its type, except
    // a section's begin line, which keeps its head.
    if (line.isHiddenForSectionHead)
        return line.flexType == FLEX_LINE_TYPE_SECTION_BEGIN ? RowClass::LineSectionHead
                                                             : RowClass::LineUnrendered;

    switch (line.flexType) {
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
        return ofFamily(line, RowClass::LineQA1RN);
    case FLEX_LINE_TYPE_QA1_NOTE:
        return ofFamily(line, RowClass::LineQA1N);
    case FLEX_LINE_TYPE_NOTE:
    case FLEX_LINE_TYPE_TEXT_NOTE:
        return ofFamily(line, RowClass::LineTextN);
    case FLEX_LINE_TYPE_TEXT_RATING_NOTE:
        return ofFamily(line, RowClass::LineTextRN);
    case FLEX_LINE_TYPE_QA1:
        // This family has no note classes, so a note on such a line leaves its class unchanged.
        return line.pictureCount() > 0 ? RowClass::LineQA1Picture : RowClass::LineQA1;
    case FLEX_LINE_TYPE_QA2:
        return RowClass::LineQA2;
    case FLEX_LINE_TYPE_QA3:
        return RowClass::LineQA3;
    case FLEX_LINE_TYPE_TEXT:
        return line.prompt.isEmpty() ? RowClass::LineUnrendered : RowClass::LineText;
    case FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER:
        return RowClass::LineComponentPlaceholder;
    case FLEX_LINE_TYPE_COMPONENT_LOCATION:
        return RowClass::LineQA1ComponentLocation;
    case FLEX_LINE_TYPE_SECTION_BEGIN:
        return RowClass::LineSectionHead;
    case FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE:
        return RowClass::LineElectronicSignature;
    case FLEX_LINE_TYPE_OPTION_LIST:
        return RowClass::LineOptionList;
    case FLEX_LINE_TYPE_OPTION_LIST_NOTE:
        return RowClass::LineOptionListNote;
    case FLEX_LINE_TYPE_CHECKBOX_LIST:
        return RowClass::LineChecklist;
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING:
        return RowClass::LineChecklistRating;
    case FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE:
        return RowClass::LineChecklistNote;
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE:
        return RowClass::LineChecklistRatingNote;
    case FLEX_LINE_TYPE_SECTION_END:
    case FLEX_LINE_TYPE_UNRENDERED:
    case FLEX_LINE_TYPE_UNKNOWN:
        return RowClass::LineUnrendered;
    default:
        // A type without a case still gets a visible row, unlike the unknown type above.
        return RowClass::LineDefault;
    }
}

Delegate delegateOf(RowClass rowClass)
{
    switch (rowClass) {
    case RowClass::LineUnrendered:
        return Delegate::Nothing;
    case RowClass::LineDefault:
        return Delegate::Default;
    case RowClass::LineSectionHead:
        return Delegate::SectionHead;
    case RowClass::LineComponentPlaceholder:
        return Delegate::Placeholder;
    default:
        // A new class lands here unless it is listed, and then needs its own case in shapeOf,
        // which otherwise returns an empty shape.
        return Delegate::Skeleton;
    }
}

const char *rowClassName(RowClass rowClass)
{
    return QMetaEnum::fromType<RowClass>().valueToKey(int(rowClass));
}

} // namespace Rows
