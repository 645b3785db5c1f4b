#include "LineRows.h"

#include "RowAnswers.h"

#include "App.h"
#include "model/Category.h"
#include "model/RatingSet.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>

using namespace Rows;

namespace {

constexpr int NoteLength = 150;
constexpr qreal RowHeightWhileAsking = 0.5;

QString hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

int descriptionOf(Cell cell)
{
    return cell == Description2 ? 1 : cell == Description3 ? 2 : 0;
}

struct Hit {
    int row = -1;
    Cell cell = Body;
    QRectF rect;
};

/// The deepest item under the point that names a cell, inside the delegate under it.
Hit hitTest(QQuickItem *list, QPointF position)
{
    Hit hit;
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return hit;
    const QPointF inContent = content->mapFromScene(position);
    QQuickItem *delegate = content->childAt(inContent.x(), inContent.y());
    if (!delegate || !delegate->property("index").isValid())
        return hit;
    hit.row = delegate->property("index").toInt();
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

struct LineRows::Row {
    std::shared_ptr<CategoryLine> line;
    RowClass rowClass;
    RowShape shape;
    /// The cell whose hold has collapsed the row.
    Cell held = NoCell;
    /// The cells that show the no-list message, and the steps it has stood.
    Cells noList = NoCell;
    int noListSteps = 0;
    bool deleteShown = false;
    /// A placeholder waits to add its component.
    bool busy = false;
};

LineRows::LineRows(Category &category, Clock &clock, HoldState &flags, QObject *parent)
    : QAbstractListModel(parent)
    , m_category(category)
    , m_flags(flags)
    , m_gesture(clock, flags)
    , m_addTimer(clock)
    , m_rowHeight(app().styles.g_nRendererHeight())
{
    m_rows.reserve(category.lines.size());
    for (const std::shared_ptr<CategoryLine> &line : category.lines) {
        const RowClass rowClass = GetLineRenderer(*line);
        m_rows.push_back({line, rowClass, shapeOf(rowClass)});
    }
}

LineRows::~LineRows()
{
    // The gesture's reactions look the rows up, so the press ends while they are still here.
    m_gesture.cancel();
}

int LineRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool LineRows::useRatings() const
{
    return m_category.useRatings;
}

QHash<int, QByteArray> LineRows::roleNames() const
{
    return {
        {RowClassRole, "rowClass"},
        {DelegateRole, "delegateKind"},
        {ClassNameRole, "className"},
        {CellsRole, "cells"},
        {SubRowsRole, "subRows"},
        {RowHeightRole, "rowHeight"},
        {FixedWidthRole, "fixedWidth"},
        {PromptRole, "prompt"},
        {Prompt2Role, "prompt2"},
        {Prompt3Role, "prompt3"},
        {DescriptionRole, "description"},
        {Description2Role, "description2"},
        {Description3Role, "description3"},
        {NoListRole, "noList"},
        {RatingTextRole, "ratingText"},
        {RatingColorRole, "ratingColor"},
        {RatingStyleRole, "ratingStyle"},
        {NoteTextRole, "noteText"},
        {NoteBoxRole, "noteBox"},
        {NoteColorRole, "noteColor"},
        {FillRole, "fill"},
        {CollapsedRole, "collapsed"},
        {HeldRole, "held"},
        {InComponentRole, "inComponent"},
        {PictureRole, "picture"},
        {AnswerRole, "answer"},
        {AnsweredRole, "answered"},
        {BarRole, "bar"},
        {RenameRole, "renameOffered"},
        {DeleteShownRole, "deleteShown"},
        {SectionClosedRole, "sectionClosed"},
        {SectionShareRole, "sectionShare"},
        {BusyRole, "busy"},
        {WidthsRole, "widths"},
    };
}

QString LineRows::noteText(const Row &row) const
{
    const CategoryLine &line = *row.line;
    if (row.noList & (Note | NoteWithText))
        return NoList;
    const int length =
        row.held & (Note | NoteWithText) || !row.shape.notePreview ? NoteLength : row.shape.notePreview;
    if (!line.note.isEmpty() || row.held & (Note | NoteWithText))
        return line.note.left(length);
    return row.shape.cells & Note ? tr("Note") : QString();
}

QVariant LineRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    const CategoryLine &line = *row.line;
    const RowShape &shape = row.shape;
    const bool asking = m_deleteAsked && m_editLine == row.line;
    switch (Role(role)) {
    case RowClassRole:
        return int(row.rowClass);
    case DelegateRole:
        return int(delegateOf(row.rowClass));
    case ClassNameRole:
        return QString::fromLatin1(rowClassName(row.rowClass));
    case CellsRole:
        return shape.cells;
    case SubRowsRole:
        return shape.subRows;
    case RowHeightRole: {
        if (row.rowClass == RowClass::LineUnrendered)
            return 0;
        const qreal height = m_rowHeight * (std::max(shape.subRows, 1) + (asking ? RowHeightWhileAsking : 0));
        return row.rowClass == RowClass::LineDefault ? m_rowHeight * 0.32 + 1 : height;
    }
    case FixedWidthRole: {
        const bool hiddenLocation =
            row.rowClass == RowClass::LineQA1ComponentLocation && !line.piece(0).showOnScreen();
        return shape.fixed.of(m_rowHeight, m_category.useRatings) + (hiddenLocation ? m_rowHeight : 0);
    }
    case PromptRole:
        if (row.rowClass == RowClass::LineQA1ComponentLocation && !line.piece(0).showOnScreen()) {
            // "Attic Location" shows as "Attic".
            const qsizetype at = line.prompt.indexOf(QLatin1String("Location"));
            return at > 0 ? line.prompt.left(at - 1) : line.prompt;
        }
        return row.rowClass == RowClass::LineSectionHead ? line.sData1 : line.prompt;
    case Prompt2Role:
        return line.prompt2;
    case Prompt3Role:
        return line.prompt3;
    case DescriptionRole:
        return row.noList & Description ? QString(NoList) : line.desc;
    case Description2Role:
        return row.noList & Description2 ? QString(NoList) : line.desc2;
    case Description3Role:
        return row.noList & Description3 ? QString(NoList) : line.desc3;
    case NoListRole:
        return row.noList;
    case RatingTextRole:
        return line.getRatingAbbString();
    case RatingColorRole:
        return hex(WSUtils::getRatingIconColorInHex(line.ratingString));
    case RatingStyleRole:
        return RowAnswers::ratingStyle(line.getRatingAbbString().size());
    case NoteTextRole:
        return noteText(row);
    case NoteBoxRole:
        return shape.cells & Note && line.note.isEmpty() && !(row.held & Note) && !(row.noList & Note);
    case NoteColorRole:
        return hex(app().settings().ProgramColors.color(line.iNoteColor));
    case FillRole:
        return line.isLineComplete() && !(row.held && shape.collapses & BackFill);
    case CollapsedRole: {
        // One mask for each sub-row. A hold of a lower description collapses only its own sub-row's prompt
        // and square; any other hold only cells of the first sub-row.
        QVariantList masks{0u, 0u, 0u};
        if (row.held & Description2)
            masks[1] = Cells(Prompt | EmptyRating);
        else if (row.held & Description3)
            masks[2] = Cells(Prompt | EmptyRating);
        else if (row.held)
            masks[0] = shape.collapses & ~Cells(row.held) & ~BackFill;
        return masks;
    }
    case HeldRole:
        return Cells(row.held);
    case InComponentRole:
        return line.componentID > 0;
    case PictureRole:
        return shape.cells & Picture && (!shape.pictureWhenAny || line.pictureCount() > 0);
    case AnswerRole:
        if (shape.cells & CheckBox)
            return line.GetCheckboxAnswerText();
        if (shape.cells & Option)
            return line.GetOptionListAnswerText();
        return QString();
    case AnsweredRole:
        if (shape.cells & CheckBox)
            return !line.GetCheckboxAnswerText().isEmpty();
        if (shape.cells & Option)
            return !line.GetOptionListAnswerText().isEmpty();
        return line.isLineComplete();
    case BarRole:
        // While the line is renamed its row shows the new name, not the bar.
        if (m_editLine != row.line || m_renaming)
            return int(Bar::None);
        if (asking)
            return int(Bar::Question);
        return int(app().clipboards.g_bIsInPasteLineMode ? Bar::Paste : Bar::Edit);
    case RenameRole:
        return !line.GetEditablePrompt().isEmpty();
    case DeleteShownRole:
        return row.deleteShown && !row.held;
    case SectionClosedRole:
        return line.iData1 == 1;
    case SectionShareRole:
        return m_category.getSectionCompletionPercentage(line.iOrdinal);
    case BusyRole:
        return row.busy;
    case WidthsRole:
        return widthsOf(row);
    }
    return {};
}

int LineRows::rowOf(const CategoryLine *line) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].line.get() == line)
            return int(i);
    }
    return -1;
}

LineRows::Row *LineRows::rowFor(const CategoryLine *line)
{
    const int row = rowOf(line);
    return row < 0 ? nullptr : &m_rows[size_t(row)];
}

void LineRows::changed(const Row &row)
{
    const QModelIndex at = index(rowOf(row.line.get()));
    emit dataChanged(at, at);
}

void LineRows::refresh(const CategoryLine *line)
{
    if (const Row *row = rowFor(line))
        changed(*row);
}

void LineRows::setHolding(bool holding)
{
    if (std::exchange(m_holding, holding) != holding)
        emit holdingChanged();
}

void LineRows::setRowWidth(qreal width)
{
    if (qFuzzyCompare(m_rowWidth, width))
        return;
    m_rowWidth = width;
    emit rowWidthChanged();
    if (!m_rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {WidthsRole});
}

QVariantMap LineRows::widthsOf(const Row &row) const
{
    const Cells cells = row.shape.cells;
    const bool hiddenLocation =
        row.rowClass == RowClass::LineQA1ComponentLocation && !row.line->piece(0).showOnScreen();
    const CellWidths widths = cellWidths(row.shape, m_rowWidth, m_rowHeight, m_category.useRatings,
                                         hiddenLocation ? m_rowHeight : 0);
    const auto when = [&](Cells cell, qreal width) { return cells & cell ? width : 0; };
    return {{"prompt", widths.prompt},
            {"description", hiddenLocation ? 0 : when(Description, widths.answer)},
            {"choice", when(CheckBox | Option, widths.answer)},
            {"signature", when(Rows::Signature, widths.answer)},
            {"rating", widths.rating},
            {"note", widths.note}};
}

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

// The edit bar

void LineRows::longPress(Row &row)
{
    if (m_editLine == row.line)
        return;
    const std::shared_ptr<CategoryLine> before = std::exchange(m_editLine, row.line);
    m_deleteAsked = false;
    m_category.ClearEditModeFlags();
    row.line->bIsInEditMode = true;
    if (before)
        refresh(before.get());
    changed(row);
}

void LineRows::RestoreFromEditLineMode()
{
    const std::shared_ptr<CategoryLine> before = std::exchange(m_editLine, nullptr);
    m_deleteAsked = m_renaming = false;
    m_category.ClearEditModeFlags();
    if (before)
        refresh(before.get());
}

void LineRows::renameLine()
{
    if (!m_editLine)
        return;
    m_renaming = true;
    refresh(m_editLine.get());
    emit renameAsked(m_editLine->iOrdinal);
}

void LineRows::copyLine()
{
    if (!m_editLine)
        return;
    Clipboards &clipboards = app().clipboards;
    clipboards.g_ClipBoardLine = std::make_shared<CategoryLine>(m_editLine->lineXML, m_category.categoryName);
    RestoreFromEditLineMode();
    clipboards.g_bIsInPasteLineMode = true;
}

void LineRows::pasteLine()
{
    Clipboards &clipboards = app().clipboards;
    const std::shared_ptr<CategoryLine> below = m_editLine;
    RestoreFromEditLineMode();
    if (!below || !clipboards.g_ClipBoardLine)
        return;
    const int at = below->iOrdinal;
    const int row = rowOf(below.get()) + 1;
    m_category.pasteLine(clipboards.g_ClipBoardLine->lineXML, at);
    clipboards.g_bIsInPasteLineMode = false;
    clipboards.g_ClipBoardLine.reset();
    if (!m_category.hasLine(at + 1))
        return;
    const std::shared_ptr<CategoryLine> pasted = m_category.lines[size_t(at) + 1];
    const RowClass rowClass = GetLineRenderer(*pasted);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, Row{pasted, rowClass, shapeOf(rowClass)});
    endInsertRows();
}

void LineRows::cancelPaste()
{
    app().clipboards.g_bIsInPasteLineMode = false;
    if (m_editLine)
        refresh(m_editLine.get());
}

void LineRows::askDeleteLine()
{
    if (!m_editLine)
        return;
    m_deleteAsked = true;
    refresh(m_editLine.get());
}

void LineRows::confirmDeleteLine()
{
    // The bar's button that asks for this lies in the row that goes, so the row goes once its click is over.
    QMetaObject::invokeMethod(this, &LineRows::deleteEditLine, Qt::QueuedConnection);
}

void LineRows::deleteEditLine()
{
    const std::shared_ptr<CategoryLine> gone = m_editLine;
    RestoreFromEditLineMode();
    if (!gone)
        return;
    const int row = rowOf(gone.get());
    if (gone->pictureCount() > 0)
        app().inspection.g_selectedLine = gone;
    m_category.deleteLine(gone->iOrdinal);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    if (m_current == gone)
        m_current.reset();
}

void LineRows::declineDeleteLine()
{
    RestoreFromEditLineMode();
}

void LineRows::closeBar()
{
    RestoreFromEditLineMode();
}
