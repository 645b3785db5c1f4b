#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A yes-or-no question laid over a screen. The tag tells the asker which question was answered.
class CustomComponentAskQuestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every screen has one.")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)

public:
    enum class Answer { No, Yes };
    using QObject::QObject;

    /// Replaces a question that is still open; that one gets no answer.
    void askQuestion(const QString &question, const QString &tag);
    bool isShown() const { return m_shown; }
    QString question() const { return m_question; }

    Q_INVOKABLE void cmdYes_clickHandler() { answer(Answer::Yes); }
    Q_INVOKABLE void cmdNo_clickHandler() { answer(Answer::No); }

signals:
    void changed();
    /// The pop-up is hidden by now, so the receiver may ask again.
    void answered(CustomComponentAskQuestion::Answer answer, const QString &tag);

private:
    void answer(Answer answer);

    bool m_shown = false;
    QString m_question;
    QString m_tag;
};
