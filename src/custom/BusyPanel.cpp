/*
 * Derives the text colour from the panel's single state, and closes the panel before a button
 * press is reported.
 */
#include "BusyPanel.h"

QColor BusyPanel::statusColor() const
{
    switch (m_state) {
    case State::Succeeded:
        // QColor ignores the alpha bits of a QRgb, so this zero alpha still gives an opaque
        // colour.
        return QRgb{0x648864};
    case State::Failed:
    case State::FailedWithRetry:
        return QRgb{0xFF0000};
    default:
        return Qt::black;
    }
}

void BusyPanel::cmdCancelConnection_clickHandler()
{
    hide();
    emit dismissed();
}

void BusyPanel::cmdRetry_clickHandler()
{
    hide();
    emit retryChosen();
}

void BusyPanel::show(State state, const QString &status)
{
    m_state = state;
    m_status = status;
    emit changed();
}
