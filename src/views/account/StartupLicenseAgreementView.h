#pragma once

#include "Screen.h"

/// Shows the terms of use, fetched anew at each visit. The partner firm's clients have terms of their own.
class StartupLicenseAgreementView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString notice READ notice CONSTANT)
    Q_PROPERTY(QString license MEMBER m_license NOTIFY licenseChanged)

public:
    static QString notice();

signals:
    void licenseChanged();

protected:
    void entered() override;

private:
    QString m_license;
};
