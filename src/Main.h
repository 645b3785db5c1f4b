#pragma once

#include "Navigator.h"

#include "App.h"
#include "Timer.h"

#include <QObject>
#include <QQmlEngine>
#include <QSize>

#include <memory>

class QQuickWindow;

/// The whole application on a given device: the shared state, the screen stack and the window.
class Main : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one application.")
    Q_PROPERTY(bool splashShown MEMBER m_splashShown NOTIFY splashShownChanged)
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)

public:
    static constexpr Clock::Duration SplashTime = 1500ms;

    Main(const Platform &platform, const DeploymentSettings &deployment, QSize windowSize);
    ~Main() override;

    QQuickWindow &window() const { return *m_window; }
    Navigator &navigator() { return m_navigator; }
    qreal keyboardHeight() const;

signals:
    void splashShownChanged();
    void keyboardHeightChanged();

protected:
    bool eventFilter(QObject *window, QEvent *event) override;

private:
    void makeWindow(QSize size);
    /// A close while the open documents cannot be written keeps the window, with the warning that says so
    /// in front. A close while that warning is in front ends the application: the inspector has been told.
    bool mayClose();
    void backKey();

    Navigator m_navigator;
    App m_app;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    Timer m_splashTimer;
    bool m_splashShown = true;
};
