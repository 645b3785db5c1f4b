/*
 * Edits a shared phrase list through one entry field. The selected index decides what typing does:
 * with -1 the first text is appended and becomes the selection, otherwise the selected phrase is
 * replaced. Typing and deleting mark the list as changed, and commit then writes it to the
 * library, while a move writes by itself.
 */
#include "EditListView.h"

#include "App.h"
#include "model/LibraryList.h"
#include "text/Texts.h"

EditListView::EditListView()
    : m_list(app().library.g_libraryList)
{
}

QStringList EditListView::items() const
{
    return m_list ? m_list->listItems() : QStringList();
}

void EditListView::select(int index)
{
    m_selected = index;
    emit changed();
}

void EditListView::showEntry(const QString &text)
{
    m_entry = text;
    emit entryChanged();
}

void EditListView::listList_clickHandler(int index)
{
    if (index < 0 || index >= items().size())
        return;
    select(index);
    showEntry(items()[index]);
}

void EditListView::txtEntry_changeHandler(const QString &text)
{
    showEntry(text);
    if (!m_list)
        return;
    const QString typed = WSUtils::cleanStringForFileSave(text);
    // Emptying the field deletes the selected phrase. With none selected the call below does
    // nothing.
    if (typed.isEmpty()) {
        cmdDelete_clickHandler();
        return;
    }
    hasDataChanged = true;
    if (m_selected < 0) {
        m_list->appendItem(typed);
        // Selecting the new phrase makes the next keystroke change it instead of appending
        // another.
        select(int(m_list->listItems().size()) - 1);
    } else {
        m_list->setItem(m_selected, typed);
        emit changed();
    }
}

void EditListView::cmdAddNew_clickHandler()
{
    select(-1);
    showEntry({});
}

void EditListView::cmdDelete_clickHandler()
{
    if (m_selected < 0 || !m_list)
        return;
    m_list->removeItem(m_selected);
    hasDataChanged = true;
    select(-1);
    showEntry({});
}

void EditListView::move(int from)
{
    if (!m_list || from < 0 || from + 1 >= items().size())
        return;
    m_list->swapWithNext(from);
    m_list->updateLibrary();
}

void EditListView::cmdUp_clickHandler()
{
    if (m_selected < 1)
        return;
    // Moving up is swapping the phrase above with its successor: from index 3, entries 2 and 3
    // change places and the selection becomes 2. The selection comes last because its signal also
    // makes the view read the new order.
    move(m_selected - 1);
    select(m_selected - 1);
}

void EditListView::cmdDown_clickHandler()
{
    if (m_selected < 0 || m_selected + 1 >= items().size())
        return;
    move(m_selected);
    select(m_selected + 1);
}

void EditListView::actionBarCmdComplete_clickHandler()
{
    app().screens.pop();
}

void EditListView::commit()
{
    if (hasDataChanged && m_list)
        m_list->updateLibrary();
}
