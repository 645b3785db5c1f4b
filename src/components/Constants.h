#pragma once

#include <QLatin1String>

/// Versions and codes. Documents made elsewhere carry most of the codes, so their values never change. Each
/// enumeration has a fixed underlying type: a code from a file is a valid value even when it has no name.
namespace Constants {

inline constexpr QLatin1String PUBLIC_PROGRAM_VERSION8("8.16a");
inline constexpr int PROGRAM_VERSION = 80001;
inline constexpr int FONT_PROPERTIES_VERSION = 65;
inline constexpr int LINE_RENDERER_MARGIN = 23;
inline constexpr int CUSTOM_COLOR_SET_LENGTH = 10;
inline constexpr unsigned WALK_THROUGH_HAND_COLOR = 0xB359D9;
inline constexpr unsigned WALK_THROUGH_MESSAGE_BACKGROUND_COLOR = 0xE3C3FF;

enum ColorCode : int {
    COLOR_BLACK = 0,
    COLOR_BLUE = 1,
    COLOR_GREEN = 2,
    COLOR_RED = 3,
    COLOR_BROWN = 4,
    COLOR_MAGENTA = 5,
    COLOR_GRAY = 6,
    COLOR_WHITE = 7,
};

/// `ll_type` of a phrase list.
enum ListType : int {
    LIST_TYPE_NONE = 0,
    LIST_TYPE_NOTE = 1,
    LIST_TYPE_QA = 2,
    LIST_TYPE_COST_EST = 3,
    LIST_TYPE_DISC = 4,
    LIST_TYPE_FINAL = 5,
    LIST_TYPE_PRIVATE = 6,
};

/// The first two digits of a line's `l_properties`.
enum TemplateLineType : int {
    LT_NORMAL = 0,
    LT_PLACEHOLDER = 1,
    LT_INSPCOINFO = 2,
    LT_DECOLINE = 3,
    LT_PAGEBREAK = 4,
    LT_RATING_KEY = 5,
    LT_SPACE_FILLER = 6,
    LT_DRAWING = 7,
    LT_ELECTRONIC_SIGNATURE = 8,
    LT_COMPONENT_LOCATION = 9,
    LT_GRID = 10,
    LT_SECTION_HEAD = 11,
    LT_COLUMN_SECTION_BEGIN = 12,
    LT_COLUMN_SECTION_END = 13,
};

/// What a line is to the application, derived from its pieces. It chooses the line's row and its editor.
enum FlexLineType : int {
    FLEX_LINE_TYPE_UNKNOWN = -1,
    FLEX_LINE_TYPE_QA1 = 0,
    FLEX_LINE_TYPE_QA2 = 1,
    FLEX_LINE_TYPE_QA3 = 2,
    FLEX_LINE_TYPE_TEXT = 3,
    FLEX_LINE_TYPE_NOTE = 4,
    FLEX_LINE_TYPE_TEXT_NOTE = 5,
    FLEX_LINE_TYPE_QA1_RATING_NOTE = 6,
    FLEX_LINE_TYPE_TEXT_RATING_NOTE = 7,
    FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER = 8,
    FLEX_LINE_TYPE_COMPONENT_LOCATION = 9,
    FLEX_LINE_TYPE_SECTION_BEGIN = 10,
    FLEX_LINE_TYPE_SECTION_END = 11,
    FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE = 12,
    FLEX_LINE_TYPE_OPTION_LIST = 13,
    FLEX_LINE_TYPE_OPTION_LIST_NOTE = 14,
    FLEX_LINE_TYPE_CHECKBOX_LIST = 15,
    FLEX_LINE_TYPE_CHECKBOX_LIST_RATING = 16,
    FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE = 17,
    FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE = 18,
    FLEX_LINE_TYPE_QA1_NOTE = 19,
    FLEX_LINE_TYPE_COLUMN_SECTION_BEGIN = 20,
    FLEX_LINE_TYPE_COLUMN_SECTION_END = 21,
    FLEX_LINE_TYPE_UNRENDERED = 22,
};

/// The first two digits of a piece's `p_props`.
enum PieceType : int {
    PT_QA = 0,
    PT_RATING = 1,
    PT_NOTE = 2,
    PT_TEXT = 3,
    PT_IMAGE = 4,
    PT_PICTURE = PT_IMAGE,
    PT_CHECKBOX = 5,
    PT_OPTIONLIST = 6,
    PT_DIAGRAM = 7,
    PT_LINE_BREAK = 8,
    PT_TECH_NOTE = 9,
    PT_SCORE_ENTRY = 10,
    PT_SCORE_RESULT_CATEGORY = 12,
    PT_SCORE_RESULT_INSPECTION = 13,
    PT_DECORATIVE_SHAPE = 14,
    PT_SPACE_FILLER = 15,
    PT_ELECTONIC_SIGNATURE = 16,
    PT_COST_ESTIMATE = 17,
    PT_LAST_INSPECTION_INFO = 18,
};

/// `dec_type` of a picture mark.
enum DecorationType : int {
    DEC_TYPE_ARROW = 0,
    DEC_TYPE_ELLIPSE = 1,
    DEC_TYPE_ZOOM = 2,
    DEC_TYPE_TEXT = 3,
};

/// A text mark stores this in place of its start x.
enum TextPlacement : int {
    DEC_TEXT_PLACEMENT_TOP_LEFT = 0,
    DEC_TEXT_PLACEMENT_TOP_CENTER = 1,
    DEC_TEXT_PLACEMENT_TOP_RIGHT = 2,
    DEC_TEXT_PLACEMENT_BOTTOM_LEFT = 3,
    DEC_TEXT_PLACEMENT_BOTTOM_CENTER = 4,
    DEC_TEXT_PLACEMENT_BOTTOM_RIGHT = 5,
    DEC_TEXT_PLACEMENT_PAGE_CENTER = 6,
};

/// A text mark stores this in place of its start y.
enum TextSize : int {
    DEC_TEXT_SIZE_SMALL = 0,
    DEC_TEXT_SIZE_MEDIUM = 1,
    DEC_TEXT_SIZE_LARGE = 2,
};

/// Degrees clockwise. The codes do not follow the angle's order.
enum Rotation : int {
    ROT_IMG_0 = 0,
    ROT_IMG_90 = 3,
    ROT_IMG_180 = 2,
    ROT_IMG_270 = 1,
};

} // namespace Constants
