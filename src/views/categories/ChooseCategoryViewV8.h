#pragma once

#include "Screen.h"

#include <QStringList>

/// The hub of an open inspection: its categories, one row each. Coming to the front saves the inspection when
/// it has changed.
class ChooseCategoryViewV8 : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString fileName MEMBER m_fileName CONSTANT)
    Q_PROPERTY(QStringList categoryNames MEMBER m_categoryNames CONSTANT)

public:
    void goBack() override;

protected:
    void entered() override;

private:
    QString m_fileName;
    QStringList m_categoryNames;
};
