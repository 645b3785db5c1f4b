#include "EditCategoryView.h"

#include "LineRows.h"

#include "App.h"
#include "Device.h"
#include "Keyboard.h"
#include "model/Category.h"
#include "model/CategoryNavigation.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

using namespace CategoryNavigation;

EditCategoryView::EditCategoryView() = default;

EditCategoryView::~EditCategoryView() = default;

void EditCategoryView::entered()
{
    m_category = app().inspection.g_selectedCategory;
    if (!m_category) {
        app().screens.pop();
        return;
    }
    app().clipboards.g_bIsInPasteLineMode = false;
    m_category->ClearEditModeFlags();
    m_rows = std::make_unique<LineRows>(*m_category, clock(), app().hold);
    m_walkthrough =
        std::make_unique<EditCategoryWalkthrough>(*this, *m_rows, *m_category, [this](int ordinal) {
            emit lineTapped(ordinal);
            m_category->showLine(ordinal, true);
        });
    m_sliderStart = std::max(sliderFrom(), selectedPosition());
    updateNA();
    app().device.requestPermission(Device::Permission::PhotoLibrary);

    connect(m_rows.get(), &LineRows::lineTapped, this, &EditCategoryView::lineTapped);
    connect(m_rows.get(), &LineRows::lineTapped, this,
            [this](int ordinal) { m_category->showLine(ordinal, true); });
    connect(m_rows.get(), &LineRows::renameAsked, this, &EditCategoryView::openRename);
    connect(m_rows.get(), &LineRows::deleteComponentAsked, this, [this](int componentID) {
        m_componentToDelete = componentID;
        emit changed();
    });
    connect(m_rows.get(), &LineRows::rebuildAsked, this,
            [this](bool flip) { rebuild(flip ? Transition::Flip : Transition::None); });

    connect(this, &Screen::pointerPressed, visit(), [this](QPointF position) {
        // Whatever lies over the list takes the press itself.
        const bool covered = m_dropDownOpen || renaming() || deleteComponentAsked()
                             || groupConnecting()->isShown() || askQuestionPopup()->isShown()
                             || m_walkthrough->popup()->covers(position);
        if (!covered)
            m_rows->pointerPressed(m_list, position);
    });
    connect(this, &Screen::pointerMoved, visit(),
            [this](QPointF position) { m_rows->pointerMoved(position); });
    connect(this, &Screen::pointerReleased, visit(), [this](QPointF position) {
        m_rows->pointerReleased(position);
        app().hold.g_bSlideBarActive = false;
        emit changed(); // The completion bar follows every answer.
    });
    connect(this, &Screen::pointerCancelled, visit(), [this] { endPointer(); });
    connect(&app().keyboard, &Keyboard::hidden, visit(), [this] { finishRename(); });
    if (WalkthroughLesson::isOn())
        m_walkthrough->start();
}

void EditCategoryView::endPointer()
{
    if (m_rows)
        m_rows->pointerCancelled();
    app().hold.g_bMouseDown = false;
    app().hold.setAllTapAndHoldActiveBooleansToFalse();
    app().hold.g_bSlideBarActive = false;
}

void EditCategoryView::commit()
{
    if (m_category)
        m_category->saveToOpenInspection();
}

void EditCategoryView::left()
{
    endPointer();
}

QString EditCategoryView::categoryName() const
{
    return m_category ? m_category->categoryName : QString();
}

bool EditCategoryView::disclaimerOffered() const
{
    return m_category && m_category->showDisclaimer && !m_category->lockDisclaimer;
}

bool EditCategoryView::techNoteOffered() const
{
    return m_category && m_category->showTechNote;
}

bool EditCategoryView::naOffered() const
{
    return m_category && m_category->showNA;
}

bool EditCategoryView::notApplicable() const
{
    return m_category && m_category->isNA;
}

qreal EditCategoryView::completion() const
{
    return m_category ? m_category->getCategoryCompletePercent() : 0;
}

int EditCategoryView::sliderFrom() const
{
    return firstPosition();
}

int EditCategoryView::sliderTo() const
{
    return std::max(0, lastPosition());
}

// Not applicable

void EditCategoryView::updateNA()
{
    // Showing the state writes it back, so every visit gives the category its mark.
    m_category->setNA(m_category->isNA);
    emit changed();
}

void EditCategoryView::imageNACheckBoxV8_clickHandler()
{
    if (!naOffered())
        return;
    m_category->setNA(!m_category->isNA);
    updateNA();
}

void EditCategoryView::GoToDisclaimerEditNoteView()
{
    if (disclaimerOffered())
        app().screens.push(ScreenId::EditNoteView, QStringLiteral("Disclaimer"));
}

void EditCategoryView::GoToTechNoteView()
{
    if (techNoteOffered())
        app().screens.push(ScreenId::TechNoteView);
}

// Moving between categories

void EditCategoryView::arrow(int direction)
{
    groupConnecting()->showWait(tr("Opening"));
    moveBy(direction);
}

void EditCategoryView::moveBy(int direction)
{
    m_category->saveToOpenInspection();
    swipeCategory(selectedPosition(), direction);
}

void EditCategoryView::swiped(Swipe way)
{
    const HoldState &hold = app().hold;
    if (hold.g_bNoteActive || hold.g_bRatingActive || hold.g_bNoteWithTextActive || hold.g_bDescriptionActive
        || hold.g_bSlideBarActive || renaming() || WalkthroughLesson::isOn())
        return;
    moveBy(way == Swipe::Left ? 1 : -1);
}

void EditCategoryView::cmdCategoriesDropdown_clickHandler()
{
    if (std::exchange(m_dropDownOpen, !m_dropDownOpen)) {
        emit changed();
        return;
    }
    m_dropDownEntries.clear();
    for (const std::shared_ptr<Category> &entry : entries()) {
        // The cover entry is complete once the inspection has its cover photo.
        m_dropDownEntries.append(QVariantMap{
            {"name", entry->categoryName},
            {"current", entry->categoryName == m_category->categoryName},
            {"complete", entry->isCategoryComplete() && !entry->isNA},
            {"notApplicable", entry->isNA},
        });
    }
    m_category->saveToOpenInspection();
    emit changed();
}

void EditCategoryView::listCategories_changeHandler(int entry)
{
    if (m_changeTimer.isRunning() || entry < 0 || entry >= m_dropDownEntries.size())
        return;
    changeTo(entry + firstPosition());
}

void EditCategoryView::changeTo(int position)
{
    groupConnecting()->showWait(tr("Opening"));
    m_changeTimer.start(ChangeDelay, [position] {
        if (position == CoverPage)
            ShowCategory(position);
        else if (select(position))
            app().screens.replace(ScreenId::EditCategoryView, {}, Transition::None);
    });
}

void EditCategoryView::sliderChooseCategory_pressHandler()
{
    app().hold.g_bSlideBarActive = true;
}

void EditCategoryView::sliderChooseCategory_releaseHandler(int position)
{
    if (position == selectedPosition() || position < firstPosition() || m_changeTimer.isRunning()) {
        app().hold.g_bSlideBarActive = false;
        return;
    }
    changeTo(position);
    app().hold.g_bSlideBarActive = false;
}

QString EditCategoryView::sliderTip(int position) const
{
    if (position == CoverPage)
        return tr("Cover Page");
    const auto &shown = app().inspection.g_aCategoryList;
    return position >= 0 && position < std::ssize(shown) ? shown[size_t(position)]->categoryName : QString();
}

void EditCategoryView::rebuild(Transition how)
{
    m_category->saveToOpenInspection();
    app().screens.replace(ScreenId::EditCategoryView, {}, how);
}

// Renaming a line

void EditCategoryView::openRename(int ordinal)
{
    if (!m_category->hasLine(ordinal))
        return;
    m_renamedLine = ordinal;
    m_renameStart = m_category->lines[size_t(ordinal)]->GetEditablePrompt();
    emit changed();
}

void EditCategoryView::textInputRenameLine_changeHandler(const QString &text)
{
    if (!renaming() || text.isEmpty() || !m_category->hasLine(m_renamedLine))
        return;
    CategoryLine &line = *m_category->lines[size_t(m_renamedLine)];
    line.setNewPrompt(text);
    if (WSUtils::cleanStringForFileSave(text).isEmpty())
        line.setNewPrompt(QStringLiteral("line %1").arg(m_renamedLine));
    Category::flagDataChange();
    m_rows->refresh(&line);
}

void EditCategoryView::finishRename()
{
    if (!renaming())
        return;
    m_renamedLine = -1;
    m_rows->RestoreFromEditLineMode();
    m_category->saveToOpenInspection();
    emit changed();
}

void EditCategoryView::backKey()
{
    if (renaming())
        finishRename();
    else if (deleteComponentAsked())
        cmdDeleteDeclined_clickHandler();
    else if (m_dropDownOpen)
        cmdCategoriesDropdown_clickHandler();
    else
        Screen::backKey();
}

// Deleting an inserted component

void EditCategoryView::cmdDeleteConfirm_clickHandler()
{
    const int componentID = std::exchange(m_componentToDelete, -1);
    emit changed();
    if (componentID <= 0)
        return;
    m_category->deleteComponent(componentID);
    rebuild(Transition::Zoom);
}

void EditCategoryView::cmdDeleteDeclined_clickHandler()
{
    m_componentToDelete = -1;
    emit changed();
}
