/*
 * Carries a screen through its one visit: entering makes it the current view, leaving ends its
 * timers and requests before its data is committed.
 */
#include "Screen.h"

#include "App.h"

Screen::Screen()
    : m_clock(app().clock)
{
    connect(&m_question, &CustomComponentAskQuestion::answered, this, &Screen::answerQuestion);
}

void Screen::goBack()
{
    app().screens.pop();
}

void Screen::enter()
{
    app().g_CurrentViewInContext = this;
    entered();
}

void Screen::leave()
{
    // Timers and the visit's requests end first; commit() and left() still find this screen as the
    // current view.
    m_clock.close();
    m_visit.reset();
    emit pointerCancelled();
    commit();
    left();
    app().g_CurrentViewInContext = nullptr;
    emit inFrontChanged();
}

void Screen::setSize(QSizeF size)
{
    if (std::exchange(m_size, size) != size)
        emit sizeChanged();
}

void Screen::backKey()
{
    if (m_question.isShown())
        m_question.cmdNo_clickHandler();
    else if (m_busyPanel.isShown() && m_busyPanel.hasButton())
        m_busyPanel.cmdCancelConnection_clickHandler();
    else
        goBack();
}
