// Reviewing a finished inspection.

#include "Benchmark.h"
#include "ReferenceInspection.h"
#include "TestCloud.h"

#include "App.h"
#include "Main.h"
#include "ReviewSummaryView.h"
#include "model/Opening.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

constexpr QSize Phone{390, 844};
constexpr QLatin1String Reviewed("Reviewed.inspx");

/// As after a tap: the event loop runs, rows that left the view are deleted, and a frame is drawn.
void drawFrame(QQuickWindow &window)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    require(!window.grabWindow().isNull(), "drawing a frame");
}

/// Steps the summary review through every item and draws each of its pictures, as a person who reads the
/// whole summary sees them. The growth of the peak is measured from the open inspection on. Arguments: the
/// inspection, and the number of pictures that it holds.
const ChildTask viewSummary("view-summary", [](const QStringList &path) {
    TestPlatform device;
    TestCloud cloud;
    cloud.signIn(device);
    device.putSamples({"Default.lvlix"});
    require(QFile::copy(path.first(), device.storage.path(Reviewed)), "copying the inspection");

    Main main(device.services(), DeploymentSettings(), Phone);
    main.window().show();
    while (!main.navigator().frontPage())
        QCoreApplication::processEvents();
    require(openInspectionFile(Reviewed) && openLibraryFromDevice() == OpenProgress::Ready, "opening");

    int shown = 0;
    const double growth = peakMemoryGrowthOf([&] {
        app().screens.push(ScreenId::ReviewSummaryView, QVariant::fromValue(summaryItems()),
                           Transition::None);
        ReviewSummaryView *summary = nullptr;
        for (int turn = 0; !summary && turn < 1000; ++turn) {
            QCoreApplication::processEvents();
            if (main.navigator().frontPage())
                summary = qobject_cast<ReviewSummaryView *>(main.navigator().front());
        }
        require(summary != nullptr, "opening the summary");
        const int items = summary->listLineItems()->rowCount();
        for (int item = 0; item < items; ++item, summary->cmdNext_clickHandler()) {
            for (int picture = 0; picture < summary->pictureCount();
                 ++picture, summary->cmdMore_clickHandler()) {
                drawFrame(main.window());
                ++shown;
            }
        }
    });
    require(shown == path.at(1).toInt(), "showing every picture");
    return growth;
});

Figures measureReviewMemory()
{
    QTemporaryDir folder;
    const auto inspectionWith = [&](int photos) {
        const QString path = folder.filePath(QString::number(photos) + ".inspx");
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(referenceInspection({.photos = photos})) > 0,
                "writing the inspection");
        return path;
    };
    const int all = InspectionSize().photos;
    const int tenth = all / 10;
    const QStringList withAll{inspectionWith(all), QString::number(all)};
    const QStringList withTenth{inspectionWith(tenth), QString::number(tenth)};
    return compare([&] { return viewSummary.run(withAll); }, [&] { return viewSummary.run(withTenth); }, 3);
}

const Benchmark benchmarks[] = {
    {"review-memory", "MB", 2, measureReviewMemory},
};

} // namespace
