#pragma once

#include "BusyPanel.h"
#include "CustomComponentAskQuestion.h"

#include "Clock.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

class WalkthroughLesson;

/// The behaviour of one screen; its layout is a ScreenPage in a QML file beside it.
///
/// A screen is made each time it comes to the front and lives for one visit: it is constructed, entered,
/// given its page, and left. It is destroyed a moment later, when its page has slid away, so its properties
/// must stay readable after it was left, whatever has become of the shared state.
class Screen : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenView)
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool inFront READ isInFront NOTIFY inFrontChanged)
    Q_PROPERTY(BusyPanel *groupConnecting READ groupConnecting CONSTANT)
    Q_PROPERTY(CustomComponentAskQuestion *askQuestionPopup READ askQuestionPopup CONSTANT)
    /// The screen's part of the guided first use; null on a screen that has none.
    Q_PROPERTY(WalkthroughLesson *walkthrough READ walkthrough CONSTANT)
    Q_MOC_INCLUDE("WalkthroughLesson.h")

public:
    /// The way the finger moved.
    enum class Swipe { Left, Right };

    Screen();

    /// The area below the title bar and above the soft keyboard. It is known from entered() on.
    QSizeF size() const { return m_size; }
    bool isInFront() const { return m_visit != nullptr; }

    BusyPanel *groupConnecting() { return &m_busyPanel; }
    CustomComponentAskQuestion *askQuestionPopup() { return &m_question; }
    WalkthroughLesson *walkthrough() const { return m_walkthrough; }
    /// Called by the lesson as it is made, before the screen's page.
    void setWalkthrough(WalkthroughLesson *lesson) { m_walkthrough = lesson; }

    /// The clock for this screen's timers: none of them fires once the screen was left.
    Clock &clock() { return m_clock; }
    /// The owner for this screen's requests and connections: it is destroyed as the screen is left.
    QObject *visit() const { return m_visit.get(); }

    /// The screen's own way out, taken by the title bar's back button and by the back key. Pops by default.
    Q_INVOKABLE virtual void goBack();

    // What follows is called by the screen stack.

    void enter();
    void leave();
    void setSize(QSizeF size);
    /// Writes whatever only the screen holds into the documents. Runs before the screen is left, by whichever
    /// way, and before the save on deactivation.
    virtual void commit() {}
    /// Answers an open question with no, or else cancels the busy panel, or else goes back.
    virtual void backKey();
    /// A horizontal drag that no control has claimed. It comes before pointerReleased().
    virtual void swiped(Swipe) {}

signals:
    void sizeChanged();
    void inFrontChanged();

    // The first finger or the mouse, anywhere in the window and in its coordinates, before any control has
    // it.
    void pointerPressed(QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased(QPointF position);
    /// The system took the touch away, or the application was deactivated or the screen left during it.
    void pointerCancelled();

protected:
    /// The screen is in front and its page is about to be made. It may open another screen from here.
    virtual void entered() {}
    /// Runs after commit().
    virtual void left() {}
    virtual void answerQuestion(CustomComponentAskQuestion::Answer, const QString & /*tag*/) {}

private:
    ScopedClock m_clock;
    std::unique_ptr<QObject> m_visit = std::make_unique<QObject>();
    QSizeF m_size;
    BusyPanel m_busyPanel{this};
    CustomComponentAskQuestion m_question{this};
    WalkthroughLesson *m_walkthrough = nullptr;
};
