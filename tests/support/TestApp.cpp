/*
 * Keeps screen changes as entries in a list instead of making screens, and rebuilds the
 * application on the same device.
 */
#include "TestApp.h"

QString RecordingScreenStack::warning() const
{
    return entries.last().id == ScreenId::WarningMessageView ? entries.last().data.toString() : QString();
}

void RecordingScreenStack::push(ScreenId id, const QVariant &data, Transition)
{
    entries.append({id, data});
}

void RecordingScreenStack::replace(ScreenId id, const QVariant &data, Transition)
{
    entries.last() = {id, data};
}

void RecordingScreenStack::pop(Transition)
{
    if (entries.size() > 1)
        entries.removeLast();
}

void RecordingScreenStack::popToFirst(Transition)
{
    entries.resize(1);
}

TestApp::TestApp()
{
    restart();
}

void TestApp::restart(const DeploymentSettings &deployment)
{
    // The old application ends before its stack is cleared and services() is lent to the next.
    m_app.reset();
    screens = {};
    m_app.emplace(services(), deployment, screens);
}
