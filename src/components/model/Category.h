#pragma once

#include "CategoryLine.h"
#include "ReviewItems.h"

#include <memory>
#include <vector>

/// One category of the open inspection, with its lines. Always make one with std::make_shared.
///
/// A category is edited on a copy of its element, which is put back into the document when the inspector
/// leaves it. The copy itself then takes the element's place, so from then on changes reach the document at
/// once. The operations that change a category are for the selected one.
class Category : public std::enable_shared_from_this<Category> {
public:
    enum class Use {
        WorkingCopy, ///< Edits a copy. Copies are freed only with their document.
        InPlace,     ///< Edits the document's element, as if it had been put back already.
        ReadOnly,    ///< Reads the element, changes nothing and is never put back.
    };

    static constexpr QLatin1String CoverPageName{"Cover Page Photo"};

    /// Reads a `category` element of the document; `ordinal` is its position among all of them.
    Category(const XmlElement &element, int ordinal, Use use = Use::WorkingCopy);
    Q_DISABLE_COPY_MOVE(Category)
    /// The entry that stands for the cover page in lists of categories. It has no element and no lines.
    static std::shared_ptr<Category> coverPage();

    /// The `category` elements of the open inspection, hidden ones included.
    static std::vector<XmlElement> elements();
    /// Whether the rights of a `category` element let the application show it.
    static bool isShown(const XmlElement &element);

    /// Decodes `categoryXML` again, lines included.
    void setup();
    /// Makes new line objects from `categoryXML`.
    void loadLinesFronmXML();
    /// Works out which lines lie in closed sections; call it after opening or closing one.
    void setSectionShowValues();
    void ClearEditModeFlags();
    bool hasLine(int index) const { return index >= 0 && index < std::ssize(lines); }

    // Changes. Each is flagged.

    void setNA(bool notApplicable);
    void setCategoryName(const QString &name);
    void setDisclaimer(const QString &text);
    /// Notes that the selected category and the inspection have unsaved changes.
    static void flagDataChange();

    // Changes to the list of lines. Each is flagged and put back at once; the other line objects stay.

    /// Inserts the lines of the library's component after the line at the insertion point, or before it when
    /// that is a placeholder; -1 is the very front. Returns the insertion point plus the number of new lines.
    /// An unknown component or a point outside the lines changes nothing and gives the point back.
    int addComponent(const QString &name, int insertionPoint);
    /// Removes every line of that inserted component. The records of their pictures stay.
    void deleteComponent(int componentID);
    /// Inserts an exact copy of a `line` element, ids included, below the line at the index.
    void pasteLine(const XmlElement &lineXML, int index);
    /// Removes the line together with its pictures.
    void deleteLine(int index);

    // The way back into the document.

    /// Makes this the selected category, after putting back the one that was.
    void select();
    /// Puts the category back if a change has been flagged. Only the element that it was copied from is ever
    /// replaced, wherever that has moved; when that has left the open inspection, nothing is.
    void saveToOpenInspection();
    /// The same for the selected category, if there is one.
    static void putSelectedBack();
    /// The element of the document that `categoryXML` replaces, or is. Null on a read-only category.
    const XmlElement &documentElement() const { return m_documentElement; }

    // Completion, of the shown lines that ask for an answer. Where there are none the share is 1.

    /// A category may bear the cover page's name; the entry itself stands at no position.
    bool isCoverPage() const { return iOrdinal == -1 && !categoryXML; }
    bool isCategoryComplete() const;
    /// From 0 to 1.
    double getCategoryCompletePercent() const;
    /// From 0 to 1, of the lines from the index up to the next end of a section.
    double getSectionCompletionPercentage(int startIndex) const;
    /// Lines that are not shown are listed too.
    std::vector<CompletenessCheck> getListOfIncompleteLines();
    // The widths of the two marks on the category's row, of which one shows.
    int getCheckSymbolWidth() const;
    int getNASymbolWidth() const;

    // The line editors.

    /// Selects the line and opens its editor, on top of the screen in front or in its place. With `skip`,
    /// lines that are hidden or have no editor are passed over. False when no editor was opened.
    bool showLine(int index, bool push, bool skip = false, bool backwards = false);
    /// Goes to the editor of the next (1) or previous (-1) line, and closes the editor when there is none.
    void changeLineView(int direction);

    XmlElement categoryXML;
    /// The position among all categories of the document; -1 for the cover page.
    int iOrdinal = -1;
    /// The position in `g_aCategoryList`, set by whoever lists the categories.
    int iInputListOrdinal = 0;
    QString categoryName;
    bool lockDisclaimer = false;
    bool showDisclaimer = false;
    bool showTechNote = false;
    /// The category may be marked not applicable.
    bool showNA = false;
    bool isNA = false;
    /// The id of the disclaimer and of its phrase list; -1 for none.
    int disclaimerNumber = -1;
    int techNoteNumber = -1;
    /// The rows keep a column free for ratings.
    bool useRatings = false;
    int useRatingsMultiplier() const { return useRatings ? 1 : 0; }
    /// The category's row shows its edit buttons.
    bool bIsInEditMode = false;
    /// One for each `line` element, in order.
    std::vector<std::shared_ptr<CategoryLine>> lines;

private:
    std::shared_ptr<CategoryLine> readLine(const XmlElement &element) const;
    void ResetOrdinals();
    void surveyLines();
    void commitLineChange();
    void takePlaceInDocument();

    XmlElement m_documentElement;
};
