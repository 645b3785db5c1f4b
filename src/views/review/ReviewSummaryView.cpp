/*
 * Lists the summary as flat rows, heads and the lines under them alike, and keeps one row
 * selected. The constructor fills the list, and the selection starts at -1, for which the getters
 * return empty values. Entering the screen, a resize, a click and the next and previous buttons
 * lead to showItem(), which sets the selection together with its first picture and the text. The
 * getters work their values out from that state, so the one signal shownChanged() refreshes them
 * all.
 */
#include "ReviewSummaryView.h"

#include "App.h"

SummaryItemList::SummaryItemList(SummaryList items, QObject *parent)
    : QAbstractListModel(parent)
    , m_items(std::move(items))
{
}

int SummaryItemList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SummaryItemList::data(const QModelIndex &index, int role) const
{
    // The check also refuses a row past the end or an index of another model, so the subscript
    // below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SummaryItem &item = m_items[index.row()];
    switch (role) {
    case KindRole:
        return item.isHead              ? SummaryReviewSectionHead
               : !item.pictures.empty() ? SummaryReviewItemPicture
                                        : SummaryReviewItem;
    case DescRole:
        return item.isHead ? item.category : item.prompt;
    case LabelNoteRole:
        return item.isHead ? QString() : item.category;
    case PictureRole:
        // Rows without pictures carry an empty ShownPicture, so the role holds the same type in
        // each row.
        return QVariant::fromValue(item.pictures.empty() ? ShownPicture()
                                                         : ShownPicture::ofPiece(item.pictures.front()));
    default:
        return {};
    }
}

QHash<int, QByteArray> SummaryItemList::roleNames() const
{
    return {{KindRole, "kind"}, {DescRole, "desc"}, {LabelNoteRole, "labelNote"}, {PictureRole, "picture"}};
}

ReviewSummaryView::ReviewSummaryView(const QVariant &data)
    : m_list(data.canConvert<SummaryList>() ? data.value<SummaryList>() : summaryItems())
{
    // A resize starts the selected item again at its first picture. Before a selection, -1 makes
    // showItem() return at once.
    connect(this, &Screen::sizeChanged, this, [this] { showItem(m_selected); });
}

void ReviewSummaryView::entered()
{
    app().g_CurrentViewInContext = this;
    if (hasItems())
        showItem(m_list.rowCount() >= 2 ? 1 : 0);
}

const SummaryItem *ReviewSummaryView::selectedItem() const
{
    const SummaryList &items = m_list.items();
    return m_selected >= 0 && m_selected < std::ssize(items) ? &items[m_selected] : nullptr;
}

QString ReviewSummaryView::lineText() const
{
    const SummaryItem *item = selectedItem();
    if (!item || item->isHead)
        return {};
    return item->category + QLatin1String(" - ") + item->prompt + QLatin1String("  ") + item->text;
}

QString ReviewSummaryView::headHint() const
{
    const SummaryItem *head = selectedItem();
    if (!head || !head->isHead)
        return {};
    const SummaryList &items = m_list.items();
    // A head that is the last row, or has another head right after it, has no lines.
    const bool followedByLines = m_selected + 1 < std::ssize(items) && !items[m_selected + 1].isHead;
    return (followedByLines ? tr("The lines rated %1 follow.") : tr("No line is rated %1."))
        .arg(head->category);
}

ShownPicture ReviewSummaryView::picture() const
{
    const SummaryItem *item = selectedItem();
    if (!item || m_selectedPicture >= std::ssize(item->pictures))
        return {};
    return ShownPicture::ofPiece(item->pictures[m_selectedPicture]);
}

int ReviewSummaryView::pictureCount() const
{
    const SummaryItem *item = selectedItem();
    return item ? int(item->pictures.size()) : 0;
}

void ReviewSummaryView::showItem(int index)
{
    if (index < 0 || index >= m_list.rowCount())
        return;
    m_selected = index;
    m_selectedPicture = 0;
    m_textShown = true;
    emit shownChanged();
}

void ReviewSummaryView::listLineItems_clickHandler(int index)
{
    showItem(index);
}

void ReviewSummaryView::cmdNext_clickHandler()
{
    if (hasItems())
        showItem((m_selected + 1) % m_list.rowCount());
}

void ReviewSummaryView::cmdPrevious_clickHandler()
{
    // Both -1 and 0 lead to the last row.
    if (hasItems())
        showItem(m_selected <= 0 ? m_list.rowCount() - 1 : m_selected - 1);
}

void ReviewSummaryView::cmdMore_clickHandler()
{
    if (pictureCount() == 0)
        return;
    m_selectedPicture = (m_selectedPicture + 1) % pictureCount();
    m_textShown = true;
    emit shownChanged();
}

void ReviewSummaryView::imagePicture_clickHandler()
{
    if (pictureCount() == 0)
        return;
    m_textShown = !m_textShown;
    emit shownChanged();
}
