/*
 * Puts the application together: the shared state, one QML window, the screen stack on its stage,
 * and the helpers that watch the pointer and the focus. Window events come through the event
 * filter, which holds back keys during the splash, turns Back and Escape into a single step back,
 * and lets mayClose() decide about a close.
 */
#include "Main.h"

#include "FocusKeeper.h"
#include "PointerWatcher.h"

#include "Device.h"
#include "Keyboard.h"
#include "Screen.h"
#include "Theme.h"
#include "model/Saving.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Lorvane_ApplicationPlugin)

Main::Main(const Platform &platform, const DeploymentSettings &deployment, QSize windowSize)
    : m_app(platform, deployment, m_navigator)
    , m_splashTimer(platform.clock)
{
    Theme::loadFonts();
    m_app.styles.g_AssignColorStyles();
    m_app.styles.g_AssignFontSizes();
    makeWindow(windowSize);

    // Found by its objectName, so the item in MainWindow.qml must keep this name: FocusKeeper and
    // the navigator both work on it.
    auto *stage = m_window->findChild<QQuickItem *>("stage");
    auto *pointer = new PointerWatcher(m_window.get());
    new FocusKeeper(stage);
    // Qt asks the newest filter first, so this one sees an event before PointerWatcher does.
    m_window->installEventFilter(this);

    // The input method commits before the screen does, so a word still being composed has arrived
    // by the time the screen commits.
    m_app.beforeDeactivation = [this, pointer] {
        pointer->cancel();
        QGuiApplication::inputMethod()->commit();
        if (Screen *screen = m_navigator.front())
            screen->commit();
    };
    connect(&m_app.keyboard, &Keyboard::heightChanged, this, &Main::keyboardHeightChanged);
    connect(&m_app.device, &Device::portraitLockedChanged, this, [this] {
        m_window->reportContentOrientationChange(m_app.device.isPortraitLocked() ? Qt::PortraitOrientation
                                                                                 : Qt::PrimaryOrientation);
    });

    // The first screen gets ready behind the splash.
    m_navigator.start(stage, ScreenId::MainHomeView);
    m_splashTimer.start(SplashTime, [this] {
        m_splashShown = false;
        emit splashShownChanged();
    });
    m_window->show();
}

Main::~Main()
{
    // Members die in reverse order, which would take the window and its stage away before the
    // navigator. stop() therefore drops the screens and pages here, while both still exist.
    m_app.beforeDeactivation = nullptr;
    m_navigator.stop();
}

qreal Main::keyboardHeight() const
{
    return m_app.keyboard.height();
}

void Main::makeWindow(QSize size)
{
    m_engine.addImportPath(":/qml");
    QQmlComponent component(&m_engine, QUrl("qrc:/qml/Lorvane/Application/MainWindow.qml"));
    m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
        {{"main", QVariant::fromValue(this)}, {"width", size.width()}, {"height", size.height()}})));
    if (!m_window)
        qFatal("%s", qPrintable(component.errorString()));
}

bool Main::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        event->setAccepted(mayClose());
        // A refused close is also filtered out, so the window never handles it.
        return !event->isAccepted();
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return m_splashShown;
    // A held key goes back one step only; its repeats and its release are swallowed.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && !m_splashShown)
        backKey();
    return true;
}

bool Main::mayClose()
{
    m_app.beforeDeactivation();
    const QString unsaved = saveBeforeClosing();
    // The message is compared as well as the id, so a close that fails for a new reason warns
    // again.
    if (unsaved.isEmpty() || m_navigator.isOnTop(ScreenId::WarningMessageView, unsaved))
        return true;
    m_app.screens.showWarning(unsaved);
    return false;
}

void Main::backKey()
{
    // With the keyboard up, the first Back only hides it and the next one reaches the screen.
    if (m_app.keyboard.isUp())
        m_app.keyboard.hide();
    else if (Screen *screen = m_navigator.front())
        screen->backKey();
}
