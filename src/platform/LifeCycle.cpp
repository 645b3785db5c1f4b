#include "LifeCycle.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// A signal handler may do next to nothing, so it only wakes the event loop through this pipe.
int signalPipe[2];

void wakeEventLoop(int)
{
    [[maybe_unused]] const auto written = ::write(signalPipe[1], "!", 1);
}

} // namespace

SystemLifeCycle::SystemLifeCycle()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            emit deactivated();
    });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &LifeCycle::deactivated);

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] { QCoreApplication::exit(0); });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, wakeEventLoop);
}
