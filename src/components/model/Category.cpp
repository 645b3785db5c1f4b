// Reading a category, its own settings, and its way back into the document.

#include "Category.h"

#include "App.h"
#include "Conventions.h"
#include "text/Texts.h"

namespace {

// Positions in `cat_rights`.
constexpr int LockDisclaimerFlag = 1;
constexpr int ShownFlag = 2;
constexpr int DisclaimerFlag = 6;
constexpr int TechNoteFlag = 7;
constexpr int NotApplicableFlag = 8;

bool hasRight(const XmlElement &category, int flag)
{
    return isFlagOn(category.child("cat_rights").bytes(), flag);
}

// An id of 0 is a real one, so absence needs a value of its own.
int optionalID(const XmlElement &category, std::string_view name)
{
    const XmlElement id = category.onlyChild(name);
    return id ? id.integer() : -1;
}

XmlElement openCategories()
{
    return app().inspection.g_inspectionXML.child("template/categories");
}

} // namespace

// The use decides how the two elements relate. A working copy has its own categoryXML, in place
// both are the same element, and a read-only category has a null m_documentElement, which keeps
// saveToOpenInspection() from replacing anything.
Category::Category(const XmlElement &element, int ordinal, Use use)
    : categoryXML(use == Use::WorkingCopy ? element.copy() : element)
    , iOrdinal(ordinal)
    , m_documentElement(use == Use::ReadOnly ? XmlElement() : element)
{
    setup();
}

std::shared_ptr<Category> Category::coverPage()
{
    // The null element together with -1 is what isCoverPage() tests for.
    auto cover = std::make_shared<Category>(XmlElement(), -1, Use::ReadOnly);
    // Set after construction, because setup() fills the name from the element.
    cover->categoryName = CoverPageName;
    return cover;
}

std::vector<XmlElement> Category::elements()
{
    return openCategories().children("category");
}

bool Category::isShown(const XmlElement &element)
{
    return hasRight(element, ShownFlag);
}

void Category::setup()
{
    lockDisclaimer = hasRight(categoryXML, LockDisclaimerFlag);
    showDisclaimer = hasRight(categoryXML, DisclaimerFlag);
    showTechNote = hasRight(categoryXML, TechNoteFlag);
    showNA = hasRight(categoryXML, NotApplicableFlag);
    isNA = categoryXML.onlyChild("cat_na").integer() == 1;
    disclaimerNumber = optionalID(categoryXML, "cat_disc_num");
    techNoteNumber = optionalID(categoryXML, "cat_tech_note_num");
    categoryName = categoryXML.text("cat_name");
    loadLinesFronmXML();
}

void Category::setNA(bool notApplicable)
{
    // Field and element are changed together, so that they agree without another setup().
    isNA = notApplicable;
    categoryXML.set("cat_na", int(isNA));
    flagDataChange();
}

void Category::setCategoryName(const QString &name)
{
    // The cleaned name goes into both places, so the name shown is the name stored.
    categoryName = WSUtils::cleanStringForFileSave(name);
    categoryXML.set("cat_name", categoryName);
    flagDataChange();
}

void Category::setDisclaimer(const QString &text)
{
    categoryXML.set("cat_disc", WSUtils::storedMultiLine(text));
    flagDataChange();
}

void Category::flagDataChange()
{
    app().inspection.flagDataChange();
}

void Category::select()
{
    // Held first: the put-back may take this very category out of the list.
    const std::shared_ptr<Category> self = shared_from_this();
    putSelectedBack();
    // Switched only after the put-back, which works on whatever is selected: the other way round,
    // the old category's edits would be passed over.
    app().inspection.g_selectedCategory = self;
}

void Category::putSelectedBack()
{
    if (const std::shared_ptr<Category> selected = app().inspection.g_selectedCategory)
        selected->saveToOpenInspection();
}

void Category::saveToOpenInspection()
{
    OpenInspection &inspection = app().inspection;
    if (!inspection.g_selectedCategoryDataChanged)
        return;

    // Read afresh each time, since the element may have moved or left. There is no parent on a
    // read-only category, a different one when another inspection is open, and equal elements mean
    // that the copy already stands in the document.
    const XmlElement home = m_documentElement.parent();
    if (home && home == openCategories() && m_documentElement != categoryXML)
        takePlaceInDocument();
    // While another category is selected, the flag speaks of that one.
    if (!inspection.g_selectedCategory || inspection.g_selectedCategory.get() == this)
        inspection.g_selectedCategoryDataChanged = false;
}

void Category::takePlaceInDocument()
{
    OpenInspection &inspection = app().inspection;
    // Has to come before the swap, while the old element can still be compared.
    if (categoryXML.toBytes() != m_documentElement.toBytes())
        inspection.g_dataChanged = true;

    // Another copy of the replaced element would have no way back, and what is typed into it would be lost.
    for (std::shared_ptr<Category> &listed : inspection.g_aCategoryList) {
        // Another object made from the same element is swapped for this one, which takes over its
        // positions. This must run before m_documentElement changes below, or nothing would match.
        if (listed.get() != this && listed->m_documentElement == m_documentElement) {
            iOrdinal = listed->iOrdinal;
            iInputListOrdinal = listed->iInputListOrdinal;
            listed = shared_from_this();
        }
    }
    // From here on both members name the same element, so later saves skip this method.
    m_documentElement = m_documentElement.replaceWith(categoryXML);
}
