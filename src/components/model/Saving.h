#pragma once

// A document is written to a temporary file, through to the disk, read back and only then renamed, so that
// its file is always the whole old or the whole new text. A write that fails, or whose text is not all ASCII,
// is tried once more a second later with the text cleaned. When that fails too, the warning screen says so,
// once until the document changes again, and the document stays changed: the next save tries again.

#include <QString>

/// Puts the selected category back and saves what has changed: the inspection, then the library, then the
/// remembered answers. Does nothing while no inspection is open, and writes nothing while a retry is pending.
void g_save();
/// Saves the library when it has changed, and after it the remembered answers.
void saveLibrary();

/// g_save() without the wait for the retry. False when a save failed: the warning screen tells of it.
bool saveAtOnce();
/// Runs now the retries that are pending, and nothing else. False as for saveAtOnce().
bool finishPendingSaves();
/// For a road that would close the open inspection: saveAtOnce(), but a failure is not shown. Gives the
/// warning of the first document that could not be written, which the road shows now, even if it told of
/// the same change before, instead of going on; empty when everything is written.
[[nodiscard]] QString saveBeforeClosing();

/// Gives the open inspection the name and saves it there, over a file of that name. A pending retry first
/// goes to the old name. True when the file now holds the inspection. After a failed write the inspection
/// keeps the new name and the retry follows a second later, so the caller may change screens without losing
/// its warning. A name that is not plain, or no open inspection, gives false and changes nothing.
bool saveInspectionAs(const QString &name);

/// What `last_save_program_version` and a support message carry: "App 8.16a".
QString getProgramVersionString();
