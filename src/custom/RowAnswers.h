#pragma once

#include <QStringList>

class CategoryLine;

/// The answers that a row's cells step through in place, by a double tap or at each step of a hold.
namespace RowAnswers {

/// The phrase after the first one that, cleaned as its answer would be, equals the answer cleaned the same
/// way; the first phrase when none does or the answer is empty. Abbreviations are stripped. Empty for no
/// phrases.
QString nextPhrase(const QStringList &phrases, const QString &answer, bool multiLine);

/// Writes the next phrase of the description's list (0 to 2); false when the line has no list to step.
bool advanceDescription(CategoryLine &line, int description);
/// The first selected rating moves on to the next, the last one back to the first; none selects the first.
void advanceRating(CategoryLine &line);
bool advanceNote(CategoryLine &line);

/// The style class of the rating's label, by the length of what it shows.
QString ratingStyle(qsizetype length);

} // namespace RowAnswers
