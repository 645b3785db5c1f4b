/*
 * Cleans texts on their way into and out of XML documents, and derives file names, library keys,
 * dates and random strings. Stored texts pass a character filter, then a line-end step if they may
 * hold several lines, and last a quoting step, which uncleanStringForXMLOpen() undoes on reading.
 * The functions keep no state of their own; the clock and the device description come from app().
 */
#include "Texts.h"

#include "App.h"

#include "Clock.h"
#include "Device.h"

#include <QRandomGenerator>

namespace WSUtils {
namespace {

constexpr qsizetype MultiLineLimit = 150'002;

template <typename Predicate>
QString keepOnly(QStringView text, Predicate isKept)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isKept(c.unicode()))
            kept.append(c);
    }
    return kept;
}

QString withLineEnds(QStringView text, QChar lineEnd)
{
    // The cut comes first, and both replacements are one for one, so the length holds afterwards.
    return text.left(MultiLineLimit).toString().replace(u'\r', lineEnd).replace(u'\n', lineEnd);
}

bool needsQuotes(QChar edge)
{
    return edge == u' ' || edge == u'\r' || edge == u'\n';
}

QStringView withoutLeadingBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text;
}

bool isQuoted(const QString &text)
{
    // A lone quote is no pair; without the size test it would count as both ends.
    return text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
}

} // namespace

QString cleanStringForFileSave(QStringView text)
{
    return keepOnly(text,
                    [](char16_t c) { return (c >= 32 && c <= 126) || c == '\t' || c == '\r' || c == '\n'; });
}

QString cleanMultiLineStringForSave(QStringView text)
{
    return withLineEnds(text, u'\r');
}

QString cleanStringForXMLSave(const QString &text)
{
    // A text that is itself in quotes gets a pair of its own, or reading would take its quotes off.
    if (!text.isEmpty() && (needsQuotes(text.front()) || needsQuotes(text.back()) || isQuoted(text)))
        return u'"' + text + u'"';
    return text;
}

QString storedMultiLine(QStringView text)
{
    // Filtering comes first so that dropped characters do not count towards the limit, and quoting
    // last so that the cut cannot take the closing quote.
    return cleanStringForXMLSave(cleanMultiLineStringForSave(cleanStringForFileSave(text)));
}

QString storedSingleLine(QStringView text)
{
    return cleanStringForXMLSave(cleanStringForFileSave(text));
}

QString uncleanStringForXMLOpen(const QString &text)
{
    QString plain = isQuoted(text) ? text.sliced(1, text.size() - 2) : text;
    if (plain.contains(u'\r') && !isAppleDevice())
        plain.replace(u'\r', u'\n');
    return plain;
}

QString cleanMultiLineStringForAndroidTextAreaInput(QStringView text)
{
    return withLineEnds(text, u'\n');
}

QString stripAbbreviation(QStringView phrase)
{
    phrase = withoutLeadingBlanks(phrase);
    // For "[gfi] Outlet trips" the bracket ends at index 4; a "[" without a "]" leaves the phrase
    // whole.
    const qsizetype end = phrase.startsWith(u'[') ? phrase.indexOf(u']') : -1;
    if (end < 0)
        return phrase.toString();
    phrase = phrase.sliced(end + 1);
    return phrase.sliced(phrase.startsWith(u' ') ? 1 : 0).toString();
}

QString cleanPromptStringForLibraryIndex(QStringView prompt)
{
    prompt = withoutLeadingBlanks(prompt);
    while (prompt.endsWith(u' '))
        prompt.chop(1);
    // The colon goes before the full stop: "Roof.:" gives "Roof", but "Roof:." keeps its colon.
    if (prompt.endsWith(u':'))
        prompt.chop(1);
    if (prompt.endsWith(u'.'))
        prompt.chop(1);
    return prompt.toString();
}

QString makeACleanFileName(QStringView text)
{
    return keepOnly(text, [](char16_t c) {
        // isLetterOrNumber() accepts letters of other scripts too, hence the ASCII test.
        return (c < 128 && QChar::isLetterOrNumber(c)) || c == '_' || c == '.' || c == '-' || c == ' ';
    });
}

QString stripPathFromFileName(const QString &name)
{
    // Without a backslash lastIndexOf() gives -1, so the whole name is taken from 0.
    return name.sliced(name.lastIndexOf(u'\\') + 1);
}

QString GetXMLDateStr(const QDateTime &date)
{
    return date.toLocalTime().toString(u"dd.MM.yyyy HH:mm.ss");
}

QString GetXMLDateStr()
{
    return GetXMLDateStr(app().clock.now());
}

QString getRandomChars(int count)
{
    constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString text;
    while (text.size() < count)
        text.append(alphabet[QRandomGenerator::global()->bounded(alphabet.size())]);
    return text;
}

bool isValidEmailAddress(QStringView text)
{
    return text.size() >= 8 && text.contains(u'.') && text.contains(u'@');
}

bool isAppleDevice()
{
    const QString &system = app().device.osDescription;
    // The blank keeps a longer word that merely begins with "OS" from matching.
    return system == u"iPhone OS" || system.startsWith(u"iPhone OS ");
}

} // namespace WSUtils
