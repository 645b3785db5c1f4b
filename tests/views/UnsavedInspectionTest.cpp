#include "Workday.h"

#include "model/Opening.h"

#include <QTest>

namespace {

using Step = FlakyStorage::Step;

const QString Lots = "Lots and Grounds";
const QString Driveway = "Driveway:";
const QString Answer = "Kept through a full storage";

QtMessageHandler forward = nullptr;

/// The storage's complaints about the file that it refuses are expected; any other warning still fails.
void dropRefusedWrites(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith("Cannot ") || !message.contains("Test.inspx"))
        forward(type, context, message);
}

/// An inspector whose answer is in the open inspection but not in its file: the storage refuses the file's
/// writes, the save and its retry have failed, and the warning has been read and put away.
class FullStorage : public Workday {
public:
    FullStorage()
    {
        putSamples({"Example.inspx"});
        openNew();
        open(ScreenId::ChooseCategoryViewV8);
        editLine(Lots, Driveway);
        fill("textDescription", Answer);
        forward = qInstallMessageHandler(dropRefusedWrites);
        storage.fails = [](Step, const QString &name) { return name.startsWith("Test.inspx"); };
        back(); // to the category list, which saves
        wait(1s);
        if (!isWarned())
            qFatal("The failed save was not reported.");
        tap("cmdContinue");
    }

    ~FullStorage() { qInstallMessageHandler(forward); }

    bool isWarned()
    {
        return screen() == ScreenId::WarningMessageView && text("labelMessage").startsWith("Error #7251");
    }

    /// There is room again, and the application is ended as by a crash after going to the background.
    void crashWithRoom()
    {
        storage.fails = [](Step, const QString &) { return false; };
        background();
        start();
        openFile("Test.inspx");
    }
};

using Road = void (*)(FullStorage &);

} // namespace

Q_DECLARE_METATYPE(Road)

class UnsavedInspectionTest : public QObject {
    Q_OBJECT

private slots:
    void aRoadThatWouldCloseTheInspectionStopsAndTellsAgain_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QList<ScreenId>>("below");
        using enum ScreenId;
        QTest::newRow("home and Open Inspection") << Road([](FullStorage &day) {
            day.back();
            day.tap("cmdOpen");
        }) << QList{MainHomeView};
        QTest::newRow("opening another inspection") << Road([](FullStorage &day) {
            day.back();
            QVERIFY(!openInspectionFile("Example.inspx"));
            day.settle();
        }) << QList{MainHomeView};
        QTest::newRow("New and a template") << Road([](FullStorage &day) {
            day.back();
            day.tap("cmdNew");
            day.tap(Target("templateRow").showing("House.tmx"));
            day.wait(1s);
        }) << QList{MainHomeView, ChooseTemplateView};
        QTest::newRow("closing the window") << Road([](FullStorage &day) { QVERIFY(!day.closeWindow()); })
                                            << QList{MainHomeView, ChooseCategoryViewV8};
    }

    void aRoadThatWouldCloseTheInspectionStopsAndTellsAgain()
    {
        QFETCH(Road, road);
        QFETCH(QList<ScreenId>, below);
        FullStorage day;
        road(day);
        QVERIFY(day.isWarned());
        QCOMPARE(day.path(), below + QList{ScreenId::WarningMessageView});
        QCOMPARE(app().inspection.g_openFileName, "Test.inspx");

        day.crashWithRoom();
        QCOMPARE(day.line(Lots, Driveway)->desc, Answer);
    }

    void aCloseWhileTheWarningIsInFrontEndsTheApplication()
    {
        FullStorage day;
        QVERIFY(!day.closeWindow());
        QVERIFY(day.closeWindow());
    }

    void aCloseWithEverythingSavedEndsAtOnce()
    {
        Workday day;
        day.openNew();
        day.open(ScreenId::ChooseCategoryViewV8);
        day.editLine(Lots, Driveway);
        day.fill("textDescription", Answer);
        QVERIFY(day.closeWindow());
        QCOMPARE(day.savedLine(Lots, Driveway)->desc, Answer);
    }
};

QTEST_MAIN(UnsavedInspectionTest)
#include "UnsavedInspectionTest.moc"
