#pragma once

#include "CustomComponentAskQuestion.h"
#include "CustomComponentWalkthroughHand.h"
#include "CustomComponentWalkthroughPopup.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Screen;

/// The guided first use on one screen: its message box, its hand, the question whether to stop, and the
/// limits that it puts on the screen meanwhile. Each screen of the walkthrough has a lesson of its own, made
/// from this one, which watches the screen and may hold an action back until the inspector has answered.
///
/// Stopping the lesson on its screen leaves the walkthrough on, so that the next screen carries it on; ending
/// it turns the walkthrough off for good. Leaving the screen stops the lesson.
class WalkthroughLesson : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its walkthrough.")
    Q_PROPERTY(CustomComponentWalkthroughPopup *customComponentWalkthroughPopup READ popup CONSTANT)
    Q_PROPERTY(CustomComponentWalkthroughHand *labelHand READ hand CONSTANT)
    Q_PROPERTY(bool locked READ bDisableBecauseOfWalkthrough NOTIFY lockedChanged)
    Q_PROPERTY(bool toolbarCovered READ isToolbarCovered NOTIFY lockedChanged)
    /// The toolbar's cover leaves its camera free.
    Q_PROPERTY(bool toolbarCameraFree READ isToolbarCameraFree NOTIFY lockedChanged)

public:
    using Action = std::function<void()>;

    static const QString StopQuestion;
    static const QString StopTag;
    /// What a control that the walkthrough limits asks first, unless its screen has a question of its own.
    static const QString LimitQuestion;

    explicit WalkthroughLesson(Screen &screen);

    /// The walkthrough setting.
    static bool isOn();

    CustomComponentWalkthroughPopup *popup() { return &m_popup; }
    CustomComponentWalkthroughHand *hand() { return &m_hand; }
    /// The lesson limits the screen.
    bool bDisableBecauseOfWalkthrough() const { return m_locked; }
    bool isToolbarCovered() const { return m_locked && m_coversToolbar; }
    bool isToolbarCameraFree() const { return isToolbarCovered() && m_cameraFree; }

    /// Runs the action at once, unless the lesson limits the screen. Then it asks the question first: a yes
    /// ends the walkthrough and runs the action; a no leaves all as it was.
    void guard(const QString &tag, const Action &action, const QString &question = LimitQuestion);
    /// Asks whether to stop the walkthrough; a yes ends it and runs `yes`.
    void ask(const QString &question, const QString &tag, const Action &yes = {});
    virtual void shutDownWalkthroughQuestion() { ask(StopQuestion, StopTag); }
    /// Turns the walkthrough off for good.
    void shutDownWalkthrough();
    /// Ends the lesson on this screen; the walkthrough stays on.
    void stopWalkthroughInView();

    Q_INVOKABLE void toolbarCover_clickHandler();

signals:
    void lockedChanged();

protected:
    /// Limits the screen and holds it upright until the lesson stops.
    void lock(bool coverToolbar = false);
    /// Frees the screen's controls; the box, the hand and the upright screen stay.
    void unlock();
    void setToolbarCameraFree(bool free);
    /// Shows the box, at most as high and as wide as given.
    void showMessage(const QString &message, qreal height, qreal width);

    Screen &screen() const { return m_screen; }
    /// What a tap on the toolbar cover asks.
    QString m_toolbarQuestion = LimitQuestion;

    /// The lesson's own part of stopping: its timers and whatever it plays.
    virtual void stopped() {}
    /// The inspector went on with the walkthrough.
    virtual void answeredNo() {}

private:
    void answer(CustomComponentAskQuestion::Answer answer, const QString &tag);

    struct Pending {
        QString tag;
        Action yes;
    };

    Screen &m_screen;
    CustomComponentWalkthroughPopup m_popup;
    CustomComponentWalkthroughHand m_hand;
    std::optional<Pending> m_pending;
    bool m_locked = false;
    bool m_coversToolbar = false;
    bool m_cameraFree = false;
    bool m_holdsPortrait = false;
};
