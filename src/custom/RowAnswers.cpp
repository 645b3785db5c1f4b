/*
 * Moves a line's answers on by one step: a description or note to the next phrase of its list, a
 * rating to its next box. The advance functions look up the phrases, let nextPhrase() choose, and
 * store the choice through the line's setters. No position is remembered; it is found each time by
 * comparing the current answer with the phrases.
 */
#include "RowAnswers.h"

#include "Constants.h"
#include "model/CategoryLine.h"
#include "model/LibraryList.h"
#include "text/Texts.h"

using namespace WSUtils;

namespace RowAnswers {

namespace {

constexpr int NoPhraseList = -100;

/// As the setters store a text, and as a text read back from the document compares with it.
QString asAnswer(QStringView text, bool multiLine)
{
    QString cleaned = cleanStringForFileSave(text);
    return multiLine ? cleanMultiLineStringForSave(cleaned) : cleaned;
}

QStringList phrasesOf(const CategoryLine &line, const QString &prompt, int type, int listID)
{
    // This ID stands for a line without a list, so none is built and the callers see no phrases.
    if (listID == NoPhraseList)
        return {};
    return LibraryList(line.category, prompt, type, listID).listItems();
}

} // namespace

// After the last phrase comes the first: with three phrases, an answer equal to the second (index
// 1) gives index 2, and from there (2 + 1) % 3 gives 0. An empty answer, or one that matches no
// phrase, gives the first phrase.
QString nextPhrase(const QStringList &phrases, const QString &answer, bool multiLine)
{
    if (phrases.isEmpty())
        return {};
    const QString current = asAnswer(answer, multiLine);
    qsizetype next = 0;
    if (!current.isEmpty()) {
        for (qsizetype i = 0; i < phrases.size(); ++i) {
            // Both sides get the same cleaning; a raw phrase might differ from its own stored form
            // and would then never match. Where phrases repeat, the first match counts.
            if (asAnswer(stripAbbreviation(phrases[i]), multiLine) == current) {
                next = (i + 1) % phrases.size();
                break;
            }
        }
    }
    return stripAbbreviation(phrases[next]);
}

bool advanceDescription(CategoryLine &line, int description)
{
    // The three arrays run in parallel, so the description must be 0, 1 or 2.
    const QString *answers[] = {&line.desc, &line.desc2, &line.desc3};
    const QString *prompts[] = {&line.longPrompt, &line.longPrompt2, &line.longPrompt3};
    const int lists[] = {line.descList1ID, line.descList2ID, line.descList3ID};
    const QStringList phrases =
        phrasesOf(line, *prompts[description], Constants::LIST_TYPE_QA, lists[description]);
    // False tells the caller that the line was left as it was.
    if (phrases.isEmpty())
        return false;
    const QString phrase = nextPhrase(phrases, *answers[description], false);
    switch (description) {
    case 0:
        line.setDescription1(phrase);
        break;
    case 1:
        line.setDescription2(phrase);
        break;
    default:
        line.setDescription3(phrase);
        break;
    }
    return true;
}

void advanceRating(CategoryLine &line)
{
    const qsizetype first = line.ratingString.indexOf(u'1');
    const qsizetype count = line.ratingString.size();
    if (count == 0)
        return;
    // With no box set, the first one is.
    if (first < 0) {
        line.setRating(0, true);
        return;
    }
    // Clearing comes before setting: with a single box both calls hit index 0, and the other order
    // would leave it unset. With the mark at index 3 of 4, the next is (3 + 1) % 4, which is 0.
    line.setRating(int(first), false);
    line.setRating(int((first + 1) % count), true);
}

bool advanceNote(CategoryLine &line)
{
    const QStringList phrases = phrasesOf(line, line.longPrompt, Constants::LIST_TYPE_NOTE, line.noteListID);
    if (phrases.isEmpty())
        return false;
    // Notes may span lines, so the comparison uses the multi-line cleaning, unlike descriptions.
    line.setNote(nextPhrase(phrases, line.note, true));
    return true;
}

// The longer the rating, the smaller the font: 8 or more characters take the smallest, 6 or 7 the
// next, 4 or 5 the standard one, 3 a larger one and fewer the largest.
QString ratingStyle(qsizetype length)
{
    if (length > 7)
        return QStringLiteral("fontSizeMinusFour");
    if (length > 5)
        return QStringLiteral("fontSizeMinusTwo");
    if (length > 3)
        return QStringLiteral("fontSizeStandard");
    if (length > 2)
        return QStringLiteral("fontSizePlusTwo");
    return QStringLiteral("fontSizePlusFour");
}

} // namespace RowAnswers
