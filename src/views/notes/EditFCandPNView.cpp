/*
 * Edits two texts of the inspection document through a single phrase field, with a flag telling
 * which of them the field holds. Switching loads the other text and its phrases, and saving writes
 * the field under the element that the flag names, so flag and field must change together. Both
 * the field's edits and the opening of its list editor lead to save.
 */
#include "EditFCandPNView.h"

#include "App.h"
#include "Constants.h"
#include "model/Library.h"
#include "model/LibraryList.h"
#include "text/Texts.h"

namespace {

const char *elementName(bool privateNotes)
{
    return privateNotes ? "private_notes" : "final_comments";
}

std::shared_ptr<LibraryList> phrasesOf(bool privateNotes)
{
    if (privateNotes)
        return std::make_shared<LibraryList>(QStringLiteral("Private Notes"), QString(),
                                             Constants::LIST_TYPE_PRIVATE);
    // Final comments are phrased for each template; private notes serve every template alike.
    const QString templateName = app().inspection.g_inspectionXML.text("template/tml_name");
    // The template's name narrows the list, so it is read afresh each time the final comments are
    // shown.
    return std::make_shared<LibraryList>(QStringLiteral("Final Comments"), templateName,
                                         Constants::LIST_TYPE_FINAL);
}

} // namespace

EditFCandPNView::EditFCandPNView()
    : m_text(m_dropDowns, {.join = JoinRule::Comment, .addLabelKeepsDoubleTap = false})
{
    connect(&m_text, &PhraseField::edited, this, &EditFCandPNView::save);
    // Saving records which text is shown, which the screen comes back on.
    connect(&m_text, &PhraseField::editingList, this, &EditFCandPNView::save);
}

void EditFCandPNView::entered()
{
    show(app().memory.g_bPrivateNotesSelected);
    app().g_CurrentViewInContext = this;
}

void EditFCandPNView::show(bool privateNotes)
{
    if (std::exchange(m_privateNotesShown, privateNotes) != privateNotes)
        emit privateNotesShownChanged();
    const XmlElement root = app().inspection.g_inspectionXML;
    m_text.setText(WSUtils::cleanMultiLineStringForAndroidTextAreaInput(
        WSUtils::uncleanStringForXMLOpen(root.text(elementName(privateNotes)))));
    std::shared_ptr<LibraryList> list = phrasesOf(privateNotes);
    // Shared here because the list editor picks up g_libraryList when it is made; it then works on
    // the same object as the field.
    app().library.g_libraryList = list;
    m_text.setList(std::move(list));
}

void EditFCandPNView::save()
{
    // entered reads this flag back, so a return to the screen shows the same text.
    app().memory.g_bPrivateNotesSelected = m_privateNotesShown;
    const XmlElement root = app().inspection.g_inspectionXML;
    const char *name = elementName(m_privateNotesShown);
    // Keeps the first element of this name and removes the rest, so that the document ends up with
    // one copy of the text.
    std::vector<XmlElement> elements = root.children(name);
    for (std::size_t extra = 1; extra < elements.size(); ++extra)
        elements[extra].remove();
    root.set(name, WSUtils::storedMultiLine(m_text.text()));
    app().inspection.g_dataChanged = true;
}

void EditFCandPNView::actionBarCmdNext_clickHandler()
{
    save();
    app().screens.pop();
}
