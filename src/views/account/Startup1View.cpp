/*
 * Each change of text goes straight into the settings in memory and marks them unsaved; losing
 * focus or a commit then writes them to storage. Continue starts the wait for the service and asks
 * it to check the login. The verdict either replaces this screen with the next step or raises the
 * refused notice, which the back key closes before it does anything else.
 */
#include "Startup1View.h"

#include "App.h"
#include "cloud/CloudAccount.h"
#include "settings/ProgramSettings.h"

QString Startup1View::userName()
{
    return app().settings().cloudUserName;
}

QString Startup1View::password()
{
    return app().settings().cloudPassword;
}

void Startup1View::txtUserName_changeHandler(const QString &text)
{
    app().settings().cloudUserName = text;
    m_unsaved = true;
}

void Startup1View::txtPassword_changeHandler(const QString &text)
{
    app().settings().cloudPassword = text;
    m_unsaved = true;
}

void Startup1View::credentials_focusOutHandler()
{
    commit();
}

void Startup1View::commit()
{
    if (std::exchange(m_unsaved, false))
        app().settings().SaveProgramSettings();
}

void Startup1View::cmdContinue_clickHandler()
{
    awaitService(tr("checking your account"), 6s);
    // If the visit has already deleted its child, the QPointer reads null and this does nothing.
    delete m_check;
    m_check = new QObject(visit());
    Cloud::validateLogin(m_check, [this](bool accepted) { validated(accepted); });
}

void Startup1View::validated(bool accepted)
{
    timerOffline.stop();
    groupConnecting()->hide();
    if (accepted) {
        app().screens.replace(ScreenId::Startup2View);
        return;
    }
    m_refused = true;
    emit refusedChanged();
}

void Startup1View::cmdClose_clickHandler()
{
    m_refused = false;
    emit refusedChanged();
}

void Startup1View::backKey()
{
    if (m_refused)
        cmdClose_clickHandler();
    else
        Screen::backKey();
}
