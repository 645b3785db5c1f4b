/*
 * Turns a document that has just been loaded into the state the program works on. For an
 * inspection, the template version is tested before anything is altered; then the XML is pruned,
 * the rating set, id counters and category list are rebuilt, the selection is emptied, and the
 * embedded pictures are decoded into cache files. For a library, keys are lower-cased where
 * needed, id counters are derived from the records, and the result is saved. Both paths work on
 * the documents and counters that app() holds.
 */
#include "Preparation.h"

#include "App.h"
#include "Category.h"
#include "Conventions.h"
#include "Library.h"
#include "Opening.h"
#include "PictureRecords.h"
#include "RatingSet.h"
#include "Saving.h"
#include "files/WSFileAssistant.h"
#include "text/Base64.h"

#include <QDebug>

namespace {

void dropUnusedParts(const XmlElement &root)
{
    root.removeChildren("inspection_plain_text");
    root.removeChildren("company_information");
    for (const XmlElement &diagram : root.children("template/vx_diagram_list/vx_diagram")) {
        // A diagram without strokes goes. A cleared signature leaves such a record behind, so its
        // piece may still name an id that no record has.
        if (diagram.children("vx_diagram_fragments/vx_df").empty())
            diagram.remove();
    }
}

void unpackCover(const XmlElement &root)
{
    const XmlElement record = root.child("cover_page_image/vx_image");
    // Without a cover element there is nothing to do. With one, its picture must decode, or the
    // whole element is dropped and the cover image switched off, so that the two never disagree.
    if (!root.child("cover_page_image") || (record.child("image_data") && writePictureFile(record)))
        return;
    root.removeChildren("cover_page_image");
    root.set("cp_use_image", 0);
}

/// Gives the number of damaged pictures that were dropped.
int unpackPictures(const XmlElement &root)
{
    int lost = 0;
    for (const XmlElement &record : root.children("template/vx_image_list/vx_image")) {
        if (!writePictureFile(record)) {
            record.remove();
            ++lost;
        }
    }
    return lost;
}

int nextPictureID(const XmlElement &root)
{
    int next = 0;
    for (const XmlElement &category : Category::elements()) {
        for (const XmlElement &piece : category.children("lines/line/pieces/piece")) {
            if (QLatin1String(piece.child("p_props").bytes()) == PictureRecords::PieceProperties)
                raisePast(next, piece.integer("p_alid"));
        }
    }
    // Ids stand both in the picture pieces of the lines and in this list, so the one counter has
    // to take account of both.
    for (const XmlElement &attribute : root.children("template/vx_image_attribute_list/vx_image_attribute"))
        raisePast(next, attribute.integer("vx_image_attribute_id"));
    return next;
}

void lowerCaseKeys(std::string_view path, std::initializer_list<std::string_view> keyNames)
{
    OpenLibrary &library = app().library;
    for (const XmlElement &record : library.g_libraryXML.children(path)) {
        for (const std::string_view name : keyNames) {
            const XmlElement key = record.child(name);
            // Written only where the spelling differs, "Roof" to "roof" for instance, because the
            // changed flag is what makes saveLibrary() write the file.
            if (const QString text = key.text(); text != text.toLower()) {
                key.setText(text.toLower());
                library.g_libraryChanged = true;
            }
        }
    }
}

int nextLibraryID(std::string_view path, std::string_view idName, int first)
{
    // Starting from the first id also settles the empty library: without records, tech notes begin
    // at 10001.
    int next = first;
    for (const XmlElement &record : app().library.g_libraryXML.children(path))
        raisePast(next, record.integer(idName));
    return next;
}

} // namespace

bool writePictureFile(const XmlElement &record)
{
    const QByteArrayView data = record.child("image_data").bytes();
    // A single byte of data marks a lost picture, which is refused without an attempt to decode
    // it.
    const bool markedLost = data.size() == 1;
    const std::optional<QByteArray> picture = markedLost ? std::nullopt : decodeBase64(data);
    if (!picture)
        return false;

    const QString name = WSFileAssistant::pictureFileOf(record.text("file_name"));
    // A failed write is logged and still gives true, because unpackPictures() and unpackCover()
    // delete the record from the document on false.
    if (!app().storage.write(name, sourceOf(*picture), Storage::Durability::Cached))
        qWarning() << "Cannot write the picture file" << name;
    return true;
}

bool passesTemplateTest(const XmlElement &document)
{
    const int version = document.integer("template/report_version");
    // The remainder by 4 is taken off first, then the last four digits must be more than zero.
    // 80003 becomes 80000 and is refused; 80164 leaves 164 and passes.
    if ((version - version % 4) % 10'000 > 0)
        return true;
    abandonOpening("Error #1273 - You are attempting to use a template that contains fatal edits. Please "
                   "review edit checks in Formwright for details on repairing the template.");
    return false;
}

bool setupOpenInspection()
{
    OpenInspection &inspection = app().inspection;
    const XmlElement root = inspection.g_inspectionXML;
    // Tested before the first change, since a refusal has already abandoned the opening.
    if (!passesTemplateTest(root))
        return false;

    dropUnusedParts(root);
    inspection.g_defaultRatingSet = std::make_shared<RatingSet>(root.child("default_rating_set/rating_set"));

    IdCounters &ids = app().ids;
    // Piece and component ids start afresh at constants, but picture ids are kept in the document,
    // so their counter must go on from what it holds.
    ids.g_nextPieceID = FirstPieceID;
    ids.g_nextComponentID = FirstComponentID;
    ids.g_nextPictureID = nextPictureID(root);
    g_BuildGlobalCategoryArray();
    clearSelection(); // Last: reading a line can flag a change.

    // Must come before the two unpacking calls, which fill the cache with this document's
    // pictures. A lost cover is not part of the count kept below.
    WSFileAssistant::ClearImageCache();
    unpackCover(root);
    inspection.g_imageLostWhenOpeningInspection = unpackPictures(root);
    return true;
}

void g_BuildGlobalCategoryArray()
{
    auto &list = app().inspection.g_aCategoryList;
    list.clear();
    int ordinal = 0;
    for (const XmlElement &element : Category::elements()) {
        if (Category::isShown(element)) {
            list.push_back(std::make_shared<Category>(element, ordinal));
            // The place among the shown categories, while the ordinal counts hidden ones too. When
            // the second of three is hidden, the third has ordinal 2 and list place 1.
            list.back()->iInputListOrdinal = int(list.size()) - 1;
        }
        ++ordinal;
    }
}

void clearSelection()
{
    OpenInspection &inspection = app().inspection;
    inspection.g_selectedCategory.reset();
    inspection.g_selectedLine.reset();
    inspection.g_selectedCategoryDataChanged = false;
}

void setupOpenLibrary()
{
    if (libraryHasLowerCaseKeys()) {
        // Lowered first, so that afterwards the flag tells whether lower-casing altered a key, and
        // saveLibrary() at the end writes nothing when none did.
        app().library.g_libraryChanged = false;
        lowerCaseKeys(LibraryPath::Lists, {"ll_cat", "ll_pmt"});
        lowerCaseKeys(LibraryPath::TechNotes, {"tn_category", "tn_template", "tn_prompt"});
        lowerCaseKeys(LibraryPath::Disclaimers, {"disc_category", "disc_template"});
    }

    IdCounters &ids = app().ids;
    ids.g_nextTechNoteID = nextLibraryID(LibraryPath::TechNotes, "tn_id", FirstTechNoteID);
    ids.g_nextDisclaimerID = nextLibraryID(LibraryPath::Disclaimers, "disc_id", FirstDisclaimerID);
    ids.g_nextLibraryListID = 0;
    saveLibrary();
}
