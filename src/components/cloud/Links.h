#pragma once

#include <QUrl>

/// What the application hands to the link launcher.
namespace Links {

/// The account's settings on the cloud host. The page needs the first twelve characters of the password in
/// its address, so this link must never be logged or shown.
QUrl accountPage();

QUrl whatsNewPage();
QUrl getStartedPage();
QUrl supportPage();
QUrl socialPage();
QUrl storeReviewPage();
QUrl supportEmail();
QUrl supportTelephone();

} // namespace Links
