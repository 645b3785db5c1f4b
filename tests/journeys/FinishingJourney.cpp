// The end of a day at a house: the completeness check leads to the lines still open in two categories, then
// come a disclaimer, a cost estimate and the final comments, and the upload carries all of it.

#include "Workday.h"

#include <QTest>

class FinishingJourney : public QObject {
    Q_OBJECT

private slots:
    void fromTheCompletenessCheckToTheUploadedFile()
    {
        Workday day;
        day.openNew();
        day.open(ScreenId::ChooseCategoryViewV8);

        // Two lines still open, in two categories, answered from the check.
        day.tap("cmdCompletenessCheck");
        day.tap(Target("incompleteLineRow").showing("Client"));
        QCOMPARE(day.screen(), ScreenId::lineEditQA1);
        day.fill("textDescription", "Ann Lee");
        day.back();
        QCOMPARE(day.screen(), ScreenId::CompletenessCheckView);
        day.tap(Target("incompleteLineRow").showing("Driveway"));
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        day.tap("rating1");
        day.fill("textDescription", "Asphalt");
        day.back();
        QVERIFY(!day.sees(Target("incompleteLineRow").showing("Client")));
        QVERIFY(!day.sees(Target("incompleteLineRow").showing("Driveway")));
        day.back();

        // The roof's disclaimer, and a cost estimate for its covering.
        day.tap(Target("categoryRow").showing("Roof"));
        day.tap("cmdDisclaimerV8");
        day.fill("textNote", "Viewed from the ground only.");
        day.back();
        day.tap(Target("lineRow").showing("Covering:").part(Target("groupPrompt")));
        day.tap("cmdEditCostEstimateV8");
        day.fill("CostEstimateCost1", "1500");
        day.back();
        day.back();
        day.back();
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);

        day.tap("cmdFinalV8");
        day.fill("textNote", "A well kept house.");
        day.back();

        day.tap("cmdUploadV8");
        day.wait(5s);
        QVERIFY(!day.sees("groupConnecting"));
        const XmlElement uploaded = XmlElement::parse(day.cloud.driveFile("Test.inspx"));
        QVERIFY(uploaded);
        QCOMPARE(uploaded.child("template/categories").toBytes(),
                 day.savedDocument().child("template/categories").toBytes());
        QCOMPARE(day.savedLine("General Information", "Client:")->desc, "Ann Lee");
        QCOMPARE(day.savedLine("Lots and Grounds", "Driveway:")->desc, "Asphalt");
        QCOMPARE(day.savedCategory("Roof")->categoryXML.text("cat_disc"), "Viewed from the ground only.");
        QCOMPARE(day.savedLine("Roof", "Covering:")->nCostEstimateCost1, 1500.0);
        QCOMPARE(uploaded.text("final_comments"), "A well kept house.");
    }
};

QTEST_MAIN(FinishingJourney)
#include "FinishingJourney.moc"
