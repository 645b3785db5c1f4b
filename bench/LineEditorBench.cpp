// Stepping from one line editor to the next.

#include "Benchmark.h"
#include "ReferenceInspection.h"
#include "TestCloud.h"

#include "App.h"
#include "Main.h"
#include "Screen.h"
#include "model/Category.h"
#include "model/Opening.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr QSize Phone{390, 844};
constexpr QLatin1String Reference("Reference.inspx");
constexpr int PhraseLists = 2000;

/// The sample library with that many more description lists, which every lookup of a list reads past.
QByteArray largeLibrary()
{
    QByteArray library = sample("Default.lvlix");
    QByteArray lists;
    for (int n = 0; n < PhraseLists; ++n) {
        lists += QStringLiteral("<library_list><ll_cat>Bench</ll_cat><ll_pmt>Prompt %1</ll_pmt>"
                                "<ll_lm>01.01.2024 00:00.00</ll_lm><ll_id>%2</ll_id><ll_type>2</ll_type>"
                                "<ll_props>001</ll_props><ll_items><lli><lli_i>Phrase %1</lli_i>"
                                "<lli_c>01.01.2024 00:00.00</lli_c><lli_m>01.01.2024 00:00.00</lli_m>"
                                "<lli_u>0</lli_u></lli></ll_items></library_list>")
                     .arg(n)
                     .arg(20000 + n)
                     .toLatin1();
    }
    const qsizetype end = library.lastIndexOf("</library_lists>");
    require(end > 0, "finding the phrase lists");
    return library.insert(end, lists);
}

/// The application on a signed-in device, showing the home screen, with the reference inspection open.
struct Workbench {
    Workbench()
    {
        cloud.signIn(device);
        device.putFile(QStringLiteral("Default.lvlix"), largeLibrary());
        device.putFile(Reference, referenceInspection());
        main = std::make_unique<Main>(device.services(), DeploymentSettings(), Phone);
        waitForFrame(nullptr);
        require(openInspectionFile(Reference) && openLibraryFromDevice() == OpenProgress::Ready, "opening");
    }

    /// Until another page than the one given is in front, and its first frame is drawn.
    void waitForFrame(const QQuickItem *before)
    {
        main->window().show();
        while (!main->navigator().frontPage() || main->navigator().frontPage() == before)
            QCoreApplication::processEvents();
        require(!main->window().grabWindow().isNull(), "drawing a frame");
    }

    /// From the moment of the step to the first frame of the screen that it opens.
    double timeStep(const std::function<void()> &step)
    {
        const QQuickItem *before = main->navigator().frontPage();
        return millisecondsOf([&] {
            step();
            waitForFrame(before);
        });
    }

    TestPlatform device;
    TestCloud cloud;
    std::unique_ptr<Main> main;
};

Figures measureNextEditor()
{
    Workbench bench;
    constexpr QLatin1String Short("Short.inspx");
    bench.device.putFile(Short, referenceInspection({.categories = 1, .lines = 20, .photos = 0}));
    const auto openWithFirstCategory = [](const QString &name) {
        discardOpenInspection();
        require(openInspectionFile(name) && openLibraryFromDevice() == OpenProgress::Ready, "opening");
        Category &category = *app().inspection.g_aCategoryList.front();
        category.select();
        return &category;
    };

    Category *category = nullptr;
    const auto next = [&] {
        if (!category) {
            app().screens.popToFirst();
            category = openWithFirstCategory(Reference);
            bench.timeStep([&] { require(category->showLine(0, true), "opening the first editor"); });
        }
        // Past the last line Next closes the editor; the first line's then opens it again.
        if (app().inspection.g_selectedLine->iOrdinal + 1 >= std::ssize(category->lines))
            bench.timeStep([&] { category->showLine(0, false); });
        return bench.timeStep([&] { category->changeLineView(1); });
    };
    const auto shortCategory = [&] {
        app().screens.popToFirst();
        category = nullptr;
        openWithFirstCategory(Short);
        const double time = bench.timeStep([] { app().screens.push(ScreenId::EditCategoryView); });
        bench.timeStep([] { app().screens.pop(); });
        return time;
    };
    return compare(next, shortCategory);
}

const Benchmark benchmarks[] = {
    {"editor", "ms", 3, measureNextEditor},
};

} // namespace
