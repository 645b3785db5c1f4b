// Reading a line's element.

#include "CategoryLine.h"

#include "App.h"
#include "Conventions.h"
#include "FontProperties.h"
#include "RatingSet.h"
#include "settings/LVColors.h"
#include "text/Numbers.h"
#include "text/Texts.h"

using namespace Constants;
using WSUtils::uncleanStringForXMLOpen;

namespace {

constexpr int ShownFlag = 2;

// sData3() hands out the answer as stored, still quoted for XML, so it is unquoted here.
QString answerOf(const CategoryLinePiece &piece)
{
    return uncleanStringForXMLOpen(piece.sData3());
}

// A colour in the font string wins over the one in `p_idata1`: with a fontColor of "5" and a
// `p_idata1` of 2, index 5 goes to validIndex(). The setter setNoteColor() therefore keeps both in
// step.
int noteColorOf(const CategoryLinePiece &notePiece)
{
    const QString fontColor = FontProperties(notePiece.pieceXML.text("p_font")).fontColor;
    return LVColors::validIndex(fontColor.isEmpty() ? notePiece.iData1() : toInteger(fontColor));
}

} // namespace

// `element` is moved into lineXML, which is declared first in the class, so the later initialisers
// must read from lineXML and not from `element`. An element without a parent marks the line as
// read from a detached copy.
CategoryLine::CategoryLine(XmlElement element, QString categoryName, int ordinal, Access access)
    : lineXML(std::move(element))
    , iOrdinal(ordinal)
    , category(std::move(categoryName))
    , sInstruction(lineXML.text("l_instruction"))
    , iData1(lineXML.onlyChild("idata1").integer())
    , iData2(lineXML.onlyChild("idata2").integer())
    , sData1(uncleanStringForXMLOpen(lineXML.onlyChild("sdata1").text()))
    , m_readFromDetachedCopy(!lineXML.parent())
{
    const QByteArrayView properties = lineXML.child("l_properties").bytes();
    type = TemplateLineType(typeCode(properties));
    showOnScreen = isFlagOn(properties, ShownFlag);
    if (const XmlElement component = lineXML.onlyChild("component")) {
        componentID = component.integer();
        // Keeps a component id given out later from matching one that is already in the document.
        raisePast(app().ids.g_nextComponentID, componentID);
    }

    // The order matters. getFlexType() needs the piece locations that readPieces() finds, the
    // prompts depend on flexType, and readRating() may write through setRatingString(), which
    // looks up the rating piece by its location.
    readPieces();
    flexType = getFlexType(type, iData2 != 0, *this);
    readPromptsAndAnswers();
    readRating(access);
    readCostEstimate();
    readNote();
}

// Any index out of range gives a null piece, not only -1. Callers can therefore pass a location
// unchecked and test the piece they get back.
CategoryLinePiece CategoryLine::piece(int location) const
{
    return location >= 0 && location < std::ssize(pieces) ? pieces[location] : CategoryLinePiece();
}

void CategoryLine::readPieces()
{
    const std::vector<XmlElement> elements = lineXML.children("pieces/piece");
    pieces.clear();
    pieces.reserve(elements.size());
    // Elements without `p_props` are left out, so an index in `pieces` can be lower than the
    // element's position in the XML. Locations always count in `pieces`.
    for (const XmlElement &element : elements) {
        if (!element.child("p_props"))
            continue;
        const CategoryLinePiece &read = pieces.emplace_back(element);
        raisePast(app().ids.g_nextPieceID, read.pieceID());
        // On a component's line, the last piece that names a category replaces the name given to
        // the constructor.
        if (componentID >= 0 && !read.category().isEmpty())
            category = read.category();
    }
    // Locations are indexes into `pieces`, so they are all found anew whenever the vector is
    // rebuilt. Old ones could point at a different piece.
    static_cast<PieceLocations &>(*this) = locatePieces(pieces);
}

void CategoryLine::readPromptsAndAnswers()
{
    switch (flexType) {
    case FLEX_LINE_TYPE_QA1:
    case FLEX_LINE_TYPE_QA1_NOTE:
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
    case FLEX_LINE_TYPE_QA2:
    case FLEX_LINE_TYPE_QA3:
        SetupPromptOnQATypeLine();
        SetupFurtherPrompts();
        readDescriptions();
        break;
    case FLEX_LINE_TYPE_TEXT:
    case FLEX_LINE_TYPE_TEXT_NOTE:
    case FLEX_LINE_TYPE_TEXT_RATING_NOTE:
    case FLEX_LINE_TYPE_CHECKBOX_LIST:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE:
    case FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE:
        SetupPromptOnTextTypeLine();
        // Runs after the prompt setup because it replaces the longPrompt that the setup has just
        // derived.
        takeKeyFromNote();
        break;
    case FLEX_LINE_TYPE_NOTE:
        SetupPromptOnNoteLine();
        takeKeyFromNote();
        break;
    case FLEX_LINE_TYPE_OPTION_LIST:
    case FLEX_LINE_TYPE_OPTION_LIST_NOTE:
        SetupPromptOnTextTypeLine();
        takeKeyFromNote();
        readOptions();
        break;
    case FLEX_LINE_TYPE_COMPONENT_LOCATION:
        SetupPromptOnLocationLine();
        readComponentLocation();
        break;
    case FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER:
        prompt = lineXML.onlyChild("sdata1").text();
        break;
    case FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE:
        SetupPromptOnSignatureLine();
        readSignature();
        desc = answerOf(descriptionPiece(0));
        break;
    default:
        break;
    }
}

void CategoryLine::readDescriptions()
{
    // The fields are touched only when the piece exists, so a line with one description keeps the
    // defaults of the second and third.
    const auto read = [this](int index, QString &answer, bool &required, int &listID) {
        if (const CategoryLinePiece description = descriptionPiece(index)) {
            answer = answerOf(description);
            required = description.isRequired();
            listID = description.assignedListID();
        }
    };
    read(0, desc, descRequired, descList1ID);
    read(1, desc2, desc2Required, descList2ID);
    read(2, desc3, desc3Required, descList3ID);
}

void CategoryLine::readComponentLocation()
{
    // The answer and the phrase list come from the first piece, but the required flag comes from
    // the first description piece.
    desc = answerOf(piece(0));
    if (const CategoryLinePiece description = descriptionPiece(0)) {
        descRequired = description.isRequired();
        descList1ID = piece(0).assignedListID();
    }
}

void CategoryLine::readOptions()
{
    const CategoryLinePiece options = piece(optionListLocation);
    optionListString = options.sData1();
    optionListChoice = options.iData1();
    // Without a prompt of its own, the line is named by its first option. GetOptionList() must
    // return at least one entry here, as constFirst() needs one.
    if (prompt.isEmpty())
        prompt = uncleanStringForXMLOpen(GetOptionList().constFirst());
}

void CategoryLine::readSignature()
{
    const CategoryLinePiece signature = piece(electronicSignatureLocation);
    if (!signature)
        return;
    oSignature.SignatureXML = LVSignature::findDiagram(signature.iData1());
    oSignature.setup();
    // The size is stored in hundredths, so a stored 250 becomes 2.5.
    oSignature.dHeight = signature.pieceXML.integer("p_pp_down") / 100.0;
    oSignature.dWidth = signature.pieceXML.integer("p_pp_left") / 100.0;
}

void CategoryLine::readRating(Access access)
{
    const CategoryLinePiece rating = piece(ratingLocation);
    if (!rating)
        return;
    ratingString = rating.sData1();
    ratingRequired = rating.isRequired();

    // Fitting the string to an empty set would erase the answer.
    const qsizetype size = std::ssize(RatingSet::current().ratings);
    if (size == 0 || size == ratingString.size())
        return;
    // With five ratings in the set, "010" is padded to "01000" and "0100001" is cut to "01000".
    // Existing selections keep their positions.
    ratingString.resize(size, u'0');
    // The field is fitted in both modes. Only Edit also writes the element, which flags a change.
    if (access == Access::Edit)
        setRatingString(ratingString);
}

void CategoryLine::readNote()
{
    const CategoryLinePiece notePiece = piece(noteLocation);
    if (!notePiece)
        return;
    note = answerOf(notePiece);
    noteRequired = notePiece.isRequired();
    noteListID = notePiece.assignedListID();
    iNoteColor = noteColorOf(notePiece);
}

void CategoryLine::readCostEstimate()
{
    // The two costs have no elements of their own: the first is kept in `p_def_key` and the second
    // in `p_qa_typ`, which is where their setters write them.
    const CategoryLinePiece estimate = piece(costEstimateLocation);
    if (!estimate)
        return;
    nCostEstimateType = estimate.iData1();
    nCostEstimateCost1 = toInteger(estimate.defaultKey());
    nCostEstimateCost2 = toInteger(estimate.qaType());
    sCostEstimateNote = answerOf(estimate);
    costEstimateListID = estimate.assignedListID();
}
