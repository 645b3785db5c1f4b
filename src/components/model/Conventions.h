#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// How documents pack several things into one text.

/// Whether a flag string holds "1" at the position. Beyond its end every flag is off.
bool isFlagOn(QByteArrayView flags, qsizetype position);
/// The number formed by a flag string's first two characters.
int typeCode(QByteArrayView flags);

/// Ends a prompt that the inspector gave a line. It is never shown.
inline constexpr QLatin1String RenamedMarker("[2]");
QString withoutRenamedMarker(const QString &prompt);

/// The text between the quotes of `AppPrompt="..."` in an instruction; empty when the quotes are never
/// closed, and nothing when the instruction has no such part.
std::optional<QString> appPromptOf(const QString &instruction);
/// The instruction up to where its app prompt begins.
QString withoutAppPrompt(const QString &instruction);

/// Moves a counter of free ids past one that a document holds. An id near the end of the integers is passed
/// over, so that the counter never overflows.
void raisePast(int &counter, int id);
