#pragma once

#include "CustomComponentChooseColorText.h"
#include "PhraseField.h"
#include "Screen.h"

#include <memory>

class Category;

/// Edits the disclaimer of the selected category: its text, its colour, and the library's disclaimer for the
/// category, which new inspections take over.
class EditNoteView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(PhraseField *textNote READ textNote CONSTANT)
    Q_PROPERTY(CustomComponentChooseColorText *chooseColorText READ chooseColorText CONSTANT)
    Q_PROPERTY(bool confirmationShown READ confirmationShown NOTIFY confirmationShownChanged)

public:
    EditNoteView();

    QString categoryName() const;
    PhraseField *textNote() { return &m_text; }
    CustomComponentChooseColorText *chooseColorText() { return &m_colors; }
    bool confirmationShown() const { return m_confirmationShown; }

    Q_INVOKABLE void actionBarCmdNext_clickHandler();
    Q_INVOKABLE void cmdMakeDefaultDisclaimer_clickHandler();
    Q_INVOKABLE void cmdConfirm_clickHandler();
    /// Closes whatever has dropped down.
    Q_INVOKABLE void background_clickHandler() { m_dropDowns.close(); }

    /// Stores the text when it was edited.
    void commit() override;

signals:
    void confirmationShownChanged();

protected:
    void entered() override;

private:
    void setDisclaimerColor(int index);
    void showConfirmation(bool shown);

    std::shared_ptr<Category> m_category;
    DropDownGroup m_dropDowns;
    PhraseField m_text;
    CustomComponentChooseColorText m_colors{m_dropDowns};
    /// A palette index.
    int textNoteColor = 0;
    bool m_edited = false;
    bool m_confirmationShown = false;
};
