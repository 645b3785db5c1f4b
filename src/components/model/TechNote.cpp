/*
 * Finds one tech note in the open library and writes its text back. The constructor settles the
 * keys, the record and the id; the caller then changes techNoteText and calls saveToLibrary(),
 * which makes a record if none is found. The library is only marked as changed, so its file is
 * written by a later saveLibrary().
 */
#include "TechNote.h"

#include "App.h"
#include "Library.h"
#include "text/Texts.h"

using namespace WSUtils;

TechNote::TechNote(const QString &category, const QString &prompt, int id)
    : sCategory(libraryKey(category))
    , sPrompt(libraryKey(cleanPromptStringForLibraryIndex(prompt)))
    , iID(id)
{
    techNoteXML = onlyLibraryRecord(LibraryPath::TechNotes, [&](const XmlElement &note) {
        // A given id decides alone; the keys are not compared then, even if they differ.
        if (id > -1)
            return note.integer("tn_id") == id;
        return note.text("tn_category") == sCategory
               && (sPrompt.isEmpty() || note.text("tn_prompt") == sPrompt);
    });
    if (techNoteXML)
        iID = techNoteXML.integer("tn_id");
    techNoteText = techNoteXML.text("tn_note");
}

void TechNote::saveToLibrary()
{
    // The constructor gives no record when several share the id. The first of them is taken here,
    // so that saving does not add yet another.
    if (!techNoteXML && iID > -1)
        techNoteXML = firstLibraryRecord(LibraryPath::TechNotes, "tn_id", iID);
    if (!techNoteXML)
        createRecord();
    techNoteXML.set("tn_note", techNoteText);
    techNoteXML.set("tn_last_modified", GetXMLDateStr());
    app().library.g_libraryChanged = true;
}

void TechNote::createRecord()
{
    // The counter moves on with every new record, also with one that brings its own id.
    const int freeID = takeTechNoteID();
    // An id brought by the caller is kept, and the one just taken stays unused.
    if (iID <= -1)
        iID = freeID;

    techNoteXML = app().library.g_libraryXML.ensureChild("library_technotes").add("library_technote");
    techNoteXML.add("tn_version", 65011);
    techNoteXML.add("tn_id", iID);
    techNoteXML.add("tn_properties", u"0000");
    techNoteXML.add("tn_category", sCategory);
    techNoteXML.add("tn_prompt", sPrompt);
    // Added empty, as is tn_last_modified: saveToLibrary() sets both right after this.
    techNoteXML.add("tn_note");
    techNoteXML.add("tn_image_id", -1);
    techNoteXML.add("tn_image_file_name");
    techNoteXML.add("tn_last_modified");
    techNoteXML.add("tn_created", GetXMLDateStr());
}
