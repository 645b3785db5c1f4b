/*
 * Loads the category's tech note from the library when the screen is made and keeps the typed text
 * apart from it until commit. Typing is ignored until editing has been asked for, and that request
 * succeeds only if a note was loaded.
 */
#include "TechNoteView.h"

#include "App.h"
#include "model/Category.h"
#include "text/Texts.h"

TechNoteView::TechNoteView()
{
    if (const std::shared_ptr<Category> category = app().inspection.g_selectedCategory) {
        m_categoryName = WSUtils::uncleanStringForXMLOpen(category->categoryName);
        tn.emplace(QStringLiteral("Category Tech Note"), category->categoryName, category->techNoteNumber);
        m_text = WSUtils::uncleanStringForXMLOpen(tn->techNoteText);
    }
}

void TechNoteView::cmdEdit_clickHandler()
{
    if (!tn || std::exchange(m_editable, true))
        return;
    emit isEditableChanged();
}

void TechNoteView::textTechNoteText_changeHandler(const QString &typed)
{
    if (!m_editable || typed == m_text)
        return;
    m_text = typed;
    emit textChanged();
}

void TechNoteView::cmdClose_clickHandler()
{
    app().screens.pop();
}

void TechNoteView::commit()
{
    // m_editable is set only while tn holds a note, so this test also covers the dereferences
    // below.
    if (!m_editable)
        return;
    // Unlike other texts, a tech note keeps its line ends as the field gives them.
    tn->techNoteText = WSUtils::cleanStringForXMLSave(WSUtils::cleanStringForFileSave(m_text));
    tn->saveToLibrary();
}
