#pragma once

#include "DropDown.h"

#include "text/Phrases.h"

#include <QStringList>

#include <functional>
#include <memory>

class LibraryList;

/// A text that is typed, or put together from the phrases of a library list that drops down below it.
///
/// The host fills it with setText() and setList(), and stores what edited() hands over. Its controls are a
/// PhraseTextBox or a PhraseLineField, a PhraseButton and a PhraseList.
class PhraseField : public DropDown {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen.")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool hasList READ hasList NOTIFY listChanged)
    Q_PROPERTY(QStringList phrases READ phrases NOTIFY listChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    /// What taps on the rows do. The add label, at a row's left edge, always joins the phrase to the text.
    struct Rules {
        JoinRule join = JoinRule::Note;
        /// A tap or a double tap on a row puts the phrase in place of the text. Otherwise a tap only selects
        /// the row, and a double tap joins its phrase.
        bool rowReplaces = false;
        /// How far from the left edge a tap that misses the add label still counts as meant for it. It joins
        /// the phrase or, where rows replace, fills a text that is empty.
        int addCellWidth = 54;
        /// A double tap on the add label is one tap on it, and no double tap on the row.
        bool addLabelKeepsDoubleTap = true;
    };

    PhraseField(DropDownGroup &group, Rules rules);

    QString text() const { return m_text; }
    /// Shows the text without reporting an edit.
    void setText(const QString &text);

    /// Without a list the field has no drop-down button.
    void setList(std::shared_ptr<LibraryList> list);
    bool hasList() const { return m_list != nullptr; }
    QStringList phrases() const;
    /// -1 until a row is tapped.
    int selectedIndex() const { return m_selectedIndex; }

    Q_INVOKABLE void text_changeHandler(const QString &typed);
    /// Closes whichever drop-down of the group is open.
    Q_INVOKABLE void text_focusInHandler();
    Q_INVOKABLE void addItem_clickHandler(int index);
    Q_INVOKABLE void addItem_doubleClickHandler(int index);
    /// `x` counts from the list's left edge.
    Q_INVOKABLE void list_clickHandler(int index, qreal x);
    /// Closes the list. On no row (-1), it takes the selected phrase, if there is one.
    Q_INVOKABLE void list_doubleClickHandler(int index);
    /// Asked before a double tap on a row takes its phrase; true holds the tap back, and the list stays open.
    void setDoubleTapHold(std::function<bool()> hold) { m_doubleTapHold = std::move(hold); }
    /// Opens the phrase-list editor on the list, which leaves the screen.
    Q_INVOKABLE void cmdEditList_clickHandler();

signals:
    /// The inspector typed, or took a phrase.
    void edited(const QString &text);
    /// A single tap on a row was handled.
    void rowTapped();
    /// A double tap took a phrase and closed the list.
    void picked();
    /// The text took the focus.
    void focused();
    /// The phrase-list editor is about to open; the screen is made anew when it comes back.
    void editingList();

    void textChanged();
    void listChanged();
    void selectedIndexChanged();

private:
    void select(int index);
    QString selectedPhrase() const;
    void addSelection();

    const Rules m_rules;
    QString m_text;
    std::shared_ptr<LibraryList> m_list;
    int m_selectedIndex = -1;
    std::function<bool()> m_doubleTapHold;
};
