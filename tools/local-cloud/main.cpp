#include "CloudService.h"
#include "HttpsServer.h"

#include "EncryptedFileStore.h"
#include "PrivateFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextStream>

#include <csignal>
#include <cstdlib>

namespace {

void say(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

int fail(const QString &reason)
{
    QTextStream(stderr) << "local-cloud: " << reason << Qt::endl;
    return EXIT_FAILURE;
}

/// Made at first use, and easy to copy by eye. Empty when it cannot be kept.
QString keptPassword(ProtectedStore &store, const QString &name)
{
    if (const std::optional<QString> kept = store.read(name))
        return *kept;
    constexpr QStringView alphabet = u"abcdefghjkmnpqrstuvwxyz23456789";
    QString password(10, u' ');
    for (QChar &character : password)
        character = alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return store.write(name, password) ? password : QString();
}

void printSignIn(const CloudService &service, const QString &host)
{
    const ServiceAccount &account = service.account;
    say("The local cloud listens at " + host + ". Sign in with");
    say("  User name:      " + account.userName);
    say("  Password:       " + account.password);
    say("  Inspector name: " + account.inspectorNames.section(',', 0, 0));
    say("The user name " + account.partnerEditionName() + " gives the partner edition.");
    say("It builds no PDF and sends no mail: report requests and support messages go into");
    say("  " + service.outbox.directory());
}

int serve(const QString &folder, const QString &samples, const QString &configFile)
{
    CloudService service(folder, samples);
    service.announce = say;
    EncryptedFileStore secrets(folder + "/account.key", folder + "/account.secrets");
    service.account.password = keptPassword(secrets, "password");
    service.account.partnerPassword = keptPassword(secrets, "partnerPassword");
    if (service.account.password.isEmpty() || service.account.partnerPassword.isEmpty())
        return fail("cannot keep the account in " + folder);

    HttpsServer server(Certificate(folder), [&](const ServiceRequest &request, const Respond &respond) {
        respond(service.answer(request));
    });
    // The last port again where possible, since the application's settings may have stored the address.
    const QString portFile = folder + "/port";
    if (!server.listen(readPrivateFile(portFile).toUShort())
        || !writePrivateFile(portFile, QByteArray::number(server.port())))
        return fail("cannot listen on the loopback interface with the certificate in " + folder);

    const DeploymentSettings deployment = server.pointedHere(service.deployment);
    printSignIn(service, deployment.cloudHost);
    if (!deployment.save(configFile))
        return fail("cannot write " + configFile);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Files are replaced atomically, so there is nothing to finish.
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { std::_Exit(EXIT_SUCCESS); });

    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for the cloud service on a free loopback port, until SIGTERM or SIGINT.");
    const QCommandLineOption folder(
        "folder", "Keeps the certificate, the account, the drive and the outbox; made at first use.", "DIR");
    const QCommandLineOption samples("samples", "The starter files, which also seed a new drive.", "DIR");
    const QCommandLineOption config("config",
                                    "The INI file to write for \"inspector --config\"; deployment.ini in the "
                                    "folder by default. It is written last, when the service is ready.",
                                    "FILE");
    parser.addHelpOption();
    parser.addOptions({folder, samples, config});
    parser.process(application);
    if (parser.value(folder).isEmpty() || parser.value(samples).isEmpty())
        return fail("--folder and --samples are needed; see --help");
    if (!QDir(parser.value(samples)).exists())
        return fail("there is no folder " + parser.value(samples));

    const QDir home(parser.value(folder));
    return serve(home.absolutePath(), parser.value(samples),
                 parser.isSet(config) ? parser.value(config) : home.absoluteFilePath("deployment.ini"));
}
