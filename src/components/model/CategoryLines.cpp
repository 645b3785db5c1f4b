// A category's list of lines: loading it, its sections, and inserting and removing lines.

#include "Category.h"

#include "App.h"
#include "Library.h"

#include <algorithm>

using namespace Constants;

namespace {

// A single line of these types is enough for surveyLines() to turn on useRatings for the whole
// category.
bool needsRatingColumn(const std::shared_ptr<CategoryLine> &line)
{
    switch (line->flexType) {
    case FLEX_LINE_TYPE_NOTE:
    case FLEX_LINE_TYPE_TEXT_NOTE:
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
    case FLEX_LINE_TYPE_TEXT_RATING_NOTE:
        return true;
    default:
        return false;
    }
}

// A name that two components share gives a null element, just like an unknown name, and
// addComponent() then inserts nothing.
XmlElement findComponent(const QString &name)
{
    return onlyLibraryRecord(LibraryPath::Components,
                             [&](const XmlElement &component) { return component.text("cat_name") == name; });
}

/// Gives a copied line ids of its own, and the component's name as the key of its phrase lists.
void stampComponentLine(const XmlElement &line, const QString &name, int componentID)
{
    line.set("component", componentID);
    line.set("p_cat", name);
    for (const XmlElement &piece : line.children("pieces/piece")) {
        piece.set("p_iid", app().ids.g_nextPieceID++);
        const QByteArrayView properties = piece.child("p_props").bytes();
        if (properties.startsWith("00") || properties.startsWith("02"))
            piece.set("p_cat", name);
    }
}

} // namespace

// Whether the category has a document element decides if its lines can be edited or only read.
std::shared_ptr<CategoryLine> Category::readLine(const XmlElement &element) const
{
    using Access = CategoryLine::Access;
    return std::make_shared<CategoryLine>(element, categoryName, 0,
                                          m_documentElement ? Access::Edit : Access::ReadOnly);
}

// Builds new line objects from the XML. Anyone still holding a shared pointer to an earlier line
// keeps an object that is no longer in the list.
void Category::loadLinesFronmXML()
{
    lines.clear();
    for (const XmlElement &element : categoryXML.children("lines/line"))
        lines.push_back(readLine(element));
    surveyLines();
}

// Recomputes what depends on the list as a whole, so it has to run after every insertion or
// removal. The ordinals matter most: saveToOpenCategory() uses iOrdinal as an index into lines.
void Category::surveyLines()
{
    ResetOrdinals();
    setSectionShowValues();
    useRatings = std::ranges::any_of(lines, needsRatingColumn);
}

void Category::ResetOrdinals()
{
    int ordinal = 0;
    for (const std::shared_ptr<CategoryLine> &line : lines)
        line->iOrdinal = ordinal++;
}

// The flag is carried from line to line, and only an end line clears it. For text, begin with
// iData1 1, text, end, text, the hidden values are false, true, true, false, false: the begin line
// is marked along with its contents, while the end line is not.
void Category::setSectionShowValues()
{
    bool closed = false;
    for (const std::shared_ptr<CategoryLine> &line : lines) {
        if (line->flexType == FLEX_LINE_TYPE_SECTION_BEGIN && line->iData1 == 1)
            closed = true;
        else if (line->flexType == FLEX_LINE_TYPE_SECTION_END)
            closed = false;
        line->isHiddenForSectionHead = closed;
    }
}

void Category::ClearEditModeFlags()
{
    for (const std::shared_ptr<CategoryLine> &line : lines)
        line->bIsInEditMode = false;
}

// Call it once lines and the XML elements have both been changed, so that ordinals and section
// flags match the new list before it is saved.
void Category::commitLineChange()
{
    surveyLines();
    flagDataChange();
    saveToOpenInspection();
}

int Category::addComponent(const QString &name, int insertionPoint)
{
    // -1 asks for a place above the first line. A line must exist at the point even then, because
    // the copies are placed relative to its element.
    const int point = insertionPoint == -1 ? 0 : insertionPoint;
    const XmlElement component = findComponent(name);
    if (!component || !hasLine(point))
        return insertionPoint;

    const int componentID = app().ids.g_nextComponentID++;
    // A placeholder stays below the lines that are added at it.
    const bool before = insertionPoint == -1 || lines[point]->type == LT_PLACEHOLDER;
    // Holds the element placed last. Only the first copy may go before the original line; each
    // later one goes after the copy preceding it, which keeps the component's own order.
    XmlElement neighbour = lines[point]->lineXML;
    std::vector<std::shared_ptr<CategoryLine>> added;
    for (const XmlElement &model : component.children("lines/line")) {
        // The library is another document, so inserting makes the copy.
        neighbour = before && added.empty() ? neighbour.insertBefore(model) : neighbour.insertAfter(model);
        stampComponentLine(neighbour, name, componentID);
        added.push_back(readLine(neighbour));
    }
    // The offset mirrors the choice made in the XML, so that lines and elements stay in the same
    // order.
    lines.insert(lines.begin() + point + (before ? 0 : 1), added.begin(), added.end());
    commitLineChange();
    return point + int(added.size());
}

void Category::deleteComponent(int componentID)
{
    // Without this check, -1 would match and delete every line whose componentID is -1.
    if (componentID == -1)
        return;
    const auto belongs = [componentID](const auto &line) { return line->componentID == componentID; };
    // The elements are removed first, while the line objects that lead to them are still in the
    // list.
    for (const std::shared_ptr<CategoryLine> &line : lines) {
        if (belongs(line))
            line->lineXML.remove();
    }
    if (std::erase_if(lines, belongs) > 0)
        commitLineChange();
}

void Category::pasteLine(const XmlElement &lineXML, int index)
{
    if (!lineXML || !hasLine(index))
        return;
    // The copy leaves the source element where it is, so it can be pasted again.
    lines.insert(lines.begin() + index + 1, readLine(lines[index]->lineXML.insertAfter(lineXML.copy())));
    commitLineChange();
}

void Category::deleteLine(int index)
{
    if (!hasLine(index))
        return;
    // Pictures are deleted while the line still has its element in the document.
    lines[index]->DeletePictures();
    lines[index]->lineXML.remove();
    lines.erase(lines.begin() + index);
    commitLineChange();
}

// Puts a line that was edited on a detached copy into the selected category, replacing both the
// element and the object at iOrdinal. It does nothing unless this is the selected line and the
// selected category is flagged as changed.
void CategoryLine::saveToOpenCategory()
{
    const OpenInspection &inspection = app().inspection;
    Category *const home = inspection.g_selectedCategory.get();
    if (!m_readFromDetachedCopy || !inspection.g_selectedCategoryDataChanged
        || inspection.g_selectedLine.get() != this || !home || !home->hasLine(iOrdinal))
        return;

    home->lines[iOrdinal]->lineXML.replaceWith(lineXML);
    // From here the category's list and g_selectedLine share one object. Clearing the flag below
    // makes a repeated call return early.
    home->lines[iOrdinal] = inspection.g_selectedLine;
    m_readFromDetachedCopy = false;
    flagDataChange();
}
