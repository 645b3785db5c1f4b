#pragma once

#include "Constants.h"
#include "xml/XmlElement.h"

#include <QString>

struct LVImageDecoration;

/// One piece of a line: a description, a rating, a note, a picture and so on.
///
/// A piece is only a handle to its element. It is cheap to copy and always reads what the element holds now;
/// over a null element it reads as empty and ignores changes.
class CategoryLinePiece {
public:
    /// The list id of a piece that offers no phrase list.
    static constexpr int NoList = -100;

    CategoryLinePiece() = default;
    explicit CategoryLinePiece(XmlElement element);

    explicit operator bool() const { return bool(pieceXML); }

    int pieceID() const { return pieceXML.integer("p_iid"); }
    /// The field id by which a form finds the piece.
    QString pieceSID() const { return pieceXML.text("p_sid"); }
    /// The name of the component that the piece came with.
    QString category() const { return pieceXML.onlyChild("p_cat").text(); }

    Constants::PieceType type() const;
    bool showOnScreen() const;
    bool isRequired() const;
    bool useDropdown() const;
    /// The id of the phrase list, 0 or less to find it by key, or NoList. On a picture, the picture's id.
    int assignedListID() const;

    /// Unquoted: the prompt, the label, the options, the rating string or the picture's file name.
    QString sData1() const;
    /// As stored: the prompt for the screen. On a picture, the print height in hundredths of an inch.
    QString sData2() const;
    /// As stored: the answer. On a picture, the print width in hundredths of an inch.
    QString sData3() const;
    /// The tick, the choice, the colour or the diagram id. When missing it is -1, except on pictures, check
    /// boxes, texts and notes, where it is 0.
    int iData1() const;
    /// The key of the remembered answer.
    QString defaultKey() const { return pieceXML.text("p_def_key"); }
    QString qaType() const { return pieceXML.text("p_qa_typ"); }
    QString sInstruction() const { return pieceXML.onlyChild("p_instr").text(); }

    /// The prompt for the screen: the instruction's app prompt, else sData2(), else sData1().
    QString getPrompt() const;
    /// The prompt on the report.
    QString getPrintPrompt() const;

    /// The picture's marks in drawing order.
    std::vector<XmlElement> decorations() const;
    int getDecorationCount() const { return int(decorations().size()); }
    /// Leaves it to the caller to flag the change.
    void addDecoration(const LVImageDecoration &decoration) const;
    // These two flag the change.
    void deleteDecorations() const;
    void deleteLastDecoration() const;

    XmlElement pieceXML;

private:
    QByteArrayView properties() const { return pieceXML.child("p_props").bytes(); }
};
