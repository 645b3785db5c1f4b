#include "App.h"

#include "model/DefaultAnswers.h"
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
