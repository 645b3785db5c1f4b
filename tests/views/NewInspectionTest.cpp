/*
 * Takes the application from the home screen's New through the template list and the naming screen
 * to a saved inspection, and checks both what the screens show and what storage holds afterwards.
 * Inspector adds the steps that the tests share to the driver in Workday. A test first lays out
 * the device files and the cloud's answers, then opens the chooser, because the application starts
 * there. Slow, lost and late replies are played by holding an exchange, moving the clock with
 * wait() and letting go with release(), followed by settle() before anything is checked.
 */
#include "Workday.h"

#include "cloud/Transport.h"
#include "xml/XmlElement.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {

// Compared as a whole with the connection message, so a change of the wording on the screen has to
// be made here too.
const QString OutOfDate =
    "Your app is out of date. You will need to download a newer version of the app on this "
    "device in order to be able to connect to the Lorvane cloud.";

/// What keeps a reply from coming while the screen waits for it.
enum class Fault { Held, Silent, Dropped };

// Rows for two tests, one that waits for a list and one that waits for a template. Both fetch the
// column by the name "fault".
void lostReplies()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("held, and sent later") << Fault::Held;
    QTest::newRow("a silent service") << Fault::Silent;
    QTest::newRow("a dropped connection") << Fault::Dropped;
}

/// From the home screen's New on.
class Inspector : public Workday {
public:
    using Workday::Workday;

    // Starts the application, so files that the first list should show must be in storage before
    // this call.
    void openChooser()
    {
        start();
        tap("cmdNew");
    }

    // Has to be called before the step that sends the request. The tests call release() later
    // whatever the fault is, so a held reply arrives after the user has moved on, and the same
    // checks serve all three rows.
    void order(Fault fault, const char *exchange)
    {
        switch (fault) {
        case Fault::Held:
            return cloud.hold(TestCloud::every(exchange));
        case Fault::Silent:
            return cloud.staySilent(TestCloud::every(exchange));
        case Fault::Dropped:
            return cloud.dropConnection(TestCloud::every(exchange));
        }
    }

    // Returns the text of the rows as shown, so a hint such as "*off line" comes back like a
    // template name.
    QStringList templates() { return texts("listTemplates"); }
    void tapTemplate(const QString &name) { tap(Target("templateRow").showing(name)); }

    /// The naming screen, for a new inspection made from the device's sample template.
    void openNaming()
    {
        openChooser();
        tapTemplate("House.tmx");
    }

    // Replaces what the field holds, while type() adds to it: name("House") followed by type("s")
    // leaves "Houses".
    void name(const QString &typed) { fill("txtResponse", typed); }

    /// What the file holds, as a new inspection made from that template.
    bool holdsNewInspection(const QString &fileName, const QString &templateName = "House.tmx") const
    {
        // Both values are needed: the template's file name ties the inspection to the choice made,
        // and a filled id shows that it was set up as an inspection of its own.
        const XmlElement saved = XmlElement::parse(file(fileName));
        return saved.text("template/tml_file_name") == templateName && !saved.text("inspection_id").isEmpty();
    }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for one from the slot of the same
// name with _data added, so such a pair has to be renamed together.
class NewInspectionTest : public QObject {
    Q_OBJECT

private slots:
    void aDeviceTemplateBecomesANamedInspection()
    {
        Inspector day;
        day.openChooser();
        QCOMPARE(day.screen(), ScreenId::ChooseTemplateView);
        QCOMPARE(day.templates(), QStringList{"House.tmx"});
        day.tapTemplate("House.tmx");
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);

        // The field drops the "#" while the text is typed, and the file is then named after what
        // is left: "Main St. 4.inspx".
        day.type("Main St. #4");
        QCOMPARE(day.text("txtResponse"), "Main St. 4");
        day.tap("cmdContinue");
        // The chooser and the naming screen are no longer on the path, which is why one step back
        // leads home.
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::ChooseCategoryViewV8}));
        QVERIFY(day.holdsNewInspection("Main St. 4.inspx"));
        QCOMPARE(day.count("categoryRow"), int(app().inspection.g_aCategoryList.size()));
        // A size of -1 means that there is no such file. Nothing may be left under the name of the
        // unnamed inspection once the inspection has its own.
        QCOMPARE(day.storage.size("NewInspection.inspx"), -1);

        day.back();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
    }

    void theNameIsCompletedOnlyWhereItLacksTheEnding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "abc"
                               << "abc.inspx";
        QTest::newRow("with the ending") << "Kitchen.inspx"
                                         << "Kitchen.inspx";
        // The last five letters are enough to count as the ending, even without the dot, so
        // nothing is added and the file is stored as "Testinspx".
        QTest::newRow("the letters alone count") << "Testinspx"
                                                 << "Testinspx";
        // Three characters are the least: "abc" above is taken, "ab" is not.
        QTest::newRow("too short") << "ab"
                                   << "";
        // The name is cut to 200 characters before the ending is added, so 260 typed characters
        // give a file name of 206.
        QTest::newRow("too long") << QString(260, 'x') << QString(200, 'x') + ".inspx";
        QTest::newRow("a blank after the last word") << "12 Elm Street "
                                                     << "12 Elm Street.inspx";
        QTest::newRow("blanks before the first") << "  Oak Road"
                                                 << "Oak Road.inspx";
        QTest::newRow("blanks alone") << "   "
                                      << "";
        // The length is taken after the blanks are removed: four characters are typed, but only
        // the two of "ab" count.
        QTest::newRow("too short within blanks") << " ab "
                                                 << "";
    }

    void theNameIsCompletedOnlyWhereItLacksTheEnding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Inspector day;
        day.openNaming();
        day.name(typed);
        day.tap("cmdContinue");
        // A row without an expected file name stands for a refusal: the naming screen stays, and
        // no file appears under the typed name.
        if (stored.isEmpty()) {
            QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
            QCOMPARE(day.storage.size(typed + ".inspx"), -1);
        } else {
            QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
            QVERIFY(day.holdsNewInspection(stored));
            // Looks through all the names in storage for one that begins with a blank or has a
            // blank right before the ending, so a file stored under an untrimmed name is found
            // too.
            QVERIFY(day.storage.list().filter(QRegularExpression("^ | \\.inspx$")).isEmpty());
        }
    }

    void aTakenNameIsSavedOverOnlyWhenAsked()
    {
        Inspector day;
        day.putFile("House.inspx", "an earlier inspection");
        // What an interrupted save left also makes a name count as taken, although there is no
        // "Garage.inspx" itself.
        day.putFile("Garage.inspx.tmp", "all that an interrupted save left");
        day.openNaming();

        day.name("House");
        QVERIFY(day.sees("fileExistsGroup"));
        QVERIFY(!day.isEnabled("cmdContinue"));
        // The Return key must not get past the disabled button; the earlier file has to keep its
        // contents.
        day.key(Qt::Key_Return);
        QCOMPARE(day.file("House.inspx"), "an earlier inspection");
        // The name is now "Houses", which is free, so the question goes away and Continue works
        // again without leaving the screen.
        day.type("s");
        QVERIFY(!day.sees("fileExistsGroup"));
        QVERIFY(day.isEnabled("cmdContinue"));
        day.name("Garage");
        QVERIFY(day.sees("fileExistsGroup"));

        day.name("House");
        day.tap("cmdOverwrite");
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(day.holdsNewInspection("House.inspx"));
        // Only the file that was asked about is replaced. The remains under the other name were
        // merely looked at on the way and stay as they were.
        QCOMPARE(day.file("Garage.inspx.tmp"), "all that an interrupted save left");
    }

    // This one name is exempt from the question that "House" raises in the test above: the file
    // exists, yet Continue works at once and replaces it.
    void theFirstInspectionOfTheGuidedUseIsReplacedUnasked()
    {
        Inspector day;
        day.putFile("My First Inspection.inspx", "the one made before");
        day.openNaming();
        day.name("My First Inspection");
        QVERIFY(!day.sees("fileExistsGroup"));
        day.tap("cmdContinue");
        QVERIFY(day.holdsNewInspection("My First Inspection.inspx"));
    }

    void theNameOfTheUnnamedInspectionIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as the app writes it") << "NewInspection";
        // Differs from the first row in one capital and brings its own ending, so the comparison
        // must ignore case and treat the name with and without the ending alike.
        QTest::newRow("in other letters, with the ending") << "newInspection.inspx";
    }

    void theNameOfTheUnnamedInspectionIsRefused()
    {
        QFETCH(QString, typed);
        Inspector day;
        day.openNaming();
        day.name(typed);
        QVERIFY(day.sees("labelNameRefused"));
        // The name gets the refusal alone, without an offer to overwrite.
        QVERIFY(!day.sees("fileExistsGroup"));
        QVERIFY(!day.isEnabled("cmdContinue"));
        day.key(Qt::Key_Return);
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
        // Searching for part of the name without regard to case covers the spellings of both rows.
        QVERIFY(day.storage.list().filter("inspection.inspx", Qt::CaseInsensitive).isEmpty());

        // One more character is enough to make the name acceptable, "NewInspection2" in the first
        // row, so only the whole name is refused and not what begins with it.
        day.type("2");
        QVERIFY(!day.sees("labelNameRefused"));
        day.tap("cmdContinue");
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
    }

    void backFromTheNamingScreenSavesNothing()
    {
        Inspector day;
        day.openNaming();
        day.name("Unsaved");
        day.back();
        QCOMPARE(day.screen(), ScreenId::ChooseTemplateView);
        QCOMPARE(day.storage.size("Unsaved.inspx"), -1);
        // The typed name must not have reached the open inspection either: it still goes by the
        // name it has before naming.
        QCOMPARE(app().inspection.g_openFileName, "NewInspection.inspx");
    }

    void theDeviceListIsSortedAndTakesOnlyTemplates()
    {
        Inspector day;
        for (const char *name : {"b.tmx", "A.tmx", "c.tmx", "a.tmx.tmp", "D.TMX", "c.inspx"})
            day.putFile(name, "");
        day.openChooser();
        // The order ignores case, which puts "D.TMX" between "c.tmx" and "House.tmx". The list is
        // wider than what can be taken: "a.tmx.tmp" and "D.TMX" are shown, and only "c.inspx" is
        // left out.
        QCOMPARE(day.templates(),
                 QStringList({"A.tmx", "a.tmx.tmp", "b.tmx", "c.tmx", "D.TMX", "House.tmx"}));
        // These two rows are shown but cannot be chosen. A tap neither starts a connection nor
        // leaves the screen.
        for (const char *name : {"a.tmx.tmp", "D.TMX"}) {
            day.tapTemplate(name);
            QVERIFY(!day.sees("groupConnecting"));
            QCOMPARE(day.screen(), ScreenId::ChooseTemplateView);
        }
        // The name is right but the file is empty, so the choice is accepted and fails only when
        // the template is read.
        day.tapTemplate("A.tmx");
        QCOMPARE(day.screen(), ScreenId::WarningMessageView);
        QVERIFY(day.text("labelMessage").contains("A.tmx is damaged"));
    }

    void aPartnerSeesOnlyItsOwnTemplatesOnTheDevice()
    {
        Inspector day(Workday::Setup::Partner);
        // House.tmx lies on the device as well, so its absence from the list shows the filter at
        // work.
        day.putSamples({"House.tmx"});
        // With the list held, the cloud choice is still connecting when it is cancelled. Cancel
        // brings the device list back, and the partner's filter has to apply to it again.
        day.cloud.hold(TestCloud::every("get_file_list"));
        day.openChooser();
        QCOMPARE(day.templates(), QStringList{"-OW Single Family.tmx"});
        day.tap("optionCloud");
        day.tap("cmdCancelConnection");
        QCOMPARE(day.templates(), QStringList{"-OW Single Family.tmx"});
    }

    void cloudTemplatesAreDownloadedWithTheirLibrary_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("chosen");
        // What both download requests must carry in pp6; it tells the two sources apart.
        QTest::addColumn<QString>("fileSet");
        QTest::newRow("cloud drive") << "optionCloud"
                                     << "Cloud House.tmx"
                                     << "";
        QTest::newRow("default set") << "optionInstall"
                                     << "House.tmx"
                                     << "default_file_set_lv8";
    }

    void cloudTemplatesAreDownloadedWithTheirLibrary()
    {
        QFETCH(QString, source);
        QFETCH(QString, chosen);
        QFETCH(QString, fileSet);
        Inspector day;
        day.cloud.putOnDrive("Cloud House.tmx", sample("House.tmx"));
        // Without these two files the device list is empty, and both the template and its library
        // have to come from the cloud.
        QVERIFY(day.storage.remove("Default.lvlix") && day.storage.remove("House.tmx"));
        day.openChooser();
        QVERIFY(day.sees("emptyHint"));
        day.tap(source);
        QVERIFY(day.templates().contains(chosen));
        QVERIFY(day.templates().contains("-OW Single Family.tmx"));
        QVERIFY(!day.templates().contains("Example.inspx"));

        // One tap sets off two downloads, the template by get_file and the library by
        // get_file_with_failover. The naming screen follows when both are in storage.
        day.tapTemplate(chosen);
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
        QCOMPARE(day.file(chosen), sample("House.tmx"));
        QCOMPARE(day.file("Default.lvlix"), sample("Default.lvlix"));
        QCOMPARE(day.cloud.lastRequest("get_file").text("pp5"), chosen);
        QCOMPARE(day.cloud.lastRequest("get_file").text("pp6"), fileSet);
        QCOMPARE(day.cloud.lastRequest("get_file_with_failover").text("pp6"), fileSet);

        day.name("From the cloud");
        day.tap("cmdContinue");
        QVERIFY(day.holdsNewInspection("From the cloud.inspx", chosen));
        // Back leads home, and New then shows the device list, where the downloaded template must
        // now be found.
        day.back();
        day.tap("cmdNew");
        QVERIFY(day.templates().contains(chosen));
    }

    void aCloudListWithoutTemplatesSaysSo_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("an empty drive") << "optionCloud" << QByteArray("<files></files>")
                                        << QStringList{"*No templates on cloud drive or you are off line"};
        QTest::newRow("no list") << "optionInstall" << QByteArray("Error #5 - busy")
                                 << QStringList{"*off line"};
        QTest::newRow("one template")
            << "optionCloud" << QByteArray("<files><file>Only.tmx</file></files>") << QStringList{"Only.tmx"};
        // The list itself is good and names one template, as in the row before. Blanks bring it to
        // one byte over the limit, so its size alone makes the difference.
        QByteArray tooLarge = "<files><file>Only.tmx</file></files>";
        tooLarge.resize(Cloud::ReplyLimit + 1, ' ');
        QTest::newRow("a list too large to read")
            << "optionCloud" << tooLarge << QStringList{"*No templates on cloud drive or you are off line"};
    }

    void aCloudListWithoutTemplatesSaysSo()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, reply);
        Inspector day;
        day.cloud.answerWith("get_file_list", reply);
        day.openChooser();
        day.tap(source);
        QTEST(day.templates(), "rows");
        // A row that starts with an asterisk is a hint and no file, so a tap on it must not start
        // a download.
        if (day.templates().constFirst().startsWith('*')) {
            day.tap("templateRow");
            QVERIFY(!day.sees("groupConnecting"));
        }
    }

    void cancelTakesTheDeviceListBack_data() { lostReplies(); }

    void cancelTakesTheDeviceListBack()
    {
        QFETCH(Fault, fault);
        Inspector day;
        day.order(fault, "get_file_list");
        day.openChooser();
        day.tap("optionInstall");
        day.wait(10min); // There is no time-out.
        QCOMPARE(day.text("labelCommunicationMessage"), "connecting");
        day.tap("cmdCancelConnection");
        // A held reply arrives only now, after the cancel. It must not put the cloud list in place
        // of the device list or move the mark back.
        day.cloud.release();
        day.settle();
        QVERIFY(day.item("optionLocal").property("marked").toBool());
        QVERIFY(!day.item("optionInstall").property("marked").toBool());
        QCOMPARE(day.templates(), QStringList{"House.tmx"});
    }

    void anotherSourceCanBeChosenWhileAListIsOnItsWay_data()
    {
        // The first request of the held exchange waits until the second source is chosen.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("the device over the cloud drive")
            << "get_file_list" << QStringList{"optionCloud", "optionLocal"} << "House.tmx"
            << "Drive only.tmx";
        QTest::newRow("the device over the gate")
            << "get_minimum_app_version" << QStringList{"optionInstall", "optionLocal"} << "House.tmx"
            << "-OW Single Family.tmx";
        QTest::newRow("the default set over the cloud drive")
            << "get_file_list" << QStringList{"optionCloud", "optionInstall"} << "-OW Single Family.tmx"
            << "Drive only.tmx";
        QTest::newRow("the cloud drive over the default set")
            << "get_file_list" << QStringList{"optionInstall", "optionCloud"} << "Drive only.tmx"
            << "";
    }

    void anotherSourceCanBeChosenWhileAListIsOnItsWay()
    {
        QFETCH(QString, held);
        QFETCH(QStringList, sources);
        QFETCH(QString, shown);
        QFETCH(QString, dropped);
        Inspector day;
        day.cloud.putOnDrive("Drive only.tmx", sample("House.tmx"));
        if (held == u"get_minimum_app_version") // Start data without the version leave it to the gate.
            day.cloud.answerWith("get_start_data", "A|5000|10|||");
        day.cloud.hold(qPrintable(held));
        day.openChooser();
        day.tap(sources[0]);
        // The gate sends its request some time after the tap, so the clock has to move on before
        // that request can be the one held.
        day.wait(1s);
        QVERIFY(day.sees("cmdCancelConnection"));
        day.tap(sources[1]);
        // The reply for the first source now comes after the second was chosen. Only the later
        // choice may fill the list and carry the mark.
        day.cloud.release();
        day.settle();

        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(day.item(sources[1]).property("marked").toBool());
        QVERIFY2(day.templates().contains(shown), qPrintable(day.templates().join(", ")));
        // Rows that name a template of the abandoned source also check that it did not slip into
        // the list.
        QVERIFY(dropped.isEmpty() || !day.templates().contains(dropped));
    }

    void aCloudChoiceLeftForTheDeviceLetsItsTemplateBeTaken()
    {
        Inspector day;
        // Without the library on the device, even a device template needs a download, which gives
        // the test a second exchange to hold beside the gate's.
        QVERIFY(day.storage.remove("Default.lvlix"));
        day.cloud.answerWith("get_start_data", "A|5000|10|||");
        day.cloud.hold("get_minimum_app_version");
        day.cloud.hold("get_file_with_failover");
        day.openChooser();
        day.tap("optionCloud");
        day.wait(1s);
        day.tap("optionLocal");
        day.tapTemplate("House.tmx");
        day.wait(1s);
        // Only the answer to the abandoned cloud choice arrives. It must not end the wait for the
        // library, so the message stays and the list remains locked.
        day.cloud.release("get_minimum_app_version");
        day.settle();
        QCOMPARE(day.text("labelCommunicationMessage"), "downloading library");
        QVERIFY(!day.isEnabled("listTemplates"));

        day.cloud.release();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::GetInspectionFileNameView);
    }

    void aBadDownloadLeavesTheDeviceFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        const QByteArray house = sample("House.tmx");
        QTest::newRow("a service error")
            << "get_file"
            << "House.tmx" << QByteArray("Error #404 - not found") << "The download of House.tmx is damaged";
        QTest::newRow("a library for a template")
            << "get_file"
            << "House.tmx" << sample("Default.lvlix") << "is not a valid template";
        // The contents are a good template here, so the refusal rests on the name alone, which
        // would lead out of the storage folder.
        QTest::newRow("a name with a folder") << "get_file"
                                              << "../House.tmx" << house << "not a valid template file name";
        // A reply of 2500 bytes that begins with "Error" is still no library, however long it is.
        QTest::newRow("no library") << "get_file_with_failover"
                                    << "House.tmx" << QByteArray("Error").leftJustified(2500)
                                    << "requires the library Default.lvlix";
    }

    void aBadDownloadLeavesTheDeviceFilesAsTheyWere()
    {
        QFETCH(QString, exchange);
        QFETCH(QString, listed);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        Inspector day;
        day.putFile("House.tmx", "the inspector's own");
        QVERIFY(day.storage.remove("Default.lvlix"));
        day.cloud.answerWith("get_file_list", "<files><file>" + listed.toUtf8() + "</file></files>");
        day.cloud.answerWith(qPrintable(exchange), reply);
        day.openChooser();
        day.tap("optionCloud");
        day.tapTemplate(listed);
        QCOMPARE(day.screen(), ScreenId::WarningMessageView);
        QVERIFY2(day.text("labelMessage").contains(message), qPrintable(day.text("labelMessage")));
        QCOMPARE(day.storage.size("Default.lvlix"), -1);
        // In the library row get_file answers with a good template, so the old contents are
        // expected only in the other rows.
        if (exchange == u"get_file")
            QCOMPARE(day.file("House.tmx"), "the inspector's own");
        QVERIFY(app().inspection.g_openFileName.isEmpty());
    }

    void aDownloadedTemplateNeverBecomesTheOpenFile()
    {
        Inspector day;
        QVERIFY(day.storage.remove("Default.lvlix"));
        day.cloud.hold(TestCloud::every("get_file_with_failover"));
        day.openChooser();
        day.tap("optionCloud");
        day.tapTemplate("House.tmx");
        QCOMPARE(day.text("labelCommunicationMessage"), "downloading library");
        // Going to the background while the library is still on its way must not write an
        // inspection over the template just chosen.
        day.background();
        QCOMPARE(day.file("House.tmx"), sample("House.tmx"));

        day.cloud.release();
        day.settle();
        // Now that the inspection is made, the same step stores it under the unnamed inspection's
        // name, and the template again keeps its contents.
        day.background();
        QCOMPARE(day.file("House.tmx"), sample("House.tmx"));
        QVERIFY(day.holdsNewInspection("NewInspection.inspx"));
    }

    void aLostTemplateReplyChangesNothing_data() { lostReplies(); }

    void aLostTemplateReplyChangesNothing()
    {
        QFETCH(Fault, fault);
        Inspector day;
        day.order(fault, "get_file");
        day.putFile("House.tmx", "the inspector's own");
        day.openChooser();
        day.tap("optionCloud");
        day.tapTemplate("House.tmx");
        day.wait(10min);
        QCOMPARE(day.text("labelCommunicationMessage"), "downloading template");
        // Unlike the wait for a list, the wait for a template offers no cancel button, so Back is
        // the way out.
        QVERIFY(!day.sees("cmdCancelConnection"));
        day.back();
        // A held template arrives after the user has gone home. It must neither open a screen nor
        // replace the file of the same name on the device.
        day.cloud.release();
        day.settle();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
        QCOMPARE(day.file("House.tmx"), "the inspector's own");
    }

    void theGateAsksTheServiceBeforeACloudList()
    {
        Inspector day;
        day.cloud.answerWith("get_start_data", "A|5000|10|||");
        day.cloud.hold("get_minimum_app_version");
        day.openChooser();
        day.tap("optionCloud");
        QCOMPARE(day.text("labelCommunicationMessage"), "connecting");
        // The tap alone sends nothing yet; the request goes out only as the clock moves on.
        QVERIFY(!day.cloud.exchanges().contains("get_minimum_app_version"));
        day.wait(690ms); // 250 ms to the save, 650 ms more to the request
        QCOMPARE(day.text("labelCommunicationMessage"), "waiting");
        QVERIFY(day.cloud.exchanges().contains("get_minimum_app_version"));
        // After 690 ms and 3350 ms, 4040 ms in all, the message changes to off-line although the
        // reply is still held. The choice is not given up: once the reply is let go, the list
        // appears.
        day.wait(3350ms);
        QCOMPARE(day.text("labelCommunicationMessage"), "off-line");
        day.cloud.release();
        day.settle();
        QVERIFY(day.templates().contains("-OW Single Family.tmx"));

        // A pass is not kept, but a refusal is.
        day.cloud.answerWith("get_minimum_app_version", "80002");
        day.tap("optionInstall");
        day.wait(1s);
        QCOMPARE(day.text("labelCommunicationMessage"), OutOfDate);
        day.tap("cmdCancelConnection");
        QCOMPARE(day.templates(), QStringList{"House.tmx"});
        // Counted after the cancel, so an equal number at the end proves that the second refusal
        // was given without asking the service.
        const int requests = day.cloud.requests.size();
        day.tap("optionCloud");
        QCOMPARE(day.text("labelCommunicationMessage"), OutOfDate);
        QCOMPARE(day.cloud.requests.size(), requests);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc file has to be included
// here, after the class.
QTEST_MAIN(NewInspectionTest)
#include "NewInspectionTest.moc"
