/*
 * Builds the one App and publishes its address, so app() works from within the constructor until
 * the destructor's body has run. Construction also loads the settings and ties deactivation to a
 * save.
 */
#include "App.h"

#include "LifeCycle.h"
#include "model/DefaultAnswers.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"

namespace {
App *instance = nullptr;
}

App::App(const Platform &platform, DeploymentSettings deploymentSettings, ScreenStack &screenStack)
    : Platform(platform)
    , deployment(std::move(deploymentSettings))
    , screens(screenStack)
{
    Q_ASSERT(!instance);
    instance = this;
    library.g_DefaultAnswerList = std::make_shared<DefaultAnswers>();
    reloadSettings();

    // With lifetime as its context the connection ends when that member is destroyed.
    QObject::connect(&lifeCycle, &LifeCycle::deactivated, &lifetime, [this] {
        if (beforeDeactivation)
            beforeDeactivation();
        saveAtOnce(); // There may be no later.
    });
}

App::~App()
{
    instance = nullptr;
}

void App::reloadSettings()
{
    g_pProgramSettings = std::make_unique<ProgramSettings>();
}

App &app()
{
    Q_ASSERT(instance);
    return *instance;
}
