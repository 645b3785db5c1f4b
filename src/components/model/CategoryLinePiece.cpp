/*
 * Reads and changes one piece directly in its XML element and caches nothing, so two copies of a
 * piece see the same state. The type code and the flags are both taken from `p_props`. The type
 * then decides which elements sData2() and sData3() read and what iData1() falls back to. The two
 * prompt getters build on these values, each with its own order of preference.
 */
#include "CategoryLinePiece.h"

#include "App.h"
#include "Conventions.h"
#include "LVImageDecoration.h"
#include "text/Texts.h"

using namespace Constants;

namespace {

// Positions in `p_props`.
constexpr int ShownFlag = 2;
constexpr int RequiredFlag = 4;
constexpr int ListFlag = 8;

} // namespace

CategoryLinePiece::CategoryLinePiece(XmlElement element)
    : pieceXML(std::move(element))
{
}

PieceType CategoryLinePiece::type() const
{
    return PieceType(typeCode(properties()));
}

bool CategoryLinePiece::showOnScreen() const
{
    return isFlagOn(properties(), ShownFlag);
}

bool CategoryLinePiece::isRequired() const
{
    return isFlagOn(properties(), RequiredFlag);
}

bool CategoryLinePiece::useDropdown() const
{
    return isFlagOn(properties(), ListFlag);
}

int CategoryLinePiece::assignedListID() const
{
    // `p_alid` counts as a list id only while the list flag is on. NoList is itself below zero, so
    // compare with it before taking a value of 0 or less as a search by key.
    return useDropdown() ? pieceXML.integer("p_alid") : NoList;
}

QString CategoryLinePiece::sData1() const
{
    return WSUtils::uncleanStringForXMLOpen(pieceXML.text("p_sdata1"));
}

QString CategoryLinePiece::sData2() const
{
    return pieceXML.text(type() == PT_PICTURE ? "p_papd" : "p_sdata2");
}

QString CategoryLinePiece::sData3() const
{
    return pieceXML.text(type() == PT_PICTURE ? "p_papl" : "p_sdata3");
}

int CategoryLinePiece::iData1() const
{
    // A stored value wins even when it is 0. The defaults below serve only a missing element,
    // where 0 reads as not ticked and -1 as nothing chosen.
    if (const XmlElement stored = pieceXML.onlyChild("p_idata1"))
        return stored.integer();
    switch (type()) {
    case PT_PICTURE:
    case PT_CHECKBOX:
    case PT_TEXT:
    case PT_NOTE:
        return 0;
    default:
        return -1;
    }
}

QString CategoryLinePiece::getPrompt() const
{
    if (const std::optional<QString> appPrompt = appPromptOf(sInstruction()))
        return *appPrompt;
    const QString screenPrompt = sData2();
    return screenPrompt.isEmpty() ? sData1() : screenPrompt;
}

QString CategoryLinePiece::getPrintPrompt() const
{
    // The order is the reverse of getPrompt(): sData1() comes first. The screen prompt is used
    // only if it was renamed, so "Roof" followed by the marker prints as "Roof", while a plain
    // "Roof" prints nothing.
    if (QString printed = sData1(); !printed.isEmpty())
        return printed;
    const QString screenPrompt = sData2();
    return screenPrompt.endsWith(RenamedMarker) ? withoutRenamedMarker(screenPrompt) : QString();
}

std::vector<XmlElement> CategoryLinePiece::decorations() const
{
    return pieceXML.children("image_decorations/image_decoration");
}

void CategoryLinePiece::addDecoration(const LVImageDecoration &decoration) const
{
    decoration.writeTo(pieceXML.ensureChild("image_decorations").add("image_decoration"));
}

void CategoryLinePiece::deleteDecorations() const
{
    pieceXML.removeChildren("image_decorations");
    app().inspection.flagDataChange();
}

void CategoryLinePiece::deleteLastDecoration() const
{
    // Marks are in drawing order, so the last element is the one drawn most recently.
    if (const std::vector<XmlElement> marks = decorations(); !marks.empty())
        marks.back().remove();
    app().inspection.flagDataChange();
}
