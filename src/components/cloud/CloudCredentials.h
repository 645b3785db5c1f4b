#pragma once

#include <QByteArray>
#include <QString>

/// The form of a request to the cloud service: the account, the program's version and the arguments.
class CloudCredentials {
public:
    /// Takes the account that the settings hold at this moment, and draws new filler.
    explicit CloudCredentials(QString firstArgument = {}, QByteArray secondArgument = {});
    /// The same fields and layout for an empty account: for a host that has not yet shown that it is a server
    /// of the service, and so must not learn the user name or the password.
    static CloudCredentials withoutAccount();

    /// The request's body. It holds the password, so it must never be logged.
    QByteArray encoded() const;

    // The account, among filler as the deployment's FormLayout has it.
    QString pp1;
    QString pp2;
    QString pp3;
    QString pp4;

    // The arguments. pp6 carries the content of files, so it stays UTF-8.
    QString pp5;
    QByteArray pp6;
    QString pp7;
    QString pp8;
    QString pp9;

private:
    CloudCredentials(const QString &user, const QString &password, QString firstArgument,
                     QByteArray secondArgument);
};
