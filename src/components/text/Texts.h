#pragma once

#include <QDateTime>
#include <QString>

namespace WSUtils {

// A text goes into a document through these three, in this order.

/// Keeps printable ASCII, tab, CR and LF. The other control codes go too: XML forbids them.
QString cleanStringForFileSave(QStringView text);
/// Each CR and each LF becomes one CR, so CR LF becomes two. Cuts the text to 150,002 characters.
QString cleanMultiLineStringForSave(QStringView text);
/// Puts a text that begins or ends with a blank, CR or LF, or that is itself in double quotes, into double
/// quotes.
QString cleanStringForXMLSave(const QString &text);

/// All three steps, for a text that may hold several lines.
QString storedMultiLine(QStringView text);
/// The first and the last step, for a text of one line.
QString storedSingleLine(QStringView text);

/// Takes off one pair of surrounding double quotes and, except on Apple devices, turns CR into LF.
QString uncleanStringForXMLOpen(const QString &text);
/// Each CR and each LF becomes one LF, as an entry field wants it. Cuts the text to 150,002 characters.
QString cleanMultiLineStringForAndroidTextAreaInput(QStringView text);

/// The part of a phrase that goes into an answer: "[gfi] Outlet trips" gives "Outlet trips".
QString stripAbbreviation(QStringView phrase);
/// The key under which the library files a prompt's phrase lists and tech notes.
QString cleanPromptStringForLibraryIndex(QStringView prompt);
/// Keeps ASCII letters and digits, "_", ".", "-" and blanks.
QString makeACleanFileName(QStringView text);
/// The part after the last backslash. A forward slash is no separator.
QString stripPathFromFileName(const QString &name);

/// "05.03.2014 14:07.09", in local time.
QString GetXMLDateStr(const QDateTime &date);
/// The same for this moment.
QString GetXMLDateStr();

/// Random ASCII letters and digits.
QString getRandomChars(int count);
bool isValidEmailAddress(QStringView text);
bool isAppleDevice();

} // namespace WSUtils
