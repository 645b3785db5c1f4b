#pragma once

#include "PhraseField.h"
#include "Screen.h"

/// Edits the inspection's final comments and its private notes, one at a time, each with its own phrase
/// list. Every change goes into the document at once.
class EditFCandPNView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(bool privateNotesShown READ privateNotesShown NOTIFY privateNotesShownChanged)
    Q_PROPERTY(PhraseField *textNote READ textNote CONSTANT)

public:
    EditFCandPNView();

    bool privateNotesShown() const { return m_privateNotesShown; }
    PhraseField *textNote() { return &m_text; }

    Q_INVOKABLE void optFinalComments_clickHandler() { show(false); }
    Q_INVOKABLE void optPrivateNotes_clickHandler() { show(true); }
    /// Stores the text shown, then leaves.
    Q_INVOKABLE void actionBarCmdNext_clickHandler();
    Q_INVOKABLE void background_clickHandler() { m_dropDowns.close(); }

signals:
    void privateNotesShownChanged();

protected:
    void entered() override;

private:
    /// Shows one of the texts with its phrases; stores nothing.
    void show(bool privateNotes);
    void save();

    DropDownGroup m_dropDowns;
    PhraseField m_text;
    bool m_privateNotesShown = false;
};
