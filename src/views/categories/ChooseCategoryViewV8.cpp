/*
 * Turns taps into opened categories, long presses into edit bars and toolbar choices into other
 * screens, an upload or Save As. Pointer signals feed the long-press timer; a second timer,
 * m_delay, serves opening, the review list and the closing of both name panels. Rename and Save As
 * each go from Open through Closing to Hidden, and the list takes no input until both are hidden.
 * Edits are stored in the open inspection, after which the row is refreshed or, when categories
 * come or go, the list is rebuilt. Leaving finishes a pending rename before it saves.
 */
#include "ChooseCategoryViewV8.h"

#include "App.h"
#include "Device.h"
#include "files/WSFileAssistant.h"
#include "model/Category.h"
#include "model/CategoryEditing.h"
#include "model/CategoryNavigation.h"
#include "model/Opening.h"
#include "model/ReviewItems.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

namespace {

constexpr Clock::Duration LongPressTime = 1500ms;
constexpr Clock::Duration OpeningDelay = 75ms;
constexpr Clock::Duration NewNameCloseDelay = 950ms;
constexpr Clock::Duration RenameCloseDelay = 250ms;
constexpr Clock::Duration BuildingListDelay = 150ms;
/// A hold that strays this far from the row's edges is no long press.
constexpr qreal EdgeMargin = 6;

constexpr QLatin1String InspectionSuffix(".inspx");
const QString OverwriteTag = QStringLiteral("overwrite");

QString lostPicturesMessage(int count)
{
    if (count == 1)
        return QStringLiteral(
            "Error #3011 - An unknown picture was damaged in the inspection file and was not "
            "able to be saved. The picture has been deleted from your inspection.");
    return QStringLiteral(
               "Error #3011 - %1 pictures were damaged in the inspection file and were not able to "
               "be saved. The pictures have been deleted from your inspection.")
        .arg(count);
}

QString withoutSuffix(const QString &fileName)
{
    // "House.inspx" gives "House"; a name without the suffix comes back unchanged.
    return fileName.endsWith(InspectionSuffix) ? fileName.chopped(InspectionSuffix.size()) : fileName;
}

} // namespace

ChooseCategoryViewV8::ChooseCategoryViewV8()
{
    // isListEnabled() also depends on the busy panel and the upload, so their changes are passed
    // on as changes of the panels.
    connect(groupConnecting(), &BusyPanel::changed, this, &ChooseCategoryViewV8::panelsChanged);
    connect(&m_upload, &InspectionUpload::workingChanged, this, &ChooseCategoryViewV8::panelsChanged);
    connect(this, &Screen::pointerPressed, this, [this](QPointF position) {
        m_pointer = position;
        // A new press lifts the block that a long press has set, so a block that no tap has used
        // up cannot swallow a later, real tap.
        stopClickOnce = false;
    });
    connect(this, &Screen::pointerMoved, this, [this](QPointF position) { m_pointer = position; });
    connect(this, &Screen::pointerReleased, this, [this] { m_longPress.stop(); });
    connect(this, &Screen::pointerCancelled, this, [this] { m_longPress.stop(); });
}

void ChooseCategoryViewV8::entered()
{
    SetAllCategoriesEditModeToFalse();
    OpenInspection &inspection = app().inspection;
    // The count is zeroed as it is read, so the warning comes once for each loss. This entry then
    // ends here, before the save and the listing.
    if (const int lost = std::exchange(inspection.g_imageLostWhenOpeningInspection, 0); lost > 0)
        return app().screens.showWarning(lostPicturesMessage(lost));

    app().picture.g_takingCoverPagePhoto = false;
    g_save();
    PopulateListWithCategories();
    m_fileName = inspection.g_openFileName;
    if (WalkthroughLesson::isOn())
        m_walkthrough.start();
}

void ChooseCategoryViewV8::goBack()
{
    // Finishes a rename first, so that the save below includes the new name.
    commit();
    g_save();
    app().screens.pop();
}

void ChooseCategoryViewV8::swiped(Swipe)
{
    m_longPress.stop();
}

void ChooseCategoryViewV8::commit()
{
    // This covers Closing as well as Open: a rename that waits for its delay is finished at once.
    if (m_rename != Panel::Hidden)
        finishRename();
}

bool ChooseCategoryViewV8::isListEnabled()
{
    // Closing counts as not hidden, so no row reacts while a name panel is on its way out.
    return !groupConnecting()->isShown() && !m_upload.isWorking() && m_newNamePanel == Panel::Hidden
           && m_rename == Panel::Hidden;
}

QString ChooseCategoryViewV8::categoryName() const
{
    return pCategoryBeingEdited ? pCategoryBeingEdited->categoryName : QString();
}

void ChooseCategoryViewV8::PopulateListWithCategories()
{
    std::vector<std::shared_ptr<Category>> entries = CategoryNavigation::entries();
    Device &device = app().device;
    if (CategoryNavigation::firstPosition() == CategoryNavigation::CoverPage
        && device.withheldPermissions.contains(Device::Permission::PhotoLibrary))
        device.requestPermission(Device::Permission::PhotoLibrary);
    m_rows.reset(std::move(entries));
}

void ChooseCategoryViewV8::SetAllCategoriesEditModeToFalse()
{
    m_rows.closeBars();
}

// The rows

void ChooseCategoryViewV8::categoryPressed(int row, QRectF rowInWindow)
{
    const std::shared_ptr<Category> category = m_rows.at(row);
    // A hold that is already being timed keeps its row; a further press does not restart it.
    if (!category || category->bIsInEditMode || !CategoryRows::mayEdit(*category) || m_longPress.isRunning()
        || !isListEnabled())
        return;
    m_pressedRow = rowInWindow;
    const qreal pressedAt = m_pointer.y();
    m_longPress.start(LongPressTime, [this, row, pressedAt] {
        // Only the place where the pointer is when the time is up counts, not its path. For a row
        // 300 wide and 60 high with its corner at (0, 100), x must be at least 6 and below 294,
        // and y must lie from 100 to 160 and within 30 of where the press began.
        const QRectF inside = m_pressedRow.adjusted(EdgeMargin, 0, -EdgeMargin, 0);
        const bool stayed = m_pointer.x() >= inside.left() && m_pointer.x() < inside.right()
                            && m_pointer.y() >= inside.top() && m_pointer.y() <= inside.bottom()
                            && std::abs(m_pointer.y() - pressedAt) <= m_pressedRow.height() / 2;
        // The list may have been rebuilt during the hold, so the row is looked up again.
        if (stayed && m_rows.at(row))
            openBar(row);
    });
}

void ChooseCategoryViewV8::openBar(int row)
{
    // The hold has just checked that this row is listed, so the pointer is not null.
    pCategoryBeingEdited = m_rows.at(row);
    pCategoryBeingEdited->select();
    m_rows.openBar(row, app().clipboards.g_bIsInPasteCategoryMode ? CategoryRows::Bar::Paste
                                                                  : CategoryRows::Bar::Edit);
    // Lifting the finger after the hold may still arrive as a tap on the row; the flag makes
    // categoryTapped() ignore it.
    stopClickOnce = true;
    emit categoryNameChanged();
}

void ChooseCategoryViewV8::categoryTapped(int row)
{
    if (std::exchange(stopClickOnce, false) || !isListEnabled())
        return;
    // After a yes the tap runs through this method again from the top, so the same checks apply to
    // it.
    if (const std::shared_ptr<Category> category = m_rows.at(row);
        !category || m_walkthrough.refuses(*category, [this, row] { categoryTapped(row); }))
        return;
    groupConnecting()->showWait(tr("Opening"));
    // Positions leave out the cover entry: below a cover, row 3 is position 2 and the cover's own
    // row 0 becomes -1. Without a cover, row 3 stays 3.
    const int position = m_rows.hasCoverEntry() ? row - 1 : row;
    m_delay.start(OpeningDelay, [position] { CategoryNavigation::push(position); });
}

std::shared_ptr<Category> ChooseCategoryViewV8::editable(int row) const
{
    // Guards the bar's buttons: a row that is not listed, or whose bar has been closed in the
    // meantime, gives null and the handler does nothing.
    const std::shared_ptr<Category> category = m_rows.at(row);
    return category && category->bIsInEditMode ? category : nullptr;
}

void ChooseCategoryViewV8::closeBar(int row)
{
    if (const std::shared_ptr<Category> category = m_rows.at(row)) {
        category->bIsInEditMode = false;
        m_rows.refresh(row);
    }
}

void ChooseCategoryViewV8::cmdNA_clickHandler(int row)
{
    const std::shared_ptr<Category> category = editable(row);
    if (!category)
        return;
    category->select();
    category->setNA(!category->isNA);
    category->saveToOpenInspection();
    closeBar(row);
}

void ChooseCategoryViewV8::cmdRename_clickHandler(int row)
{
    if (!editable(row))
        return;
    pCategoryBeingEdited = m_rows.at(row);
    // The bar still counts as open while its group is hidden; finishRename() is what closes it.
    m_rows.setBar(CategoryRows::Bar::Hidden);
    setPanel(m_rename, Panel::Open);
    emit categoryNameChanged();
}

void ChooseCategoryViewV8::textInputRenameCategory_edited(const QString &text)
{
    // Text that arrives while the panel is closing is dropped, so the name cannot change after
    // Save was tapped.
    if (!pCategoryBeingEdited || m_rename != Panel::Open)
        return;
    // The text goes in as typed, neither cleaned nor made unique, so that the row follows the
    // typing. finishRename() settles the final name.
    pCategoryBeingEdited->categoryName = text;
    m_rows.refresh(m_rows.rowOf(pCategoryBeingEdited.get()));
}

void ChooseCategoryViewV8::cmdSaveNameChange_clickHandler()
{
    if (m_rename != Panel::Open)
        return;
    // Closing shuts out a second Save. The name itself is stored when the delay ends, or earlier
    // through commit().
    setPanel(m_rename, Panel::Closing);
    m_delay.start(RenameCloseDelay, [this] { finishRename(); });
}

void ChooseCategoryViewV8::finishRename()
{
    // When commit() comes before the delay has ended, the delayed call must not finish the same
    // rename again.
    m_delay.stop();
    // Needs a category being edited. The rename panel is opened only after that category has been
    // set.
    Category &category = *pCategoryBeingEdited;
    // Cleaned first: a name that differs from another only in what cleaning drops would else be stored twice.
    QString name = WSUtils::cleanStringForFileSave(category.categoryName);
    // Typing has changed only categoryName, so the XML still holds the former name to fall back on
    // when cleaning leaves nothing but blanks.
    if (name.trimmed().isEmpty())
        name = category.categoryXML.text("cat_name");
    category.select();
    category.setCategoryName(CategoryEditing::uniqueName(name, category.iOrdinal));
    category.bIsInEditMode = false;
    category.saveToOpenInspection();
    m_rows.setBar(CategoryRows::Bar::Edit);
    m_rows.refresh(m_rows.rowOf(&category));
    setPanel(m_rename, Panel::Hidden);
    emit categoryNameChanged();
}

void ChooseCategoryViewV8::cmdDelete_clickHandler()
{
    m_rows.setBar(CategoryRows::Bar::Question);
}

void ChooseCategoryViewV8::cmdDeleteDeclined_clickHandler()
{
    m_rows.setBar(CategoryRows::Bar::Edit);
}

void ChooseCategoryViewV8::cmdDeleteConfirm_clickHandler(int row)
{
    if (const std::shared_ptr<Category> category = editable(row)) {
        // The group belongs to the model and outlives the deleted row, so the question is put away
        // before the category goes.
        m_rows.setBar(CategoryRows::Bar::Edit);
        CategoryEditing::deleteCategory(*category);
        PopulateListWithCategories();
    }
}

void ChooseCategoryViewV8::cmdCopy_clickHandler(int row)
{
    if (const std::shared_ptr<Category> category = editable(row)) {
        CategoryEditing::copyCategory(*category);
        closeBar(row);
    }
}

void ChooseCategoryViewV8::cmdPasteP_clickHandler(int row)
{
    const std::shared_ptr<Category> category = editable(row);
    if (!category)
        return;
    m_rows.setBar(CategoryRows::Bar::Edit);
    // A successful paste adds a category, so the rows are built anew; after a failed one only the
    // bar has to close.
    if (CategoryEditing::pasteCategoryAfter(*category))
        PopulateListWithCategories();
    else
        closeBar(row);
}

void ChooseCategoryViewV8::cmdClose_clickHandler(int row)
{
    closeBar(row);
}

void ChooseCategoryViewV8::cmdCancel_clickHandler()
{
    // With this mode off, the next openBar() picks the Edit group again.
    app().clipboards.g_bIsInPasteCategoryMode = false;
    m_rows.setBar(CategoryRows::Bar::Edit);
}

// The toolbar

void ChooseCategoryViewV8::EmailPDF()
{
    m_upload.EmailPDF();
}

void ChooseCategoryViewV8::Upload()
{
    m_upload.Upload();
}

void ChooseCategoryViewV8::pushFromToolbar(ScreenId id)
{
    // A shown busy panel can mean that a delayed opening or review is about to push its own
    // screen, so no second one is pushed.
    if (!groupConnecting()->isShown())
        app().screens.push(id);
}

void ChooseCategoryViewV8::Review()
{
    if (groupConnecting()->isShown())
        return;
    // The panel stays until the summary covers this screen.
    groupConnecting()->showWait(tr("Building List"));
    m_delay.start(BuildingListDelay, [] {
        Category::putSelectedBack();
        app().screens.push(ScreenId::ReviewSummaryView, QVariant::fromValue(summaryItems()));
    });
}

void ChooseCategoryViewV8::CompletenessCheck()
{
    pushFromToolbar(ScreenId::CompletenessCheckView);
}

void ChooseCategoryViewV8::Pictures()
{
    pushFromToolbar(ScreenId::ReviewPicturesView);
}

void ChooseCategoryViewV8::FinalComments()
{
    pushFromToolbar(ScreenId::EditFCandPNView);
}

void ChooseCategoryViewV8::ProgramSettings()
{
    pushFromToolbar(ScreenId::ProgramSettingsView);
}

// Save As

void ChooseCategoryViewV8::SaveAs()
{
    // Save As waits until a rename is completely gone, since both panels use m_delay to close and
    // one would disturb the other.
    if (groupConnecting()->isShown() || m_rename != Panel::Hidden)
        return;
    // The suffix comes off before the cut, so the limit applies to the name alone.
    m_newName = withoutSuffix(app().inspection.g_openFileName).left(NewNameLength);
    m_newNameHint.clear();
    emit newNameChanged();
    setPanel(m_newNamePanel, Panel::Open);
}

void ChooseCategoryViewV8::cmdCloseEditName_clickHandler(const QString &text)
{
    if (m_newNamePanel != Panel::Open)
        return;
    const QString openName = app().inspection.g_openFileName;
    const QString clean = WSUtils::makeACleanFileName(text).trimmed();
    // The field shows what cleaning has left. If that is nothing, it goes back to the open
    // inspection's name and the panel closes without saving.
    m_newName = clean.isEmpty() ? withoutSuffix(openName) : clean;
    m_newNameHint.clear();
    emit newNameChanged();
    if (clean.isEmpty())
        return closeNewNamePanel();

    // "House" and "House.inspx" both lead to "House.inspx".
    const QString name = clean.endsWith(InspectionSuffix) ? clean : clean + InspectionSuffix;
    // The reserved name is refused in any mix of upper and lower case, and the panel stays open
    // for another try.
    if (name.compare(UnnamedInspection, Qt::CaseInsensitive) == 0) {
        m_newNameHint = tr("This name is kept for inspections that have not been named yet. Please choose "
                           "another one.");
        emit newNameChanged();
        return;
    }
    // Saving under the inspection's present name needs no question. For another name that is
    // taken, the name is kept in m_overwritten until the answer comes.
    if (name != openName && WSFileAssistant::doesFileExistLocal(name)) {
        m_overwritten = name;
        askQuestionPopup()->askQuestion(
            tr("There is already an inspection named \"%1\" on this device. Do you want to replace it with "
               "this one?")
                .arg(withoutSuffix(name)),
            OverwriteTag);
        return;
    }
    saveUnderNewName(name);
}

void ChooseCategoryViewV8::answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag)
{
    if (tag != OverwriteTag)
        return;
    // Either way m_overwritten ends up empty. An answer other than yes leaves the panel open, so a
    // different name can be given.
    if (answer == CustomComponentAskQuestion::Answer::Yes)
        saveUnderNewName(std::exchange(m_overwritten, {}));
    else
        m_overwritten.clear();
}

void ChooseCategoryViewV8::saveUnderNewName(const QString &name)
{
    saveInspectionAs(name);
    closeNewNamePanel();
}

void ChooseCategoryViewV8::closeNewNamePanel()
{
    // From here on the name cannot be submitted again, while the list stays blocked until the
    // delay has passed.
    setPanel(m_newNamePanel, Panel::Closing);
    m_delay.start(NewNameCloseDelay, [this] {
        setPanel(m_newNamePanel, Panel::Hidden);
        // Read from the inspection and not from the field, so closing with a blank name keeps the
        // old title.
        m_fileName = app().inspection.g_openFileName;
        emit fileNameChanged();
    });
}

void ChooseCategoryViewV8::setPanel(Panel &panel, Panel state)
{
    // Panel states have to be changed through here, since a plain assignment would leave the views
    // with an outdated isListEnabled(). Setting the same state again sends no signal.
    if (std::exchange(panel, state) != state)
        emit panelsChanged();
}
