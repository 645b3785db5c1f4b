// What a line's answers amount to: their text, and whether they are complete.

#include "CategoryLine.h"

#include "Conventions.h"
#include "RatingSet.h"

using namespace Constants;

namespace {

// The member pointer chooses which text is taken from each selected rating, so abbreviations and
// names share one loop and come out in the order RatingSet returns them. With nothing selected the
// result is an empty string.
QString joinSelected(const QString &ratingString, QString Rating::*label)
{
    QStringList labels;
    for (const Rating *rating : RatingSet::current().selected(ratingString))
        labels.append(rating->*label);
    return labels.join(u',');
}

// Only emptiness is tested, so a required answer that consists of a single space passes.
bool isGiven(const QString &answer, bool required)
{
    return !required || !answer.isEmpty();
}

} // namespace

QString CategoryLine::getRatingAbbString() const
{
    return joinSelected(ratingString, &Rating::ratingAbb);
}

QString CategoryLine::getRatingNameString() const
{
    return joinSelected(ratingString, &Rating::ratingName);
}

QRgb CategoryLine::ratingColor() const
{
    return WSUtils::getRatingIconColorInHex(ratingString);
}

QStringList CategoryLine::GetOptionList() const
{
    // The early return keeps GetOptionListAnswerText() empty for every other line type, whatever
    // optionListChoice holds.
    if (flexType != FLEX_LINE_TYPE_OPTION_LIST && flexType != FLEX_LINE_TYPE_OPTION_LIST_NOTE)
        return {};
    // Empty parts are kept: "Yes||No||" gives three options, the last one empty. Dropping them
    // would shift the indexes that optionListChoice refers to.
    return optionListString.split(QStringLiteral("||"));
}

QString CategoryLine::GetOptionListAnswerText() const
{
    // value() answers an index outside the list with an empty string, which covers the negative
    // choice that isLineComplete() treats as unanswered.
    return GetOptionList().value(optionListChoice);
}

QStringList CategoryLine::GetCheckboxList() const
{
    QStringList labels;
    for (const int location : checkBoxLocations)
        labels.append(withoutRenamedMarker(piece(location).sData1()));
    return labels;
}

bool CategoryLine::isChecked(int index) const
{
    // An index outside checkBoxLocations asks piece() for location -1 instead of reading past the
    // end of the list.
    return piece(checkBoxLocations.value(index, -1)).iData1() == 1;
}

// Label i and isChecked(i) speak of the same box only because GetCheckboxList() appends exactly
// one label for each location. Leaving out a label there would move the ticks to the wrong boxes.
QString CategoryLine::GetCheckboxAnswerText() const
{
    const QStringList labels = GetCheckboxList();
    QStringList ticked;
    for (int i = 0; i < labels.size(); ++i) {
        if (isChecked(i))
            ticked.append(labels[i]);
    }
    return ticked.join(u", ");
}

QString CategoryLine::GetLineAsText() const
{
    // These two parts go in even when they are empty, so the text of an unrated line begins with a
    // line break.
    QStringList parts{getRatingNameString(), prompt + u' ' + desc};
    if (!prompt2.isEmpty())
        parts.append(prompt2 + u' ' + desc2);
    if (!prompt3.isEmpty())
        parts.append(prompt3 + u' ' + desc3);
    for (const QString &answer : {GetOptionListAnswerText(), GetCheckboxAnswerText(), note}) {
        if (!answer.isEmpty())
            parts.append(answer);
    }
    return parts.join(u"\r\n");
}

bool CategoryLine::isLineComplete() const
{
    const RatingSet &ratings = RatingSet::current();
    const bool rated = !ratingRequired || hasRating();

    switch (flexType) {
    case FLEX_LINE_TYPE_UNKNOWN:
    case FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER:
    case FLEX_LINE_TYPE_SECTION_BEGIN:
    case FLEX_LINE_TYPE_SECTION_END:
    case FLEX_LINE_TYPE_TEXT:
        return true;
    case FLEX_LINE_TYPE_QA1:
    case FLEX_LINE_TYPE_QA1_NOTE:
    case FLEX_LINE_TYPE_QA2:
    case FLEX_LINE_TYPE_QA3:
    case FLEX_LINE_TYPE_COMPONENT_LOCATION:
        // All three answers are tested for each of these types, so a second or third answer holds
        // a line up only where its own required flag is set.
        return isGiven(desc, descRequired) && isGiven(desc2, desc2Required) && isGiven(desc3, desc3Required);
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
    case FLEX_LINE_TYPE_TEXT_RATING_NOTE:
        // The description is needed only if both the line and the selected rating ask for it. The
        // note depends on the rating alone; noteRequired plays no part here.
        return rated && isGiven(desc, descRequired && ratings.doesRatingDataRequireDesc(ratingString))
               && isGiven(note, ratings.doesRatingDataRequireNote(ratingString));
    case FLEX_LINE_TYPE_NOTE:
    case FLEX_LINE_TYPE_TEXT_NOTE:
        return isGiven(note, noteRequired);
    case FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE:
        // A signature line with a prompt needs its desc filled in as well; descRequired is not
        // consulted.
        return oSignature.bComplete && isGiven(desc, !prompt.isEmpty());
    case FLEX_LINE_TYPE_OPTION_LIST:
    case FLEX_LINE_TYPE_OPTION_LIST_NOTE:
        return optionListChoice >= 0;
    case FLEX_LINE_TYPE_CHECKBOX_LIST:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE:
        // One ticked box with a label is enough, since the test is on the joined text of the
        // ticked boxes.
        return rated && !GetCheckboxAnswerText().isEmpty();
    default:
        // A flex type without a case above counts as incomplete whatever its answers, so a new
        // type has to be added to this switch.
        return false;
    }
}
