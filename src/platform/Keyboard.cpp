/*
 * Turns reports of the keyboard's state into signals that fire only on a change, with the system's
 * input method as one source of them.
 */
#include "Keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

void Keyboard::setState(bool up, qreal height)
{
    const bool wasUp = std::exchange(m_up, up);
    if (std::exchange(m_height, height) != height)
        emit heightChanged();
    if (up && !wasUp)
        emit shown();
    if (!up && wasUp)
        emit hidden();
}

SystemKeyboard::SystemKeyboard()
{
    const QInputMethod *input = QGuiApplication::inputMethod();
    const auto follow = [this, input] {
        // A hidden keyboard counts as covering nothing, whatever rectangle the input method still
        // reports.
        setState(input->isVisible(), input->isVisible() ? input->keyboardRectangle().height() : 0);
    };
    connect(input, &QInputMethod::visibleChanged, this, follow);
    connect(input, &QInputMethod::keyboardRectangleChanged, this, follow);
}

void SystemKeyboard::hide()
{
    QGuiApplication::inputMethod()->hide();
}
