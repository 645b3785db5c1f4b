#include "CloudDrive.h"

#include "Transport.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"

namespace {

/// The home screen deletes the unnamed inspection, and storing a file overwrites its temporary twin, which
/// may be all that an interrupted save has left.
bool isTaken(const QString &name)
{
    return name == UnnamedInspection || WSFileAssistant::doesFileExistLocal(name)
           || WSFileAssistant::doesFileExistLocal(name + WSFileAssistant::TemporarySuffix);
}

} // namespace

QString freeInspectionName(const QString &name)
{
    constexpr QLatin1String ending(".inspx");
    const QString stem = name.left(name.size() - ending.size());
    QString candidate = name;
    for (int number = 2; isTaken(candidate); ++number)
        candidate = stem + "(copy " + QString::number(number) + ')' + ending;
    return candidate;
}

namespace Cloud {

namespace {

/// The list's element is the reply's root or a child of it.
void requestList(const QString &exchange, const CloudCredentials &form, const char *list, const char *entry,
                 QObject *owner, Handler<QStringList> handler)
{
    send({exchangeUrl(exchange), form.encoded()}, owner,
         [list, entry, handler = std::move(handler)](const QByteArray &body) {
             const XmlElement root = XmlElement::parse(body);
             QStringList names;
             for (const XmlElement &element : (root.name() == list ? root : root.child(list)).children(entry))
                 names.append(element.text());
             handler(names);
         });
}

Download store(DocumentKind kind, const QString &name, const QByteArray &body, int shortestLength)
{
    constexpr qsizetype longestCharacter = 4;
    if (QString::fromUtf8(body.left(longestCharacter * shortestLength)).size() < shortestLength)
        return {{{}, name + " was not found on the cloud drive."}, name, true};

    const bool keepsOthers = kind == DocumentKind::Inspection && isDocumentName(kind, name);
    const QString storedName = keepsOthers ? freeInspectionName(name) : name;
    return {storeDownload(kind, storedName, body), storedName};
}

void download(const QString &exchange, DocumentKind kind, const QString &name, const QByteArray &fileSet,
              int shortestLength, QObject *owner, Handler<Download> handler)
{
    send({exchangeUrl(exchange), CloudCredentials(name, fileSet).encoded()}, owner,
         [=, handler = std::move(handler)](const QByteArray &body) {
             handler(store(kind, name, body, shortestLength));
         });
}

QByteArray fileSetOf(FileSource source)
{
    return source == FileSource::DefaultSet ? "default_file_set_lv8" : "";
}

} // namespace

void requestFileList(DocumentKind kind, FileSource source, QObject *owner, Handler<QStringList> handler)
{
    const CloudCredentials form(extensionOf(kind),
                                source == FileSource::DefaultSet ? "DefaultInstall_lv8" : "");
    requestList("get_file_list", form, "files", "file", owner, std::move(handler));
}

void requestInspectionList(QObject *owner, Handler<QStringList> handler)
{
    requestList("get_inspection_file_list", CloudCredentials(), "inspections", "inspection", owner,
                std::move(handler));
}

void deleteFromDrive(const QString &name)
{
    postAndForget("delete_file", CloudCredentials(name));
}

void downloadFile(DocumentKind kind, const QString &name, FileSource source, QObject *owner,
                  Handler<Download> handler)
{
    download("get_file", kind, name, fileSetOf(source), 0, owner, std::move(handler));
}

void downloadLibrary(const QString &name, FileSource source, int shortestLength, QObject *owner,
                     Handler<Download> handler)
{
    download("get_file_with_failover", DocumentKind::Library, name, fileSetOf(source), shortestLength, owner,
             std::move(handler));
}

void downloadStarterFile(DocumentKind kind, const QString &name, QObject *owner, Handler<Download> handler)
{
    download("get_file_with_failover", kind, name, "ahwfhmz1", 0, owner, std::move(handler));
}

} // namespace Cloud
