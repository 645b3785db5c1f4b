#include "LinkLauncher.h"

#include <QDesktopServices>

void SystemLinkLauncher::open(const QUrl &link)
{
    // Qt logs the address when it finds no program for it, and the account page's address holds a secret.
    const QtMessageHandler log = qInstallMessageHandler([](QtMsgType, const auto &, const auto &) {});
    const bool opened = QDesktopServices::openUrl(link);
    qInstallMessageHandler(log);
    if (!opened)
        qWarning("No program opens %s links.", qPrintable(link.scheme()));
}
