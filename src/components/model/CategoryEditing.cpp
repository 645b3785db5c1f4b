/*
 * Changes whole categories directly in the open inspection's document. Paste and delete share one
 * order: put the selected category back, find the element by its ordinal, change the document,
 * then save and list again. A paste from another inspection also walks the new element's pieces,
 * draws free ids for them from an IdMap and copies the records that those ids refer to. The naming
 * functions compare against the listed categories only.
 */
#include "CategoryEditing.h"

#include "App.h"
#include "Category.h"
#include "Conventions.h"
#include "PictureRecords.h"
#include "Preparation.h"
#include "Saving.h"

#include <map>

namespace CategoryEditing {
namespace {

constexpr std::string_view Images = "template/vx_image_list/vx_image";
constexpr std::string_view Attributes = "template/vx_image_attribute_list/vx_image_attribute";
constexpr std::string_view Diagrams = "template/vx_diagram_list/vx_diagram";
// Relative to a category element, while the three paths above start at the root of the inspection.
constexpr std::string_view Pieces = "lines/line/pieces/piece";
constexpr int FirstDiagramID = 1;

// Gives the first match, or a null element, which callers test before they use it.
XmlElement findRecord(const XmlElement &root, std::string_view path, std::string_view key,
                      const QString &value)
{
    for (const XmlElement &record : root.children(path)) {
        if (record.text(key) == value)
            return record;
    }
    return {};
}

/// The element of the shown category as it stands in the document now.
XmlElement elementOf(const Category &category)
{
    // The ordinal counts hidden categories too, as this list does. The cover page's -1 or an
    // ordinal past the end gives a null element.
    const std::vector<XmlElement> elements = Category::elements();
    return category.iOrdinal >= 0 && category.iOrdinal < std::ssize(elements) ? elements[category.iOrdinal]
                                                                              : XmlElement();
}

/// Leaves the document as the only holder of what has been answered.
void putBackAndDeselect()
{
    // The put-back needs the selection, so it comes before clearing it.
    Category::putSelectedBack();
    clearSelection();
}

void saveAndListAgain()
{
    // The document was changed directly and not through a category's setters, so the flag is
    // raised here.
    app().inspection.g_dataChanged = true;
    g_save();
    g_BuildGlobalCategoryArray();
}

/// The ids that the pieces of the document's categories give to one kind of record.
std::vector<int> idsInUse(Constants::PieceType type, std::string_view idName, const XmlElement &skipped)
{
    std::vector<int> ids;
    for (const XmlElement &category : Category::elements()) {
        // The pasted category is already in the document. Counting its own ids would make every
        // one of them look taken.
        if (category == skipped)
            continue;
        for (const XmlElement &element : category.children(Pieces)) {
            if (CategoryLinePiece(element).type() == type)
                ids.push_back(element.integer(idName));
        }
    }
    return ids;
}

/// Gives the pasted pieces of one kind ids that the inspection does not use yet. Pieces that shared an id
/// share the new one. `takeRecord` copies the source's record for the piece under the id it is given.
class IdMap {
public:
    IdMap(const XmlElement &root, std::string_view recordPath, std::string_view recordID,
          std::vector<int> inUse)
        : m_used(std::move(inUse))
    {
        // Records count as well as pieces, so an id held by a record that no piece refers to is
        // not given out again.
        for (const XmlElement &record : root.children(recordPath))
            m_used.push_back(record.integer(recordID));
    }

    /// The id for the piece, and whether it is given out here for the first time.
    std::pair<int, bool> idFor(int sourceID, int &counter)
    {
        // A source id met before gets the same answer, with false, so that its record is not
        // copied twice.
        if (const auto found = m_given.find(sourceID); found != m_given.end())
            return {found->second, false};
        // The source's id is kept if it is free. With 3 and 7 in use and the counter at 5, a
        // source id of 3 raises the counter to 8, takes 8 and leaves 9.
        int id = sourceID;
        if (std::ranges::count(m_used, id) > 0) {
            for (const int used : m_used)
                raisePast(counter, used);
            id = counter++;
        }
        // A kept id must push the counter on too, because the picture counter outlives this paste
        // and could reach that id later.
        raisePast(counter, id);
        // A later piece may bring the very id just given out. After 3 became 8, a source id of 8
        // counts as taken and becomes 9.
        m_used.push_back(id);
        m_given.emplace(sourceID, id);
        return {id, true};
    }

private:
    std::vector<int> m_used;
    std::map<int, int> m_given;
};

// Expects the pasted element to be in the document already, and the root of the inspection it came
// from as the source.
void bringPicturesAlong(const XmlElement &pasted, const XmlElement &source)
{
    const XmlElement root = app().inspection.g_inspectionXML;
    const XmlElement templateElement = root.child("template");
    IdMap pictures(root, Attributes, "vx_image_attribute_id",
                   idsInUse(Constants::PT_PICTURE, "p_alid", pasted));
    // Can start anew at each paste, since idFor() raises it past all ids in use before drawing
    // from it.
    int nextDiagramID = FirstDiagramID;
    IdMap diagrams(root, Diagrams, "diagram_id",
                   idsInUse(Constants::PT_ELECTONIC_SIGNATURE, "p_idata1", pasted));

    for (const XmlElement &element : pasted.children(Pieces)) {
        const CategoryLinePiece piece(element);
        if (piece.type() == Constants::PT_PICTURE) {
            const QString fileName = piece.sData1();
            // Held before p_alid is overwritten, since the attribute record is looked up under the
            // source's id.
            const int sourceID = element.integer("p_alid");
            const auto [id, first] = pictures.idFor(sourceID, app().ids.g_nextPictureID);
            element.set("p_alid", id);
            if (!first)
                continue;
            const XmlElement image = findRecord(source, Images, "file_name", fileName);
            // Image records go by file name, not by id, so one that the inspection already has is
            // used as it is.
            if (image && !PictureRecords::findImage(fileName))
                writePictureFile(templateElement.ensureChild("vx_image_list").append(image));
            // A picture without an attribute record keeps its new id and simply gets no record.
            const XmlElement attribute =
                findRecord(source, Attributes, "vx_image_attribute_id", QString::number(sourceID));
            if (attribute)
                templateElement.ensureChild("vx_image_attribute_list")
                    .append(attribute)
                    .set("vx_image_attribute_id", id);
        } else if (piece.type() == Constants::PT_ELECTONIC_SIGNATURE && piece.iData1() >= 0) {
            // Only ids from 0 up come here; a piece with a negative one stays as it was pasted.
            const int sourceID = piece.iData1();
            const auto [id, first] = diagrams.idFor(sourceID, nextDiagramID);
            element.set("p_idata1", id);
            const XmlElement diagram = findRecord(source, Diagrams, "diagram_id", QString::number(sourceID));
            if (first && diagram)
                templateElement.ensureChild("vx_diagram_list").append(diagram).set("diagram_id", id);
        }
    }
}

/// The decimal digits, one higher; "" counts as 0.
QString countedUp(QStringView digits)
{
    // Works on the text, so a long number cannot overflow. "199" turns its nines into zeros and
    // raises the 1, giving "200".
    QString result = digits.toString();
    qsizetype at = result.size();
    while (at > 0 && result[at - 1] == u'9')
        result[--at] = u'0';
    // There was no digit but 9, or none at all: "99" has become "00" and now gets its leading 1.
    if (at == 0)
        result.prepend(u'1');
    else
        result[at - 1] = QChar(result[at - 1].unicode() + 1);
    // Drops padding, so "009", counted up to "010", ends as "10".
    while (result.size() > 1 && result.front() == u'0')
        result.remove(0, 1);
    return result;
}

} // namespace

QString AddNumberToEndOfCategory(const QString &name)
{
    qsizetype digits = 0;
    // isDigit() also accepts the digits of other scripts, for which the carry at '9' would not
    // work, so only ASCII ones count.
    while (digits < name.size() && name[name.size() - 1 - digits].isDigit()
           && name[name.size() - 1 - digits].unicode() < 128)
        ++digits;
    if (digits == 0)
        return name + QLatin1String(" 1");
    return name.first(name.size() - digits) + countedUp(QStringView(name).last(digits));
}

bool CheckingAllOtherCategoryForSameName(const QString &name, int ordinal)
{
    // The comparison heeds case: "roof" and "Roof" are different names.
    return std::ranges::any_of(app().inspection.g_aCategoryList, [&](const std::shared_ptr<Category> &shown) {
        return shown->iOrdinal != ordinal && shown->categoryName == name;
    });
}

QString uniqueName(QString name, int ordinal)
{
    // Ends because the list is finite and each step gives a higher number. With "Roof" and "Roof
    // 1" listed, "Roof" becomes "Roof 2".
    while (CheckingAllOtherCategoryForSameName(name, ordinal))
        name = AddNumberToEndOfCategory(name);
    return name;
}

void copyCategory(const Category &category)
{
    Clipboards &clipboards = app().clipboards;
    clipboards.g_ClipBoardCategory =
        std::make_shared<Category>(category.categoryXML, category.iOrdinal, Category::Use::ReadOnly);
    // Kept so that a paste can tell whether it lands in another inspection, and can fetch the
    // records from this one.
    clipboards.g_ClipBoardCategoryInspection = app().inspection.g_inspectionXML;
    clipboards.g_bIsInPasteCategoryMode = true;
}

bool pasteCategoryAfter(const Category &category)
{
    Clipboards &clipboards = app().clipboards;
    const std::shared_ptr<Category> copied = clipboards.g_ClipBoardCategory;
    if (!copied)
        return false;
    putBackAndDeselect();
    // Looked up only after the put-back, which may have replaced the element in the document.
    const XmlElement place = elementOf(category);
    if (!place)
        return false;

    // The new name stays on the clipboard, so the next paste counts on from it.
    copied->categoryName = uniqueName(copied->categoryName);
    // The clipboard's element is copied at each paste and stays available for more.
    const XmlElement pasted = place.insertAfter(copied->categoryXML.copy());
    pasted.set("cat_name", copied->categoryName);
    // Within one inspection the pasted pieces keep their ids and share the records of the
    // original.
    if (clipboards.g_ClipBoardCategoryInspection != app().inspection.g_inspectionXML)
        bringPicturesAlong(pasted, clipboards.g_ClipBoardCategoryInspection);
    // Only the mode ends; the clipboard keeps its category.
    clipboards.g_bIsInPasteCategoryMode = false;
    saveAndListAgain();
    return true;
}

void deleteCategory(const Category &category)
{
    putBackAndDeselect();
    // If the ordinal no longer leads to an element, nothing is removed or saved, though the
    // selection is gone by then.
    if (const XmlElement element = elementOf(category)) {
        element.remove();
        saveAndListAgain();
    }
}

} // namespace CategoryEditing
