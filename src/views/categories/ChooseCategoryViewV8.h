#pragma once

#include "CategoryListWalkthrough.h"
#include "CategoryRows.h"
#include "InspectionUpload.h"
#include "Screen.h"

#include "ScreenId.h"
#include "Timer.h"

#include <QRectF>

class Category;

/// The hub of an open inspection: its categories, with the edit bar of each row, and the toolbar of what
/// works on the whole inspection. Coming to the front saves the inspection when it has changed.
class ChooseCategoryViewV8 : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(CategoryRows *listCategories READ listCategories CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool listEnabled READ isListEnabled NOTIFY panelsChanged)
    Q_PROPERTY(bool toolbarEnabled READ isToolbarEnabled NOTIFY panelsChanged)
    // The new-name panel of Save As.
    Q_PROPERTY(bool newNameShown READ isNewNameShown NOTIFY panelsChanged)
    Q_PROPERTY(bool newNameEnabled READ isNewNameEnabled NOTIFY panelsChanged)
    Q_PROPERTY(QString newName MEMBER m_newName NOTIFY newNameChanged)
    Q_PROPERTY(QString newNameHint MEMBER m_newNameHint NOTIFY newNameChanged)
    // The rename panel.
    Q_PROPERTY(bool renameShown READ isRenameShown NOTIFY panelsChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryNameChanged)

public:
    /// Save As offers the open name cut to this length.
    static constexpr int NewNameLength = 50;

    ChooseCategoryViewV8();

    CategoryRows *listCategories() { return &m_rows; }
    QString fileName() const { return m_fileName; }
    bool isListEnabled();
    bool isToolbarEnabled() const { return m_rename == Panel::Hidden; }
    bool isNewNameShown() const { return m_newNamePanel != Panel::Hidden; }
    bool isNewNameEnabled() const { return m_newNamePanel == Panel::Open; }
    bool isRenameShown() const { return m_rename != Panel::Hidden; }
    QString categoryName() const;

    // The rows. Each names its row of the list.

    /// A finger went down on the row, which lies there in the window.
    Q_INVOKABLE void categoryPressed(int row, QRectF rowInWindow);
    Q_INVOKABLE void categoryTapped(int row);
    Q_INVOKABLE void cmdNA_clickHandler(int row);
    Q_INVOKABLE void cmdRename_clickHandler(int row);
    Q_INVOKABLE void cmdDelete_clickHandler();
    Q_INVOKABLE void cmdDeleteConfirm_clickHandler(int row);
    Q_INVOKABLE void cmdDeleteDeclined_clickHandler();
    Q_INVOKABLE void cmdCopy_clickHandler(int row);
    Q_INVOKABLE void cmdPasteP_clickHandler(int row);
    Q_INVOKABLE void cmdClose_clickHandler(int row);
    Q_INVOKABLE void cmdCancel_clickHandler();

    // The toolbar. Each does nothing while the busy panel shows.

    Q_INVOKABLE void EmailPDF();
    Q_INVOKABLE void Upload();
    Q_INVOKABLE void Review();
    Q_INVOKABLE void CompletenessCheck();
    Q_INVOKABLE void Pictures();
    Q_INVOKABLE void FinalComments();
    Q_INVOKABLE void SaveAs();
    Q_INVOKABLE void ProgramSettings();

    // The panels.

    Q_INVOKABLE void cmdCloseEditName_clickHandler(const QString &text);
    /// Each change goes straight into the name of the category being renamed.
    Q_INVOKABLE void textInputRenameCategory_edited(const QString &text);
    Q_INVOKABLE void cmdSaveNameChange_clickHandler();

    void goBack() override;
    void commit() override;
    void swiped(Swipe) override;

signals:
    void fileNameChanged();
    void panelsChanged();
    void newNameChanged();
    void categoryNameChanged();

protected:
    void entered() override;
    void answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag) override;

private:
    /// A panel is open, or on its way out after its button.
    enum class Panel { Hidden, Open, Closing };

    void PopulateListWithCategories();
    void SetAllCategoriesEditModeToFalse();
    void pushFromToolbar(ScreenId id);
    void openBar(int row);
    std::shared_ptr<Category> editable(int row) const;
    void closeBar(int row);

    void saveUnderNewName(const QString &name);
    void closeNewNamePanel();
    void finishRename();
    void setPanel(Panel &panel, Panel state);

    CategoryRows m_rows;
    QString m_fileName;
    Timer m_longPress{clock()};
    Timer m_delay{clock()};

    /// The category whose bar was opened last.
    std::shared_ptr<Category> pCategoryBeingEdited;
    /// The touch that opened a bar ends without opening the category.
    bool stopClickOnce = false;
    QPointF m_pointer;
    QRectF m_pressedRow;

    Panel m_newNamePanel = Panel::Hidden;
    QString m_newName;
    QString m_newNameHint;
    /// The name that waits for the inspector to allow overwriting its file.
    QString m_overwritten;
    Panel m_rename = Panel::Hidden;
    InspectionUpload m_upload{*this};
    CategoryListWalkthrough m_walkthrough{*this};
};
