#pragma once

#include "xml/XmlElement.h"

#include <QStringList>

/// One phrase list of the open library. Edits stay in this object until updateLibrary().
class LibraryList {
public:
    /// Finds the list by its id when that is above 0, else by category, prompt and type (a
    /// Constants::ListType); an empty prompt is not compared. When not exactly one list matches, this one has
    /// no items, and the first phrase added creates it.
    LibraryList(const QString &category, const QString &prompt, int type, int id = 0);

    /// The phrases in their order, abbreviations included.
    const QStringList &listItems() const { return m_items; }

    // A text is taken as typed, and cleaned here. An index outside the items does nothing.
    void appendItem(const QString &text);
    void setItem(qsizetype index, const QString &text);
    void removeItem(qsizetype index);
    /// Makes the item change places with the one after it.
    void swapWithNext(qsizetype index);

    /// Writes the list to the end of the library, or takes it out when it has no items, and marks the library
    /// changed.
    void updateLibrary();

    /// The keys as the library spells them.
    const QString sCategory;
    const QString sPrompt;
    const int iType;
    /// -1 while a list that was asked for by its keys does not exist.
    int iID;

private:
    void createList();
    XmlElement itemElement(qsizetype index) const;

    XmlElement m_inLibrary;
    bool m_takenOut = false; ///< The last update left the library without this list.
    XmlElement listXML;      ///< The copy that takes the edits.
    QStringList m_items;
};
