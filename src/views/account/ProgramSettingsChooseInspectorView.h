#pragma once

#include "Screen.h"

#include <QStringList>

/// Picks, among the account's inspector names, the one under which this device works.
class ProgramSettingsChooseInspectorView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QStringList aInspectorNames MEMBER aInspectorNames CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow CONSTANT)

public:
    ProgramSettingsChooseInspectorView();

    /// A tap on the row that is selected already changes nothing.
    Q_INVOKABLE void listInspectorNames_clickHandler(int row);
    /// Confirms the selected row.
    Q_INVOKABLE void listInspectorNames_doubleClickHandler();
    Q_INVOKABLE void cmdDone_clickHandler();

    void goBack() override;

private:
    void choose(int row);

    QStringList aInspectorNames;
    /// The last row that equals the stored name; -1 for none.
    int m_selectedRow = -1;
};
