#pragma once

#include "Screen.h"

#include "model/TechNote.h"

#include <optional>

/// Shows the library's tech note for the selected category, and lets the inspector edit it on request.
class TechNoteView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY isEditableChanged)

public:
    TechNoteView();

    QString categoryName() const { return m_categoryName; }
    QString text() const { return m_text; }
    bool isEditable() const { return m_editable; }

    Q_INVOKABLE void cmdEdit_clickHandler();
    Q_INVOKABLE void textTechNoteText_changeHandler(const QString &typed);
    Q_INVOKABLE void cmdClose_clickHandler();

    /// Once the inspector has asked to edit, writes the note into the library, changed or not.
    void commit() override;

signals:
    void textChanged();
    void isEditableChanged();

private:
    QString m_categoryName;
    std::optional<TechNote> tn;
    QString m_text;
    bool m_editable = false;
};
