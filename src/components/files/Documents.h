#pragma once

#include "xml/XmlElement.h"

enum class DocumentKind { Inspection, Template, Library };

/// "inspx", "tmx" or "lvlix", without a dot.
QString extensionOf(DocumentKind kind);
/// Whether the name is plain and is one that the file lists show for that kind.
bool isDocumentName(DocumentKind kind, QStringView name);
/// The root element; null unless the bytes are a document of that kind. Move the bytes in.
XmlElement parseDocument(DocumentKind kind, QByteArray bytes);

/// A document, or the reason why there is none.
struct DocumentResult {
    XmlElement document;
    /// A whole sentence for the inspector, which names the file.
    QString error;

    explicit operator bool() const { return bool(document); }
};

/// Reads and parses a file of the storage directory.
DocumentResult readDocument(DocumentKind kind, const QString &name);

/// The one way in which a download becomes a file. The bytes are stored as they came, through a temporary
/// file, and only when they parse as that kind and the name is one of that kind. Otherwise a file of that
/// name stays as it was.
[[nodiscard]] DocumentResult storeDownload(DocumentKind kind, const QString &name, const QByteArray &bytes);
