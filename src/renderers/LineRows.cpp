#include "LineRows.h"
#include "LineRowsRow.h"

#include "RowAnswers.h"

#include "App.h"
#include "model/Category.h"
#include "model/RatingSet.h"
#include "settings/ProgramSettings.h"

using namespace Rows;

namespace {

constexpr int NoteLength = 150;
/// A held note's text reaches across the row, short of its right end.
constexpr int HeldNoteInset = 80;
constexpr qreal RowHeightWhileAsking = 0.5;

QString hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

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
    // A row that previews its note keeps to its preview during a hold too, as each step redraws the row.
    const int length = row.shape.notePreview ? row.shape.notePreview : NoteLength;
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
    // A turn during a hold moves nothing under the finger; the row follows its new width once the hold ends.
    const qreal rowWidth = row.held ? row.heldWidth : m_rowWidth;
    const CellWidths widths =
        cellWidths(row.shape, rowWidth, m_rowHeight, m_category.useRatings, hiddenLocation ? m_rowHeight : 0);
    const auto when = [&](Cells cell, qreal width) { return cells & cell ? width : 0; };
    return {{"prompt", widths.prompt},
            {"description", hiddenLocation ? 0 : when(Description, widths.answer)},
            {"choice", when(CheckBox | Option, widths.answer)},
            {"signature", when(Rows::Signature, widths.answer)},
            {"rating", widths.rating},
            {"note", widths.note},
            {"heldNote", rowWidth - HeldNoteInset}};
}
