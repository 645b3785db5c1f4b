#pragma once

#include "Screen.h"

#include "Timer.h"

#include <QPointer>

/// Points the application at another cloud host. The host is stored only when it has said that it is a
/// server of the service and that it is on line; the host stored is the host that was asked.
class ProgramSettingsEditAlternateCloudSiteView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString storedAddress READ storedAddress CONSTANT)
    Q_PROPERTY(QString fieldText MEMBER m_fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(QString labelInformation MEMBER m_information NOTIFY statusChanged)
    Q_PROPERTY(QString labelInvalidAddressWarning MEMBER m_warning NOTIFY statusChanged)

public:
    static QString storedAddress();

    Q_INVOKABLE void textCloudAddress_changeHandler(const QString &text) { m_fieldText = text; }
    Q_INVOKABLE void cmdContinue_clickHandler();
    Q_INVOKABLE void cmdMainCloud_clickHandler();
    Q_INVOKABLE void cmdBackupCloud_clickHandler();
    Q_INVOKABLE void cmdDone_clickHandler();

signals:
    void fieldTextChanged();
    void statusChanged();

private:
    void probe(const QString &host);
    void timerCountdown_tick();
    void warn(const QString &warning);
    void setInformation(const QString &information);
    void putInField(const QString &host);

    QString m_fieldText = storedAddress();
    QString m_information;
    QString m_warning;
    Timer timerCountdown{clock()};
    int iCountdownTimerCount = 0;
    /// Owns the probes of one host; a new Continue drops those of the host before.
    QPointer<QObject> m_probe;
};
