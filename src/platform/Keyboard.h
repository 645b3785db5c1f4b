#pragma once

#include <QObject>

/// The soft keyboard. Ask it whether the keyboard is up, never the input focus: with a hardware keyboard a
/// field has the focus while nothing covers the screen.
class Keyboard : public QObject {
    Q_OBJECT
public:
    bool isUp() const { return m_up; }
    /// How much of the window's bottom it covers. 0 where the system shrinks the window instead.
    qreal height() const { return m_height; }

    virtual void hide() = 0;

signals:
    void shown();
    void hidden();
    void heightChanged();

protected:
    void setState(bool up, qreal height);

private:
    bool m_up = false;
    qreal m_height = 0;
};

class SystemKeyboard : public Keyboard {
public:
    SystemKeyboard();
    void hide() override;
};
