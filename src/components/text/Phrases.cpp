/*
 * Joins a phrase to a text, with a separator chosen from the rule and the text's last characters.
 */
#include "Phrases.h"

namespace {

bool endsInMark(QStringView text)
{
    return !text.isEmpty() && QStringView(u".?,;:").contains(text.back());
}

QLatin1String separator(QStringView text, JoinRule rule)
{
    if (text.isEmpty())
        return {};
    if (rule != JoinRule::Description) {
        if (text.back() == u'\n' || text.back() == u'\r')
            return {};
        if (endsInMark(text))
            return QLatin1String(" ");
        // "Done. " takes the phrase directly here, while the Comment rule falls through and puts
        // ", " after the blank.
        if (rule == JoinRule::Note && text.back() == u' ' && endsInMark(text.chopped(1)))
            return {};
    }
    return QLatin1String(", ");
}

} // namespace

QString joinPhrase(const QString &text, const QString &phrase, JoinRule rule)
{
    return text + separator(text, rule) + phrase;
}
