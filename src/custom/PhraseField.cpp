/*
 * Brings typing and phrase taps together in text_changeHandler(), which stores the text and then
 * emits edited(). The tap handlers select a row first, because selectedPhrase() reads the phrase
 * from the selected index.
 */
#include "PhraseField.h"

#include "App.h"
#include "model/LibraryList.h"
#include "text/Texts.h"

#include <utility>

PhraseField::PhraseField(DropDownGroup &group, Rules rules)
    : DropDown(group)
    , m_rules(rules)
{
}

void PhraseField::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void PhraseField::setList(std::shared_ptr<LibraryList> list)
{
    m_list = std::move(list);
    // The old index means nothing in the new list.
    select(-1);
    emit listChanged();
}

QStringList PhraseField::phrases() const
{
    return m_list ? m_list->listItems() : QStringList();
}

void PhraseField::text_changeHandler(const QString &typed)
{
    setText(typed);
    emit edited(m_text);
}

void PhraseField::text_focusInHandler()
{
    group().close();
    emit focused();
}

void PhraseField::addItem_clickHandler(int index)
{
    select(index);
    addSelection();
}

void PhraseField::addItem_doubleClickHandler(int index)
{
    if (!m_rules.addLabelKeepsDoubleTap)
        list_doubleClickHandler(index);
}

void PhraseField::list_clickHandler(int index, qreal x)
{
    select(index);
    const bool inAddCell = x <= m_rules.addCellWidth;
    if (m_rules.rowReplaces) {
        // In the add cell a text that isn't empty is kept, yet edited() is still emitted with it.
        text_changeHandler(inAddCell && !m_text.isEmpty() ? m_text : selectedPhrase());
    } else if (inAddCell) {
        addSelection();
    }
    emit rowTapped();
}

void PhraseField::list_doubleClickHandler(int index)
{
    // Asked before anything else, so that a held tap changes neither selection nor text.
    if (m_doubleTapHold && m_doubleTapHold())
        return;
    if (index >= 0)
        select(index);
    // With nothing selected no phrase is taken, but the list still closes and picked() is emitted.
    if (m_selectedIndex >= 0 && m_rules.rowReplaces)
        text_changeHandler(selectedPhrase());
    else if (m_selectedIndex >= 0)
        addSelection();
    group().close();
    emit picked();
}

void PhraseField::cmdEditList_clickHandler()
{
    // Comes first, while the host still has its screen. The list must be in place before the
    // editor opens.
    emit editingList();
    app().library.g_libraryList = m_list;
    app().screens.push(ScreenId::EditListView);
}

void PhraseField::select(int index)
{
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

QString PhraseField::selectedPhrase() const
{
    // An index of -1 yields an empty phrase.
    return WSUtils::stripAbbreviation(phrases().value(m_selectedIndex));
}

void PhraseField::addSelection()
{
    text_changeHandler(joinPhrase(m_text, selectedPhrase(), m_rules.join));
}
