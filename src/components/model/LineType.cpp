/*
 * Classifies a line by its template type and by the pieces shown on it. locatePieces() records
 * where the shown pieces stand, and getFlexType() uses those locations when the template type
 * alone does not settle the answer. isCountable() then separates the resulting types that count as
 * answers from those that do not. Nothing here keeps state between calls.
 */
#include "LineType.h"

using namespace Constants;

namespace {

/// The first rule that holds gives the type.
FlexLineType typeByPieces(const PieceLocations &shown)
{
    const bool rating = shown.ratingLocation >= 0;
    const bool note = shown.noteLocation >= 0;
    const bool options = shown.optionListLocation >= 0;
    const bool boxes = shown.checkBoxCount() > 0;
    const bool text = shown.textCount() > 0;
    const int descriptions = shown.qaCount();
    // Neither a rating nor a note; boxes, options or text may still be present.
    const bool bare = !rating && !note;

    // Order matters, since several rules can hold at once. Richer combinations stand before
    // plainer ones: boxes with a note must be tested before boxes alone, or the note would never
    // affect the type. One description with a note and a text gives QA1_NOTE, because that rule
    // precedes TEXT_NOTE. Options with a rating but no note give OPTION_LIST, as no option rule
    // looks at the rating. Cost estimates and pictures play no part.
    const std::pair<bool, FlexLineType> rules[] = {
        {shown.electronicSignatureLocation >= 0, FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE},
        {descriptions == 1 && rating && note, FLEX_LINE_TYPE_QA1_RATING_NOTE},
        {descriptions == 1 && note, FLEX_LINE_TYPE_QA1_NOTE},
        {descriptions == 1 && bare, FLEX_LINE_TYPE_QA1},
        {descriptions == 2 && bare, FLEX_LINE_TYPE_QA2},
        {descriptions == 3 && bare, FLEX_LINE_TYPE_QA3},
        {descriptions > 3, FLEX_LINE_TYPE_QA3},
        {boxes && rating && note, FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE},
        {boxes && note, FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE},
        {boxes && rating, FLEX_LINE_TYPE_CHECKBOX_LIST_RATING},
        {boxes, FLEX_LINE_TYPE_CHECKBOX_LIST},
        {options && note, FLEX_LINE_TYPE_OPTION_LIST_NOTE},
        {options, FLEX_LINE_TYPE_OPTION_LIST},
        {text && rating && note, FLEX_LINE_TYPE_TEXT_RATING_NOTE},
        {text && note, FLEX_LINE_TYPE_TEXT_NOTE},
        {descriptions == 0 && !rating && note, FLEX_LINE_TYPE_NOTE},
        {descriptions == 0 && !rating && text, FLEX_LINE_TYPE_TEXT},
    };
    for (const auto &[holds, type] : rules) {
        if (holds)
            return type;
    }
    return FLEX_LINE_TYPE_UNKNOWN;
}

// A single location is overwritten by a later piece of the same type, while the lists keep them
// all. Types without a case leave no trace.
void file(PieceLocations &shown, PieceType type, int index)
{
    switch (type) {
    case PT_RATING:
        shown.ratingLocation = index;
        break;
    case PT_NOTE:
        shown.noteLocation = index;
        break;
    case PT_COST_ESTIMATE:
        shown.costEstimateLocation = index;
        break;
    case PT_ELECTONIC_SIGNATURE:
        shown.electronicSignatureLocation = index;
        break;
    case PT_OPTIONLIST:
        shown.optionListLocation = index;
        break;
    case PT_QA:
        shown.qaLocations.append(index);
        break;
    case PT_TEXT:
        shown.textLocations.append(index);
        break;
    case PT_CHECKBOX:
        shown.checkBoxLocations.append(index);
        break;
    case PT_PICTURE:
        shown.pictures.append(index);
        break;
    default:
        break;
    }
}

} // namespace

PieceLocations locatePieces(const std::vector<CategoryLinePiece> &pieces)
{
    PieceLocations shown;
    // The index counts hidden pieces too, so a location can be used directly on the same vector.
    // For a hidden text, a description and a note, the description is at 1, the note at 2, and
    // textCount() is 0.
    for (int i = 0; i < std::ssize(pieces); ++i) {
        if (pieces[i].showOnScreen())
            file(shown, pieces[i].type(), i);
    }
    return shown;
}

FlexLineType getFlexType(TemplateLineType type, bool endsSection, const PieceLocations &shown)
{
    // The pieces are consulted only in the default case; for the types named here they have no
    // effect.
    switch (type) {
    case LT_PAGEBREAK:
    case LT_RATING_KEY:
    case LT_GRID:
        return FLEX_LINE_TYPE_UNRENDERED;
    case LT_PLACEHOLDER:
        return FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER;
    case LT_COMPONENT_LOCATION:
        return FLEX_LINE_TYPE_COMPONENT_LOCATION;
    case LT_SECTION_HEAD:
        return endsSection ? FLEX_LINE_TYPE_SECTION_END : FLEX_LINE_TYPE_SECTION_BEGIN;
    default:
        return typeByPieces(shown);
    }
}

bool isCountable(FlexLineType type)
{
    // Lists the exceptions, so a type added to the enumeration counts unless it is named here. A
    // plain text does not count, but a text with a note does.
    switch (type) {
    case FLEX_LINE_TYPE_UNKNOWN:
    case FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER:
    case FLEX_LINE_TYPE_TEXT:
    case FLEX_LINE_TYPE_SECTION_BEGIN:
    case FLEX_LINE_TYPE_SECTION_END:
    case FLEX_LINE_TYPE_COLUMN_SECTION_BEGIN:
    case FLEX_LINE_TYPE_COLUMN_SECTION_END:
    case FLEX_LINE_TYPE_UNRENDERED:
        return false;
    default:
        return true;
    }
}
