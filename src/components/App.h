#pragma once

#include "SharedState.h"
#include "settings/DeploymentSettings.h"
#include "settings/Styles.h"

#include "Platform.h"
#include "ScreenStack.h"
#include "Timer.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ProgramSettings;

/// The application without its screens: the device's services and the shared state. There is one at a time,
/// reached through app().
class App : public Platform {
public:
    App(const Platform &platform, DeploymentSettings deploymentSettings, ScreenStack &screenStack);
    ~App();
    Q_DISABLE_COPY_MOVE(App)

    const DeploymentSettings deployment;
    ScreenStack &screens;
    /// The screen in front; null between leaving one screen and making the next.
    QPointer<QObject> g_CurrentViewInContext;
    /// The owner of requests and runs that outlive the screen that started them.
    QObject lifetime;
    /// Commits what the screen in front holds. Runs on deactivation, before the save; may be empty.
    std::function<void()> beforeDeactivation;

    OpenInspection inspection;
    OpenLibrary library;
    IdCounters ids;
    HoldState hold;
    Clipboards clipboards;
    PictureHandOver picture;
    Account account;
    ScreenMemory memory;
    Styles styles;

    /// Each runs while a failed save of its document waits for the retry.
    Timer saveTimer{clock};
    Timer librarySaveTimer{clock};

    /// The object is replaced by reloadSettings(), so keep no reference to it.
    ProgramSettings &settings() const { return *g_pProgramSettings; }
    /// Drops what has not been saved and reads the settings file again.
    void reloadSettings();

private:
    std::unique_ptr<ProgramSettings> g_pProgramSettings;
};

App &app();
