/*
 * Asks the cloud service about the account and passes on its answers. Except for the terms, which
 * are a text from the web host, a request posts a CloudCredentials built from the current
 * settings, and a callback interprets the reply later. The inspector names stay in the shared
 * Account, where g_GetInspectorName() and inspectorNames() read them without a new request.
 */
#include "CloudAccount.h"

#include "App.h"
#include "Transport.h"
#include "settings/ProgramSettings.h"

QString g_GetCloudAddress()
{
    const QString &chosen = app().settings().sCloudAddress;
    return chosen.isEmpty() ? app().deployment.cloudHost : chosen;
}

QString g_GetInspectorName()
{
    const QString &chosen = app().settings().sSelectedInspectorName;
    const QString &names = app().account.g_sInspectorNameString;
    // With the names "Ann,Bob" the choice "Bob" is returned, while "Cy" or an empty choice gives
    // "Ann,Bob".
    return names.isEmpty() || (!chosen.isEmpty() && names.contains(chosen)) ? chosen : names;
}

namespace Cloud {

void validateLogin(QObject *owner, Handler<bool> handler)
{
    post("validate_login", CloudCredentials(), owner,
         [handler = std::move(handler)](const QString &reply) { handler(reply == u"success"); });
}

void requestInspectorNames(QObject *owner, Handler<QStringList> handler)
{
    post("get_inspector_name", CloudCredentials(), owner,
         [handler = std::move(handler)](const QString &reply) {
             // A reply that is too large leaves the earlier names in place, so the handler then
             // gets the last known list.
             if (reply != TooLargeReply)
                 app().account.g_sInspectorNameString = reply;
             handler(inspectorNames());
         });
}

QStringList inspectorNames()
{
    return app().account.g_sInspectorNameString.split(u',', Qt::SkipEmptyParts);
}

void requestTerms(QObject *owner, Handler<QString> handler)
{
    const QString path = app().account.g_owClient ? "/misc/kelmo_ow_license_agreement.txt"
                                                  : "/misc/kelmo_license_agreement.txt";
    send({httpsUrl(app().deployment.webHost, path)}, owner,
         [handler = std::move(handler)](const QByteArray &body) { handler(QString::fromUtf8(body)); });
}

void requestInspectorEmail(QObject *owner, Handler<QString> handler)
{
    post("get_inspector_email", CloudCredentials(), owner,
         [handler = std::move(handler)](const QString &reply) {
             if (reply != app().deployment.generalContactEmail && !reply.contains(LoginError)
                 && reply != TooLargeReply)
                 handler(reply.contains(u',') ? QString() : reply);
         });
}

void sendSupportMessage(const QString &text, QObject *owner, Handler<Outcome> handler)
{
    // The request hangs on the application's lifetime; the owner is passed on for the handler
    // alone.
    post("report_issue_to_tech_support", CloudCredentials({}, text.toUtf8()), &app().lifetime,
         failingOnError(whileAlive(owner, std::move(handler))));
}

} // namespace Cloud
