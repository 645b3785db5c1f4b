#pragma once

// Opening takes two steps, because the library may have to be downloaded in between:
//
//     if (openInspectionFile(name) && openLibraryFromDevice() == OpenProgress::NeedsLibrary)
//         ...request app().library.g_openLibraryName and hand the reply to openDownloadedLibrary()...
//
// Whenever a step fails it has pushed the warning screen with the reason, and nothing is open.

#include "Preparation.h"
#include "xml/XmlElement.h"

/// The name of a new inspection until the inspector gives it one. The home screen deletes that file.
inline constexpr QLatin1String UnnamedInspection("NewInspection.inspx");

enum class OpenProgress {
    Ready,        ///< The inspection and its library are open.
    NeedsLibrary, ///< The device lacks the library named by `g_openLibraryName`: download it.
    Failed,       ///< The warning screen has been pushed, and nothing is open.
};

/// Saves and closes the open inspection and, when that went well, makes the document the open one under that
/// name. A downloaded inspection comes here from storeDownload().
[[nodiscard]] bool openInspection(const XmlElement &document, const QString &name);
/// The same for a file of the storage directory.
[[nodiscard]] bool openInspectionFile(const QString &name);

/// Opens the library that `g_inspectionXML` names.
[[nodiscard]] OpenProgress openLibraryFromDevice();
/// Stores and opens the reply to the request for `g_openLibraryName`. A reply of fewer characters than the
/// minimum, or one that is no library, ends in the missing-library warning.
[[nodiscard]] bool openDownloadedLibrary(const QByteArray &reply, qsizetype minimumLength = 8000);

/// Saves what has changed, without the wait for a retry, and closes the inspection and its library. False
/// when the save failed: then nothing is closed, since an answer that is not in the file would be lost, and
/// the warning screen has been pushed, even if it told of the same change before. One that has no name
/// yet is closed without a save.
[[nodiscard]] bool closeOpenInspection();
/// The same, for a caller that shows the warning itself: gives it when the save failed, and nothing when the
/// inspection is closed.
[[nodiscard]] QString closeUnlessUnsaved();
/// Closes them without a new save; a pending retry still runs. Call it before deleting the open file.
void discardOpenInspection();
/// Discards what is open and pushes the warning screen.
void abandonOpening(const QString &message);

/// Clears the names, the change flags, the selection and the rating set, and sets the id counters to their
/// floors. A pending retry runs first; nothing else is saved.
void resetForNewInspection();
