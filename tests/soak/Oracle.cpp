/*
 * Holds one entry for each place where an input was given and checks those entries against what
 * the files and the protected store hold now. Giving, taking and forgetting change the map, while
 * road events collect in the entries still in it. A check picks entries with a predicate, parses
 * their files, looks up each place and words the first mismatch as a message. The saved marks
 * decide what outlives a crash, so they have to be set before the unsaved entries are forgotten.
 */
#include "Oracle.h"

#include "model/Category.h"
#include "model/CategoryLine.h"
#include "model/LVSignature.h"
#include "model/Library.h"
#include "model/PictureRecords.h"
#include "text/Texts.h"

namespace {

QString plain(const QString &stored)
{
    return WSUtils::uncleanStringForXMLOpen(stored);
}

// Builds a category for each element in document order and stops at the first whose name matches
// exactly, so of two with the same name the later is never seen.
std::shared_ptr<Category> categoryIn(const XmlElement &document, const QString &name)
{
    int ordinal = 0;
    for (const XmlElement &element : document.children("template/categories/category")) {
        if (auto category = std::make_shared<Category>(element, ordinal++, Category::Use::ReadOnly);
            category->categoryName == name)
            return category;
    }
    return nullptr;
}

// The category must match exactly, but prompts are compared without the spaces around them. The
// first match wins here too.
std::shared_ptr<CategoryLine> lineIn(const XmlElement &document, const QString &category,
                                     const QString &prompt)
{
    if (const auto found = categoryIn(document, category)) {
        for (const auto &line : found->lines) {
            if (line->prompt.trimmed() == prompt.trimmed())
                return line;
        }
    }
    return nullptr;
}

bool sameKey(const QString &stored, const QString &name)
{
    return plain(stored).compare(name, Qt::CaseInsensitive) == 0;
}

/// Read from the document itself: a line's own reading looks for its strokes in the open inspection.
QString signatureOf(const CategoryLine &line, const XmlElement &document)
{
    // The line holds only the id of its diagram; the strokes are in the document's diagram list.
    const int id = line.piece(line.electronicSignatureLocation).iData1();
    std::vector<XmlElement> diagrams = document.children("template/vx_diagram_list/vx_diagram");
    std::erase_if(diagrams, [&](const XmlElement &diagram) { return diagram.integer("diagram_id") != id; });
    QStringList codes;
    // No codes are collected unless exactly one diagram has the id: with none or with two, the
    // list stays empty. Each stroke's points follow a pen-up code, which keeps one stroke apart
    // from the next.
    if (diagrams.size() == 1) {
        for (const XmlElement &stroke : diagrams.front().children("vx_diagram_fragments/vx_df")) {
            codes.append(LVSignature::PenUp);
            for (const XmlElement &point : stroke.children("vx_df_pnts/vx_df_pnt"))
                codes.append(point.text());
        }
    }
    return LVSignature::isSigned(codes) ? "signed" : "unsigned";
}

std::optional<QString> lineField(const CategoryLine &line, const QString &field)
{
    if (field == "desc")
        return line.desc;
    if (field == "desc2")
        return line.desc2;
    if (field == "desc3")
        return line.desc3;
    if (field == "note")
        return line.note;
    // Field names count from one and the string from zero: "rating3" reads the character at index
    // 2, so "0010" gives "1". A position past the end gives "0", not a missing field.
    if (field.startsWith("rating"))
        return QString(line.ratingString.mid(field.mid(6).toInt() - 1, 1) == u"1" ? "1" : "0");
    if (field.startsWith("check"))
        return QString(line.isChecked(field.mid(5).toInt() - 1) ? "1" : "0");
    if (field == "option")
        return QString::number(line.optionListChoice);
    if (field == "cost1")
        return QString::number(line.nCostEstimateCost1);
    if (field == "cost2")
        return QString::number(line.nCostEstimateCost2);
    if (field == "costType")
        return QString::number(line.nCostEstimateType);
    if (field == "costNote")
        return line.sCostEstimateNote;
    // A name that matches nothing above counts as a place that is gone. "signature" is no
    // exception here, so found() must answer it first.
    return std::nullopt;
}

} // namespace

// The value stays out of the key except for a phrase, so typing a new value over an old one
// replaces its entry. "present" and "absent" for one phrase share a key, so deleting a phrase
// replaces the record of adding it.
QString Input::key() const
{
    // A phrase is there or gone, and a list has one order.
    const QString what = place != Place::Phrase ? field
                         : field == "order"     ? QString("order")
                                                : "phrase " + value;
    return QString("%1|%2|%3|%4|%5|%6").arg(int(place)).arg(category, prompt, what, picture).arg(list);
}

QString Input::describe() const
{
    const QString what = QString("%1 \"%2\"").arg(field, value);
    switch (place) {
    case Place::Line:
        return QString("%1 of the line \"%2\" in \"%3\"").arg(what, prompt, category);
    case Place::Category:
        return QString("%1 of the category \"%2\"").arg(what, category);
    case Place::Inspection:
        return QString("%1 of the inspection").arg(what);
    case Place::Picture:
        return QString("the caption \"%1\" on the picture %2 of the line \"%3\" in \"%4\"")
            .arg(value, picture, prompt, category);
    case Place::Phrase:
        return QString("the phrase \"%1\" %2 in the list %3").arg(value, field).arg(list);
    case Place::TechNote:
        return QString("the tech note \"%1\" of the category \"%2\"").arg(value, category);
    case Place::Setting:
        return QString("the setting %1").arg(what);
    case Place::Secret:
        return QString("the protected store's %1").arg(what);
    }
    return what;
}

void Oracle::give(Input input)
{
    // Counts replacements too: two inputs at one place make this 2 with one entry held and nothing
    // taken.
    ++given;
    m_inputs.insert(input.key(), std::move(input));
}

void Oracle::take(const std::function<bool(const Input &)> &which, const QString &why)
{
    // The reason goes on the road of the entries that remain, and only when something was removed.
    const auto removed = m_inputs.removeIf([&](const auto &entry) { return which(entry.value()); });
    taken += int(removed);
    if (removed > 0)
        road(why);
}

void Oracle::forget(const std::function<bool(const Input &)> &which, const QString &)
{
    // Only the count changes besides the map; the remaining entries get no road event.
    forgotten += int(m_inputs.removeIf([&](const auto &entry) { return which(entry.value()); }));
}

// Reaches only the entries recorded so far. The thirteenth event pushes out the oldest.
void Oracle::road(const QString &what)
{
    for (Input &input : m_inputs) {
        input.road.append(what);
        // The last few are what the message needs.
        if (input.road.size() > 12)
            input.road.removeFirst();
    }
}

void Oracle::markSaved(const std::function<bool(const Input &)> &which)
{
    // A mark once set stays through later calls that do not choose the entry. A new input at the
    // same place brings its own mark.
    for (Input &input : m_inputs)
        input.saved = input.saved || which(input);
}

void Oracle::forgetUnsaved(const QString &why)
{
    forget([](const Input &input) { return !input.saved; }, why);
}

// Returns nothing when the place itself is gone. Otherwise it returns the value there, or for
// captions and phrases a text that shows what is there instead.
std::optional<QString> Oracle::found(const Input &input, const XmlElement &document) const
{
    const XmlElement &library = document;
    switch (input.place) {
    case Input::Place::Line: {
        const auto line = lineIn(document, input.category, input.prompt);
        if (line && input.field == "signature")
            return signatureOf(*line, document);
        return line ? lineField(*line, input.field) : std::nullopt;
    }
    case Input::Place::Category: {
        const auto category = categoryIn(document, input.category);
        return category ? std::optional(plain(category->categoryXML.text(input.field.toUtf8().constData())))
                        : std::nullopt;
    }
    case Input::Place::Inspection:
        return plain(document.text(input.field.toUtf8().constData()));
    case Input::Place::Picture: {
        const auto line = lineIn(document, input.category, input.prompt);
        if (!line)
            return std::nullopt;
        for (int index = 0; index < line->pictures.size(); ++index) {
            const CategoryLinePiece picture = line->picturePiece(index);
            if (picture.sData1() != input.picture)
                continue;
            // The check is optional. When it fails, this text stands in for the caption and
            // appears in the message.
            if (pictureReadable && !pictureReadable(input))
                return QString("a picture whose file does not read");
            QStringList captions;
            for (const LVImageDecoration &mark :
                 PictureRecords::marks(picture, PictureRecords::rotation(picture)))
                captions.append(mark.decorationText);
            // With the captions "Roof" and "Leak", looking for "Leak" returns "Leak", and looking
            // for "Crack" returns "Roof / Leak" for the message. A picture without captions gives
            // an empty text, which matches an empty value.
            return captions.contains(input.value) ? input.value : captions.join(" / ");
        }
        return std::nullopt;
    }
    case Input::Place::Phrase: {
        for (const XmlElement &list : library.children(LibraryPath::Lists)) {
            if (list.integer("ll_id") != input.list)
                continue;
            QStringList phrases;
            for (const XmlElement &item : list.children("ll_items/lli"))
                phrases.append(plain(item.text("lli_i")));
            // The expected value must be joined with the same separator, as in "Wear / Rust".
            if (input.field == "order")
                return phrases.join(" / ");
            return phrases.contains(input.value) == (input.field == "present") ? input.value
                                                                               : phrases.join(" / ");
        }
        // A list that holds no phrase is taken out of the library.
        return input.field == "absent" || (input.field == "order" && input.value.isEmpty())
                   ? std::optional(input.value)
                   : std::nullopt;
    }
    case Input::Place::TechNote: {
        for (const XmlElement &note : library.children(LibraryPath::TechNotes)) {
            // An id of 0 counts as a record. Since the list field starts at 0, an input that is to
            // be found by its category has to set it to -1.
            const bool same = input.list > -1 ? note.integer("tn_id") == input.list
                                              : sameKey(note.text("tn_category"), "Category Tech Note")
                                                    && sameKey(note.text("tn_prompt"), input.category);
            if (same)
                return plain(note.text("tn_note"));
        }
        return std::nullopt;
    }
    case Input::Place::Setting:
        return document.text(input.field.toUtf8().constData());
    // No document holds a secret; missing() asks the store for it instead.
    case Input::Place::Secret:
        break;
    }
    return std::nullopt;
}

QString Oracle::compare(const Input &input, const std::optional<QString> &held) const
{
    // An empty text that is there matches an empty value, but a place that is gone matches
    // nothing.
    if (held && *held == input.value)
        return {};
    // One call fills in all four texts, so a percent sign in a typed value is not taken for a
    // marker.
    return QString("%1, given %2, is %3; since then: %4")
        .arg(input.describe(), input.given,
             held ? QString("\"%1\" there").arg(*held) : QString("not there: its place is gone"),
             input.road.isEmpty() ? QString("nothing") : input.road.join(", "));
}

// Both read and secret must be set before a check that needs them, as calling an empty function
// throws. Entries are visited in key order, so the first one reported need not be the oldest.
QString Oracle::missing(const std::function<bool(const Input &)> &which) const
{
    QMap<QString, XmlElement> files;
    // Parses each file once per call, even if parsing fails, so that all entries of a file are
    // held against the same reading. The next call starts afresh.
    const auto parsed = [&](const QString &name) {
        if (!files.contains(name))
            files.insert(name, XmlElement::parse(read(name)));
        return files.value(name);
    };
    for (const Input &input : m_inputs) {
        if (!which(input))
            continue;
        // Stays empty when the file does not parse, so each chosen entry of such a file counts as
        // gone.
        std::optional<QString> held;
        if (input.place == Input::Place::Secret) {
            held = secret(input.field);
        } else if (const XmlElement file = parsed(input.file)) {
            held = found(input, file);
        }
        if (QString message = compare(input, held); !message.isEmpty())
            return message;
    }
    return {};
}
