/*
 * Builds the rows of the summary from the whole document. One group is opened for each rating
 * marked for the summary, a single walk over the lines files each line into the groups its rating
 * string selects, and the groups are then joined behind their heads. Lines are read from the
 * document's elements, so the selected category's edits appear once they have been put back.
 */
#include "ReviewItems.h"

#include "Category.h"
#include "CategoryLine.h"
#include "RatingSet.h"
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
    // The line keeps its pictures as locations; the row takes the pieces themselves, so it does
    // not need the line afterwards.
    for (const int location : line.pictures)
        pictures.push_back(line.piece(location));
}

std::vector<SummaryItem> summaryItems()
{
    // A line is filed under a rating by that rating's place in its rating string, never by the name: one
    // name may hold another ("Acceptable" in "Not Acceptable").
    struct Group {
        qsizetype position;
        // Points into the current set, which must stay in place until the rows are joined.
        const Rating *rating;
        std::vector<SummaryItem> items;
    };
    std::vector<Group> groups;
    const std::vector<Rating> &ratings = RatingSet::current().ratings;
    for (qsizetype position = 0; position < std::ssize(ratings); ++position) {
        if (ratings[position].doSummary)
            groups.push_back({position, &ratings[position], {}});
    }

    if (!groups.empty()) {
        for (const XmlElement &categoryXML : Category::elements()) {
            const QString categoryName = categoryXML.text("cat_name");
            int ordinal = 0;
            for (const XmlElement &lineXML : categoryXML.children("lines/line")) {
                // The ordinal moves on for every line, also for those skipped below, so it remains
                // the line's place in its category.
                const CategoryLine line(lineXML, categoryName, ordinal++, CategoryLine::Access::ReadOnly);
                if (line.ratingLocation < 0)
                    continue;
                for (Group &group : groups) {
                    // A rating string may be shorter than the set, so the length is tested first.
                    // With "101", a line goes into the groups at positions 0 and 2 if both exist,
                    // as two separate rows.
                    if (group.position < line.ratingString.size()
                        && line.ratingString[group.position] == u'1')
                        group.items.emplace_back().setupItem(line, group.rating->ratingName, categoryName);
                }
            }
        }
    }

    std::vector<SummaryItem> all;
    for (Group &group : groups) {
        // A group without lines still gets its head.
        all.push_back(SummaryItem::head(group.rating->ratingName));
        std::move(group.items.begin(), group.items.end(), std::back_inserter(all));
    }
    return all;
}
