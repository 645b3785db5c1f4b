#pragma once

#include "Constants.h"
#include "xml/XmlElement.h"

#include <QStringList>

/// The drawing of a signature line.
struct LVSignature {
    /// Stands in front of every stroke.
    static constexpr QLatin1String PenUp{"0000000000"};
    static constexpr int iPenWidth = 2;
    static constexpr Constants::ColorCode iPenColor = Constants::COLOR_BLACK;

    /// The open inspection's `vx_diagram` of that id; null unless there is exactly one.
    static XmlElement findDiagram(int diagramID);
    /// Whether a drawing of these codes, pen-ups included, is more than a slip of the finger.
    static bool isSigned(const QStringList &codes) { return codes.size() > 10; }

    /// Reads `SignatureXML` into `id`, `aFrags` and `bComplete`.
    void setup();

    /// The document's own `vx_diagram`, not a copy; null while nothing has been drawn.
    XmlElement SignatureXML;
    int id = 0;
    /// The size of the box on the report. Either may be 0.
    double dHeight = 0;
    double dWidth = 0;
    bool bComplete = false;
    /// The strokes as point codes: five digits of x and five of y, in ten-thousandths of the box.
    QStringList aFrags;
};
