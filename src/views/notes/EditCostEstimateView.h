#pragma once

#include "PhraseField.h"
#include "Screen.h"

#include <memory>
#include <optional>

class CategoryLine;

/// Edits the cost estimate of the selected line: a classification, two whole-number costs and a note.
/// Every change goes into the line at once.
class EditCostEstimateView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(int classification READ classification NOTIFY classificationChanged)
    Q_PROPERTY(QStringList classificationNames READ classificationNames CONSTANT)
    Q_PROPERTY(QStringList costNames READ costNames CONSTANT)
    /// As stored when the screen was made; the fields keep what is typed from then on.
    Q_PROPERTY(QStringList costs READ costs CONSTANT)
    /// One for each cost: the text typed last could not be stored, so the one before it stands.
    Q_PROPERTY(QList<bool> costRefused READ costRefused NOTIFY costRefusedChanged)
    Q_PROPERTY(PhraseField *textNote READ textNote CONSTANT)
    Q_PROPERTY(bool canCopyNote READ canCopyNote CONSTANT)

public:
    EditCostEstimateView();

    /// The whole part of a decimal number that a cost can hold; none for a text that is no such number.
    /// An empty text is 0.
    static std::optional<int> costFromText(QStringView text);

    QString prompt() const;
    int classification() const;
    QStringList classificationNames() const;
    QStringList costNames() const;
    QStringList costs() const;
    QList<bool> costRefused() const { return m_refused; }
    PhraseField *textNote() { return &m_text; }
    bool canCopyNote() const;

    Q_INVOKABLE void optionCTCClassification_clickHandler(int classification);
    /// `which` is 0 for the first cost and 1 for the second.
    Q_INVOKABLE void CostEstimateCost_changeHandler(int which, const QString &typed);
    Q_INVOKABLE void cmdCopyTextFromNote_clickHandler();
    Q_INVOKABLE void actionBarCmdNext_clickHandler();
    Q_INVOKABLE void background_clickHandler() { m_dropDowns.close(); }

    /// Puts the line back into its category.
    void commit() override;

signals:
    void classificationChanged();
    void costRefusedChanged();

protected:
    void entered() override;

private:
    std::shared_ptr<CategoryLine> m_line;
    DropDownGroup m_dropDowns;
    PhraseField m_text;
    QList<bool> m_refused{false, false};
};
