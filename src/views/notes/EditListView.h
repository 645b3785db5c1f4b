#pragma once

#include "Screen.h"

#include <QStringList>

#include <memory>

class LibraryList;

/// Edits the phrase list that its opener left in `g_libraryList`: a phrase comes into being with its first
/// character, changes as it is typed, and goes when its text is emptied or it is deleted.
///
/// The edits are written into the library whenever the screen is left, by whichever way, and before the
/// application saves on going to the background. Moving a phrase writes at once.
class EditListView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QStringList items READ items NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    /// What the entry field shows when it is filled by the screen rather than typed.
    Q_PROPERTY(QString entry READ entry NOTIFY entryChanged)

public:
    EditListView();

    QStringList items() const;
    int selectedIndex() const { return m_selected; }
    QString entry() const { return m_entry; }

    Q_INVOKABLE void listList_clickHandler(int index);
    Q_INVOKABLE void txtEntry_changeHandler(const QString &text);
    Q_INVOKABLE void cmdAddNew_clickHandler();
    Q_INVOKABLE void cmdDelete_clickHandler();
    Q_INVOKABLE void cmdUp_clickHandler();
    Q_INVOKABLE void cmdDown_clickHandler();
    Q_INVOKABLE void actionBarCmdComplete_clickHandler();

    void commit() override;

signals:
    void changed();
    void entryChanged();

private:
    void select(int index);
    void showEntry(const QString &text);
    void move(int from);

    const std::shared_ptr<LibraryList> m_list;
    int m_selected = -1;
    QString m_entry;
    bool hasDataChanged = false;
};
