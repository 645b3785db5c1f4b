// Opening, answering, saving and building an inspection.

#include "Benchmark.h"
#include "ReferenceInspection.h"
#include "TestApp.h"

#include "files/WSFileAssistant.h"
#include "model/Category.h"
#include "model/Saving.h"
#include "model/TemplateBuild.h"

#include <QFile>

namespace {

constexpr QLatin1String Reference("Reference.inspx");

/// An application whose storage holds the reference inspection and its library.
struct ReferenceApp : TestApp {
    ReferenceApp()
    {
        putSamples({"Default.lvlix"});
        putFile(Reference, referenceInspection());
    }
};

void openWithLibrary(const QString &name)
{
    require(openInspectionFile(name) && openLibraryFromDevice() == OpenProgress::Ready, "opening");
}

// The open inspection must have a category, and its last category a line, since back() on an empty
// list is undefined.
CategoryLine &selectLastLine()
{
    Category &category = *app().inspection.g_aCategoryList.back();
    category.select();
    return *category.lines.back();
}

// The cleared change flag is what shows that the save went through, as g_save() is called without
// looking at a result.
void saveChanges()
{
    g_save();
    require(!app().inspection.g_dataChanged, "saving");
}

// Holds opening the inspection against merely reading its file and writing its pictures. A first,
// untimed opening leaves those pictures in storage, from where their bytes are collected for the
// reference.
Figures measureOpen()
{
    ReferenceApp device;
    openWithLibrary(Reference);
    QMap<QString, QByteArray> pictures;
    for (const QString &name : WSFileAssistant::GetFileList(u"jpg"))
        pictures.insert(name, device.file(name));
    require(pictures.size() == InspectionSize().photos, "writing the pictures");

    // Closing the inspection and clearing the image cache happen before the clock starts, and
    // alike for both samples, so that no run profits from the one before.
    const auto fromNothingOpen = [](const std::function<void()> &work) -> Sample {
        return [work] {
            discardOpenInspection();
            WSFileAssistant::ClearImageCache();
            return millisecondsOf(work);
        };
    };
    const auto readAndWrite = [&] {
        require(!device.file(Reference).isEmpty(), "reading");
        for (const auto &[name, bytes] : pictures.asKeyValueRange())
            device.putFile(name, bytes);
    };
    return compare(fromNothingOpen([] { openWithLibrary(Reference); }), fromNothingOpen(readAndWrite));
}

Figures measureSave()
{
    ReferenceApp device;
    openWithLibrary(Reference);
    CategoryLine &line = selectLastLine();
    // Taken once, before any answer changes the file, so that the reference writes the same bytes
    // in every run.
    const QByteArray bytes = device.file(Reference);

    const auto answerAndSave = [&] {
        // Another full stop each time makes the text differ from what was last saved, so there is
        // a change to save. With the warm-up and nine runs, the description ends up ten characters
        // longer.
        line.setDescription1(line.desc + '.');
        return millisecondsOf(saveChanges);
    };
    // The file work alone: a durable write under a temporary name, a read back, and a rename into
    // place.
    const auto writeBytes = [&] {
        Storage &storage = device.storage;
        require(storage.write("bytes.tmp", sourceOf(bytes), Storage::Durability::OnDisk)
                    && storage.read("bytes.tmp", [](QByteArrayView) { return true; })
                    && storage.rename("bytes.tmp", "bytes"),
                "writing");
    };
    return compare(answerAndSave, [&] { return millisecondsOf(writeBytes); });
}

// Runs in the child, with an application and storage of its own. The copy is made before the
// measurement, which then covers opening, one answer and the save together.
const ChildTask openAnswerAndSave("open-answer-save", [](const QStringList &path) {
    TestApp device;
    device.putSamples({"Default.lvlix"});
    require(QFile::copy(path.first(), device.storage.path(Reference)), "copying the inspection");
    return peakMemoryGrowthOf([] {
        openWithLibrary(Reference);
        selectLastLine().setDescription1("Asphalt");
        saveChanges();
    });
});

// The reference is the size of the inspection file in MB, so the ratio tells how many times its
// own size the work adds to memory. The warm-up and three runs start four child processes.
Figures measureMemory()
{
    ReferenceApp device;
    return compare([&] { return openAnswerAndSave.run({device.storage.path(Reference)}); },
                   [&] { return double(device.storage.size(Reference)) / 1e6; }, 3);
}

// The same answer is timed in the full inspection and in one with a single line, so the ratio
// shows how far the cost of an answer depends on the size of the inspection.
Figures measureAnswer()
{
    ReferenceApp device;
    device.putFile("One.inspx", referenceInspection({.categories = 1, .lines = 1, .photos = 0}));

    const auto microsecondsIn = [](const QString &name) -> Sample {
        return [name] {
            constexpr int Answers = 20'000;
            discardOpenInspection();
            openWithLibrary(name);
            CategoryLine &line = selectLastLine();
            const QString texts[] = {"Asphalt", "Brick pavers"};
            // One answer is too short to time alone, so the loop is timed as a whole: 40 ms for
            // 20,000 answers is 2 us each. The two texts alternate, so each answer differs from
            // the one before it.
            const double total = millisecondsOf([&] {
                for (int i = 0; i < Answers; ++i)
                    line.setDescription1(texts[i % 2]);
            });
            return total * 1000 / Answers;
        };
    };
    return compare(microsecondsIn(Reference), microsecondsIn("One.inspx"));
}

/// The sample template cut down to the bathrooms, so that the copies are all the work.
QByteArray templateWithBathrooms(int copies)
{
    const XmlElement root = XmlElement::parse(sample("House.tmx"));
    for (const XmlElement &category : root.children("template/categories/category")) {
        if (category.text("cat_name") != u"Bathrooms")
            category.remove();
    }
    // The number of copies is asked for through this attribute of the line, and measureBuild()
    // checks afterwards that they were made.
    root.child("template/categories/category/lines/line").set("idata2", copies);
    return root.toBytes();
}

Figures measureBuild()
{
    TestApp device;
    device.putSamples({"Default.lvlix"});
    const auto buildWith = [&](int copies) -> Sample {
        return [&device, copies] {
            // Writing the template and closing the previous inspection stay outside the timing.
            device.putFile("Copies.tmx", templateWithBathrooms(copies));
            discardOpenInspection();
            const double time = millisecondsOf([] {
                require(TemplateBuild("Copies.tmx").startFromLocalFile() == OpenProgress::Ready, "building");
            });
            // Each copy has to take one component ID: after 200 copies the next one lies 200 above
            // the first.
            require(app().ids.g_nextComponentID == FirstComponentID + copies, "making the copies");
            return time;
        };
    };
    // Ten times the copies should cost about ten times as much if the work grows in step with
    // them, which the limit of 15 leaves room for. Work that grew with their square would come
    // near 100.
    return compare(buildWith(200), buildWith(20));
}

const Benchmark benchmarks[] = {
    {"open", "ms", 4, measureOpen},     {"save", "ms", 2.5, measureSave},
    {"memory", "MB", 2, measureMemory}, {"answer", "us", 1.5, measureAnswer},
    {"build", "ms", 15, measureBuild},
};

} // namespace
