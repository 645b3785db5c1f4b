// Any file as settings.xml: reading it never harms, and what is saved reads back the same.

#include "FuzzApp.h"

#include "settings/ProgramSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TestApp &device = fuzzApp();
    device.putFile("settings.xml", bytesOf(data, size));
    app().reloadSettings();
    expect(app().hold.g_iTimerSpeedTapAndHold > 0, "a hold always has a period");

    if (!app().settings().SaveProgramSettings())
        return 0;
    const QByteArray saved = device.file("settings.xml");
    app().reloadSettings();
    expect(app().settings().SaveProgramSettings() && device.file("settings.xml") == saved,
           "saved settings read back the same");
    return 0;
}
