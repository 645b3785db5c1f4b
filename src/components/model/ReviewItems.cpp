#include "ReviewItems.h"

#include "CategoryLine.h"
#include "text/Texts.h"

using WSUtils::uncleanStringForXMLOpen;

SummaryItem SummaryItem::head(const QString &ratingName)
{
    return {
        .isHead = true, .rating = ratingName, .category = ratingName, .prompt = QStringLiteral("Summary")};
}

void SummaryItem::setupItem(const CategoryLine &line, const QString &ratingName, const QString &categoryName)
{
    rating = uncleanStringForXMLOpen(ratingName);
    category = uncleanStringForXMLOpen(categoryName);
    prompt = uncleanStringForXMLOpen(line.prompt);
    text = line.GetLineAsText();
    for (const int location : line.pictures)
        pictures.push_back(line.piece(location));
}
