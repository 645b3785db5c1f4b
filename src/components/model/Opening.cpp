/*
 * Moves the application from one open inspection to the next, together with the library the
 * inspection names. Opening first saves and closes what is open, then installs the new document,
 * and a separate step loads the library from the device or from a downloaded reply. The state is
 * shared through app(), so the order of clearing and filling it matters. Failures in reading or in
 * finding the library go through abandonOpening(), which leaves nothing open.
 */
#include "Opening.h"

#include "App.h"
#include "Saving.h"
#include "files/Documents.h"
#include "files/WSFileAssistant.h"

namespace {

void reportMissingLibrary()
{
    // The message is complete before abandonOpening() runs, which clears g_openLibraryName.
    abandonOpening(QStringLiteral("This inspection requires the library %1 and it cannot be located on your "
                                  "device or cloud drive.\n\n"
                                  "Please upload the library from your PC using Cloud Drive Management.")
                       .arg(app().library.g_openLibraryName));
}

bool openLibrary(const DocumentResult &library)
{
    if (!library) {
        abandonOpening(library.error);
        return false;
    }
    app().library.g_libraryXML = library.document;
    setupOpenLibrary();
    return true;
}

} // namespace

bool openInspection(const XmlElement &document, const QString &name)
{
    if (!closeOpenInspection())
        return false;
    // Set only after closing, because closing resets the whole inspection state, including this
    // document and name.
    app().inspection.g_inspectionXML = document;
    app().inspection.g_openFileName = name;
    return setupOpenInspection();
}

bool openInspectionFile(const QString &name)
{
    // Before the read: the file may be the open one, and lack its last changes.
    if (!closeOpenInspection())
        return false;
    const DocumentResult inspection = readDocument(DocumentKind::Inspection, name);
    if (!inspection) {
        abandonOpening(inspection.error);
        return false;
    }
    // This closes a second time, by then with the state already cleared.
    return openInspection(inspection.document, name);
}

OpenProgress openLibraryFromDevice()
{
    const QString stem = app().inspection.g_inspectionXML.text("template/tml_library");
    const QString name = stem + u'.' + extensionOf(DocumentKind::Library);
    // Set before the checks, since the warning quotes it and the caller uses it for the download.
    app().library.g_openLibraryName = name;

    // An empty stem would still give a name made of a dot and the extension, so it is tested by
    // itself. The name comes from the document and is checked before a file is looked up by it.
    if (stem.isEmpty() || !Storage::isPlainName(name)) {
        reportMissingLibrary();
        return OpenProgress::Failed;
    }
    if (!WSFileAssistant::doesFileExistLocal(name))
        return OpenProgress::NeedsLibrary;
    return openLibrary(readDocument(DocumentKind::Library, name)) ? OpenProgress::Ready
                                                                  : OpenProgress::Failed;
}

bool openDownloadedLibrary(const QByteArray &reply, qsizetype minimumLength)
{
    // The length is counted in decoded characters, not bytes, and a reply of exactly the minimum
    // passes. Parsing comes before storing, so a reply that is no library does not reach the
    // storage.
    if (QString::fromUtf8(reply).size() < minimumLength || !parseDocument(DocumentKind::Library, reply)) {
        reportMissingLibrary();
        return false;
    }
    return openLibrary(storeDownload(DocumentKind::Library, app().library.g_openLibraryName, reply));
}

bool closeOpenInspection()
{
    const QString unsaved = closeUnlessUnsaved();
    if (!unsaved.isEmpty())
        app().screens.showWarning(unsaved);
    return unsaved.isEmpty();
}

QString closeUnlessUnsaved()
{
    // An inspection that has no name yet holds no answer, and the home screen deletes its file.
    const bool named = app().inspection.g_openFileName != UnnamedInspection;
    // The text doubles as the result: a non-empty one returns before anything is discarded.
    if (QString unsaved = named ? saveBeforeClosing() : QString(); !unsaved.isEmpty())
        return unsaved;
    discardOpenInspection();
    return {};
}

void discardOpenInspection()
{
    // Must come first, because it finishes pending saves while the documents are still there.
    resetForNewInspection();
    app().inspection = {};
    app().library.g_libraryXML = {};
}

void abandonOpening(const QString &message)
{
    discardOpenInspection();
    app().screens.showWarning(message);
}

void resetForNewInspection()
{
    // Runs before the names and change flags below are cleared. The two documents are left in
    // place here; discardOpenInspection() drops them.
    finishPendingSaves();

    OpenInspection &inspection = app().inspection;
    inspection.g_openFileName.clear();
    inspection.g_dataChanged = false;
    inspection.g_defaultRatingSet.reset();
    clearSelection();

    OpenLibrary &library = app().library;
    library.g_openLibraryName.clear();
    library.g_libraryChanged = false;
    library.g_libraryList.reset();

    IdCounters &ids = app().ids;
    ids.g_nextPieceID = FirstPieceID;
    ids.g_nextComponentID = FirstComponentID;
    ids.g_nextTechNoteID = FirstTechNoteID;
    ids.g_nextLibraryListID = 0;
}
