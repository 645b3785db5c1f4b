#include "MissingLibrary.h"

#include "Screen.h"

#include "App.h"

void fetchMissingLibrary(Screen &screen, Cloud::FileSource source, Cloud::Handler<QByteArray> handler)
{
    screen.groupConnecting()->showWait("downloading library");
    Cloud::requestLibrary(app().library.g_openLibraryName, source, screen.visit(), std::move(handler));
}
