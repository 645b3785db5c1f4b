#pragma once

#include "TestPlatform.h"

#include "App.h"

/// A stack that makes no screens and only keeps their ids and data.
class RecordingScreenStack : public ScreenStack {
public:
    struct Entry {
        ScreenId id;
        QVariant data;
    };
    QList<Entry> entries{{ScreenId::MainHomeView}};

    /// The message of the screen in front; empty unless that is the warning screen.
    QString warning() const;

    void push(ScreenId id, const QVariant &data, Transition how) override;
    void replace(ScreenId id, const QVariant &data, Transition how) override;
    void pop(Transition how) override;
    void popToFirst(Transition how) override;
};

/// A fresh application without screens, on a temporary folder. While it lives, app() is this application.
class TestApp : public TestPlatform {
public:
    TestApp();

    /// Ends the application as a crash would, and starts another on the same device.
    void restart(const DeploymentSettings &deployment = {});

    RecordingScreenStack screens;

private:
    std::optional<App> m_app;
};
