#pragma once

#include "cloud/CloudDrive.h"

class Screen;

/// For OpenProgress::NeedsLibrary: asks the service for `g_openLibraryName` and says so on the screen's busy
/// panel, which has no button meanwhile. Hand the reply to openDownloadedLibrary() or
/// TemplateBuild::continueWithLibrary(); each knows how short a reply means that there is no such library.
/// The reply is dropped when its owner, one of the screen's visit() or the visit() itself, is gone; `lost`
/// runs in place of the handler when the connection fails.
void fetchMissingLibrary(Screen &screen, Cloud::FileSource source, QObject *owner,
                         Cloud::Handler<QByteArray> handler, Cloud::Lost lost = {});
