// The setters by which a line is answered.

#include "CategoryLine.h"

#include "App.h"
#include "DefaultAnswers.h"
#include "FontProperties.h"
#include "RatingSet.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"
#include "text/Texts.h"

using namespace Constants;
using namespace WSUtils;

namespace {

/// False, and no change is flagged, when the line has no such piece.
template <typename Value>
bool store(const CategoryLinePiece &piece, const char *element, const Value &value)
{
    // Setters assign their field only after a true result, so a field does not change on a line
    // whose element has no place for it.
    if (!piece)
        return false;
    piece.pieceXML.set(element, value);
    CategoryLine::flagDataChange();
    return true;
}

/// The other three colours of the palette do not count as the inspector's choice.
bool isChosenColor(int color)
{
    return color >= 1 && color <= 7;
}

bool isAnswerBeingHeld()
{
    const HoldState &hold = app().hold;
    return hold.g_bNoteActive || hold.g_bRatingActive || hold.g_bNoteWithTextActive
           || hold.g_bDescriptionActive;
}

} // namespace

void CategoryLine::flagDataChange()
{
    app().inspection.flagDataChange();
}

void CategoryLine::setRatingString(const QString &ratings)
{
    if (store(piece(ratingLocation), "p_sdata1", ratings))
        ratingString = ratings;
}

void CategoryLine::setRating(int index, bool selected)
{
    // On a line without a rating ratingString is empty, so this check turns away every index
    // there.
    if (index < 0 || index >= ratingString.size())
        return;
    QString ratings = ratingString;
    // Only one position changes, so several ratings can be selected together: selecting index 3 in
    // "01000" gives "01010".
    ratings[index] = selected ? u'1' : u'0';
    setRatingString(ratings);
}

/// True when the description was stored and is not empty.
bool CategoryLine::storeDescription(int index, QString &field, const QString &text)
{
    const CategoryLinePiece description = descriptionPiece(index);
    const QString cleaned = cleanStringForFileSave(text);
    // The element gets the text quoted for XML, while the field below keeps it unquoted, just as
    // answerOf() delivers it when the line is read again.
    if (!store(description, "p_sdata3", cleanStringForXMLSave(cleaned)))
        return false;
    field = cleaned;
    if (cleaned.isEmpty())
        return false;
    if (const QString key = description.defaultKey(); !key.isEmpty())
        app().library.g_DefaultAnswerList->setDefaultAnswer(key, text);
    return true;
}

void CategoryLine::setDescription1(const QString &text)
{
    const bool described = storeDescription(0, desc, text);
    // storeDescription() returns false for an empty text, so clearing a description never selects
    // a rating. ClearLineData() relies on this, since it clears the ratings before the
    // descriptions.
    if (described && flexType == FLEX_LINE_TYPE_QA1_RATING_NOTE && app().settings().useDefaultRating
        && !hasRating() && !RatingSet::current().ratings.empty())
        setRating(0, true);
}

void CategoryLine::setDescription2(const QString &text)
{
    storeDescription(1, desc2, text);
}

void CategoryLine::setDescription3(const QString &text)
{
    storeDescription(2, desc3, text);
}

void CategoryLine::setNote(const QString &text)
{
    const QString cleaned = cleanMultiLineStringForSave(cleanStringForFileSave(text));
    // Must come before the note is stored, because an empty `note` is what shows that this is the
    // first one.
    if (!cleaned.isEmpty() && note.isEmpty() && !isChosenColor(iNoteColor))
        setNoteColor();
    if (store(piece(noteLocation), "p_sdata3", cleanStringForXMLSave(cleaned)))
        note = cleaned;
}

void CategoryLine::setNoteColor(int color)
{
    if (color == -1) {
        const std::vector<const Rating *> selected = RatingSet::current().selected(ratingString);
        // With several ratings selected, the last one returned decides the colour. With none
        // selected, the present colour is kept.
        color = selected.empty() ? iNoteColor : selected.back()->ratingNoteColor;
    }
    const CategoryLinePiece notePiece = piece(noteLocation);
    // The index is checked first, so a colour outside the palette never reaches the element.
    if (!LVColors::isIndex(color) || !store(notePiece, "p_idata1", color))
        return;
    iNoteColor = color;

    // noteColorOf() prefers the colour in the font string, so leaving the old one there would
    // bring it back at the next reading. A piece without a font string is not given one.
    if (const QString stored = notePiece.pieceXML.text("p_font"); !stored.isEmpty()) {
        FontProperties font(stored);
        font.fontColor = QString::number(color);
        store(notePiece, "p_font", font.getOutputString());
    }
}

void CategoryLine::setOptionListAnswerSelection(int index)
{
    if (store(piece(optionListLocation), "p_idata1", index))
        optionListChoice = index;
}

void CategoryLine::advanceOptionListAnswerSelection()
{
    // With three options the choice runs -1, 0, 1, 2 and back to -1.
    if (optionListChoice < 0)
        setOptionListAnswerSelection(0);
    else
        setOptionListAnswerSelection(optionListChoice < GetOptionList().size() - 1 ? optionListChoice + 1
                                                                                   : -1);
}

// The line has no field for ticks, so the element alone holds them.
void CategoryLine::setCheckBox(int index, bool ticked)
{
    store(piece(checkBoxLocations.value(index, -1)), "p_idata1", int(ticked));
}

// Only the element changes here. oSignature keeps the earlier diagram until readSignature() is
// called.
void CategoryLine::setDiagramID(int id)
{
    store(piece(electronicSignatureLocation), "p_idata1", id);
}

void CategoryLine::setDiagramCompleteness(bool complete)
{
    constexpr qsizetype CompleteFlag = 10;
    const CategoryLinePiece signature = piece(electronicSignatureLocation);
    QString properties = signature.pieceXML.text("p_props");
    // The string is cut or padded to exactly ten characters before two more are added, so the
    // complete flag always lands at position 10 and the result is twelve characters long. Whatever
    // stood from position 10 on is replaced.
    properties.resize(CompleteFlag, u'0');
    properties += complete ? u"10" : u"00";
    // On a line without a signature piece the store is refused, and neither the date nor
    // oSignature is touched.
    if (!store(signature, "p_props", properties))
        return;
    store(signature, "diagram_last_modified", GetXMLDateStr());
    oSignature.bComplete = complete;
}

void CategoryLine::setCostEstimateType(int classification)
{
    if (store(piece(costEstimateLocation), "p_idata1", classification))
        nCostEstimateType = classification;
}

void CategoryLine::setCostEstimateCost1(double cost)
{
    if (store(piece(costEstimateLocation), "p_def_key", numberText(cost)))
        nCostEstimateCost1 = cost;
}

void CategoryLine::setCostEstimateCost2(double cost)
{
    if (store(piece(costEstimateLocation), "p_qa_typ", numberText(cost)))
        nCostEstimateCost2 = cost;
}

void CategoryLine::setCostEstimateNote(const QString &text)
{
    const QString cleaned = cleanStringForFileSave(text);
    if (store(piece(costEstimateLocation), "p_sdata3", cleanMultiLineStringForSave(cleaned)))
        sCostEstimateNote = cleaned;
}

void CategoryLine::setSectionHead(bool closed)
{
    iData1 = int(closed);
    lineXML.set("idata1", iData1);
}

bool CategoryLine::ClearLineData()
{
    // Checked before anything is cleared, so a refused call leaves the line whole.
    if (isAnswerBeingHeld())
        return false;

    // Replacing the digits instead of emptying the string keeps it as long as the rating set,
    // which setRating() needs for its index check.
    setRatingString(QString(ratingString).replace(u'1', u'0'));
    setDescription1({});
    setDescription2({});
    setDescription3({});
    setNote({});
    setNoteColor();
    setCostEstimateCost1(0);
    setCostEstimateCost2(0);
    setCostEstimateNote({});
    setCostEstimateType(0);
    DeletePictures();
    return true;
}
