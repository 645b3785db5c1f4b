#pragma once

#include "RowShapes.h"

#include "TapAndHold.h"
#include "Timer.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class Category;
class CategoryLine;
class QQuickItem;
struct HoldState;

/// The rows of the category editor's line list: one for each line of the category, with all that a row
/// shows. The list makes delegates only for the rows in view and reuses them, so every mark and colour is a
/// role here and nothing lives in a delegate. A row is named by its line, never by its place in the list.
///
/// The screen hands in the pointer as it sees it; a press is hit-tested once, on the list's delegates.
class LineRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The category editor makes its rows.")
    /// A hold has collapsed a row: the list stands still until it ends.
    Q_PROPERTY(bool holding READ isHolding NOTIFY holdingChanged)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(bool useRatings READ useRatings CONSTANT)
    /// The width of the list's rows, from which the widths of their cells follow.
    Q_PROPERTY(qreal rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged)

public:
    /// What the guided first use asks of the plain rows of rating, description and note while it limits
    /// the screen; no other row class heeds it.
    class Lock {
    public:
        virtual bool bDisableBecauseOfWalkthrough() const = 0;
        /// A tap on the row, in place of opening the line.
        virtual void testLineSelected(const QString &prompt, int ordinal) = 0;
        virtual void noteMouseDown() = 0;

    protected:
        ~Lock() = default;
    };

    /// A gesture that the walkthrough plays on a row.
    enum class Play { DoubleClick, TapAndHold, EndTapAndHold };

    enum Role {
        RowClassRole = Qt::UserRole,
        DelegateRole,
        ClassNameRole,
        CellsRole,
        SubRowsRole,
        RowHeightRole,
        FixedWidthRole,
        PromptRole,
        Prompt2Role,
        Prompt3Role,
        DescriptionRole,
        Description2Role,
        Description3Role,
        NoListRole,
        RatingTextRole,
        RatingColorRole,
        RatingStyleRole,
        NoteTextRole,
        NoteBoxRole,
        NoteColorRole,
        FillRole,
        CollapsedRole,
        HeldRole,
        InComponentRole,
        PictureRole,
        AnswerRole,
        AnsweredRole,
        BarRole,
        RenameRole,
        DeleteShownRole,
        SectionClosedRole,
        SectionShareRole,
        BusyRole,
        /// A map of the cells' widths: prompt, answer, rating, note, and the note's text while it is held.
        WidthsRole,
    };
    Q_ENUM(Role)

    /// What the row's line-edit bar shows.
    enum class Bar { None, Edit, Paste, Question };
    Q_ENUM(Bar)

    static constexpr QLatin1String NoList{"< No List >"};
    /// The wait between the tap on a placeholder and the new component.
    static constexpr Clock::Duration AddDelay = 150ms;

    /// Fills the rows from the category's lines, which it then changes only through the category.
    LineRows(Category &category, Clock &clock, HoldState &flags, QObject *parent = nullptr);
    ~LineRows() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isHolding() const { return m_holding; }
    qreal rowWidth() const { return m_rowWidth; }
    void setRowWidth(qreal width);
    int rowHeight() const { return m_rowHeight; }
    bool useRatings() const;
    /// The row of the line; -1 when it has none.
    int rowOf(const CategoryLine *line) const;
    /// The line whose row shows the edit bar, or null.
    const CategoryLine *editLine() const { return m_editLine.get(); }
    /// The line that took the last press, or null.
    const CategoryLine *currentLine() const { return m_current.get(); }

    // The pointer, in the window's coordinates, as the screen sees it.

    void pointerPressed(QQuickItem *list, QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased(QPointF position);
    void pointerCancelled();
    /// A press on the row's cell, as the hit test finds it; also for playing gestures.
    void press(int row, Rows::Cell cell, QRectF rowRect, QPointF position);

    void setLock(Lock *lock) { m_lock = lock; }
    /// Plays the gesture on the cell of the line's row, whether the row is in view or not. A played hold
    /// pays no heed to the pointer, and ends with EndTapAndHold, a press or a cancel.
    void play(const CategoryLine *line, Rows::Cell cell, Play gesture);

    /// Shows the line's present state in its row.
    void refresh(const CategoryLine *line);
    /// Ends the edit mode of whichever row has it.
    void RestoreFromEditLineMode();

    // The line-edit bar. Each acts on the row in edit mode.

    Q_INVOKABLE void renameLine();
    Q_INVOKABLE void copyLine();
    Q_INVOKABLE void pasteLine();
    Q_INVOKABLE void cancelPaste();
    Q_INVOKABLE void askDeleteLine();
    Q_INVOKABLE void confirmDeleteLine();
    Q_INVOKABLE void declineDeleteLine();
    Q_INVOKABLE void closeBar();

signals:
    void holdingChanged();
    void rowWidthChanged();
    /// Hands the line over to its editor.
    void lineTapped(int ordinal);
    void renameAsked(int ordinal);
    /// A component-location row's delete button was tapped.
    void deleteComponentAsked(int componentID);
    /// The category's lines changed in a way that only a new list shows.
    void rebuildAsked(bool flip);

private:
    struct Row;

    void start(Row &row, Rows::Cell cell, TapAndHold::Press press);
    bool isLocked(const Row &row) const;
    void tap(Row &row, Rows::Cell cell);
    void doubleTap(Row &row, Rows::Cell cell);
    void longPress(Row &row);
    void expand(Row &row, Rows::Cell cell);
    bool advance(Row &row, Rows::Cell cell);
    void ended(Row &row, Rows::Cell cell);
    void deleteEditLine();
    void toggleSection(Row &row);
    void addComponent(Row &row);
    Clock::Duration periodOf(Rows::Cell cell) const;
    void changed(const Row &row);
    void setHolding(bool holding);
    Row *rowFor(const CategoryLine *line);
    QString noteText(const Row &row) const;
    QVariantMap widthsOf(const Row &row) const;

    Category &m_category;
    HoldState &m_flags;
    TapAndHold m_gesture;
    Timer m_addTimer;
    std::vector<Row> m_rows;
    std::shared_ptr<CategoryLine> m_current;
    std::shared_ptr<CategoryLine> m_editLine;
    bool m_deleteAsked = false;
    bool m_renaming = false;
    bool m_holding = false;
    Lock *m_lock = nullptr;
    qreal m_rowWidth = 0;
    const int m_rowHeight;
};
