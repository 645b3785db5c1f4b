#pragma once

#include "Screen.h"

/// The support message form: the sender's name and address and the message. Continue composes the support
/// text, with the account, device and version, and hands it to the send screen.
class ContactUsEmailView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString clientName MEMBER m_name CONSTANT)
    Q_PROPERTY(QString clientEmail MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(bool emailRefused MEMBER m_emailRefused NOTIFY emailRefusedChanged)
    /// Where the message area ends in the form, as the layout lies with every row shown.
    Q_PROPERTY(qreal messageBottom MEMBER m_messageBottom NOTIFY messageBottomChanged)
    /// The name and address rows give their room to the message while the keyboard would cover it.
    Q_PROPERTY(bool rowsHidden READ rowsHidden NOTIFY rowsHiddenChanged)

public:
    ContactUsEmailView();

    Q_INVOKABLE void textClientName_changeHandler(const QString &text) { m_name = text; }
    Q_INVOKABLE void textClientEmail_changeHandler(const QString &text);
    Q_INVOKABLE void messageText_changeHandler(const QString &text) { m_message = text; }
    Q_INVOKABLE void messageText_focusHandler(bool focused);
    Q_INVOKABLE void cmdContinue_clickHandler();

    bool rowsHidden() const { return m_rowsHidden; }

    /// Five lines: system, manufacturer, dots per inch, then the screen's height and width in pixels.
    static QString deviceSpecs();
    static QString composeSupportText(const QString &name, const QString &email, const QString &message);

signals:
    void emailChanged();
    void emailRefusedChanged();
    void messageBottomChanged();
    void rowsHiddenChanged();

private:
    void makeRoomForMessage();
    void setRowsHidden(bool hidden);

    QString m_name;
    QString m_email;
    QString m_message;
    /// The cloud's address for the account fills the field only until the inspector has typed in it.
    bool m_emailEdited = false;
    bool m_emailRefused = false;
    qreal m_messageBottom = 0;
    bool m_messageFocused = false;
    bool m_rowsHidden = false;
};

/// Shows the support text and sends it. Its data is the text.
class ContactUsEmailViewSend : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString txtContent MEMBER m_text CONSTANT)

public:
    explicit ContactUsEmailViewSend(const QVariant &data);

protected:
    void entered() override;

private:
    void send();

    QString m_text;
    bool m_failed = false;
};
