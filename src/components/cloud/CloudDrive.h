#pragma once

#include "Replies.h"
#include "files/Documents.h"

namespace Cloud {

enum class FileSource {
    Drive,      ///< The account's own cloud drive.
    DefaultSet, ///< The templates and libraries that the service offers to everyone.
};

// A list holds the names as the service sent them, in its order. It is empty when the reply is no list.

void requestFileList(DocumentKind kind, FileSource source, QObject *owner, Handler<QStringList> handler);
/// The list that the open-inspection screen shows.
void requestInspectionList(QObject *owner, Handler<QStringList> handler);

/// Goes on whatever becomes of the screen. The service does not tell whether it worked.
void deleteFromDrive(const QString &name);

/// The stored document, or why there is none; no file has changed then.
struct Download : DocumentResult {
    /// The file's name on the device.
    QString name;
    /// The connection failed: nothing came, and no file has changed.
    bool lost = false;
};

// Every download ends in storeDownload(). A template or a library replaces the device's file; an inspection
// never does, and takes freeInspectionName().

void downloadFile(DocumentKind kind, const QString &name, FileSource source, QObject *owner,
                  Handler<Download> handler);
/// downloadFile() from the drive, as a transfer: a failed connection hands over a Download that is lost.
void transferFromDrive(DocumentKind kind, const QString &name, QObject *owner, Handler<Download> handler);
/// One of the files that a new installation starts with.
void downloadStarterFile(DocumentKind kind, const QString &name, QObject *owner, Handler<Download> handler);

// These two hand over the reply as it came, for TemplateBuild and openDownloadedLibrary(), which test more
// than its kind before they pass it to storeDownload().

void requestTemplate(const QString &name, FileSource source, QObject *owner, Handler<QByteArray> handler);
/// The library that a template or an inspection needs, wherever the service finds it.
void requestLibrary(const QString &name, FileSource source, QObject *owner, Handler<QByteArray> handler,
                    Lost lost = {});

} // namespace Cloud

/// The name itself when an inspection can be stored under it without harm. Otherwise the first such name of
/// "Smith(copy 2).inspx", "Smith(copy 3).inspx" and so on.
QString freeInspectionName(const QString &name);
