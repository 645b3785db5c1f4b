/*
 * Builds the rating scale from its XML and answers what a line's rating string means on that
 * scale. The constructor reads the ratings in order and gives each a display colour and a note
 * colour from strings of two-digit codes. The position of a rating ties everything together:
 * character i of a rating string and code i of a colour string belong to rating i. The description
 * test, the note test and the icon colour all start from selected().
 */
#include "RatingSet.h"

#include "App.h"
#include "Conventions.h"
#include "settings/LVColors.h"
#include "text/Colors.h"
#include "text/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr QRgb UnratedColor = 0xDBDBDB;

/// Sets of the usual sizes are shown in fixed colours, whatever colours they bring.
QString displayCodes(qsizetype ratingCount, const QString &ownCodes)
{
    constexpr qsizetype SmallestFixedSet = 2;
    constexpr std::array fixed{"0203",
                               "020300",
                               "02050300",
                               "0205010300",
                               "020504010300",
                               "02050401030600",
                               "0205040103060700",
                               "020504010306070700",
                               "02050401030607070700",
                               "0205040103060707070700",
                               "020504010306070707070700"};
    // Row 0 is for two ratings and the last row for twelve. Five ratings give row 3, "0205010300";
    // with one rating or thirteen the set's own codes are used.
    const qsizetype row = ratingCount - SmallestFixedSet;
    return row >= 0 && row < std::ssize(fixed) ? QString::fromLatin1(fixed[row]) : ownCodes;
}

/// A string of codes holds two digits for each rating.
std::optional<int> codeAt(const QString &codes, qsizetype index)
{
    // In "0203", index 1 reads "03", while index 2 starts at the end of the string and has no
    // code.
    if (codes.size() <= 2 * index)
        return std::nullopt;
    return toInteger(codes.mid(2 * index, 2));
}

} // namespace

Rating::Rating(const XmlElement &ratingXML)
    : ratingName(ratingXML.text("rat_name"))
    , ratingAbb(ratingXML.text("rat_abb"))
{
    // The flags sit at fixed positions of one property string. Both colours keep their zero
    // defaults until RatingSet sets them.
    const QByteArrayView properties = ratingXML.child("rat_props").bytes();
    isNP = isFlagOn(properties, 1);
    isNA = isFlagOn(properties, 3);
    isNI = isFlagOn(properties, 4);
    doSummary = isFlagOn(properties, 6);
    requiresNote = isFlagOn(properties, 7);
}

RatingSet::RatingSet(const XmlElement &ratingSetXML)
{
    const std::vector<XmlElement> elements = ratingSetXML.children("rating");
    const qsizetype count = std::ranges::count_if(
        elements, [](const XmlElement &rating) { return bool(rating.child("rat_props")); });
    const QString noteCodes = ratingSetXML.text("rs_colors");
    const QString shownCodes = displayCodes(count, noteCodes);

    for (int i = 0; i < count; ++i) {
        Rating &rating = ratings.emplace_back(elements[i]);
        // The two colours differ in source and fallback. The display colour may come from the
        // fixed table and falls back to the rating's position; the note colour comes from the
        // set's own codes and falls back to 0. Three ratings without rs_colors get display codes
        // 2, 3 and 0.
        rating.ratingColorHex = WSUtils::getRatingsColorHex(codeAt(shownCodes, i).value_or(i));
        rating.ratingNoteColor = LVColors::validIndex(codeAt(noteCodes, i).value_or(0));
    }
}

const RatingSet &RatingSet::current()
{
    // The result is a reference, so the empty set has to outlive the call. A reference to the open
    // set lasts only as long as that set: opening another inspection replaces it.
    static const RatingSet empty;
    const std::shared_ptr<RatingSet> &set = app().inspection.g_defaultRatingSet;
    return set ? *set : empty;
}

std::vector<const Rating *> RatingSet::selected(QStringView ratingString) const
{
    // The pointers lead into this set's vector and are good while it stays unchanged. "0101" gives
    // the second and the fourth rating, in that order.
    std::vector<const Rating *> found;
    for (qsizetype i = 0; i < ratingString.size() && i < std::ssize(ratings); ++i) {
        if (ratingString[i] == u'1')
            found.push_back(&ratings[i]);
    }
    return found;
}

bool RatingSet::doesRatingDataRequireDesc(QStringView ratingString) const
{
    // With nothing selected this is true, so an unrated line needs a description, though it needs
    // no note.
    return std::ranges::none_of(selected(ratingString), &Rating::excusesAnswers);
}

bool RatingSet::doesRatingDataRequireNote(QStringView ratingString) const
{
    for (const Rating *rating : selected(ratingString)) {
        // Asked before requiresNote, so a rating that has both excuses the note.
        if (rating->excusesAnswers())
            return false;
        if (rating->requiresNote)
            return true;
    }
    return false;
}

QRgb WSUtils::getRatingIconColorInHex(QStringView ratingString)
{
    const std::vector<const Rating *> selected = RatingSet::current().selected(ratingString);
    return selected.empty() ? UnratedColor : selected.front()->ratingColorHex;
}
