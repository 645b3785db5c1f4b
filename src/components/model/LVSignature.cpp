/*
 * Looks up a signature's diagram in the open inspection and flattens its strokes into one list of
 * codes, whose length decides whether the line is signed. SignatureXML must be set before setup()
 * is called.
 */
#include "LVSignature.h"

#include "App.h"

namespace {

QStringList prepFrags(const XmlElement &diagram)
{
    QStringList codes;
    // Strokes of two points and one point give five codes: pen-up, point, point, pen-up, point.
    for (const XmlElement &stroke : diagram.children("vx_diagram_fragments/vx_df")) {
        codes.append(LVSignature::PenUp);
        for (const XmlElement &point : stroke.children("vx_df_pnts/vx_df_pnt"))
            codes.append(point.text());
    }
    return codes;
}

} // namespace

XmlElement LVSignature::findDiagram(int diagramID)
{
    std::vector<XmlElement> diagrams =
        app().inspection.g_inspectionXML.children("template/vx_diagram_list/vx_diagram");
    std::erase_if(diagrams,
                  [&](const XmlElement &diagram) { return diagram.integer("diagram_id") != diagramID; });
    return diagrams.size() == 1 ? diagrams.front() : XmlElement();
}

void LVSignature::setup()
{
    id = SignatureXML.integer("diagram_id");
    // Without a diagram the list holds a lone pen-up, which is too short to count as signed.
    aFrags = SignatureXML ? prepFrags(SignatureXML) : QStringList{PenUp};
    bComplete = isSigned(aFrags);
}
