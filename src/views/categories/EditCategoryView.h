#pragma once

#include "EditCategoryWalkthrough.h"
#include "LineRows.h"
#include "Screen.h"
#include "ScreenStack.h"

#include "Timer.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <memory>

class Category;

/// The open category as a list of line rows, under its toolbar. Here the inspector answers lines in place,
/// opens the edit bar of a line, renames lines, removes inserted components, marks the category not
/// applicable and moves on to the neighbouring categories.
///
/// The screen watches the pointer above the list without taking it from any control, and hands it to the
/// rows, so that a hold ends with its press wherever the finger is lifted.
class EditCategoryView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(LineRows *rows READ rows CONSTANT)
    /// The line list, for the hit test of a press; the page gives it.
    Q_PROPERTY(QQuickItem *listLines MEMBER m_list)
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)

    // The toolbar.
    Q_PROPERTY(bool disclaimerOffered READ disclaimerOffered CONSTANT)
    Q_PROPERTY(bool techNoteOffered READ techNoteOffered CONSTANT)
    Q_PROPERTY(bool naOffered READ naOffered CONSTANT)
    Q_PROPERTY(bool notApplicable READ notApplicable NOTIFY changed)
    /// From 0 to 1.
    Q_PROPERTY(qreal completion READ completion NOTIFY changed)
    Q_PROPERTY(int sliderFrom READ sliderFrom CONSTANT)
    Q_PROPERTY(int sliderTo READ sliderTo CONSTANT)
    Q_PROPERTY(int sliderStart READ sliderStart CONSTANT)

    // The category drop-down: one map for each entry, with name, current, complete, notApplicable, enabled.
    Q_PROPERTY(bool dropDownOpen READ dropDownOpen NOTIFY changed)
    Q_PROPERTY(QVariantList dropDownEntries READ dropDownEntries NOTIFY changed)

    Q_PROPERTY(bool renaming READ renaming NOTIFY changed)
    Q_PROPERTY(QString renameStart READ renameStart NOTIFY changed)
    Q_PROPERTY(bool deleteComponentAsked READ deleteComponentAsked NOTIFY changed)

public:
    static constexpr Clock::Duration ChangeDelay = 150ms;

    EditCategoryView();
    ~EditCategoryView() override;

    LineRows *rows() const { return m_rows.get(); }
    QString categoryName() const;
    bool disclaimerOffered() const;
    bool techNoteOffered() const;
    bool naOffered() const;
    bool notApplicable() const;
    qreal completion() const;
    int sliderFrom() const;
    int sliderTo() const;
    int sliderStart() const { return m_sliderStart; }
    bool dropDownOpen() const { return m_dropDownOpen; }
    QVariantList dropDownEntries() const { return m_dropDownEntries; }
    bool renaming() const { return m_renamedLine >= 0; }
    QString renameStart() const { return m_renameStart; }
    bool deleteComponentAsked() const { return m_componentToDelete > 0; }

    Q_INVOKABLE void imageNACheckBoxV8_clickHandler();
    Q_INVOKABLE void GoToDisclaimerEditNoteView();
    Q_INVOKABLE void GoToTechNoteView();
    Q_INVOKABLE void cmdCategoriesDropdown_clickHandler();
    Q_INVOKABLE void listCategories_changeHandler(int entry);
    Q_INVOKABLE void imageBackV8_clickHandler() { arrow(-1); }
    Q_INVOKABLE void imageForwardV8_clickHandler() { arrow(1); }
    Q_INVOKABLE void sliderChooseCategory_pressHandler();
    Q_INVOKABLE void sliderChooseCategory_releaseHandler(int position);
    /// The name under the slider's thumb.
    Q_INVOKABLE QString sliderTip(int position) const;

    Q_INVOKABLE void textInputRenameLine_changeHandler(const QString &text);
    /// The entry is over: by Enter, the close button, the back key or the keyboard going down.
    Q_INVOKABLE void finishRename();
    Q_INVOKABLE void cmdDeleteConfirm_clickHandler();
    Q_INVOKABLE void cmdDeleteDeclined_clickHandler();

    void backKey() override;
    void swiped(Swipe way) override;
    void commit() override;

signals:
    void changed();
    /// A tap asks for the line's editor.
    void lineTapped(int ordinal);

protected:
    void entered() override;
    void left() override;

private:
    void arrow(int direction);
    /// Saves, and opens the next (1) or previous (-1) category; past either end, the category list.
    void moveBy(int direction);
    /// Opens the shown category at the position after a moment, without saving the file.
    void changeTo(int position);
    void rebuild(Transition how);
    void openRename(int ordinal);
    void updateNA();
    void endPointer();

    std::shared_ptr<Category> m_category;
    std::unique_ptr<LineRows> m_rows;
    std::unique_ptr<EditCategoryWalkthrough> m_walkthrough;
    QPointer<QQuickItem> m_list;
    Timer m_changeTimer{clock()};
    int m_sliderStart = 0;
    bool m_dropDownOpen = false;
    QVariantList m_dropDownEntries;
    int m_renamedLine = -1;
    QString m_renameStart;
    int m_componentToDelete = -1;
};
