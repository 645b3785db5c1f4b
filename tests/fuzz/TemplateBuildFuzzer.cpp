// Any file under a template's name: building an inspection from it never harms.

#include "FuzzApp.h"

#include "model/Opening.h"
#include "model/TemplateBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TestApp &device = fuzzApp();
    // The comma expression stores the sample library once, at the first input.
    static const bool withLibrary = (device.putSamples({"Default.lvlix"}), true);
    Q_UNUSED(withLibrary);

    // An inspection left from the previous input could otherwise satisfy the check that a built
    // one is open.
    discardOpenInspection();
    // Read for each input, so a difference points to this build.
    const QByteArray library = device.file("Default.lvlix");
    device.putFile("Fuzz.tmx", bytesOf(data, size));
    if (TemplateBuild("Fuzz.tmx").startFromLocalFile() == OpenProgress::Ready)
        expect(bool(app().inspection.g_inspectionXML), "a built inspection is open");
    expect(device.file("Default.lvlix") == library, "building changes no library");
    return 0;
}
