#pragma once

#include "Target.h"
#include "TestPlatform.h"

#include "Screen.h"
#include "ScreenStack.h"
#include "settings/DeploymentSettings.h"

#include <QEventPoint>
#include <QImage>
#include <QPointer>

#include <memory>

class Main;
class QQuickItem;
class QQuickWindow;

/// Runs the real application off screen, on a temporary folder, and works it as a person does: with real
/// touch and key events, on the test's own clock. Every action returns when the application has come to rest.
///
/// Touching a control that is missing, hidden, covered or disabled fails the test, and so does any warning.
/// Once an action has failed, those after it do nothing.
class Driver : public TestPlatform {
public:
    static constexpr QSize Phone{390, 844};

    Driver();
    ~Driver();

    // Set these, and put files into the storage, before start().
    DeploymentSettings deployment;
    QSize windowSize = Phone;
    /// Overrides the settings file.
    std::optional<int> fontSize;
    /// With it, a keyboard covers the bottom of the window while a field has the focus.
    bool hasSoftKeyboard = false;

    /// Starts the application and waits for the splash to go. One that runs is first ended as by a crash.
    void start();
    void stop();
    bool isRunning() const { return m_main != nullptr; }
    /// A short cut to a screen, for a test that is not about the way there.
    void open(ScreenId id, const QVariant &data = {});

    /// A tap takes a quarter of a second, which covers the short delays before a screen changes.
    void tap(const Target &target);
    void tapAt(QPointF position);
    void doubleTap(const Target &target);
    void doubleTapAt(QPointF position);
    void hold(const Target &target, Clock::Duration time);
    void drag(QPointF from, QPointF to);
    /// Across the middle of the window.
    void swipe(Screen::Swipe way);
    /// Scrolls whichever list or form holds the target until it is in view.
    void scrollTo(const Target &target);
    /// Scrolls the lists and forms in view until the target is there; false, and no failure, if it is
    /// nowhere.
    bool seek(const Target &target);

    // The single steps of a gesture; they take no time.
    void press(const Target &target);
    void pressAt(QPointF position);
    void moveTo(QPointF position);
    void release();
    void cancelTouch();

    /// Key by key, into whatever has the focus.
    void type(const QString &text);
    /// Taps the field and types over what it holds.
    void fill(const Target &field, const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { key(Qt::Key_Back); }

    void background();
    /// As the window's close button does. True when the window closed.
    bool closeWindow();
    void resize(QSize size);
    /// Plays time on the test's clock.
    void wait(Clock::Duration time);
    /// Delivers what is queued and lets animations finish; the clock stands still.
    void settle();

    ScreenId screen() const;
    /// The screens on the stack, the first one first.
    QList<ScreenId> path() const;
    bool sees(const Target &target) const { return count(target) > target.index; }
    int count(const Target &target) const;
    /// What a label, a button or a field shows.
    QString text(const Target &target);
    /// All that is shown inside the target, in reading order.
    QStringList texts(const Target &target);
    bool isEnabled(const Target &target);
    /// In the window's coordinates.
    QRectF rect(const Target &target);
    /// For its other properties. A missing target fails the test and gives a blank item.
    QQuickItem &item(const Target &target);

    QImage screenshot();
    QQuickWindow &window() const;

private:
    class AnimationClock;

    void fail(const Target &target, const QString &problem);
    std::optional<QPointF> touchPoint(const Target &target);
    void touch(QEventPoint::State state, QPointF position);
    void pauseBeforePressAt(QPointF position);
    void drainEvents();
    void drawFrame();
    void followFocusWithKeyboard();

    std::unique_ptr<AnimationClock> m_animations;
    std::unique_ptr<Main> m_main;
    std::unique_ptr<QQuickItem> m_blank;
    QPointer<QObject> m_keyboardRaisedFor;
    QPointF m_finger;
    Clock::Duration m_lastRelease{-1h};
    bool m_failed = false;
};
