// The pointer, the holds and the taps of the rows.

#include "LineRows.h"
#include "LineRowsRow.h"

#include "RowAnswers.h"

#include "App.h"
#include "model/Category.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>

using namespace Rows;

namespace {

int descriptionOf(Cell cell)
{
    return cell == Description2 ? 1 : cell == Description3 ? 2 : 0;
}

struct Hit {
    int row = -1;
    Cell cell = Body;
    QRectF rect;
};

/// The deepest item under the point that names a cell, inside the row that the list shows there. The list is
/// asked, not its content's children: it keeps its spare delegates among them, visible though not drawn,
/// where they last stood, and after a row above them has grown (as for the delete question) such a spare lies
/// over the grown row with the index of another line.
Hit hitTest(QQuickItem *list, QPointF position)
{
    Hit hit;
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return hit;
    const QPointF inContent = content->mapFromScene(position);
    int row = -1;
    QQuickItem *delegate = nullptr;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, inContent.x()),
                              Q_ARG(qreal, inContent.y()));
    if (row >= 0)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row));
    if (!delegate)
        return hit;
    hit.row = row;
    hit.rect = delegate->mapRectToScene(QRectF(0, 0, delegate->width(), delegate->height()));
    for (QQuickItem *item = delegate; item;) {
        const QPointF inItem = item->mapFromScene(position);
        QQuickItem *inner = item->childAt(inItem.x(), inItem.y());
        if (inner && inner->isEnabled()) {
            if (const int cell = inner->property("cell").toInt(); cell > 0)
                hit.cell = Cell(cell);
        }
        item = inner;
    }
    return hit;
}

} // namespace

// The pointer

void LineRows::pointerPressed(QQuickItem *list, QPointF position)
{
    const Hit hit = hitTest(list, position);
    if (hit.row < 0) {
        m_gesture.cancel();
        return;
    }
    press(hit.row, hit.cell, hit.rect, position);
}

void LineRows::pointerMoved(QPointF position)
{
    m_gesture.move(position);
}

void LineRows::pointerReleased(QPointF position)
{
    m_gesture.release(position);
}

void LineRows::pointerCancelled()
{
    m_gesture.cancel();
}

Clock::Duration LineRows::periodOf(Cell cell) const
{
    const int T = m_flags.g_iTimerSpeedTapAndHold;
    switch (cell) {
    case Rows::Rating:
        return Clock::Duration(qRound(0.9 * T));
    case Note:
    case NoteWithText:
        return Clock::Duration(qRound(1.3 * T));
    default:
        return Clock::Duration(T);
    }
}

void LineRows::press(int rowIndex, Cell cell, QRectF rowRect, QPointF position)
{
    if (rowIndex < 0 || rowIndex >= std::ssize(m_rows))
        return;
    Row &row = m_rows[size_t(rowIndex)];
    TapAndHold::Press press{rowRect, position};
    if (isLocked(row)) {
        // Only the tap goes on, to the walkthrough; a press on the note asks at once.
        if (cell == Note) {
            m_current = row.line;
            m_gesture.cancel();
            m_lock->noteMouseDown();
            return;
        }
        press.hasLongPress = false;
        start(row, NoCell, press);
        return;
    }
    press.hasLongPress = row.shape.longPress && delegateOf(row.rowClass) == Delegate::Skeleton;
    press.hasDoubleTap = row.shape.doubleTaps & cell;
    // A newcomer being shown the hold may let the finger wander; the second and third description and the
    // note text still end their hold when it leaves the row.
    press.watchesPointer =
        !(app().settings().walkThrough && (cell == Description || cell == Rows::Rating || cell == Note));
    start(row, cell, press);
}

void LineRows::play(const CategoryLine *line, Cell cell, Play gesture)
{
    Row *row = rowFor(line);
    if (!row)
        return;
    m_current = row->line;
    switch (gesture) {
    case Play::DoubleClick:
        doubleTap(*row, cell);
        return;
    case Play::TapAndHold: {
        TapAndHold::Press press;
        press.watchesPointer = false;
        press.hasLongPress = false;
        start(*row, cell, press);
        return;
    }
    case Play::EndTapAndHold:
        m_gesture.cancel();
        return;
    }
}

bool LineRows::isLocked(const Row &row) const
{
    return m_lock && row.rowClass == RowClass::LineQA1RN && m_lock->bDisableBecauseOfWalkthrough();
}

/// Starts the press on the cell; NoCell for a press that only taps.
void LineRows::start(Row &row, Cell cell, TapAndHold::Press press)
{
    m_current = row.line;
    const std::shared_ptr<CategoryLine> line = row.line;
    const bool holds = row.shape.holds & cell;
    press.period = holds ? periodOf(cell) : Clock::Duration(0);
    press.rowKey = line.get();
    press.cell = int(cell);

    // Each reaction finds its row again by the line: the list may have changed under the finger.
    const auto on = [this, line](auto action) {
        return [this, line, action] {
            if (Row *row = rowFor(line.get()))
                action(*row);
        };
    };
    TapAndHold::Reactions reactions;
    reactions.tap = on([this, cell](Row &row) { tap(row, cell); });
    reactions.doubleTap = on([this, cell](Row &row) { doubleTap(row, cell); });
    reactions.longPress = on([this](Row &row) { longPress(row); });
    if (holds) {
        reactions.expand = on([this, cell](Row &row) { expand(row, cell); });
        reactions.advance = [this, line, cell] {
            Row *row = rowFor(line.get());
            return row && advance(*row, cell);
        };
        reactions.ended = [this, line, cell](bool) {
            if (Row *row = rowFor(line.get()))
                ended(*row, cell);
            setHolding(false);
        };
    }
    m_gesture.press(press, std::move(reactions));
}

// Holds

void LineRows::expand(Row &row, Cell cell)
{
    m_flags.setAllTapAndHoldActiveBooleansToFalse();
    switch (cell) {
    case Description3:
        m_flags.g_bDescription3Active = true;
        m_flags.g_bDescriptionActive = true;
        break;
    case Description2:
        m_flags.g_bDescription2Active = true;
        [[fallthrough]];
    case Description:
        m_flags.g_bDescriptionActive = true;
        break;
    case Rows::Rating:
        m_flags.g_bRatingActive = true;
        break;
    case Note:
        m_flags.g_bNoteActive = true;
        break;
    default:
        m_flags.g_bNoteWithTextActive = true;
        break;
    }
    row.held = cell;
    row.heldWidth = m_rowWidth;
    setHolding(true);
    changed(row);
}

bool LineRows::advance(Row &row, Cell cell)
{
    CategoryLine &line = *row.line;
    bool goesOn = true;
    if (cell == Rows::Rating) {
        RowAnswers::advanceRating(line);
    } else if (cell == NoteWithText) {
        RowAnswers::advanceNote(line);
    } else if (row.noList & cell) {
        // The message stands for one step; at the next the label empties and the hold lets go.
        if (++row.noListSteps >= 2) {
            row.noList &= ~Cells(cell);
            row.noListSteps = 0;
            goesOn = false;
        }
    } else {
        const bool isNote = cell == Note;
        if (isNote)
            RowAnswers::advanceNote(line);
        else
            RowAnswers::advanceDescription(line, descriptionOf(cell));
        const QString &shown = isNote                     ? line.note
                               : descriptionOf(cell) == 0 ? line.desc
                               : descriptionOf(cell) == 1 ? line.desc2
                                                          : line.desc3;
        if (shown.isEmpty())
            row.noList |= cell;
    }
    changed(row);
    return goesOn;
}

void LineRows::ended(Row &row, Cell cell)
{
    row.held = NoCell;
    row.noList &= ~Cells(cell);
    row.noListSteps = 0;
    if (cell == Description && row.rowClass == RowClass::LineQA1ComponentLocation)
        row.deleteShown = true;
    changed(row);
}

// Taps

void LineRows::tap(Row &row, Cell cell)
{
    CategoryLine &line = *row.line;
    if (isLocked(row)) {
        m_lock->testLineSelected(line.prompt, line.iOrdinal);
        return;
    }
    switch (delegateOf(row.rowClass)) {
    case Delegate::SectionHead:
        toggleSection(row);
        return;
    case Delegate::Placeholder:
        addComponent(row);
        return;
    case Delegate::Skeleton:
        break;
    default:
        return;
    }
    if (cell == DeleteButton) {
        if (row.deleteShown)
            emit deleteComponentAsked(line.componentID);
        return;
    }
    if (!(row.shape.taps & cell))
        return;
    // The note and the marks open the editor whatever the row's mode; the rest not while it shows its bar.
    const bool ownTap = cell & (Note | NoteWithText | OptionMarks);
    if (!ownTap && line.bIsInEditMode)
        return;
    if (row.rowClass == RowClass::LineQA1ComponentLocation && !line.piece(0).showOnScreen())
        return;
    emit lineTapped(line.iOrdinal);
}

void LineRows::doubleTap(Row &row, Cell cell)
{
    if (!(row.shape.doubleTaps & cell))
        return;
    CategoryLine &line = *row.line;
    if (cell == Rows::Rating)
        RowAnswers::advanceRating(line);
    else if (cell == Option)
        line.advanceOptionListAnswerSelection();
    else
        RowAnswers::advanceDescription(line, descriptionOf(cell));
    changed(row);
}

void LineRows::toggleSection(Row &row)
{
    row.line->setSectionHead(row.line->iData1 != 1);
    m_category.setSectionShowValues();
    Category::flagDataChange();
    emit rebuildAsked(false);
}

void LineRows::addComponent(Row &row)
{
    if (m_addTimer.isRunning())
        return;
    row.busy = true;
    changed(row);
    const std::shared_ptr<CategoryLine> placeholder = row.line;
    m_addTimer.start(AddDelay, [this, placeholder] {
        for (const std::shared_ptr<CategoryLine> &line : m_category.lines) {
            if (line->flexType == Constants::FLEX_LINE_TYPE_SECTION_BEGIN)
                line->setSectionHead(true);
        }
        m_category.setSectionShowValues();
        const int at = placeholder->iOrdinal;
        m_category.addComponent(placeholder->prompt, at == 0 ? 0 : at - 1);
        Category::flagDataChange();
        emit rebuildAsked(true);
    });
}
