#pragma once

#include "NamingWalkthrough.h"
#include "Screen.h"

/// Asks for the new inspection's name and saves the inspection under it. The category list follows, with the
/// home screen behind it. A name that is taken is saved over only when the inspector says so.
class GetInspectionFileNameView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(bool overwriteOffered READ overwriteOffered NOTIFY changed)
    Q_PROPERTY(bool nameRefused READ nameRefused NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)

public:
    /// The name under which a typed name is stored: ".inspx" is added unless its last five letters are
    /// "inspx".
    static QString completed(const QString &name);

    /// What the field shows: the typed text without the characters that a file name cannot hold, and cut
    /// short where it is too long for one.
    QString fileName() const { return m_fileName; }
    bool overwriteOffered() const { return m_overwriteOffered; }
    /// The name of the inspection that is not named yet, whose file the home screen deletes.
    bool nameRefused() const { return m_nameRefused; }
    bool canContinue() const { return !m_overwriteOffered && !m_nameRefused; }

    /// Only for the inspector's own edits.
    Q_INVOKABLE void txtResponse_changeHandler(const QString &text);
    /// Does nothing for a name of two characters or fewer, once the blanks at its ends are gone.
    Q_INVOKABLE void cmdContinue_clickHandler();
    Q_INVOKABLE void cmdOverwrite_clickHandler();

signals:
    void changed();

protected:
    void entered() override;

private:
    /// What the file will be called: the field's name without the blanks at its ends, completed.
    QString chosenName() const;
    void checkName();
    void saveFile(const QString &name);

    QString m_fileName;
    bool m_overwriteOffered = false;
    bool m_nameRefused = false;
    NamingWalkthrough m_walkthrough{*this, [this](const QString &text) {
                                        m_fileName = text;
                                        emit changed();
                                    }};
};
