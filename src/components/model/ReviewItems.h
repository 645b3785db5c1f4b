#pragma once

#include "CategoryLinePiece.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

class Category;
class CategoryLine;

/// A line that still lacks an answer.
struct CompletenessCheck {
    std::shared_ptr<Category> category;
    QString categoryName;
    int categoryOrdinal = 0;
    /// The line's prompt.
    QString lineName;
    int lineOrdinal = 0;
};

/// A row of the summary: a line that carries a rating, or the head of that rating's group.
struct SummaryItem {
    static SummaryItem head(const QString &ratingName);
    void setupItem(const CategoryLine &line, const QString &ratingName, const QString &categoryName);

    bool isHead = false;
    QString rating;
    /// On a head, the rating's name.
    QString category;
    QString prompt;
    QString text;
    std::vector<CategoryLinePiece> pictures;
};

/// What the summary review lists: for each rating that goes to the summary, in the order of the rating set,
/// its head and then every line that carries that rating, in document order. Categories that are not shown
/// or not applicable and hidden lines count too. Each line is read once, whatever the number of ratings.
std::vector<SummaryItem> summaryItems();

/// What the summary review is handed as its data.
using SummaryList = std::vector<SummaryItem>;
Q_DECLARE_METATYPE(SummaryList)
