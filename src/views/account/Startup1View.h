#pragma once

#include "StartupScreen.h"

#include <QPointer>

/// The first step of the first start: takes the cloud account and has the service check it. What is typed
/// goes straight into the settings, from where every request takes the account.
class Startup1View : public StartupScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(bool refused MEMBER m_refused NOTIFY refusedChanged)

public:
    static QString userName();
    static QString password();

    Q_INVOKABLE void txtUserName_changeHandler(const QString &text);
    Q_INVOKABLE void txtPassword_changeHandler(const QString &text);
    Q_INVOKABLE void credentials_focusOutHandler();
    Q_INVOKABLE void cmdContinue_clickHandler();
    Q_INVOKABLE void cmdClose_clickHandler();

    void commit() override;
    void backKey() override;

signals:
    void refusedChanged();

private:
    void validated(bool accepted);

    bool m_unsaved = false;
    bool m_refused = false;
    /// Owns the latest check, so that the verdict on an account typed earlier is dropped.
    QPointer<QObject> m_check;
};
