/*
 * Puts up the wait message before it sends the request, so the panel shows by the time any answer
 * arrives.
 */
#include "MissingLibrary.h"

#include "Screen.h"

#include "App.h"

void fetchMissingLibrary(Screen &screen, Cloud::FileSource source, QObject *owner,
                         Cloud::Handler<QByteArray> handler, Cloud::Lost lost)
{
    screen.groupConnecting()->showWait("downloading library");
    Cloud::requestLibrary(app().library.g_openLibraryName, source, owner, std::move(handler),
                          std::move(lost));
}
