// Starting the application.

#include "Benchmark.h"
#include "TestCloud.h"

#include "Main.h"
#include "Screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr QSize Phone{390, 844};

void drawFirstFrame(QQuickWindow &window)
{
    window.show();
    require(!window.grabWindow().isNull(), "drawing a frame");
}

/// From nothing to the home screen's first frame, behind the splash, on a signed-in device.
const ChildTask startApplication("start-application", [](const QStringList &) {
    TestPlatform device;
    TestCloud cloud;
    cloud.signIn(device);

    QElapsedTimer timer;
    timer.start();
    Main main(device.services(), DeploymentSettings(), Phone);
    while (!main.navigator().frontPage())
        QCoreApplication::processEvents();
    require(main.navigator().path() == QList{ScreenId::MainHomeView}, "reaching the home screen");
    drawFirstFrame(main.window());
    return double(timer.nsecsElapsed()) / 1e6;
});

/// The least that Qt Quick takes to show something.
const ChildTask startEmptyWindow("start-empty-window", [](const QStringList &) {
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { color: \"white\" }", {});
    const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    require(item != nullptr, "making the item");
    QQuickWindow window;
    window.resize(Phone);
    item->setParentItem(window.contentItem());
    drawFirstFrame(window);
    return double(timer.nsecsElapsed()) / 1e6;
});

/// Each in a fresh process, so that nothing is loaded or cached yet; what both processes do before they are
/// timed, loading this executable among it, counts for neither.
Figures measureStart()
{
    return compare([] { return startApplication.run(); }, [] { return startEmptyWindow.run(); }, 5);
}

const Benchmark benchmarks[] = {
    {"start", "ms", 3, measureStart},
};

} // namespace
