#pragma once

#include "StartupScreen.h"

#include <QPointer>
#include <QStringList>

#include <optional>

/// The second step of the first start: the inspector gives one of the account's names and agrees to the
/// terms. Continue then fetches, one after the other, the starter files that the device lacks.
class Startup2View : public StartupScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(bool warningShown MEMBER m_warningShown NOTIFY changed)
    Q_PROPERTY(bool agreed MEMBER m_agreed NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)

public:
    bool canContinue() const { return m_agreed && matchingName(); }

    Q_INVOKABLE void textInspector_changeHandler(const QString &text);
    Q_INVOKABLE void chkAgree_clickHandler();
    Q_INVOKABLE void labelLicenseAgreement_clickHandler();
    /// Does nothing unless canContinue().
    Q_INVOKABLE void cmdContinue_clickHandler();

    void goBack() override;
    /// Does nothing: there is no home screen to go back to yet.
    void backKey() override {}

signals:
    void changed();

protected:
    void entered() override;

private:
    /// The typed name as the account spells it. Characters that a document cannot hold count on neither side.
    std::optional<QString> matchingName() const;
    void judgeName();
    void fetchNextStarterFile();
    void cancelled();

    QStringList aNames;
    QString m_typedName;
    bool m_warningShown = false;
    bool m_agreed = false;
    /// Owns the running download.
    QPointer<QObject> m_download;
};
