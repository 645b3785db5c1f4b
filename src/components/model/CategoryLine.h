#pragma once

#include "LVSignature.h"
#include "LineType.h"

#include <QRgb>
#include <QStringList>

/// One line of an inspection: what its element holds, decoded, and the setters by which it is answered.
///
/// Read the fields; change them through the setters. A setter writes the field and the element at once and,
/// unless it says otherwise, flags the change, so it is called on lines of the selected category only. On a
/// line that lacks the piece in question it does nothing.
class CategoryLine : public PieceLocations {
public:
    enum class Access {
        Edit,     ///< A rating string that does not fit the rating set is corrected in the element too.
        ReadOnly, ///< Reading leaves the element and the change flags alone.
    };

    /// Reads a `line` element, and raises the piece and component counters past its ids.
    explicit CategoryLine(XmlElement element, QString categoryName = {}, int ordinal = 0,
                          Access access = Access::Edit);

    /// The piece at a location; a null piece for -1.
    CategoryLinePiece piece(int location) const;
    bool isLineComplete() const;
    /// Notes that the selected category and the inspection have unsaved changes.
    static void flagDataChange();
    /// Gives the selected line, when it was read from a detached copy, its ordinal's place in the selected
    /// category. A category's own lines write straight into it and never need this.
    void saveToOpenCategory();

    // The answers as text.

    bool hasRating() const { return ratingString.contains(u'1'); }
    /// Of the selected ratings, joined by ",".
    QString getRatingAbbString() const;
    QString getRatingNameString() const;
    QRgb ratingColor() const;
    QStringList GetOptionList() const;
    QString GetOptionListAnswerText() const;
    QStringList GetCheckboxList() const;
    bool isChecked(int index) const;
    QString GetCheckboxAnswerText() const;
    /// Ratings, prompts and answers, with CR LF between them.
    QString GetLineAsText() const;

    // Answering.

    void setRatingString(const QString &ratings);
    void setRating(int index, bool selected);
    /// A description that is not empty is remembered under its piece's default key. The first one also gives
    /// an unrated line of rating, description and note the first rating, if the settings ask for that.
    void setDescription1(const QString &text);
    void setDescription2(const QString &text);
    void setDescription3(const QString &text);
    /// A first note takes the colour of the line's rating, unless a colour was chosen.
    void setNote(const QString &text);
    /// An index of the palette, or -1 for the colour of the last selected rating. Others are ignored.
    void setNoteColor(int color = -1);
    void setOptionListAnswerSelection(int index);
    /// Steps through none, the first option, ..., the last option, none.
    void advanceOptionListAnswerSelection();
    void setCheckBox(int index, bool ticked);
    void setDiagramID(int id);
    void setDiagramCompleteness(bool complete);
    /// Fills `oSignature` again from the diagram that the signature piece names.
    void readSignature();
    void setCostEstimateType(int classification);
    void setCostEstimateCost1(double cost);
    void setCostEstimateCost2(double cost);
    void setCostEstimateNote(const QString &text);
    /// Empties ratings, descriptions, note, cost estimate and pictures, but not the choice, the check boxes
    /// or the signature. Refused, with false, while a tap-and-hold is changing an answer.
    bool ClearLineData();

    // Renaming and sections. The caller flags these changes.

    /// The text that renaming starts from; empty for a line that cannot be renamed.
    QString GetEditablePrompt() const;
    void setNewPrompt(const QString &text);
    void clearInstructionPrompt();
    /// Closes or opens a section head, in the element and in `iData1`.
    void setSectionHead(bool closed);

    // Pictures. An index counts in `pictures`.

    CategoryLinePiece picturePiece(int index) const { return piece(pictures.value(index, -1)); }
    /// Records the JPEG held by `g_pictureEncodedString`, and puts the selected category back.
    void addPicture(const QString &fileName, int heightPx, int widthPx, int rotation);
    void addPictureDecoration(const LVImageDecoration &decoration, int index);
    /// A picture's records go with the last piece that names its file.
    void deletePicture(int index);
    void DeletePictures();

    /// Lives inside its category's `categoryXML`.
    XmlElement lineXML;
    std::vector<CategoryLinePiece> pieces;
    /// The position among the category's lines.
    int iOrdinal = 0;
    /// The category key of the phrase lists: the name of the category, or of the line's component.
    QString category;
    Constants::TemplateLineType type = Constants::LT_NORMAL;
    Constants::FlexLineType flexType = Constants::FLEX_LINE_TYPE_UNKNOWN;
    /// Shared by the lines of one inserted component; -1 on other lines.
    int componentID = -1;
    bool showOnScreen = false;
    bool isHiddenForSectionHead = false;
    /// The line's row shows the edit bar.
    bool bIsInEditMode = false;

    QString sInstruction;
    /// 1 on the head of a closed section.
    int iData1 = 0;
    /// On a placeholder, the number of copies that a new inspection gets.
    int iData2 = 0;
    /// The title of a section, or the name of a placeholder's component.
    QString sData1;

    QString prompt, prompt2, prompt3;
    /// The prompt keys of the phrase lists. The first also serves the note and the cost estimate.
    QString longPrompt, longPrompt2, longPrompt3;
    QString desc, desc2, desc3;
    bool descRequired = false, desc2Required = false, desc3Required = false;
    int descList1ID = 0, descList2ID = 0, descList3ID = 0;

    QString note;
    bool noteRequired = false;
    int noteListID = 0;
    /// Always an index of the palette.
    int iNoteColor = 0;

    /// As long as the rating set, unless that is empty; empty on a line without a rating.
    QString ratingString;
    bool ratingRequired = false;

    QString optionListString;
    /// -1 for none.
    int optionListChoice = -1;

    double nCostEstimateCost1 = 0, nCostEstimateCost2 = 0;
    QString sCostEstimateNote;
    int nCostEstimateType = 0;
    int costEstimateListID = 0;

    LVSignature oSignature;

private:
    CategoryLinePiece descriptionPiece(int index) const { return piece(qaLocations.value(index, -1)); }

    void readPieces();
    void readPromptsAndAnswers();
    void readDescriptions();
    void readComponentLocation();
    void readOptions();
    void readRating(Access access);
    void readNote();
    void readCostEstimate();

    bool SetupPromptFromInstruction();
    void SetupPromptOnQATypeLine();
    void SetupPromptOnTextTypeLine();
    void SetupPromptOnNoteLine();
    void SetupPromptOnLocationLine();
    void SetupPromptOnSignatureLine();
    void SetupFurtherPrompts();
    void takeKeyFromNote();

    bool storeDescription(int index, QString &field, const QString &text);
    void removePicturePieces(const std::vector<CategoryLinePiece> &removed);

    bool m_readFromDetachedCopy = false;
};
