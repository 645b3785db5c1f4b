/*
 * Runs the application's start on a simulated device and checks which screen each stored state or
 * cloud answer leads to. A first start goes from Startup1View, which takes the account, through
 * Startup2View, which takes the name and the agreement, to MainHomeView once the starter files are
 * there. NewDevice supplies those two steps; the first also starts the application, and the second
 * needs Startup2View in front. Storage, secrets and most cloud behaviour have to be arranged
 * before the step that reads them, and a further start() acts as a relaunch on the same device.
 */
#include "Workday.h"

#include "settings/ProgramSettings.h"

#include <QQuickItem>
#include <QTest>

namespace {

const QString OffLine =
    "You appear to be off line. You need to connect to the Internet briefly to download some starting data.";
// A general account must have these after its first start. A partner's account gets a template of
// its own in place of House.tmx.
const QStringList StarterFiles{"Example.inspx", "Default.lvlix", "House.tmx"};

class NewDevice : public Workday {
public:
    NewDevice()
        : Workday(Setup::NewDevice)
    {
    }

    // The password is the test cloud's own, so the user name alone decides whether the account is
    // accepted.
    void giveAccount(const QString &userName = "inspector")
    {
        start();
        fill("txtUserName", userName);
        fill("txtPassword", cloud.service.account.password);
        tap("cmdContinue16");
    }

    void giveNameAndContinue()
    {
        fill("textInspector", "Second Inspector");
        tap("chkAgree");
        tap("cmdContinue16");
    }
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void theKeyboardAloneGetsThroughTheFirstStart()
    {
        NewDevice day;
        day.start();
        // Typing starts without a tap, so the user name field must have the focus from the start.
        day.type("inspector");
        day.key(Qt::Key_Tab);
        day.type(day.cloud.service.account.password);
        QVERIFY(!day.texts("groupCredentials").contains(day.cloud.service.account.password));
        day.key(Qt::Key_Return);
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::Startup2View}));

        day.type("Second Inspector\n");
        QCOMPARE(day.screen(), ScreenId::Startup2View); // The terms are not agreed to yet.
        day.key(Qt::Key_Tab);
        day.key(Qt::Key_Space);
        day.key(Qt::Key_Return);
        for (const QString &name : StarterFiles)
            QCOMPARE(day.file(name), sample(name));

        day.start();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
        // The file joins its two values with a carriage return, the inspector's name first.
        QCOMPARE(day.file("in"), "Second Inspector\rSample Inspections");
    }

    void theIntroIsOfferedUntilItIsAnswered()
    {
        NewDevice day;
        day.giveAccount();
        day.giveNameAndContinue();
        // This restart comes before the offer is answered, so the offer has to survive it. Once
        // answered it is gone at once and stays away after the next start.
        day.start();
        day.tap("cmdShowVideo");
        QCOMPARE(day.links.opened.value(0).path(), "/support/tutorials/v8_whats_new.php");
        QVERIFY(!day.sees("groupIntroVideo"));
        day.start();
        QVERIFY(!day.sees("groupIntroVideo"));
    }

    void routesByAccountTermsAndInspectorFile_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("hasInspectorFile");
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("terms not agreed") << "secret" << false << ScreenId::Startup1View;
        QTest::newRow("the file stands for the terms") << "secret" << true << ScreenId::MainHomeView;
        // The inspector file replaces the agreement but not the account, so an empty password
        // still leads to the first screen.
        QTest::newRow("no password") << "" << true << ScreenId::Startup1View;
    }

    void routesByAccountTermsAndInspectorFile()
    {
        QFETCH(QString, password);
        QFETCH(bool, hasInspectorFile);
        NewDevice day;
        day.putFile("settings.xml",
                    "<settings><cloud><cloudUserName>inspector</cloudUserName></cloud></settings>");
        day.protectedStore.secrets["cloudPassword"] = password;
        if (hasInspectorFile)
            day.putFile("in", "Sample Inspector\r");
        day.putFile("NewInspection.inspx", "never named");
        day.start();
        QTEST(day.screen(), "screen");
        // The leftover new inspection has to be gone after the start in every row, whichever
        // screen that leads to; -1 means that the file does not exist.
        QCOMPARE(day.storage.size("NewInspection.inspx"), -1);
    }

    void showsTheCloudDrive_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qreal>("bar");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("outOfDate");
        // Gives back the row after its first column, so each call below streams just the four
        // expected values. The reply also serves as the row's name.
        const auto row = [](const char *reply) -> QTestData & {
            return QTest::newRow(reply) << QByteArray(reply);
        };
        // The bar is 1.8 wide for each percent: 37.5 gives 67.5. In the next row 140 percent stops
        // at the full 180 while the label still says 140, and 2047 instead of 2048 brings the low
        // space warning.
        row("A|2048|37.5|||80001") << "Cloud Drive 37.5% full" << 67.5 << false << false;
        row("A|2047|140|||80001") << "Cloud Drive 140% full" << 180.0 << true << false;
        // An empty last field reads as off-line and leaves the bar empty in spite of the 10
        // percent. With 80002 there the drive is off-line as well, and the out of date message
        // appears.
        row("A|5000|10|||") << "Cloud Drive off-line" << 0.0 << false << false;
        row("A|5000|10|||80002") << "Cloud Drive off-line" << 0.0 << false << true;
        row("Service unavailable") << "Cloud Drive" << 0.0 << false << false;
    }

    void showsTheCloudDrive()
    {
        QFETCH(QByteArray, reply);
        Workday day;
        day.cloud.answerWith("get_start_data", reply);
        day.start();
        QTEST(day.text("labelMemoryUsedOnCloudDrive"), "label");
        QTEST(day.item("recProgressBar").width(), "bar");
        QTEST(day.sees("lblLowCloudDriveSpace"), "low");
        QFETCH(bool, outOfDate);
        QCOMPARE(day.sees("labelCommunicationMessage"), outOfDate);
        if (outOfDate)
            QVERIFY(day.text("labelCommunicationMessage").startsWith("Your app is out of date."));
    }

    void aRefusedAccountCanBeCorrected()
    {
        NewDevice day;
        day.giveAccount("somebody");
        QVERIFY(day.sees("groupMessageBox"));
        day.back();
        day.start();
        QCOMPARE(day.text("txtUserName"), "somebody");
        // The password is not typed again, so it too must have been kept through the restart.
        day.fill("txtUserName", "inspector");
        day.tap("cmdContinue16");
        QCOMPARE(day.screen(), ScreenId::Startup2View);
    }

    void aLateVerdictCountsUntilTheScreenIsLeft()
    {
        NewDevice day;
        day.cloud.hold(TestCloud::every("validate_login"));
        day.giveAccount();
        day.wait(5s);
        // Five seconds without an answer is still waiting, six is off line.
        QVERIFY(day.text("labelCommunicationMessage") != OffLine);
        day.wait(1s);
        QCOMPARE(day.text("labelCommunicationMessage"), OffLine);
        day.tap("cmdCancelConnection");
        // After Back the released verdict must not open the next screen. Further down Cancel is
        // tapped without Back, and there the late verdict still counts.
        day.back();
        day.cloud.release();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::Startup1View);

        day.tap("cmdContinue16");
        day.tap("cmdCancelConnection");
        day.cloud.release();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::Startup2View);
    }

    void theNameMustBeOneOfTheAccounts()
    {
        NewDevice day;
        day.cloud.service.account.inspectorNames = "Ann Lee, Bo Ray,José Peña";
        day.giveAccount();
        day.tap("chkAgree");
        // The list is split at the commas alone, so the second name is " Bo Ray" with its blank.
        // Case counts and a part of a name is not enough, but "Jos Pea", the name without its
        // accented letters, matches.
        const std::pair<QString, bool> names[]{{"ann lee", false}, {"Ann Lee", true}, {"Bo Ray", false},
                                               {" Bo Ray", true},  {"é", false},      {"José Peña", true},
                                               {"Jos Pea", true}};
        for (const auto &[name, matches] : names) {
            day.fill("textInspector", name);
            QVERIFY2(day.isEnabled("cmdContinue16") == matches && day.sees("labelWarning") != matches,
                     qPrintable(name));
        }
        day.tap("cmdContinue16");
        // The last entry typed was "Jos Pea"; what is stored is the account's own spelling.
        QCOMPARE(ProgramSettings().sSelectedInspectorName, "José Peña");
    }

    void aBadStarterFileIsShownAndNotStored()
    {
        NewDevice day;
        // A file already on the device is neither fetched nor overwritten, so the first failure is
        // about Default.lvlix.
        day.putFile("Example.inspx", "mine");
        day.cloud.answerWith("get_file_with_failover", "Error: out of order");
        day.giveAccount();
        day.giveNameAndContinue();
        QVERIFY(day.text("labelCommunicationMessage").contains("Default.lvlix"));
        QCOMPARE(day.storage.size("Default.lvlix"), -1);

        day.tap("cmdRetry");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        QCOMPARE(day.file("Default.lvlix"), sample("Default.lvlix"));
        QCOMPARE(day.file("Example.inspx"), "mine");
    }

    void cancelAbandonsTheDownloadAndLeavesOnlyWithATemplate()
    {
        NewDevice day;
        day.cloud.hold(TestCloud::every("get_file_with_failover"));
        day.giveAccount();
        day.giveNameAndContinue();
        day.wait(9s);
        QCOMPARE(day.text("labelCommunicationMessage"), OffLine);
        day.tap("cmdCancelConnection");
        day.cloud.release();
        day.back();
        QCOMPARE(day.screen(), ScreenId::Startup2View);
        // The answer released after Cancel must not be stored.
        QCOMPARE(day.storage.size("Example.inspx"), -1);

        // With the template on the device Cancel leads home, although Example.inspx is still
        // missing.
        day.putSamples({"House.tmx"});
        day.tap("cmdContinue16");
        day.tap("cmdCancelConnection");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
    }

    void anAccountThatCannotBeStoredIsReported()
    {
        NewDevice day;
        day.protectedStore.refusesWrites = true;
        day.giveAccount();
        day.giveNameAndContinue();
        // The first screen lets the account through; the refused write is reported after Continue
        // on the second.
        QCOMPARE(day.text("labelCommunicationMessage"), "Your account could not be stored on this device.");
    }

    void aPartnerGetsItsOwnTermsAndTemplate()
    {
        NewDevice day;
        day.giveAccount();
        day.tap("labelLicenseAgreement");
        const QString generalTerms = day.text("license");
        QVERIFY(generalTerms.startsWith("Terms of use"));
        day.tap("cmdClose");
        day.tap("actionBarCmdBack");

        // The prefix of the user name selects the partner. The general terms were read first, so
        // going back must also replace what the second screen shows.
        day.fill("txtUserName", "OW_inspector");
        day.tap("cmdContinue16");
        day.tap("labelLicenseAgreement");
        QVERIFY(!day.text("license").isEmpty() && day.text("license") != generalTerms);
        QVERIFY(day.text("lblLicenseNotice").contains("Ostwick"));
        day.tap("cmdClose");
        day.giveNameAndContinue();
        QCOMPARE(day.file("-OW Single Family.tmx"), sample("-OW Single Family.tmx"));
        QCOMPARE(day.storage.size("House.tmx"), -1);
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
