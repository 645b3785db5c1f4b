#pragma once

#include "Screen.h"

#include "Timer.h"

/// What the two screens of the first start share: they cannot go on without the service, and say so when it
/// stays silent.
class StartupScreen : public Screen {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Shows the busy panel. When no reply has stopped `timerOffline` in time, the status says that the
    /// device seems to be off line; the request goes on.
    void awaitService(const QString &status, Clock::Duration patience);

    Timer timerOffline{clock()};
};
