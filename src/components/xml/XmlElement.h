#pragma once

#include "Storage.h"

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

/// A handle to an element of an XML document. Like a pointer, it is cheap to copy and may be null; a null
/// handle reads as empty and ignores every change.
///
/// A handle never dangles. It shares the ownership of its document, and an element that is copied or removed
/// stays in that document, detached: outside the tree that is written, but whole and usable.
///
/// A path is a list of element names separated by "/", such as "template/categories/category".
class XmlElement {
public:
    XmlElement() = default;

    /// The root element. Null for a text that is not well formed, has several roots or is nested absurdly
    /// deep. Raw CRs are kept. What the parser lets through but XML cannot hold is mended, so that every
    /// document writes well formed: control codes that XML forbids and the noncharacters U+FFFE and U+FFFF
    /// are dropped, broken UTF-8 becomes U+FFFD, a character that a name cannot hold becomes "_", and of a
    /// repeated attribute the first stays. Move the bytes in: they are parsed in place.
    static XmlElement parse(QByteArray bytes);
    /// The root of a new document.
    static XmlElement create(const char *name);

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlElement &other) const { return m_node == other.m_node; }

    std::string_view name() const;
    /// Null for the root and for a detached element.
    XmlElement parent() const;
    /// The element reached by taking the first child of each name on the path.
    XmlElement child(std::string_view path) const;
    /// Null unless exactly one child has the name.
    XmlElement onlyChild(std::string_view name) const;
    /// All elements at the path, in document order.
    std::vector<XmlElement> children(std::string_view path) const;

    QString text() const;
    /// The text as UTF-8, without a copy; valid until the text is changed.
    QByteArrayView bytes() const;
    QString text(std::string_view path) const { return child(path).text(); }
    /// The whole part of the text's number; 0 when it holds none.
    int integer() const;
    int integer(std::string_view path) const { return child(path).integer(); }

    void setName(const char *name) const;
    /// Replaces the whole content, mended as by parse(). Escaping is left to the writer.
    void setText(QStringView text) const;
    void setBytes(QByteArrayView utf8) const;
    /// Sets the text of the first child of that name, which is appended when there is none.
    void set(const char *name, QStringView text) const { ensureChild(name).setText(text); }
    void set(const char *name, int value) const { set(name, QString::number(value)); }

    XmlElement ensureChild(const char *name) const;
    XmlElement add(const char *name, QStringView text = {}) const;
    XmlElement add(const char *name, int value) const { return add(name, QString::number(value)); }

    /// A deep, detached copy in the same document.
    XmlElement copy() const;

    // These four move an element of the same document, so that its handles stay good, and copy one of another
    // document. They return the element that now stands in the place, or null when nothing was done.
    XmlElement append(const XmlElement &element) const;
    XmlElement insertBefore(const XmlElement &element) const;
    XmlElement insertAfter(const XmlElement &element) const;
    XmlElement replaceWith(const XmlElement &element) const;

    /// Detaches the element.
    void remove() const;
    void removeChildren(std::string_view path) const;

    /// Removes every character above code 126 from the whole document, detached elements included.
    void cleanDocumentToAscii() const;

    /// Streams the element out as UTF-8, indented by two blanks, without a declaration.
    bool write(const ByteSink &sink) const;
    QByteArray toBytes() const;

private:
    struct Document;
    enum class Place { Inside, Before, After };

    XmlElement(std::shared_ptr<Document> document, pugi::xml_node_struct *node);
    XmlElement put(Place place, const XmlElement &element) const;

    std::shared_ptr<Document> m_document;
    pugi::xml_node_struct *m_node = nullptr;
};
