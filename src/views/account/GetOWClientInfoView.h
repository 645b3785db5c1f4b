#pragma once

#include "Screen.h"
#include "cloud/Replies.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class Category;

/// The partner firm's intake: the client and the property. A reply of the firm's server that passes its test
/// fills the "General Information" answers, names the new inspection after the address and the client, saves
/// it and opens its category list.
class GetOWClientInfoView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString lblTitle MEMBER m_title NOTIFY titleChanged)
    /// One per field, in the order of Field: empty while untested, else true for a field that failed.
    Q_PROPERTY(QVariantList fieldFailed MEMBER m_failed NOTIFY fieldFailedChanged)

public:
    enum Field { ClientName, ClientEmail, PropertyAddress, PropertyCity, PropertyState, PropertyZip };
    Q_ENUM(Field)

    GetOWClientInfoView();

    Q_INVOKABLE void field_changeHandler(int field, const QString &text);
    Q_INVOKABLE void cmdContinue_clickHandler();

    /// The first category of the open inspection so named; null for none.
    static std::shared_ptr<Category> generalInformation();

signals:
    void titleChanged();
    void fieldFailedChanged();

private:
    void webConnection_ResultHandler(const Cloud::Outcome &outcome);
    void fill();

    QStringList m_values = QStringList(6);
    QVariantList m_failed = QVariantList(6);
    QString m_title;
    /// Owns the latest request, so that the inspection is filled and saved at most once.
    QPointer<QObject> m_request;
};
