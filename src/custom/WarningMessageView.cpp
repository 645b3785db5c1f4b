/*
 * Keeps its data as text and closes with a zoom.
 */
#include "WarningMessageView.h"

#include "App.h"

WarningMessageView::WarningMessageView(const QVariant &data)
    : m_message(data.toString())
{
}

void WarningMessageView::goBack()
{
    app().screens.pop(Transition::Zoom);
}
