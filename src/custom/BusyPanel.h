#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The panel with which a screen says that it is working, and how the work ended. While it shows, the screen
/// below takes no touches, unless the panel only tells that a wait was given up.
class BusyPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every screen has one.")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(bool working READ isWorking NOTIFY changed)
    Q_PROPERTY(bool hasButton READ hasButton NOTIFY changed)
    Q_PROPERTY(bool cancellable READ isCancellable NOTIFY changed)
    Q_PROPERTY(bool offersRetry READ offersRetry NOTIFY changed)
    Q_PROPERTY(bool passable READ isPassable NOTIFY changed)
    Q_PROPERTY(bool coversPage READ coversPage NOTIFY changed)

public:
    using QObject::QObject;

    /// Without a button, for the moment before another screen opens.
    void showWait(const QString &status) { show(State::Waiting, status); }
    /// Without a button, for a wait that heard nothing and was given up: the screen below takes touches
    /// again, so that the inspector can try again or choose otherwise.
    void showGivenUp(const QString &status) { show(State::GivenUp, status); }
    /// With Cancel.
    void showWorking(const QString &status) { show(State::Working, status); }
    /// With Close, as are all that follow.
    void showMessage(const QString &status) { show(State::Told, status); }
    void showSuccess(const QString &status) { show(State::Succeeded, status); }
    void showFailure(const QString &status) { show(State::Failed, status); }
    void showFailureWithRetry(const QString &status) { show(State::FailedWithRetry, status); }
    /// Changes the text and nothing else.
    void setStatus(const QString &status) { show(m_state, status); }
    void hide() { show(State::Hidden, m_status); }

    bool isShown() const { return m_state != State::Hidden; }
    bool isWorking() const { return m_state == State::Waiting || m_state == State::Working; }
    bool hasButton() const { return m_state != State::Waiting && m_state != State::GivenUp; }
    /// Working, with Cancel.
    bool isCancellable() const { return m_state == State::Working; }
    bool offersRetry() const { return m_state == State::FailedWithRetry; }
    bool isPassable() const { return m_state == State::GivenUp; }
    /// Shown, and taking the touches of the page below.
    bool coversPage() const { return isShown() && !isPassable(); }
    QString status() const { return m_status; }
    QColor statusColor() const;

    Q_INVOKABLE void cmdCancelConnection_clickHandler();
    Q_INVOKABLE void cmdRetry_clickHandler();

signals:
    void changed();
    /// Cancel or Close was chosen. The panel is hidden by now, as it is for retryChosen().
    void dismissed();
    void retryChosen();

private:
    enum class State { Hidden, Waiting, GivenUp, Working, Told, Succeeded, Failed, FailedWithRetry };
    void show(State state, const QString &status);

    State m_state = State::Hidden;
    QString m_status;
};
