/*
 * Lists the inspector names of the account and stores the chosen one in the settings. Both kinds
 * of tap end in choose(), which saves and leaves; going back or Done saves the settings without a
 * new choice.
 */
#include "ProgramSettingsChooseInspectorView.h"

#include "App.h"
#include "cloud/CloudAccount.h"
#include "settings/ProgramSettings.h"

ProgramSettingsChooseInspectorView::ProgramSettingsChooseInspectorView()
    : aInspectorNames(Cloud::inspectorNames())
    , m_selectedRow(int(aInspectorNames.lastIndexOf(app().settings().sSelectedInspectorName)))
{
    // An empty stored name means no choice, even if the list holds an empty entry that
    // lastIndexOf() would match.
    if (app().settings().sSelectedInspectorName.isEmpty())
        m_selectedRow = -1;
}

void ProgramSettingsChooseInspectorView::listInspectorNames_clickHandler(int row)
{
    if (row != m_selectedRow)
        choose(row);
}

void ProgramSettingsChooseInspectorView::listInspectorNames_doubleClickHandler()
{
    choose(m_selectedRow);
}

void ProgramSettingsChooseInspectorView::choose(int row)
{
    // Row -1, from a double tap with nothing selected, ends here.
    if (row < 0 || row >= aInspectorNames.size())
        return;
    app().settings().sSelectedInspectorName = aInspectorNames.at(row);
    app().settings().SaveProgramSettings();
    app().screens.pop(Transition::SlideLeft);
}

void ProgramSettingsChooseInspectorView::goBack()
{
    app().settings().SaveProgramSettings();
    app().screens.pop();
}

void ProgramSettingsChooseInspectorView::cmdDone_clickHandler()
{
    app().settings().SaveProgramSettings();
    app().screens.pop(Transition::SlideLeft);
}
