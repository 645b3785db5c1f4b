/*
 * Saves the inspection, the library and the remembered answers as a chain, each successful write
 * going on to the next link. A Document bundles references to the live root, name, changed flag
 * and timer, so both documents share the same code for writing and retrying. A first failure
 * starts the document's timer, and a running timer is what marks a retry as pending. The retry
 * cleans the text, tries once more and warns if that fails too.
 */
#include "Saving.h"

#include "App.h"
#include "Category.h"
#include "Constants.h"
#include "DefaultAnswers.h"
#include "files/VerifiedWrite.h"
#include "files/WSFileAssistant.h"
#include "text/Texts.h"

namespace {

constexpr Clock::Duration RetryDelay = 1000ms;

constexpr char InspectionNotSaved[] =
    "Error #7251 - An unknown error occurred when saving your inspection file. We recommend you change an "
    "entry in your inspection so the program can save it again. Your file will be unsaved until you make a "
    "change and go back to the Choose Category window.";
constexpr char LibraryNotSaved[] =
    "Error #7252 - An unknown error occurred when saving your library file. We recommend you do not close "
    "the open inspection. Instead, make a change to your library and let the program try to save your "
    "ibrary again. Your library will be unsaved until you make a change and go back to the Choose Category "
    "window.";

/// One of the two open documents, as a save sees it.
struct Document {
    const XmlElement &root;
    const QString &name;
    UnsavedChanges &changed;
    Timer &retryTimer;
    const char *failure;
    /// What is saved after this document.
    void (*saveNext)();
};

void saveRememberedAnswers()
{
    DefaultAnswers &answers = *app().library.g_DefaultAnswerList;
    if (answers.dataChanged)
        answers.saveDefaultAnswers();
}

Document inspection()
{
    OpenInspection &open = app().inspection;
    // Must capture nothing, because it is stored as a plain function pointer.
    const auto saveNext = [] {
        saveLibrary();
        // Called here as well, since saveLibrary() returns early when the library has no changes
        // and then never reaches the answers.
        saveRememberedAnswers();
    };
    return {open.g_inspectionXML, open.g_openFileName, open.g_dataChanged,
            app().saveTimer,      InspectionNotSaved,  saveNext};
}

Document library()
{
    OpenLibrary &open = app().library;
    return {open.g_libraryXML,      open.g_openLibraryName, open.g_libraryChanged,
            app().librarySaveTimer, LibraryNotSaved,        saveRememberedAnswers};
}

bool attempt(const Document &document)
{
    if (!writeAndVerify(document.name, [&](const ByteSink &sink) { return document.root.write(sink); }))
        return false;
    // Lowered only after the file was verified, so a failed write leaves the document marked for
    // the next save.
    document.changed = false;
    // The result speaks for this document alone: a failure further down the chain starts that
    // document's own timer and still gives true here.
    document.saveNext();
    return true;
}

bool retry(const Document &document)
{
    // Stopped first, because a running timer makes later saves turn back, and because
    // finishPendingSaves() may get here before it was due.
    document.retryTimer.stop();
    if (!document.changed)
        return true;
    WSFileAssistant::deleteFile(document.name + WSFileAssistant::TemporarySuffix);
    document.root.cleanDocumentToAscii();
    if (attempt(document))
        return true;
    // The document stays changed, so that the next save, whoever starts it, tries again.
    if (!document.changed.warned()) {
        document.changed.setWarned();
        app().screens.showWarning(document.failure);
    }
    return false;
}

bool retryInspection()
{
    // The pending retry may follow further edits, which have to be in the document before it is
    // written.
    Category::putSelectedBack();
    return retry(inspection());
}

bool retryLibrary()
{
    return retry(library());
}

bool isSavingInspection()
{
    return app().saveTimer.isRunning();
}

bool isSavingLibrary()
{
    return app().librarySaveTimer.isRunning();
}

} // namespace

void g_save()
{
    const Document document = inspection();
    if (document.name.isEmpty())
        return;
    // Done even when a retry is pending, so that the edits are in the document that the retry will
    // write.
    Category::putSelectedBack();
    if (isSavingInspection())
        return;
    if (!document.changed)
        return saveLibrary();

    // Stamped only when there is something to save, and before the write, so that the file carries
    // both values.
    document.root.set("last_save_program_version", getProgramVersionString());
    document.root.set("last_save", WSUtils::GetXMLDateStr());
    if (!attempt(document))
        document.retryTimer.start(RetryDelay, retryInspection);
}

void saveLibrary()
{
    const Document document = library();
    if (document.name.isEmpty() || !document.changed || isSavingLibrary())
        return;
    if (!attempt(document))
        document.retryTimer.start(RetryDelay, retryLibrary);
}

bool saveAtOnce()
{
    g_save();
    // A failed first write has merely started a timer; this runs its retry at once and learns the
    // outcome.
    return finishPendingSaves();
}

bool finishPendingSaves()
{
    // In this order: the inspection's retry goes on to the library, whose own retry may be due after it.
    const bool inspectionSaved = !isSavingInspection() || retryInspection();
    // Evaluated even when the inspection failed, and after its retry, which may itself have
    // started the library's timer.
    const bool librarySaved = !isSavingLibrary() || retryLibrary();
    return inspectionSaved && librarySaved;
}

QString saveBeforeClosing()
{
    // Marked as told, the retries say nothing: the road tells of it at once, and where it stops.
    const Document documents[]{inspection(), library()};
    for (const Document &document : documents)
        document.changed.setWarned();
    if (saveAtOnce())
        return {};
    // The entries refer to the live flags, so this sees the state after saving. When both failed,
    // the inspection's message is given.
    for (const Document &document : documents) {
        if (document.changed)
            return QString::fromLatin1(document.failure);
    }
    return {};
}

bool saveInspectionAs(const QString &name)
{
    OpenInspection &open = app().inspection;
    if (open.g_openFileName.isEmpty() || !Storage::isPlainName(name))
        return false;
    // Has to come before the new name is set: the retry looks up the name when it runs and would
    // otherwise write to the new file.
    finishPendingSaves();

    // The retry would do the same; done now, the file exists when the caller goes on.
    open.g_inspectionXML.cleanDocumentToAscii();
    open.g_openFileName = name;
    // Without this, g_save() would find an unchanged inspection, turn to the library and never
    // write the new file.
    open.g_dataChanged = true;
    g_save();
    // A failed write leaves the timer running, so a timer at rest means the file was written.
    return !isSavingInspection();
}

QString getProgramVersionString()
{
    return QLatin1String("App ") + Constants::PUBLIC_PROGRAM_VERSION8;
}
