#pragma once

#include "xml/XmlElement.h"

/// One reference text of the open library.
class TechNote {
public:
    /// Finds the note by its id when that is above -1, else by category and prompt; an empty prompt is not
    /// compared. When not exactly one note matches, the text is empty.
    TechNote(const QString &category, const QString &prompt, int id = -1);

    /// Writes `techNoteText` into the library, as a new record when there is none, and marks the library
    /// changed.
    void saveToLibrary();

    /// The keys as the library spells them.
    const QString sCategory;
    const QString sPrompt;
    /// -1 while none is known.
    int iID;
    /// In its stored form: the screen unwraps it for display and cleans what it sets.
    QString techNoteText;

private:
    void createRecord();

    XmlElement techNoteXML;
};
