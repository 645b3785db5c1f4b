/*
 * Decides whether bytes are an inspection, a template or a library, and reads or stores files on
 * that basis. One table gives each kind its extension, its noun for messages and a test of the
 * root element. Both readDocument() and storeDownload() pass through parseDocument(), so a file is
 * accepted on the same terms whether it is opened or downloaded.
 */
#include "Documents.h"

#include "App.h"
#include "WSFileAssistant.h"

#include <algorithm>
#include <array>

namespace {

bool holdsCategories(const XmlElement &root)
{
    return bool(root.child("template/categories"));
}

bool holdsLibraryParts(const XmlElement &root)
{
    constexpr std::array parts{"originating_version", "library_lists",      "library_technotes",
                               "library_disclaimers", "library_components", "library_rating_sets"};
    // One of the parts is enough, but a root with a "template" child is never a library.
    return !root.child("template")
           && std::ranges::any_of(parts, [&](const char *part) { return bool(root.child(part)); });
}

/// The name of a root element means nothing, so a kind is told by what the root holds.
struct Kind {
    QLatin1String extension;
    QLatin1String noun;
    bool (*fits)(const XmlElement &root);
};

const Kind &describe(DocumentKind kind)
{
    using namespace Qt::StringLiterals;
    // The enumerator is the index, so the rows must stay in the order of DocumentKind. Inspection
    // and template share one test: the content cannot tell them apart, and the extension alone
    // does.
    static constexpr std::array<Kind, 3> kinds{{
        {"inspx"_L1, "inspection"_L1, holdsCategories},
        {"tmx"_L1, "template"_L1, holdsCategories},
        {"lvlix"_L1, "library"_L1, holdsLibraryParts},
    }};
    return kinds.at(static_cast<size_t>(kind));
}

/// In the sentence %1 stands for the kind and %2 for the file.
DocumentResult failure(const QString &sentence, DocumentKind kind, const QString &name)
{
    // Both arguments go in by one call, so a "%1" inside a file name is not replaced in turn.
    return {{}, sentence.arg(describe(kind).noun, name)};
}

} // namespace

QString extensionOf(DocumentKind kind)
{
    return describe(kind).extension;
}

bool isDocumentName(DocumentKind kind, QStringView name)
{
    return Storage::isPlainName(name) && WSFileAssistant::hasExtension(name, extensionOf(kind));
}

XmlElement parseDocument(DocumentKind kind, QByteArray bytes)
{
    const XmlElement root = XmlElement::parse(std::move(bytes));
    return describe(kind).fits(root) ? root : XmlElement();
}

DocumentResult readDocument(DocumentKind kind, const QString &name)
{
    std::optional<QByteArray> bytes = app().storage.readAll(name);
    if (!bytes)
        return failure("The %1 %2 could not be read.", kind, name);
    if (const XmlElement document = parseDocument(kind, std::move(*bytes)))
        return {document};
    return failure("The file %2 is damaged or is not a valid %1, and cannot be opened.", kind, name);
}

DocumentResult storeDownload(DocumentKind kind, const QString &name, const QByteArray &bytes)
{
    if (!isDocumentName(kind, name))
        return failure("%2 is not a valid %1 file name.", kind, name);
    // Parses a copy, since the original bytes are what gets stored. The name and the content are
    // both checked before replaceFile() touches the disk.
    const XmlElement document = parseDocument(kind, bytes);
    if (!document)
        return failure("The download of %2 is damaged or is not a valid %1, and was not stored.", kind, name);
    if (!WSFileAssistant::replaceFile(name, sourceOf(bytes)))
        return failure("The %1 %2 could not be stored on this device.", kind, name);
    return {document};
}
