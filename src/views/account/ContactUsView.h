#pragma once

#include "Screen.h"

/// The ways to reach support: its web page, its social page, e-mail, telephone and the support message form.
/// The form opens only while the cloud accepts this version of the program.
class ContactUsView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString phoneNumber READ phoneNumber CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    static QString phoneNumber();
    static QString supportEmail();

    Q_INVOKABLE void labelWebSupport_clickHandler();
    Q_INVOKABLE void labelSocial_clickHandler();
    Q_INVOKABLE void labelEmail_clickHandler();
    Q_INVOKABLE void labelPhoneNumber_clickHandler();
    Q_INVOKABLE void techSupportReport_clickHandler();
};
