#pragma once

#include "Screen.h"

#include <QVariant>

/// Shows one of the application's numbered errors and warnings, given as the screen's data.
class WarningMessageView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    explicit WarningMessageView(const QVariant &data);

    void goBack() override;

private:
    QString m_message;
};
