/*
 * Reads single values out of packed texts and keeps id counters ahead of the ids found in
 * documents. The functions share no state, and short or unmarked input gives a fallback value.
 */
#include "Conventions.h"

#include <algorithm>

bool isFlagOn(QByteArrayView flags, qsizetype position)
{
    // Only the upper end is checked, so the position must not be negative.
    return position < flags.size() && flags[position] == '1';
}

int typeCode(QByteArrayView flags)
{
    // "02" gives 2; an empty or non-numeric start gives 0. The minimum is needed because first()
    // must not ask for more than there is.
    return flags.first(std::min<qsizetype>(2, flags.size())).toInt();
}

QString withoutRenamedMarker(const QString &prompt)
{
    return prompt.endsWith(RenamedMarker) ? prompt.chopped(RenamedMarker.size()) : prompt;
}

std::optional<QString> appPromptOf(const QString &instruction)
{
    constexpr QLatin1String Key("AppPrompt=");
    const qsizetype keyStart = instruction.indexOf(Key);
    if (keyStart < 0)
        return std::nullopt;
    // For AppPrompt="Roof" at the start of the text, the key takes 10 characters, start is 11, the
    // closing quote is at 15, and four characters are cut out.
    const qsizetype start = keyStart + Key.size() + 1; // Past the opening quote.
    const qsizetype end = instruction.indexOf(u'"', start);
    return end < 0 ? QString() : instruction.sliced(start, end - start);
}

QString withoutAppPrompt(const QString &instruction)
{
    const qsizetype start = instruction.indexOf(u"AppPrompt");
    return start < 0 ? instruction : instruction.first(start);
}

void raisePast(int &counter, int id)
{
    constexpr int HighestCountedID = 2'000'000'000;
    // With the counter at 5, id 7 moves it to 8, while id 3 leaves it alone.
    if (id >= counter && id <= HighestCountedID)
        counter = id + 1;
}
