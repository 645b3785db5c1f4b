#include "SmallInspection.h"

#include "model/LibraryDisclaimer.h"
#include "model/ReviewItems.h"

#include <QTest>

using namespace Markup;

namespace {

/// A line with a prompt and a rating string.
QByteArray rated(const QByteArray &prompt, const QByteArray &ratings, const QByteArray &properties = "001")
{
    return line(piece("00101", prompt) + piece("01101", ratings) + piece("02101"), properties);
}

/// "Acceptable" and "Not Acceptable" go to the summary, "Fair" does not. One name holds another.
class RatedInspection : public SmallInspection {
public:
    explicit RatedInspection(const QByteArray &categories)
        : SmallInspection(categories)
    {
        state.g_defaultRatingSet = std::make_shared<RatingSet>(XmlElement::parse(
            tag("rating_set", rating("Acceptable", "00000011") + rating("Not Acceptable", "00000011")
                                  + rating("Fair", "0"))));
    }
};

QStringList outline(const std::vector<SummaryItem> &items)
{
    QStringList rows;
    for (const SummaryItem &item : items)
        rows.append(item.isHead ? "# " + item.category : item.category + '/' + item.prompt);
    return rows;
}

} // namespace

class ReviewItemsTest : public QObject {
    Q_OBJECT

private slots:
    void linesGoUnderTheRatingsTheyCarryByPosition()
    {
        const RatedInspection test(
            category("Roof", rated("Covering:", "100") + rated("Flashing:", "010") + rated("Gutters:", "110")
                                 + rated("Summary", "010") + rated("Vents:", "001"))
            // Neither a hidden line, nor a category that is not shown or not applicable, is left out.
            + category("Attic", rated("Insulation:", "100", "000"),
                       tag("cat_rights", "000") + tag("cat_na", "1")));

        const std::vector<SummaryItem> items = summaryItems();
        QCOMPARE(outline(items),
                 QStringList({"# Acceptable", "Roof/Covering:", "Roof/Gutters:", "Attic/Insulation:",
                              "# Not Acceptable", "Roof/Flashing:", "Roof/Gutters:", "Roof/Summary"}));
        QCOMPARE(items[1].rating, "Acceptable");
        QCOMPARE(items[1].text, "Acceptable\r\nCovering: ");
        // Only a head is one, whatever a line's prompt says.
        QVERIFY(items[0].isHead && !items[7].isHead);
    }

    void aRatingThatNoLineCarriesStillHasItsHead()
    {
        const RatedInspection test(category("Roof", rated("Covering:", "001")));
        QCOMPARE(outline(summaryItems()), QStringList({"# Acceptable", "# Not Acceptable"}));

        app().inspection.g_defaultRatingSet =
            std::make_shared<RatingSet>(XmlElement::parse(tag("rating_set", rating("Fair", "0"))));
        QVERIFY(summaryItems().empty());
    }
};

QTEST_GUILESS_MAIN(ReviewItemsTest)
#include "ReviewItemsTest.moc"
