#pragma once

// What outlives a screen, grouped by concern. App holds one of each record.

#include "xml/XmlElement.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class Category;
class CategoryLine;
class DefaultAnswers;
class LibraryList;
class RatingSet;

/// Whether a document holds changes that its file lacks. A failed save leaves it set, so that any later save
/// tries again. It also remembers whether the inspector has been warned that these changes could not be
/// saved: the screen behind the warning saves again when it comes back, and a warning is due again only
/// once the document has changed since.
class UnsavedChanges {
public:
    UnsavedChanges &operator=(bool changed)
    {
        m_changed = changed;
        m_warned = false;
        return *this;
    }
    operator bool() const { return m_changed; }

    bool warned() const { return m_warned; }
    void setWarned() { m_warned = true; }

private:
    bool m_changed = false;
    bool m_warned = false;
};

struct OpenInspection {
    /// Empty while no inspection is open; nothing is saved then.
    QString g_openFileName;
    XmlElement g_inspectionXML;
    UnsavedChanges g_dataChanged;
    /// Damaged pictures that the last open dropped and that the inspector has not been told of.
    int g_imageLostWhenOpeningInspection = 0;
    std::shared_ptr<RatingSet> g_defaultRatingSet;

    /// The categories that the application shows, in document order.
    std::vector<std::shared_ptr<Category>> g_aCategoryList;
    std::shared_ptr<Category> g_selectedCategory;
    /// The selected category holds changes that have not been put back into the document.
    bool g_selectedCategoryDataChanged = false;
    std::shared_ptr<CategoryLine> g_selectedLine;

    void flagDataChange() { g_selectedCategoryDataChanged = g_dataChanged = true; }
};

struct OpenLibrary {
    QString g_openLibraryName;
    XmlElement g_libraryXML;
    UnsavedChanges g_libraryChanged;

    /// The phrase list that the phrase-list editor works on; whoever opens that editor sets it.
    std::shared_ptr<LibraryList> g_libraryList;
    std::shared_ptr<DefaultAnswers> g_DefaultAnswerList;
};

/// Each holds the next free id: whoever takes it adds 1.
struct IdCounters {
    int g_nextPieceID = 0;
    int g_nextComponentID = 0;
    int g_nextTechNoteID = 0;
    int g_nextDisclaimerID = 0;
    int g_nextPictureID = 0;
    /// 0 until it has been worked out from the open library.
    int g_nextLibraryListID = 0;
};

/// The gestures under way. While one runs, swipes are ignored.
struct HoldState {
    static constexpr int g_iTapAndHoldNormalSpeed = 200;
    /// The period of a tap-and-hold's ticks in milliseconds; always above 0.
    int g_iTimerSpeedTapAndHold = g_iTapAndHoldNormalSpeed;

    bool g_bMouseDown = false;
    bool g_bDescriptionActive = false;
    bool g_bDescription2Active = false;
    bool g_bDescription3Active = false;
    bool g_bRatingActive = false;
    bool g_bNoteActive = false;
    bool g_bNoteWithTextActive = false;
    bool g_bSlideBarActive = false;

    void setAllTapAndHoldActiveBooleansToFalse()
    {
        g_bDescriptionActive = g_bDescription2Active = g_bDescription3Active = false;
        g_bRatingActive = g_bNoteActive = g_bNoteWithTextActive = false;
    }
};

struct Clipboards {
    std::shared_ptr<Category> g_ClipBoardCategory;
    /// The root of the inspection that the category was copied from.
    XmlElement g_ClipBoardCategoryInspection;
    bool g_bIsInPasteCategoryMode = false;
    std::shared_ptr<CategoryLine> g_ClipBoardLine;
    bool g_bIsInPasteLineMode = false;
};

/// How a screen tells the picture screens what to work on.
struct PictureHandOver {
    /// The JPEG just taken, as base64.
    QByteArray g_pictureEncodedString;
    /// Which of the selected line's pictures the markup editor opens; -1 for a new one.
    int g_pictureBeingEditedIndex = -1;
    bool g_takingCoverPagePhoto = false;
    bool g_gettingPictureFromRoll = false;
};

/// What the cloud service has told us.
struct Account {
    enum class Version { Unknown = -1, TooOld = 0, Accepted = 1 };

    Version g_MeetsMinimumAppVersion = Version::Unknown;
    /// In KB.
    int g_cloudDriveFreeSpace = 0;
    /// The account's inspector names, separated by commas.
    QString g_sInspectorNameString;

    /// The user is a client of the partner firm. Never cleared while the application runs.
    bool g_owClient = false;
    QString g_owUserName;
    QString g_owPassword;
};

/// What screens remember from one visit to the next.
struct ScreenMemory {
    int g_fileManagerTypeSelection = 0;
    int g_fileManagerCloudCheckSelection = 0;
    bool g_bPrivateNotesSelected = false;
    bool g_bSecondHalfWalkThrough = false;
    QString g_AndroidOSVersion = QStringLiteral("1.0");
};
