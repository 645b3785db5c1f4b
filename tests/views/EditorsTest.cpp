#include "Workday.h"

#include <QTest>

class EditorsTest : public QObject {
    Q_OBJECT

private slots:
    void smoke()
    {
        Workday day;
        day.openNew();
        day.editLine("Lots and Grounds", "Driveway:");
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        day.fill("textDescription", "Cracked");
        day.tap("rating2");
        day.fill("textNote", "See photo.");
        const auto line = day.line("Lots and Grounds", "Driveway:");
        QCOMPARE(line->desc, "Cracked");
        QCOMPARE(line->note, "See photo.");
        day.tap("actionBarCmdNext");
        qDebug() << day.screen();
    }
};

QTEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
