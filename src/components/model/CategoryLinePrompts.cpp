// Where a line's prompts come from, and renaming.

#include "CategoryLine.h"

#include "Conventions.h"
#include "text/Texts.h"

using namespace Constants;
using WSUtils::uncleanStringForXMLOpen;

namespace {

/// What stands before the marker may be in quotes of its own.
QString unmarked(const QString &prompt)
{
    return prompt.endsWith(RenamedMarker) ? uncleanStringForXMLOpen(withoutRenamedMarker(prompt)) : prompt;
}

/// A renamed description is filed in the library under its new name, any other under its printed one.
void readDescriptionPrompt(const CategoryLinePiece &description, QString &prompt, QString &key)
{
    // getPrompt() may return sData2(), which is still quoted, so it is unquoted before the marker
    // is looked for.
    const QString stored = uncleanStringForXMLOpen(description.getPrompt());
    prompt = unmarked(stored);
    // The marker is tested on `stored`, because `prompt` has already lost it.
    key = stored.endsWith(RenamedMarker) ? prompt : uncleanStringForXMLOpen(description.getPrintPrompt());
}

// The kind of piece that holds a line's name, and so the piece that renaming changes.
enum class NamedBy { Nothing, Description, Text, Note };

NamedBy namedBy(FlexLineType type)
{
    switch (type) {
    case FLEX_LINE_TYPE_QA1:
    case FLEX_LINE_TYPE_QA1_NOTE:
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
        return NamedBy::Description;
    case FLEX_LINE_TYPE_TEXT:
    case FLEX_LINE_TYPE_TEXT_NOTE:
    case FLEX_LINE_TYPE_TEXT_RATING_NOTE:
    case FLEX_LINE_TYPE_OPTION_LIST:
    case FLEX_LINE_TYPE_OPTION_LIST_NOTE:
    case FLEX_LINE_TYPE_CHECKBOX_LIST:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE:
        return NamedBy::Text;
    case FLEX_LINE_TYPE_NOTE:
        return NamedBy::Note;
    // Lines with two or three descriptions end up here as well, so they cannot be renamed.
    default:
        return NamedBy::Nothing;
    }
}

void rename(const CategoryLinePiece &piece, const QString &name)
{
    // The marker is added before quoting, so it lies inside the quoted text. Readers must unquote
    // first and look for the marker afterwards.
    piece.pieceXML.set("p_sdata1", WSUtils::cleanStringForXMLSave(name + RenamedMarker));
    piece.pieceXML.set("p_sdata2", u""); // It would be shown in place of the new name.
}

} // namespace

// Sets `prompt` only. When it returns true the callers skip their own derivation, so longPrompt
// keeps the value it had.
bool CategoryLine::SetupPromptFromInstruction()
{
    const std::optional<QString> appPrompt = appPromptOf(sInstruction);
    if (appPrompt)
        prompt = *appPrompt;
    return appPrompt.has_value();
}

void CategoryLine::SetupPromptOnQATypeLine()
{
    if (!SetupPromptFromInstruction())
        readDescriptionPrompt(descriptionPiece(0), prompt, longPrompt);
}

void CategoryLine::SetupFurtherPrompts()
{
    readDescriptionPrompt(descriptionPiece(1), prompt2, longPrompt2);
    readDescriptionPrompt(descriptionPiece(2), prompt3, longPrompt3);
}

void CategoryLine::SetupPromptOnTextTypeLine()
{
    if (SetupPromptFromInstruction())
        return;
    QString joined;
    for (const int location : std::as_const(textLocations)) {
        // Two texts "Roof" and "Gutters" become "Roof, Gutters". Empty texts at the start add no
        // comma.
        if (!joined.isEmpty())
            joined += u", ";
        joined += piece(location).sData1();
    }
    // The marker is looked for only at the end of the joined text, so it counts only on the last
    // piece.
    prompt = longPrompt = unmarked(joined);
}

void CategoryLine::SetupPromptOnNoteLine()
{
    if (SetupPromptFromInstruction())
        return;
    const CategoryLinePiece notePiece = piece(noteLocation);
    const QString stored = uncleanStringForXMLOpen(notePiece.getPrompt());
    // A note without a prompt is shown as "NOTE:". Any other prompt gets a colon if it lacks one,
    // so "Remarks" becomes "Remarks:".
    prompt = stored.isEmpty() ? QStringLiteral("NOTE:") : unmarked(stored);
    if (!prompt.endsWith(u':'))
        prompt += u':';
    // The piece id serves as the key, for example "57", until takeKeyFromNote() finds a text in
    // the note piece to use instead.
    longPrompt = QString::number(notePiece.pieceID());
}

void CategoryLine::SetupPromptOnLocationLine()
{
    // Checking for pieces first is what makes the call to front() below valid.
    if (pieces.empty() || SetupPromptFromInstruction())
        return;
    const QString stored = pieces.front().sData1();
    prompt = unmarked(stored);
    // Only a renamed location gets a key from its prompt. Otherwise longPrompt is left alone.
    if (stored.endsWith(RenamedMarker))
        longPrompt = prompt;
}

void CategoryLine::SetupPromptOnSignatureLine()
{
    const CategoryLinePiece signature = piece(electronicSignatureLocation);
    const QString screenPrompt = signature.sData2();
    // The signature's own prompt goes to prompt2 and the description's to `prompt`. sData1() is
    // already unquoted, while sData2() is not, hence the different treatment.
    prompt2 = unmarked(screenPrompt.isEmpty() ? signature.sData1() : uncleanStringForXMLOpen(screenPrompt));
    prompt = unmarked(descriptionPiece(0).sData1());
}

void CategoryLine::takeKeyFromNote()
{
    // A key from the note replaces whatever the prompt setup chose, so this has to run after it.
    // An empty one changes nothing.
    if (const QString key = piece(noteLocation).sData1(); !key.isEmpty())
        longPrompt = key;
}

QString CategoryLine::GetEditablePrompt() const
{
    switch (namedBy(flexType)) {
    case NamedBy::Description:
        return withoutRenamedMarker(descriptionPiece(0).sData1());
    case NamedBy::Text:
        // setNewPrompt() stores text names without a marker, so there is none to strip here.
        return piece(textLocations.value(0, -1)).sData1();
    case NamedBy::Note:
        return withoutRenamedMarker(piece(noteLocation).sData1());
    case NamedBy::Nothing:
        break;
    }
    return {};
}

void CategoryLine::setNewPrompt(const QString &text)
{
    const QString name = WSUtils::cleanStringForFileSave(text);
    switch (namedBy(flexType)) {
    case NamedBy::Description:
        rename(descriptionPiece(0), name);
        // An app prompt in the instruction takes precedence over the stored name, so it must be
        // gone before the prompt is set up again. Otherwise the new name would not show.
        clearInstructionPrompt();
        SetupPromptOnQATypeLine();
        break;
    case NamedBy::Text:
        if (textLocations.isEmpty())
            break;
        // Only the first text is replaced. If the line has more, the setup below joins them to the
        // new name again.
        piece(textLocations.constFirst()).pieceXML.set("p_sdata1", WSUtils::cleanStringForXMLSave(name));
        clearInstructionPrompt();
        SetupPromptOnTextTypeLine();
        break;
    case NamedBy::Note:
        rename(piece(noteLocation), name);
        clearInstructionPrompt();
        prompt = name;
        break;
    case NamedBy::Nothing:
        break;
    }
}

void CategoryLine::clearInstructionPrompt()
{
    const QString rest = withoutAppPrompt(sInstruction);
    // Without an app prompt there is nothing to remove, and the element is not written. Otherwise
    // the rest of the instruction is kept.
    if (rest == sInstruction)
        return;
    sInstruction = rest;
    lineXML.set("l_instruction", rest);
}
