/*
 * Edits the selected category's disclaimer, with text and colour going separate ways. The text
 * stays in the phrase field, marked as edited, until commit stores it, whereas a chosen colour
 * goes into the category's XML at once. Making the disclaimer the default hands the current text
 * and colour to the library and brings up a confirmation. Without a category, nothing is loaded or
 * stored.
 */
#include "EditNoteView.h"

#include "App.h"
#include "model/Category.h"
#include "model/LibraryDisclaimer.h"
#include "model/LibraryList.h"
#include "text/Texts.h"

namespace {

/// The add label is narrow; a tap that lands just beside it still means it.
constexpr int AddCellWidth = 44;

} // namespace

EditNoteView::EditNoteView()
    : m_category(app().inspection.g_selectedCategory)
    , m_text(m_dropDowns, {.join = JoinRule::Comment, .addCellWidth = AddCellWidth})
{
    connect(&m_text, &PhraseField::edited, this, [this] { m_edited = true; });
    connect(&m_colors, &CustomComponentChooseColorText::chosen, this, &EditNoteView::setDisclaimerColor);
}

QString EditNoteView::categoryName() const
{
    return m_category ? WSUtils::uncleanStringForXMLOpen(m_category->categoryName) : QString();
}

void EditNoteView::entered()
{
    app().g_CurrentViewInContext = this;
    if (!m_category)
        return;
    const XmlElement &copy = m_category->categoryXML;
    m_text.setText(WSUtils::cleanMultiLineStringForAndroidTextAreaInput(
        WSUtils::uncleanStringForXMLOpen(copy.text("cat_disc"))));
    // A category without a colour element keeps palette index 0.
    if (const XmlElement color = copy.onlyChild("cat_disc_color")) {
        textNoteColor = color.integer();
        m_colors.setIndex(textNoteColor);
    }
    auto list =
        std::make_shared<LibraryList>(m_category->categoryName, QStringLiteral("Category Disclaimer List"),
                                      Constants::LIST_TYPE_DISC, m_category->disclaimerNumber);
    // Set for the list editor, which takes its list from here when it is made.
    app().library.g_libraryList = list;
    m_text.setList(std::move(list));
}

void EditNoteView::commit()
{
    // Reading the mark also clears it, so a second commit without a new edit stores nothing. An
    // unedited text is not rewritten just because the screen was opened.
    if (m_category && std::exchange(m_edited, false))
        m_category->setDisclaimer(m_text.text());
}

void EditNoteView::actionBarCmdNext_clickHandler()
{
    app().screens.pop();
}

void EditNoteView::setDisclaimerColor(int index)
{
    if (!m_category)
        return;
    textNoteColor = index;
    m_category->categoryXML.set("cat_disc_color", index);
    // The colour is an answer like the text: unflagged, it would never reach the file.
    Category::flagDataChange();
}

void EditNoteView::cmdMakeDefaultDisclaimer_clickHandler()
{
    if (!m_category)
        return;
    // Takes the text from the field, not from the category, which may not have the latest edits
    // before commit.
    makeDefaultDisclaimer(*m_category, m_text.text(), textNoteColor);
    Category::flagDataChange();
    showConfirmation(true);
}

void EditNoteView::cmdConfirm_clickHandler()
{
    showConfirmation(false);
    Category::flagDataChange();
}

void EditNoteView::showConfirmation(bool shown)
{
    // Signals only when the state really changes.
    if (std::exchange(m_confirmationShown, shown) != shown)
        emit confirmationShownChanged();
}
