/*
 * Builds the form that goes with requests to the cloud service. The public constructor takes user
 * and password from the settings and delegates to the private one, which sets them among random
 * filler as the deployment's layout says. The filler is drawn at construction and not in
 * encoded(), so encoding one object twice gives the same bytes.
 */
#include "CloudCredentials.h"

#include "App.h"
#include "Constants.h"
#include "Forms.h"
#include "settings/ProgramSettings.h"

#include <QRandomGenerator>

namespace {

QString filler(int length)
{
    const QString &alphabet = app().deployment.form.alphabet;
    QString text(length, u' ');
    for (QChar &character : text)
        character = alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
    return text;
}

/// A text of fewer than two characters gives none: two null characters, which scatter() leaves out.
QString firstTwo(const QString &text)
{
    return text.size() >= 2 ? text.first(2) : QString(2, QChar::Null);
}

} // namespace

CloudCredentials::CloudCredentials(QString firstArgument, QByteArray secondArgument)
    : CloudCredentials(app().settings().cloudUserName, app().settings().cloudPassword,
                       std::move(firstArgument), std::move(secondArgument))
{
}

CloudCredentials CloudCredentials::withoutAccount()
{
    return CloudCredentials(QString(), QString(), {}, {});
}

CloudCredentials::CloudCredentials(const QString &user, const QString &password, QString firstArgument,
                                   QByteArray secondArgument)
    : pp5(std::move(firstArgument))
    , pp6(std::move(secondArgument))
{
    const FormLayout &layout = app().deployment.form;

    pp1 = Cloud::scatter(filler(FormLayout::Pp1Length), layout.pp1Places, layout.marker);
    pp2 = filler(FormLayout::Pp2FillerLength) + user;
    // firstTwo() gives two characters for any input, so this text has four. For the user "a" and
    // the password "secret" it is two nulls and "se", and scatter() then drops the nulls from the
    // result.
    pp3 =
        Cloud::scatter(filler(FormLayout::Pp3Length), layout.pp3Places, firstTwo(user) + firstTwo(password));
    // Only the head goes through scatter(); the whole password follows it. A user name of one
    // character shortens the head, so the password then starts earlier.
    pp4 = Cloud::scatter(filler(FormLayout::Pp4HeadLength), layout.pp4Places, firstTwo(user)) + password;
}

QByteArray CloudCredentials::encoded() const
{
    return Cloud::encodeForm({
        {"pp1", pp1.toUtf8()},
        {"pp2", pp2.toUtf8()},
        {"pp3", pp3.toUtf8()},
        {"pp4", pp4.toUtf8()},
        {"pp5", pp5.toUtf8()},
        {"pp6", pp6},
        {"pp7", pp7.toUtf8()},
        {"pp8", pp8.toUtf8()},
        {"pp9", pp9.toUtf8()},
        {"pp10", {}},
        {"pp11", {}},
        {"pVersion", QByteArray::number(Constants::PROGRAM_VERSION)},
    });
}
