#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// The message box of the guided first use: the step's instruction, a button that leads to stopping the
/// walkthrough and, at its very end, a second button to the getting-started page. Its screen writes the
/// message, sizes it and shows it; the buttons go to the walkthrough that holds the box.
class CustomComponentWalkthroughPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every walkthrough has one.")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString buttonMessage READ buttonMessage NOTIFY changed)
    Q_PROPERTY(qreal widthPopup READ widthPopup NOTIFY changed)
    Q_PROPERTY(qreal heightPopup READ heightPopup NOTIFY changed)
    Q_PROPERTY(qreal messageHeight READ messageHeight NOTIFY changed)
    Q_PROPERTY(qreal widthMainButton READ widthMainButton NOTIFY changed)
    Q_PROPERTY(bool twoButtons READ hasTwoButtons NOTIFY changed)
    Q_PROPERTY(QColor background READ background CONSTANT)
    /// Where the box lies in the window; its page tells it.
    Q_PROPERTY(QRectF area MEMBER m_area NOTIFY areaChanged)

public:
    /// What the box takes from its height for the button row.
    static constexpr qreal ButtonRowHeight = 35;

    using QObject::QObject;

    void show(const QString &message);
    void hide();
    void SetHeight(qreal height);
    void setWidthPopup(qreal width);
    void setWidthMainButton(qreal width);
    /// For good: the main button ends the walkthrough and shares its row with the second button.
    void setupForTwoButtons();
    void ScrollToTop() { emit scrollToTop(); }

    bool isShown() const { return m_shown; }
    QString message() const { return m_message; }
    QString buttonMessage() const { return m_buttonMessage; }
    qreal widthPopup() const { return m_width; }
    qreal heightPopup() const { return m_height; }
    qreal messageHeight() const { return m_height - ButtonRowHeight; }
    qreal widthMainButton() const { return m_mainButtonWidth; }
    bool hasTwoButtons() const { return m_twoButtons; }
    static QColor background();
    /// The box takes the touches that land on it, also from a screen that watches the pointer itself.
    bool covers(QPointF position) const { return m_shown && m_area.contains(position); }

    Q_INVOKABLE void cmdStopWalkthrough_clickHandler() { emit stopAsked(); }
    Q_INVOKABLE void cmdSecond_clickHandler() { emit secondAsked(); }

signals:
    void changed();
    void areaChanged();
    void scrollToTop();
    void stopAsked();
    void secondAsked();

private:
    bool m_shown = false;
    QString m_message;
    QString m_buttonMessage = QStringLiteral("Skip Walkthrough");
    qreal m_width = 260;
    qreal m_height = 175;
    qreal m_mainButtonWidth = 240;
    bool m_twoButtons = false;
    QRectF m_area;
};
