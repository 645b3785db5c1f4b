#pragma once

#include "HomeWalkthrough.h"
#include "Screen.h"

namespace Cloud {
struct StartData;
}

/// The first screen. Each visit starts the application afresh: it reads the settings, sends a newcomer to the
/// sign-in, and asks the cloud service for the start data without waiting for them.
class MainHomeView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString programVersionString READ programVersionString CONSTANT)
    Q_PROPERTY(qreal gaugeWidth MEMBER GaugeWidth CONSTANT)
    Q_PROPERTY(qreal gaugeBarWidth MEMBER m_gaugeBarWidth NOTIFY driveChanged)
    Q_PROPERTY(QString gaugeText MEMBER m_gaugeText NOTIFY driveChanged)
    Q_PROPERTY(bool lowOnSpace MEMBER m_lowOnSpace NOTIFY driveChanged)
    Q_PROPERTY(bool introOffered MEMBER m_introOffered NOTIFY introOfferedChanged)

public:
    /// The width of the gauge's bar when the cloud drive is full.
    static constexpr qreal GaugeWidth = 180;

    static QString programVersionString();

    Q_INVOKABLE void cmdNew_clickHandler();
    Q_INVOKABLE void cmdOpen_clickHandler();
    Q_INVOKABLE void cmdFileManager_clickHandler();
    Q_INVOKABLE void cmdSettings_clickHandler();
    Q_INVOKABLE void labelContactUs_clickHandler();
    Q_INVOKABLE void cmdShowVideo_clickHandler();
    Q_INVOKABLE void cmdCancelShowVideo_clickHandler();

    void backKey() override;

signals:
    void driveChanged();
    void introOfferedChanged();

protected:
    void entered() override;

private:
    void startNormally();
    void showStartData(const Cloud::StartData &data);

    qreal m_gaugeBarWidth = 0;
    QString m_gaugeText = tr("Cloud Drive");
    bool m_lowOnSpace = false;
    bool m_introOffered = false;
    HomeWalkthrough m_walkthrough{*this};
};
