#pragma once

#include "Clock.h"
#include "Timer.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

/// The pointing hand of the guided first use. Its screen tells it which control to point at and shows it; the
/// hand then blinks, stays solid or taps twice, each by a repeating timer, and for the drawing lesson it can
/// slide from one point to another.
///
/// The hand points at a control that is on show: the first one under the page with the objectName, and where
/// several have it, the one that shows the text; `part` names a control inside it. With no control named, it
/// stands at a point of the page.
class CustomComponentWalkthroughHand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every walkthrough has one.")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool glyphShown READ isGlyphShown NOTIFY changed)
    Q_PROPERTY(QString targetName READ targetName NOTIFY changed)
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed)
    Q_PROPERTY(QString targetPart READ targetPart NOTIFY changed)
    /// Where the finger points, in the page, while no control is named.
    Q_PROPERTY(QPointF point READ point NOTIFY changed)
    Q_PROPERTY(QColor color READ color CONSTANT)

public:
    static constexpr int DefaultSpeed = 500;
    static constexpr int MoveSteps = 100;

    explicit CustomComponentWalkthroughHand(Clock &clock, QObject *parent = nullptr);

    void pointAt(const QString &name, const QString &text = {}, const QString &part = {});
    void pointAt(QPointF point);
    void show() { setShown(true); }
    void hide() { setShown(false); }

    /// Replaces a blink that runs; the new one goes on from the phase in which the last one stopped.
    void StartTimer(int speed = DefaultSpeed, const QString &type = QStringLiteral("Flashing"));
    /// Also stops a move. The glyph stays as the last tick left it.
    void StopTimer();
    void StopMoveTimer();
    /// Slides the hand in 100 steps, one a tick, and over and over when it loops.
    void moveHand(QPoint start, QPoint end, qreal pace = 0.5, bool loop = false);

    bool isShown() const { return m_shown; }
    bool isGlyphShown() const { return m_glyph; }
    bool isBlinking() const { return m_blink.isRunning(); }
    bool isMoving() const { return m_move.isRunning(); }
    int TimerSpeed() const { return m_speed; }
    QString Type() const { return m_type; }
    QString targetName() const { return m_name; }
    QString targetText() const { return m_text; }
    QString targetPart() const { return m_part; }
    QPointF point() const { return m_point; }
    static QColor color();

signals:
    void changed();

private:
    void setShown(bool shown);
    void setGlyph(bool shown);
    void blink();
    void step();

    Timer m_blink;
    Timer m_move;
    int m_speed = DefaultSpeed;
    QString m_type = QStringLiteral("Flashing");
    bool m_toggle = false;
    int m_doubleTapCount = 0;
    bool m_shown = false;
    bool m_glyph = true;

    QString m_name;
    QString m_text;
    QString m_part;
    QPointF m_point;

    QPointF m_start;
    QPointF m_end;
    QPointF m_perStep;
    int m_steps = 0;
    bool m_loop = false;
};
