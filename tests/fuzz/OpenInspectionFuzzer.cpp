// Any file under an inspection's name: opening it never harms, and what a save writes opens again.

#include "FuzzApp.h"

#include "model/Category.h"
#include "model/Opening.h"
#include "model/Saving.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TestApp &device = fuzzApp();
    static const bool withLibrary = (device.putSamples({"Default.lvlix"}), true);
    Q_UNUSED(withLibrary);

    discardOpenInspection();
    device.putFile("Fuzz.inspx", bytesOf(data, size));
    if (!openInspectionFile("Fuzz.inspx"))
        return 0;
    if (openLibraryFromDevice() != OpenProgress::Ready)
        return 0;

    // Reading every line, and putting every category back, as an inspector's walk through the file would.
    for (const auto &category : app().inspection.g_aCategoryList) {
        category->select();
        for (const auto &line : category->lines)
            line->setNote(line->note + u'.');
    }
    expect(saveAtOnce(), "a changed inspection is saved");
    const QByteArray saved = device.file("Fuzz.inspx");
    discardOpenInspection();
    expect(openInspectionFile("Fuzz.inspx"), "what a save writes opens again");
    expect(device.file("Fuzz.inspx") == saved, "opening changes no file");
    return 0;
}
