/*
 * Wraps a pugixml tree in light handles, each made of a shared pointer to the document and a
 * pointer to one node. Parsing drops or replaces what XML forbids, joins split texts and refuses a
 * document without exactly one root; setting a text applies the same character repair. Removed,
 * displaced and copied elements live under a second top-level element, so handles to them stay
 * usable until the last handle lets the document go. Searches share nextNamed(), moves go through
 * put(), and output runs through ChunkWriter to the caller's sink. An empty handle may be searched
 * or read and gives empty results.
 */
#include "XmlElement.h"

#include "text/Numbers.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

using pugi::xml_node;

// The tree holds pointers into the buffer, so the buffer is declared first and destroyed after it.
struct XmlElement::Document {
    QByteArray buffer; ///< The parsed text, which the tree points into.
    pugi::xml_document tree;
    xml_node detached; ///< A second top-level element, which holds copies and removed elements.
};

namespace {

constexpr int MaximumDepth = 200;
constexpr qsizetype WriteChunk = 256 * 1024;

// Without parse_eol, since CR is the line end of stored texts. As a fragment, so that text outside the root
// is reported and not skipped.
constexpr unsigned ParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single
                                  | pugi::parse_embed_pcdata | pugi::parse_fragment;

bool isForbidden(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return (code < 32) & (code != '\t') & (code != '\r') & (code != '\n');
}

bool isBeyondAscii(char byte)
{
    return static_cast<unsigned char>(byte) > 126;
}

/// In blocks of a fixed size and without an early exit, which the compiler turns into vector code.
bool holdsForbidden(QByteArrayView bytes)
{
    constexpr qsizetype Block = 256;
    for (; bytes.size() >= Block; bytes = bytes.sliced(Block)) {
        unsigned char found = 0;
        for (qsizetype i = 0; i < Block; ++i)
            found |= static_cast<unsigned char>(isForbidden(bytes.data()[i]));
        if (found)
            return true;
    }
    return std::ranges::any_of(bytes, isForbidden);
}

bool isUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

/// Visits every node below one, without recursion, until the visitor gives false.
template <typename Visitor>
bool visitAll(xml_node top, Visitor visitor)
{
    struct Walker : pugi::xml_tree_walker {
        Visitor *visit = nullptr;
        bool for_each(xml_node &node) override { return (*visit)(node, depth()); }
    } walker;
    walker.visit = &visitor;
    return top.traverse(walker);
}

/// U+FFFE and U+FFFF, which XML cannot hold even as a reference. Surrogates and code points past U+10FFFF are
/// no UTF-8 at all.
bool holdsNoncharacter(QByteArrayView text)
{
    const std::string_view bytes(text.data(), text.size());
    for (size_t at = bytes.find("\xEF\xBF"); at != std::string_view::npos;
         at = bytes.find("\xEF\xBF", at + 1)) {
        // U+FFFE is EF BF BE and U+FFFF is EF BF BF; U+FFFD, which ends in BD, passes.
        if (at + 2 < bytes.size() && static_cast<unsigned char>(bytes[at + 2]) >= 0xBE)
            return true;
    }
    return false;
}

bool isWellFormedText(QByteArrayView text)
{
    return !holdsForbidden(text) && text.isValidUtf8() && !holdsNoncharacter(text);
}

/// Each broken UTF-8 sequence becomes U+FFFD; forbidden codes and noncharacters go.
std::string repairedText(QByteArrayView text)
{
    QString decoded = QString::fromUtf8(text);
    // The test for below 128 must precede the narrowing: U+0101 cut to a char would be 1, a
    // forbidden code.
    decoded.removeIf([](QChar c) {
        return c.unicode() == 0xFFFE || c.unicode() == 0xFFFF
               || (c.unicode() < 128 && isForbidden(char(c.unicode())));
    });
    return decoded.toStdString();
}

// Nothing means that no change is needed, so the caller leaves the stored string alone; the other
// repairs follow the same convention.
std::optional<std::string> withoutCharacters(std::string_view text, bool (*isDropped)(char))
{
    if (std::ranges::none_of(text, isDropped))
        return std::nullopt;
    std::string kept(text);
    std::erase_if(kept, isDropped);
    return kept;
}

std::optional<std::string> asWellFormedText(const char *text)
{
    return isWellFormedText(text) ? std::nullopt : std::optional(repairedText(text));
}

/// Whether XML 1.0 lets the character stand in a name, or first in one.
bool isNameCharacter(char32_t c, bool first)
{
    const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    const bool starts = c == ':' || c == '_' || in('A', 'Z') || in('a', 'z') || in(0xC0, 0xD6)
                        || in(0xD8, 0xF6) || in(0xF8, 0x2FF) || in(0x370, 0x37D) || in(0x37F, 0x1FFF)
                        || in(0x200C, 0x200D) || in(0x2070, 0x218F) || in(0x2C00, 0x2FEF)
                        || in(0x3001, 0xD7FF) || in(0xF900, 0xFDCF) || in(0xFDF0, 0xFFFD)
                        || in(0x10000, 0xEFFFF);
    return starts
           || (!first
               && (c == '-' || c == '.' || in('0', '9') || c == 0xB7 || in(0x300, 0x36F)
                   || in(0x203F, 0x2040)));
}

/// The parser takes every byte past ASCII into a name, so such a name may hold what XML refuses there; each
/// such character becomes "_".
std::optional<std::string> asWellFormedName(const char *name)
{
    const QByteArrayView bytes(name);
    if (std::ranges::none_of(bytes, isBeyondAscii))
        return std::nullopt;
    // A broken sequence decodes to U+FFFD, which counts as a name character, so only this test
    // reveals the change.
    bool changed = !bytes.isValidUtf8();
    QString kept;
    const QList<uint> characters = QString::fromUtf8(bytes).toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool fits = isNameCharacter(characters[i], i == 0);
        changed |= !fits;
        if (fits)
            kept += QChar::fromUcs4(characters[i]);
        else
            kept += u'_';
    }
    return changed ? std::optional(kept.toStdString()) : std::nullopt;
}

void repairNames(xml_node element)
{
    if (const std::optional<std::string> name = asWellFormedName(element.name()))
        element.set_name(name->c_str());
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (const std::optional<std::string> name = asWellFormedName(attribute.name()))
            attribute.set_name(name->c_str());
    }
}

/// A repeated attribute makes the element ill-formed; readers take the first.
void dropRepeatedAttributes(xml_node element)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;) {
        // Fetched now, because the attribute it is read from may be removed below.
        const pugi::xml_attribute next = attribute.next_attribute();
        for (pugi::xml_attribute earlier = element.first_attribute(); earlier != attribute;
             earlier = earlier.next_attribute()) {
            if (std::strcmp(earlier.name(), attribute.name()) == 0) {
                element.remove_attribute(attribute);
                break;
            }
        }
        attribute = next;
    }
}

/// Rewrites every name and text that the repair gives a new form.
template <typename Repair>
void repairCharacters(xml_node top, const Repair &repair)
{
    const auto cleanName = [&](auto item) {
        // What is left of a name may be empty or begin with a digit.
        if (const std::optional<std::string> kept = repair(item.name()))
            item.set_name(QChar::isLetter(kept->c_str()[0]) ? kept->c_str() : ('_' + *kept).c_str());
    };
    visitAll(top, [&](xml_node node, int) {
        cleanName(node);
        if (const std::optional<std::string> kept = repair(node.value()))
            node.text().set(kept->c_str());
        for (pugi::xml_attribute attribute : node.attributes()) {
            cleanName(attribute);
            if (const std::optional<std::string> kept = repair(attribute.value()))
                attribute.set_value(kept->c_str());
        }
        dropRepeatedAttributes(node); // Two names may have become one.
        return true;
    });
}

bool isText(xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// Comments and CDATA sections split a text into several nodes; bytes() wants it in one.
void joinText(xml_node element)
{
    // An element without children has its whole text in its own value already; one with child
    // elements is left as it is.
    if (!element.first_child() || !std::ranges::all_of(element.children(), isText))
        return;
    // With parse_embed_pcdata the first piece sits in the element itself: "one", a comment and
    // "two" give the value "one" and a child "two", joined here to "onetwo".
    std::string joined = element.value();
    for (const xml_node part : element.children())
        joined += part.value();
    element.remove_children();
    element.text().set(joined.c_str());
}

bool hasName(xml_node node, std::string_view name)
{
    const char *own = node.name();
    // Equal first characters prove that the node's name is at least as long as the one sought, so
    // the index is valid; it tells "items" from "item".
    return std::strncmp(own, name.data(), name.size()) == 0 && own[name.size()] == '\0';
}

xml_node nextNamed(xml_node node, std::string_view name)
{
    while (node && !hasName(node, name))
        node = node.next_sibling();
    return node;
}

/// Takes the first name off a path.
std::string_view takeStep(std::string_view &path)
{
    const std::string_view step = path.substr(0, path.find('/'));
    // "a/b" gives "a" and leaves "b"; the min() lets the last step leave an empty path.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

template <typename Found>
void forEachAt(xml_node parent, std::string_view path, const Found &found)
{
    const std::string_view step = takeStep(path);
    for (xml_node node = nextNamed(parent.first_child(), step); node;
         node = nextNamed(node.next_sibling(), step)) {
        if (path.empty())
            found(node);
        else
            forEachAt(node, path, found);
    }
}

/// Gathers pugixml's small writes into runs worth a system call.
class ChunkWriter : public pugi::xml_writer {
public:
    explicit ChunkWriter(const ByteSink &sink)
        : m_sink(sink)
    {
    }

    void write(const void *data, size_t size) override
    {
        m_chunk.append(static_cast<const char *>(data), static_cast<qsizetype>(size));
        if (m_chunk.size() >= WriteChunk)
            flush();
    }

    // The destructor does not flush, so the caller must do it after the last write.
    bool flush()
    {
        // Once the sink has failed it is not called again, yet the run is still dropped, so that
        // memory stays bounded.
        m_good = m_good && (m_chunk.isEmpty() || m_sink(m_chunk));
        m_chunk.resize(0);
        return m_good;
    }

private:
    const ByteSink &m_sink;
    QByteArray m_chunk;
    bool m_good = true;
};

} // namespace

// An empty handle does not keep a document alive, and a handle with a node has a document to
// dereference.
XmlElement::XmlElement(std::shared_ptr<Document> document, pugi::xml_node_struct *node)
    : m_document(node ? std::move(document) : nullptr)
    , m_node(node)
{
}

XmlElement XmlElement::parse(QByteArray bytes)
{
    const bool utf16 = isUtf16(bytes);
    // UTF-16 is left alone here, since its zero bytes would be taken for forbidden codes;
    // repairCharacters() handles it after the parser has converted it.
    if (!utf16 && holdsForbidden(bytes))
        bytes.removeIf(isForbidden);
    // A reference may stand for a character that XML forbids, and the parser copies broken UTF-8 through.
    const bool mayBeIllFormed = utf16 || std::string_view(bytes, bytes.size()).find("&#") != std::string::npos
                                || !bytes.isValidUtf8() || holdsNoncharacter(bytes);

    auto document = std::make_shared<Document>();
    document->buffer = std::move(bytes);
    document->buffer.append('\n'); // The parser overwrites the last byte, which must not be a stray one.
    pugi::xml_document &tree = document->tree;
    if (!tree.load_buffer_inplace(document->buffer.data(), document->buffer.size(), ParseOptions))
        return {};

    const xml_node root = tree.first_child();
    // Fragment mode lets stray text and further roots through, so they are refused here, as is
    // input with no element at all.
    if (root.type() != pugi::node_element || root.next_sibling())
        return {};
    // The visitor sees an element before its children, so joinText() may replace them. Names are
    // repaired before repeated attributes are dropped, since two different names can end up the
    // same.
    const bool shallow = visitAll(tree, [](xml_node node, int depth) {
        joinText(node);
        repairNames(node);
        dropRepeatedAttributes(node);
        return depth < MaximumDepth;
    });
    if (!shallow)
        return {};
    if (mayBeIllFormed)
        repairCharacters(tree, asWellFormedText);

    // Added after the check for a single root, which it would fail.
    document->detached = tree.append_child("detached");
    return {std::move(document), root.internal_object()};
}

XmlElement XmlElement::create(const char *name)
{
    auto document = std::make_shared<Document>();
    // The name is stored as given, so it must be a valid XML name; the same holds for setName()
    // and add().
    const xml_node root = document->tree.append_child(name);
    document->detached = document->tree.append_child("detached");
    return {std::move(document), root.internal_object()};
}

std::string_view XmlElement::name() const
{
    return xml_node(m_node).name();
}

XmlElement XmlElement::parent() const
{
    const xml_node node = xml_node(m_node).parent();
    // The root's parent is the document node, not an element, and a detached element counts as
    // having no parent; put() and remove() rely on both.
    if (node.type() != pugi::node_element || node == m_document->detached)
        return {};
    return {m_document, node.internal_object()};
}

// Follows the first match at each step and does not go back: "a/b" finds nothing if only the
// second "a" holds a "b", whereas children() finds it. An empty path gives the element itself.
XmlElement XmlElement::child(std::string_view path) const
{
    xml_node node(m_node);
    while (node && !path.empty())
        node = nextNamed(node.first_child(), takeStep(path));
    return {m_document, node.internal_object()};
}

XmlElement XmlElement::onlyChild(std::string_view name) const
{
    const xml_node first = nextNamed(xml_node(m_node).first_child(), name);
    if (nextNamed(first.next_sibling(), name))
        return {};
    return {m_document, first.internal_object()};
}

std::vector<XmlElement> XmlElement::children(std::string_view path) const
{
    std::vector<XmlElement> found;
    forEachAt(xml_node(m_node), path, [&](xml_node node) {
        found.push_back({m_document, node.internal_object()});
    });
    return found;
}

QString XmlElement::text() const
{
    const QByteArrayView utf8 = bytes();
    return utf8.isEmpty() ? QString() : QString::fromUtf8(utf8);
}

// The view points into the tree and holds only until the text changes or the document goes.
QByteArrayView XmlElement::bytes() const
{
    return xml_node(m_node).text().get();
}

int XmlElement::integer() const
{
    bool whole = false;
    const int value = bytes().toInt(&whole);
    // "12.9" and "3000000000" fail as whole ints and come this way, giving 12 and 2147483647.
    return whole ? value : toInteger(text());
}

void XmlElement::setName(const char *name) const
{
    xml_node(m_node).set_name(name);
}

void XmlElement::setText(QStringView text) const
{
    setBytes(text.toUtf8());
}

void XmlElement::setBytes(QByteArrayView utf8) const
{
    // The repaired text passes this test, so the call nests once at most.
    if (!isWellFormedText(utf8))
        return setBytes(QByteArray::fromStdString(repairedText(utf8)));

    xml_node node(m_node);
    for (xml_node child = node.first_child(); child;) {
        const xml_node next = child.next_sibling();
        // Child elements are moved, not destroyed, so that handles to them keep a live node.
        if (child.type() == pugi::node_element)
            m_document->detached.append_move(child);
        else if (child != node.text().data())
            node.remove_child(child);
        child = next;
    }
    // An empty text overwrites a present one but does not create a text node where there is none.
    if (!utf8.isEmpty())
        node.text().set(utf8.data(), utf8.size());
    else if (node.text())
        node.text().set("");
}

XmlElement XmlElement::ensureChild(const char *name) const
{
    const XmlElement found = child(name);
    return found ? found : add(name);
}

XmlElement XmlElement::add(const char *name, QStringView text) const
{
    XmlElement added(m_document, xml_node(m_node).append_child(name).internal_object());
    added.setText(text);
    return added;
}

XmlElement XmlElement::copy() const
{
    if (!m_node)
        return {};
    return {m_document, m_document->detached.append_copy(xml_node(m_node)).internal_object()};
}

XmlElement XmlElement::put(Place place, const XmlElement &element) const
{
    // A sibling needs a parent element, so nothing can be placed beside the root or a detached
    // element.
    if (!m_node || !element || (place != Place::Inside && !parent()))
        return {};

    xml_node here(m_node);
    xml_node moved(element.m_node);
    // pugixml moves nodes only within one document, so a foreign element is copied and the
    // original stays where it is. Callers must go on with the returned handle.
    if (element.m_document != m_document)
        moved = m_document->detached.append_copy(moved);

    // pugixml refuses to move an element into its own subtree or next to itself, and the result is
    // then empty.
    switch (place) {
    case Place::Inside:
        return {m_document, here.append_move(moved).internal_object()};
    case Place::Before:
        return {m_document, here.parent().insert_move_before(moved, here).internal_object()};
    case Place::After:
        return {m_document, here.parent().insert_move_after(moved, here).internal_object()};
    }
    return {};
}

XmlElement XmlElement::append(const XmlElement &element) const
{
    return put(Place::Inside, element);
}

XmlElement XmlElement::insertBefore(const XmlElement &element) const
{
    return put(Place::Before, element);
}

XmlElement XmlElement::insertAfter(const XmlElement &element) const
{
    return put(Place::After, element);
}

XmlElement XmlElement::replaceWith(const XmlElement &element) const
{
    if (element == *this)
        return element;
    XmlElement placed = insertAfter(element);
    // The old element goes only when the new one is in place, so a refused insertion leaves it
    // standing.
    if (placed)
        remove();
    return placed;
}

// Takes the element out of its place but not out of memory, which is freed with the document. Does
// nothing for the root or for an element that is already detached.
void XmlElement::remove() const
{
    if (parent())
        m_document->detached.append_move(xml_node(m_node));
}

void XmlElement::removeChildren(std::string_view path) const
{
    // children() has gathered its result before the first removal, so the moves do not disturb the
    // walk.
    for (const XmlElement &element : children(path))
        element.remove();
}

void XmlElement::cleanDocumentToAscii() const
{
    // Covers the whole document, whichever handle it is called on, detached elements included.
    if (m_node)
        repairCharacters(m_document->tree,
                         [](const char *text) { return withoutCharacters(text, isBeyondAscii); });
}

bool XmlElement::write(const ByteSink &sink) const
{
    ChunkWriter writer(sink);
    xml_node(m_node).print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // Hands over the last run; a failure of an earlier one shows here too. An empty handle gives
    // false.
    return m_node && writer.flush();
}

QByteArray XmlElement::toBytes() const
{
    QByteArray bytes;
    write([&](QByteArrayView run) {
        bytes.append(run);
        return true;
    });
    return bytes;
}
