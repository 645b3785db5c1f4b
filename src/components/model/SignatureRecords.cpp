/*
 * Keeps the strokes of signature lines in diagram records and sees to it that no line alters a
 * record another line uses. Before a record is written or emptied, the signature pieces that name
 * its id are counted, with the selected category's working copy in place of its stored element. A
 * line that shares its record gets a new one on saving and is merely detached on clearing.
 * Afterwards the line reads its signature again, so its fields match the record.
 */
#include "SignatureRecords.h"

#include "Category.h"

#include "App.h"
#include "text/Texts.h"

#include <algorithm>

using namespace Constants;

namespace {

/// The categories as the inspector sees them: the selected one's working copy in place of its element.
std::vector<XmlElement> currentCategories()
{
    std::vector<XmlElement> categories = Category::elements();
    if (const auto &selected = app().inspection.g_selectedCategory) {
        // Edits not yet put back live in the working copy, so its ids must be the ones counted. A
        // selected category whose element is not in the list is added below, or its signatures
        // would be missed.
        std::replace(categories.begin(), categories.end(), selected->documentElement(),
                     selected->categoryXML);
        if (std::find(categories.begin(), categories.end(), selected->categoryXML) == categories.end())
            categories.push_back(selected->categoryXML);
    }
    return categories;
}

std::vector<CategoryLinePiece> signaturePieces(const XmlElement &within, const char *path)
{
    std::vector<CategoryLinePiece> pieces;
    for (const XmlElement &element : within.children(path)) {
        if (CategoryLinePiece piece(element); piece.type() == PT_ELECTONIC_SIGNATURE)
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<CategoryLinePiece> signaturePieces()
{
    std::vector<CategoryLinePiece> pieces;
    for (const XmlElement &category : currentCategories())
        std::ranges::move(signaturePieces(category, "lines/line/pieces/piece"), std::back_inserter(pieces));
    return pieces;
}

XmlElement diagramList()
{
    return app().inspection.g_inspectionXML.child("template").ensureChild("vx_diagram_list");
}

void putStrokes(const XmlElement &record, const QStringList &codes)
{
    // The old strokes always go. With an empty list of codes, what remains is a record whose
    // fragments element is empty.
    record.removeChildren("vx_diagram_fragments");
    const XmlElement fragments = record.add("vx_diagram_fragments");
    XmlElement points;
    // The first code is not a point to store and is passed over.
    for (const QString &code : codes.mid(1)) {
        if (code == LVSignature::PenUp) {
            // The next stroke is made only when a point follows, so repeated or trailing pen-up
            // codes leave no empty strokes. After the first code, a, b, up, up, c gives two
            // strokes: a with b, and c.
            points = {};
            continue;
        }
        if (!points) {
            const XmlElement stroke = fragments.add("vx_df");
            stroke.add("vx_df_prop", u"4000000001");
            points = stroke.add("vx_df_pnts");
        }
        points.add("vx_df_pnt", code);
    }
    record.set("diagram_last_modified", WSUtils::GetXMLDateStr());
}

int signatureID(const CategoryLine &line)
{
    // The line must have a signature piece; save() and clear() both test the location before they
    // call this.
    return line.piece(line.electronicSignatureLocation).iData1();
}

} // namespace

namespace SignatureRecords {

int newDiagramID()
{
    // Starting at 0 makes the first id 1 and passes over the -1 of cleared lines. With records up
    // to 4, a piece naming 7 and a copied line naming 9, the result is 10.
    int highest = 0;
    for (const XmlElement &record : diagramList().children("vx_diagram"))
        highest = std::max(highest, record.integer("diagram_id"));
    for (const CategoryLinePiece &piece : signaturePieces())
        highest = std::max(highest, piece.iData1());
    // A line on the clipboard may be pasted later with its id.
    if (const auto &copied = app().clipboards.g_ClipBoardLine) {
        for (const CategoryLinePiece &piece : signaturePieces(copied->lineXML, "pieces/piece"))
            highest = std::max(highest, piece.iData1());
    }
    return highest + 1;
}

bool isShared(int diagramID)
{
    // The line that asks is among the pieces counted, so one match means that it is the sole user.
    return std::ranges::count_if(signaturePieces(),
                                 [&](const CategoryLinePiece &piece) { return piece.iData1() == diagramID; })
           > 1;
}

void save(CategoryLine &line, const QStringList &codes)
{
    if (codes.size() <= 1 || line.electronicSignatureLocation < 0)
        return;
    const int id = signatureID(line);
    XmlElement record = LVSignature::findDiagram(id);
    // A new record is made rather than the shared one overwritten, so the other lines keep both
    // their id and their strokes.
    if (!record || isShared(id)) {
        const int newID = newDiagramID();
        line.setDiagramID(newID);
        const QString now = WSUtils::GetXMLDateStr();
        record = diagramList().add("vx_diagram");
        record.add("diagram_id", newID);
        record.add("diagram_last_modified", now);
        record.add("diagram_created", now);
    }
    putStrokes(record, codes);
    // Read back before completeness is set, because bComplete comes from this reading.
    line.readSignature();
    line.setDiagramCompleteness(line.oSignature.bComplete);
    line.flagDataChange();
}

void clear(CategoryLine &line)
{
    if (line.electronicSignatureLocation < 0)
        return;
    const int id = signatureID(line);
    // A shared record is left as it is for the other lines. An unshared one loses its strokes but
    // keeps its id, so a later save can use it again.
    if (isShared(id))
        line.setDiagramID(-1);
    else if (const XmlElement record = LVSignature::findDiagram(id))
        putStrokes(record, {});
    line.readSignature();
    line.setDiagramCompleteness(false);
    line.flagDataChange();
}

} // namespace SignatureRecords
