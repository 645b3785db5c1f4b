/*
 * Holds one phrase list as a detached XML copy plus a parallel list of display strings, and writes
 * it back on request. The constructor finds the list in the library and copies it; the edit
 * methods change the copy and the strings together, so that one index serves both. The library
 * itself changes in updateLibrary(), which swaps the old element for the edited copy and may be
 * called repeatedly.
 */
#include "LibraryList.h"

#include "App.h"
#include "Library.h"
#include "text/Texts.h"

using namespace WSUtils;

LibraryList::LibraryList(const QString &category, const QString &prompt, int type, int id)
    : sCategory(libraryKey(category))
    , sPrompt(libraryKey(cleanPromptStringForLibraryIndex(prompt)))
    , iType(type)
    , iID(id)
{
    m_inLibrary = onlyLibraryRecord(LibraryPath::Lists, [&](const XmlElement &list) {
        if (id > 0)
            return list.integer("ll_id") == id;
        return list.integer("ll_type") == type && list.text("ll_cat") == sCategory
               && (prompt.isEmpty() || list.text("ll_pmt") == sPrompt);
    });
    // An id passed by the caller is kept even when no list was found, so createList() and
    // updateLibrary() can still use it.
    if (id <= 0)
        iID = m_inLibrary ? m_inLibrary.integer("ll_id") : -1;

    // In a document of its own: a list is looked up at every step of a hold, and copies made inside the
    // library would stay there.
    listXML = XmlElement::create("held").append(m_inLibrary);
    for (const XmlElement &item : listXML.children("ll_items/lli"))
        m_items.append(uncleanStringForXMLOpen(item.text("lli_i")));
}

void LibraryList::createList()
{
    // A new id is drawn only when the caller gave none and the lookup found none.
    if (iID <= 0)
        iID = GetNewLibraryListID();
    listXML = XmlElement::create("library_list");
    listXML.add("ll_cat", sCategory);
    listXML.add("ll_pmt", sPrompt);
    listXML.add("ll_lm", GetXMLDateStr());
    listXML.add("ll_id", iID);
    listXML.add("ll_type", iType);
    listXML.add("ll_props", u"001");
}

XmlElement LibraryList::itemElement(qsizetype index) const
{
    // Bounds are tested against m_items, which has one entry for each lli element. Any other index
    // gives a null element, which the editing methods take as nothing to do.
    return index >= 0 && index < m_items.size() ? listXML.children("ll_items/lli")[index] : XmlElement();
}

void LibraryList::appendItem(const QString &text)
{
    if (!listXML)
        createList();
    const XmlElement item = listXML.ensureChild("ll_items").add("lli");
    item.add("lli_i", storedMultiLine(text));
    item.add("lli_c", GetXMLDateStr());
    item.add("lli_m", GetXMLDateStr());
    item.add("lli_u", 0);
    m_items.append(cleanStringForFileSave(text));
}

void LibraryList::setItem(qsizetype index, const QString &text)
{
    if (const XmlElement item = itemElement(index)) {
        // The XML takes the stored form and m_items the cleaned one. The creation date and lli_u
        // stay as they were.
        item.set("lli_i", storedMultiLine(text));
        item.set("lli_m", GetXMLDateStr());
        m_items[index] = cleanStringForFileSave(text);
    }
}

void LibraryList::removeItem(qsizetype index)
{
    if (const XmlElement item = itemElement(index)) {
        item.remove();
        m_items.removeAt(index);
    }
}

void LibraryList::swapWithNext(qsizetype index)
{
    // The strings change places only if the elements did, which keeps both in step. For the last
    // index the second element is null.
    if (itemElement(index).insertBefore(itemElement(index + 1)))
        m_items.swapItemsAt(index, index + 1);
}

void LibraryList::updateLibrary()
{
    OpenLibrary &library = app().library;
    // The very element is replaced where it is known, since another list may carry the same id.
    if (!m_inLibrary.parent() && !m_takenOut && iID > 0)
        m_inLibrary = firstLibraryRecord(LibraryPath::Lists, "ll_id", iID);
    m_inLibrary.remove();
    // Remembered so that the next update does not look the id up again and remove another list
    // that carries it.
    m_takenOut = m_items.isEmpty();
    if (!m_takenOut) {
        listXML.set("ll_lm", GetXMLDateStr());
        // The appended element is kept as the one to replace next time, while listXML stays the
        // copy that takes edits.
        m_inLibrary = library.g_libraryXML.ensureChild("library_lists").append(listXML);
    }
    library.g_libraryChanged = true;
}
