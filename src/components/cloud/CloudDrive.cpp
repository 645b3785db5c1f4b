/*
 * Lists, deletes and downloads documents through the cloud service. Lists go through
 * requestList(), which turns an XML reply into names. Downloads go through requestFile() and
 * differ in the exchange, the file set and the use of the body: storing() writes it to the device
 * and reports a Download, while requestTemplate() and requestLibrary() pass on the bytes. An
 * inspection's free name is chosen when its content arrives, not when it is requested.
 */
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
    // The ending is cut off by length alone, so the name must already have it: "Smith.inspx" has
    // 11 characters, and without the last 6 "Smith" remains.
    const QString stem = name.left(name.size() - ending.size());
    QString candidate = name;
    // Each candidate is built anew from the stem, so the numbers do not pile up. If "Smith.inspx"
    // and "Smith(copy 2).inspx" are taken, the loop ends with "Smith(copy 3).inspx".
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
    // The callback keeps list and entry as bare pointers until the reply comes, so callers must
    // pass string literals or other text that lives as long.
    send({exchangeUrl(exchange), form.encoded()}, owner,
         [list, entry, handler = std::move(handler)](const QByteArray &body) {
             const XmlElement root = XmlElement::parse(body);
             QStringList names;
             for (const XmlElement &element : (root.name() == list ? root : root.child(list)).children(entry))
                 names.append(element.text());
             handler(names);
         });
}

void requestFile(const QString &exchange, const QString &name, const QByteArray &fileSet, QObject *owner,
                 Handler<QByteArray> handler, Lost lost = {})
{
    receiveContent({exchangeUrl(exchange), CloudCredentials(name, fileSet).encoded()}, owner,
                   std::move(handler), std::move(lost));
}

Handler<QByteArray> storing(DocumentKind kind, const QString &name, Handler<Download> handler)
{
    return [kind, name, handler = std::move(handler)](const QByteArray &body) {
        // freeInspectionName() relies on the ending, so only an inspection whose name passes
        // isDocumentName() goes through it. Any other name reaches storeDownload() unchanged.
        const bool keepsOthers = kind == DocumentKind::Inspection && isDocumentName(kind, name);
        const QString storedName = keepsOthers ? freeInspectionName(name) : name;
        // The result of storeDownload() fills the DocumentResult base, the name follows, and lost
        // keeps its default of false.
        handler({storeDownload(kind, storedName, body), storedName});
    };
}

QByteArray fileSetOf(FileSource source)
{
    return source == FileSource::DefaultSet ? "default_file_set_lv8" : "";
}

} // namespace

void requestFileList(DocumentKind kind, FileSource source, QObject *owner, Handler<QStringList> handler)
{
    // The default set has another name here than in fileSetOf(), so that function cannot replace
    // this expression without changing the request.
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
    requestFile("get_file", name, fileSetOf(source), owner, storing(kind, name, std::move(handler)));
}

void transferFromDrive(DocumentKind kind, const QString &name, QObject *owner, Handler<Download> handler)
{
    // This must come before the handler is moved below. It takes a copy, so that the success path
    // and the failure path each own a handler; after the move it would copy one that has been
    // emptied.
    Lost lost = [handler] {
        Download nothing;
        nothing.lost = true;
        handler(nothing);
    };
    requestFile("get_file", name, fileSetOf(FileSource::Drive), owner,
                storing(kind, name, std::move(handler)), std::move(lost));
}

void downloadStarterFile(DocumentKind kind, const QString &name, QObject *owner, Handler<Download> handler)
{
    requestFile("get_file_with_failover", name, "ahwfhmz1", owner, storing(kind, name, std::move(handler)));
}

void requestTemplate(const QString &name, FileSource source, QObject *owner, Handler<QByteArray> handler)
{
    requestFile("get_file", name, fileSetOf(source), owner, std::move(handler));
}

void requestLibrary(const QString &name, FileSource source, QObject *owner, Handler<QByteArray> handler,
                    Lost lost)
{
    requestFile("get_file_with_failover", name, fileSetOf(source), owner, std::move(handler),
                std::move(lost));
}

} // namespace Cloud
