/*
 * Plays whole user sessions on the open-inspection screen and the file manager, and checks what
 * they leave on screen, in the app's open inspection and library, on the device and on the
 * simulated cloud drive. A test builds a Workday, prepares device files and cloud answers, starts
 * the app and then works through taps and waits. Trouble is staged by holding, dropping or
 * replacing the answer to a named exchange before the tap that triggers it. Releasing a held reply
 * afterwards shows what a late answer may still change. The slots ending in _data supply the rows
 * for the slot of the same name without that ending.
 */
#include "Workday.h"

#include "model/CategoryLine.h"
#include "model/Opening.h"
#include "model/Saving.h"

#include <QQuickItem>
#include <QTest>

namespace {

// The box switches both screens between the device's list and the cloud's list. Its name is also
// used as a data value, in the rows where the second tap falls on the box again.
const Target CloudBox("chkLookinCloud");

// Finds a row by the file name its label shows, so the same target works for device and cloud
// lists. Which of the two it means depends on the state of the box at the time of the tap.
Target fileRow(const QString &name)
{
    return Target("labelInspectionList").showing(name);
}

/// Opens the file that the open-inspection screen lists, and waits for the delay after the tap.
void openListed(Workday &day, const QString &name, bool fromCloud)
{
    day.open(ScreenId::OpenInspectionView);
    // Left unticked, the row comes from the device's own files.
    if (fromCloud)
        day.tap(CloudBox);
    day.tap(fileRow(name));
    day.wait(1s);
}

// Counts the places where ".jpg" stands directly before the closing p_sdata1 tag, category by
// category. Two such entries in one category and one in another give 3; an empty entry or another
// file ending adds nothing.
int pictureCount(const XmlElement &document)
{
    int count = 0;
    for (const XmlElement &category : document.child("template/categories").children("category"))
        count += int(category.toBytes().count(".jpg</p_sdata1>"));
    return count;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data companion once per row. Columns
// are fetched by name, so renaming one means changing both the companion and the QFETCH or QTEST
// that reads it.
class FileScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Uploads an inspection and its library from one device and opens the inspection on another.
    // Only the inspection is tapped there, so the library has to come along by itself.
    void anInspectionTravelsThroughTheCloudWithItsLibrary()
    {
        // Declared outside the block because these bytes are all that passes from the first device
        // to the second.
        QMap<QString, QByteArray> uploaded;
        {
            // The block ends this Workday before the second one is built.
            Workday first;
            first.openExample();
            first.selectCategory("Roof");
            // This text is the marker looked for in the uploaded bytes and again in the line on
            // the second device.
            first.line("Roof", "Covering:")->setDescription1("Moss on the north side");
            // Writes the edit to the file before the file manager sends it.
            g_save();
            first.open(ScreenId::FileManagerView);
            first.tap(fileRow("Example.inspx"));
            first.tap("cmdUploadDownload");
            first.tap("optionLibraries");
            first.tap(fileRow("Default.lvlix"));
            first.tap("cmdUploadDownload");
            // The connection panel is gone only when no transfer is pending or stuck, so the
            // comparisons below look at finished uploads.
            QVERIFY(!first.sees("groupConnecting"));
            for (const char *name : {"Example.inspx", "Default.lvlix"}) {
                uploaded[name] = first.file(name);
                QCOMPARE(first.cloud.driveFile(name), uploaded[name]);
            }
            // The equality above would also hold for two copies without the edit; this shows that
            // the edit was in them.
            QVERIFY(uploaded["Example.inspx"].contains("Moss on the north side"));
            // The inspection is long enough to go in segments; the library goes in one request.
            QCOMPARE(first.cloud.lastRequest("upload2_partial_file_complete").text("pp5"), "Example.inspx");
            QCOMPARE(first.cloud.lastRequest("upload_file").text("pp5"), "Default.lvlix");
        }

        Workday second;
        for (auto file = uploaded.cbegin(); file != uploaded.cend(); ++file)
            second.cloud.putOnDrive(file.key(), file.value());
        // Both files leave the device before the start, so the byte comparisons further down speak
        // about what the drive delivered.
        QVERIFY(second.storage.remove("Default.lvlix"));
        QVERIFY(second.storage.remove("Example.inspx"));
        second.start();
        openListed(second, "Example.inspx", true);

        QCOMPARE(second.screen(), ScreenId::ChooseCategoryViewV8);
        QCOMPARE(app().inspection.g_openFileName, "Example.inspx");
        // The library was never tapped; opening the inspection has to fetch and open it.
        QCOMPARE(app().library.g_openLibraryName, "Default.lvlix");
        QCOMPARE(second.file("Example.inspx"), uploaded["Example.inspx"]);
        QCOMPARE(second.file("Default.lvlix"), uploaded["Default.lvlix"]);
        QCOMPARE(second.line("Roof", "Covering:")->desc, "Moss on the north side");
        const XmlElement original = XmlElement::parse(uploaded["Example.inspx"]);
        // Without this, two counts of zero would pass the next comparison.
        QVERIFY(pictureCount(original) > 0);
        QCOMPARE(pictureCount(app().inspection.g_inspectionXML), pictureCount(original));
        // Both sides are written out by the same toBytes(), so only a difference in content can
        // show. The comparison covers the categories, not the whole document.
        QCOMPARE(app().inspection.g_inspectionXML.child("template/categories").toBytes(),
                 original.child("template/categories").toBytes());
    }

    // The columns are the files already on the device, the cloud file to open, and the name under
    // which the download must end up.
    void aDownloadKeepsEveryInspectionOfTheDevice_data()
    {
        QTest::addColumn<QStringList>("onDevice");
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("stored");
        QTest::newRow("free") << QStringList() << "Smith.inspx"
                              << "Smith.inspx";
        // The plain name and copy 2 are both taken, so the first free name is copy 3. Numbering
        // starts at 2.
        QTest::newRow("taken twice") << QStringList{"Smith.inspx", "Smith(copy 2).inspx"} << "Smith.inspx"
                                     << "Smith(copy 3).inspx";
        // The name itself is free here, but a leftover temporary file beside it counts as taken,
        // which moves the download on to copy 2.
        QTest::newRow("a temporary twin") << QStringList{"Smith.inspx.tmp"} << "Smith.inspx"
                                          << "Smith(copy 2).inspx";
        // This name is not kept even though the row puts no file of that name on the device; the
        // download goes straight to copy 2.
        QTest::newRow("the unnamed one") << QStringList() << "NewInspection.inspx"
                                         << "NewInspection(copy 2).inspx";
    }

    void aDownloadKeepsEveryInspectionOfTheDevice()
    {
        QFETCH(QStringList, onDevice);
        QFETCH(QString, download);
        Workday day;
        // The content is only a marker: if a download overwrote one of these files, the comparison
        // at the end would no longer find it.
        for (const QString &name : onDevice)
            day.putFile(name, "kept");
        // The content is a real inspection whatever the name, so the opening succeeds and the name
        // is all that differs between rows.
        day.cloud.putOnDrive(download, sample("Example.inspx"));
        day.start();
        openListed(day, download, true);

        // QTEST compares with the current row's value in the "stored" column, which is why that
        // column has no QFETCH.
        QTEST(app().inspection.g_openFileName, "stored");
        for (const QString &name : onDevice)
            QCOMPARE(day.file(name), "kept");
    }

    // One thing is wrong per row: the first two pair a proper inspection with an unsuitable name,
    // the last pairs a proper name with an error text in place of the file.
    void hostileNamesAndErrorRepliesChangeNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("a path") << "../x.inspx" << sample("Example.inspx");
        QTest::newRow("the settings") << "settings.xml" << sample("Example.inspx");
        QTest::newRow("an error reply") << "Smith.inspx" << QByteArray("Error #12 - No such file");
    }

    void hostileNamesAndErrorRepliesChangeNoFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, reply);
        Workday day;
        day.start();
        // Read after start(), so that anything the start itself writes is not taken for a change
        // made by the download.
        const QByteArray settings = day.file("settings.xml");
        // The list reply is written by hand so that the name appears in it exactly as given and
        // can be tapped.
        day.cloud.answerWith("get_inspection_file_list", "<r><inspections><inspection>" + name.toUtf8()
                                                             + "</inspection></inspections></r>");
        day.cloud.answerWith("get_file", reply);
        openListed(day, name, true);

        QCOMPARE(day.screen(), ScreenId::WarningMessageView);
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        QCOMPARE(day.file("settings.xml"), settings);
        // The name in the first row would resolve to the parent of the device folder, so that
        // place is checked too.
        QVERIFY(!QFile::exists(day.folder.filePath("../x.inspx")));
        // A size below zero means that the file does not exist; an empty file would have size 0
        // and fail here.
        QVERIFY(!(day.storage.size("Smith.inspx") >= 0));

        // The file manager's download takes the same road.
        day.cloud.answerWith("get_file_list", "<r><files><file>" + name.toUtf8() + "</file></files></r>");
        day.cloud.answerWith("get_file", reply);
        day.open(ScreenId::FileManagerView);
        day.tap(CloudBox);
        day.tap(fileRow(name));
        day.tap("cmdUploadDownload");
        QCOMPARE(day.file("settings.xml"), settings);
        QVERIFY(!(day.storage.size("Smith.inspx") >= 0));
        day.tap("cmdCancelConnection");
    }

    // A file that cannot be parsed must not end up half open, and trying it must not cost the edit
    // in the inspection that was open before.
    void aDamagedFileLeavesNothingOpenAndTheOpenOneSaved()
    {
        Workday day;
        day.openExample();
        day.selectCategory("Roof");
        // The test never saves this edit itself, so finding it in the file at the end shows that
        // moving on to another file saved it.
        day.line("Roof", "Covering:")->setDescription1("Moss on the north side");
        // The text breaks off inside a tag, so it cannot be parsed as XML.
        day.putFile("Broken.inspx", "<inspection><template><categ");
        openListed(day, "Broken.inspx", false);

        QCOMPARE(day.screen(), ScreenId::WarningMessageView);
        // The earlier inspection is not brought back after the failure; name and document are both
        // empty.
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        QVERIFY(!app().inspection.g_inspectionXML);
        QVERIFY(day.file("Example.inspx").contains("Moss on the north side"));
        // The damaged file stays byte for byte as it was.
        QCOMPARE(day.file("Broken.inspx"), "<inspection><template><categ");
    }

    void theListClosesTheInspectionThatWasOpen()
    {
        Workday day;
        day.start();
        openListed(day, "Example.inspx", false);
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        day.selectCategory("Roof");
        day.line("Roof", "Covering:")->setDescription1("Moss on the north side");
        // Going back from the categories returns to the list, and arriving there is what closes
        // the inspection. There is no explicit save in this test either, so the last check also
        // covers saving on the way out.
        day.back();

        QCOMPARE(day.screen(), ScreenId::OpenInspectionView);
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        QVERIFY(app().library.g_openLibraryName.isEmpty());
        QVERIFY(!app().inspection.g_inspectionXML);
        QVERIFY(day.file("Example.inspx").contains("Moss on the north side"));
    }

    // The column listsAsked holds the number of list requests that the whole exchange may cost,
    // whichever screen sends them.
    void thePlaceCanBeChosenAgainWhileACloudListIsOnItsWay_data()
    {
        // The first request of the held exchange waits until the second tap.
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<int>("listsAsked");
        const ScreenId open = ScreenId::OpenInspectionView;
        const ScreenId manager = ScreenId::FileManagerView;
        // The second tap on the box clears it, so the device's files are shown. The cloud list had
        // already been asked for, hence 1.
        QTest::newRow("open: the device over the list")
            << open << "get_inspection_file_list" << CloudBox.name << "Example.inspx"
            << "Cloud only.inspx" << 1;
        // The version check comes before the list request. Going back to the device while it is
        // still held means that no list is asked for at all, hence 0.
        QTest::newRow("open: the device over the gate")
            << open << "get_minimum_app_version" << CloudBox.name << "Example.inspx"
            << "Cloud only.inspx" << 0;
        QTest::newRow("files: the device over the list")
            << manager << "get_file_list" << CloudBox.name << "Example.inspx"
            << "Cloud only.inspx" << 1;
        QTest::newRow("files: the device over the gate")
            << manager << "get_minimum_app_version" << CloudBox.name << "Example.inspx"
            << "Cloud only.inspx" << 0;
        // The inspection list was already on its way when the templates were chosen, and they need
        // a list of their own: 2 requests, of which only the second may be shown.
        QTest::newRow("files: another kind over the list") << manager << "get_file_list"
                                                           << "optionTemplates"
                                                           << "Cloud only.tmx"
                                                           << "Cloud only.inspx" << 2;
        // Nothing had been asked for yet when the kind changed, so only the template list is
        // requested once the gate opens: 1.
        QTest::newRow("files: another kind over the gate") << manager << "get_minimum_app_version"
                                                           << "optionTemplates"
                                                           << "Cloud only.tmx"
                                                           << "Cloud only.inspx" << 1;
    }

    void thePlaceCanBeChosenAgainWhileACloudListIsOnItsWay()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, held);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        QFETCH(QString, dropped);
        QFETCH(int, listsAsked);
        Workday day;
        day.cloud.putOnDrive("Cloud only.inspx", sample("Example.inspx"));
        day.cloud.putOnDrive("Cloud only.tmx", sample("House.tmx"));
        if (held == u"get_minimum_app_version") // Start data without the version leave it to the gate.
            day.cloud.answerWith("get_start_data", "A|5000|10|||");
        // Set before start(), so that the first request of this exchange is already caught.
        day.cloud.hold(qPrintable(held));
        day.start();
        day.open(screen);
        day.tap(CloudBox);
        day.wait(1s);
        // Shows that the list is still awaited, without which the second tap would test nothing.
        QVERIFY(day.sees("cmdCancelConnection"));
        day.tap(second);
        day.wait(1s);
        day.cloud.release();
        day.settle();

        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(day.sees(fileRow(shown)));
        QVERIFY(!day.sees(fileRow(dropped)));
        const QStringList exchanges = day.cloud.exchanges();
        // The two screens use different exchanges for their lists, and the sum covers both. For
        // another kind over the list, that is 0 + 2 = 2.
        QCOMPARE(exchanges.count("get_inspection_file_list") + exchanges.count("get_file_list"), listsAsked);
    }

    void aTransferHoldsTheKindAndThePlaceStill_data()
    {
        QTest::addColumn<bool>("fromCloud");
        QTest::newRow("a download") << true;
        QTest::newRow("an upload") << false;
    }

    // While a file is under way, the box and the kind cannot be changed, unlike during the wait
    // for a list. Cancel gives the box back.
    void aTransferHoldsTheKindAndThePlaceStill()
    {
        QFETCH(bool, fromCloud);
        Workday day;
        day.cloud.putOnDrive("Cloud only.inspx", sample("Example.inspx"));
        if (!fromCloud) // The upload waits for the gate.
            day.cloud.answerWith("get_start_data", "A|5000|10|||");
        // A download is stopped at the file itself, an upload already at the version check that
        // precedes it.
        day.cloud.hold(fromCloud ? "get_file" : "get_minimum_app_version");
        day.start();
        day.open(ScreenId::FileManagerView);
        if (fromCloud)
            day.tap(CloudBox);
        day.tap(fileRow(fromCloud ? "Cloud only.inspx" : "Example.inspx"));
        day.tap("cmdUploadDownload");
        QVERIFY(day.sees("cmdCancelConnection"));
        QVERIFY(!day.isEnabled(CloudBox));
        QVERIFY(!day.isEnabled("optionTemplates"));
        day.tap("cmdCancelConnection");
        QVERIFY(day.isEnabled(CloudBox));
    }

    void aReplyAfterTheScreenWasLeftIsDropped()
    {
        Workday day;
        day.cloud.putOnDrive("Smith.inspx", sample("Example.inspx"));
        day.start();
        // Holds every request for the file, not just the first, so a repeated one could not slip
        // through before the screen is left.
        day.cloud.hold(TestCloud::every("get_file"));
        openListed(day, "Smith.inspx", true);
        day.back();
        day.cloud.release();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        // The late reply must not even leave a file on the device.
        QVERIFY(!(day.storage.size("Smith.inspx") >= 0));
        QVERIFY(app().inspection.g_openFileName.isEmpty());
    }

    // Silent rows hold the reply, broken rows drop the connection. The column lastWord is the text
    // shown while the reply is awaited, and only the silent rows check it.
    void anOpeningThatHearsNothingSaysOffLineAndTakesATapAgain_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QString>("lastWord");
        QTest::newRow("the inspection, silent") << "get_file" << false << "downloading inspection";
        QTest::newRow("the inspection, broken") << "get_file" << true << "downloading inspection";
        QTest::newRow("the library, silent") << "get_file_with_failover" << false << "downloading library";
        QTest::newRow("the library, broken") << "get_file_with_failover" << true << "downloading library";
    }

    void anOpeningThatHearsNothingSaysOffLineAndTakesATapAgain()
    {
        QFETCH(QString, exchange);
        QFETCH(bool, broken);
        QFETCH(QString, lastWord);
        constexpr Clock::Duration Patience = 15s;
        const bool forTheLibrary = exchange == u"get_file_with_failover";
        Workday day;
        day.cloud.putOnDrive("Smith.inspx", sample("Example.inspx"));
        if (forTheLibrary)
            QVERIFY(day.storage.remove("Default.lvlix"));
        day.start();
        day.open(ScreenId::OpenInspectionView);
        day.tap(CloudBox);
        if (broken)
            day.cloud.dropConnection(qPrintable(exchange));
        else
            day.cloud.hold(qPrintable(exchange));
        day.tap(fileRow("Smith.inspx"));
        day.wait(500ms);

        // A broken connection skips this block: the panel must already say off-line after the 500
        // ms above.
        if (!broken) {
            QCOMPARE(day.text("labelCommunicationMessage"), lastWord);
            // An opening offers no Cancel button, and the list takes no taps while it runs.
            QVERIFY(!day.sees("cmdCancelConnection"));
            QVERIFY(!day.isEnabled("listInspections"));
            // The download began a moment after the 500 ms that follow the tap.
            day.wait(Patience - 500ms);
            QCOMPARE(day.text("labelCommunicationMessage"), lastWord);
            // The waits since the tap now come to 0.5 + 14.5 + 0.5 = 15.5 s. At 15 s the old text
            // still had to stand; here it must have given way.
            day.wait(500ms);
        }
        QCOMPARE(day.text("labelCommunicationMessage"), "off-line");
        QVERIFY(!day.sees("cmdCancelConnection"));
        QVERIFY(day.isEnabled("listInspections"));
        // The panel lies at the foot of the page, below the list's last row.
        QQuickItem &list = day.item("listInspections");
        QQuickItem &word = day.item("labelCommunicationMessage");
        // Compares the list's lower edge with the top of the text in scene coordinates, since the
        // two items may have different parents.
        QVERIFY(list.mapToScene({0, list.height()}).y() <= word.mapToScene({0, 0}).y());
        // Nothing is half open, and a reply that comes after all opens nothing behind the inspector.
        day.cloud.release();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::OpenInspectionView);
        QCOMPARE(day.text("labelCommunicationMessage"), "off-line");
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        QVERIFY(app().library.g_openLibraryName.isEmpty());
        QVERIFY(!app().inspection.g_inspectionXML);
        // Only the library rows removed this file, so only they can expect it to be missing.
        QVERIFY(!forTheLibrary || day.storage.size("Default.lvlix") < 0);
        // The inspection that came before its library stays on the device.
        QCOMPARE(day.storage.size("Smith.inspx") >= 0, forTheLibrary);

        // A tap tries again, on a row that the panel does not cover.
        day.tap(fileRow("Smith.inspx"));
        day.wait(1s);
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        // In the library rows the first attempt already stored Smith.inspx, so the second download
        // becomes copy 2. In the inspection rows nothing was stored and the plain name is still
        // free.
        QCOMPARE(app().inspection.g_openFileName, forTheLibrary ? "Smith(copy 2).inspx" : "Smith.inspx");
        QCOMPARE(app().library.g_openLibraryName, "Default.lvlix");
    }

    void anOpeningLeftBeforeItsLibraryCameLeavesNothingOpen()
    {
        Workday day;
        day.cloud.putOnDrive("Smith.inspx", sample("Example.inspx"));
        QVERIFY(day.storage.remove("Default.lvlix"));
        day.start();
        day.cloud.hold("get_file_with_failover");
        // The second that this waits is enough for the inspection to arrive and for the library to
        // be asked for, as the next check confirms.
        openListed(day, "Smith.inspx", true);
        QCOMPARE(day.text("labelCommunicationMessage"), "downloading library");
        day.tap("actionBarCmdBack");
        day.cloud.release();
        day.settle();
        // The library's reply arrives after the screen was left and must neither open anything nor
        // change the screen.
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        QVERIFY(app().library.g_openLibraryName.isEmpty());
    }

    // Unlike an inspection, a downloaded template takes the place of the device's file of the same
    // name, with no numbered copy.
    void aTemplateDownloadReplacesTheDevicesTemplate()
    {
        Workday day;
        day.putFile("House.tmx", "an older template");
        day.cloud.putOnDrive("House.tmx", sample("House.tmx"));
        day.start();
        day.open(ScreenId::FileManagerView);
        day.tap("optionTemplates");
        day.tap(CloudBox);
        day.tap(fileRow("House.tmx"));
        day.tap("cmdUploadDownload");
        QVERIFY(!day.sees("groupConnecting"));
        QCOMPARE(day.file("House.tmx"), sample("House.tmx"));
    }

    // The column passing says how many requests of the exchange go through before the trouble
    // begins.
    void aTransferThatHearsNothingSaysOffLineUntilCancelled_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fromCloud");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("passing");
        QTest::addColumn<QString>("lastWord");

        QTest::newRow("upload in one request") << "optionLibraries" << false << "Default.lvlix"
                                               << "upload_file" << 0 << "uploading";
        // One piece goes through and the second one hangs, with the panel at 66.7%.
        QTest::newRow("upload, second piece")
            << "optionInspections" << false << "Example.inspx"
            << "upload2_partial_file_piece" << 1 << "Uploading 66.7% complete";
        QTest::newRow("upload, completion")
            << "optionInspections" << false << "Example.inspx"
            << "upload2_partial_file_complete" << 0 << "verifying transmission";
        QTest::newRow("download") << "optionInspections" << true << "Cloud only.inspx"
                                  << "get_file" << 0 << "downloading";
    }
    void aTransferThatHearsNothingSaysOffLineUntilCancelled()
    {
        QFETCH(QString, option);
        QFETCH(bool, fromCloud);
        QFETCH(QString, file);
        QFETCH(QString, exchange);
        QFETCH(int, passing);
        QFETCH(QString, lastWord);
        constexpr Clock::Duration Patience = 5s;
        Workday day;
        day.cloud.putOnDrive(file, sample("Example.inspx"));
        day.start();
        day.open(ScreenId::FileManagerView);
        day.tap(qPrintable(option));
        if (fromCloud)
            day.tap(CloudBox);
        // Used for both the silent and the broken case, so that they differ only in what the cloud
        // does.
        const auto transfer = [&] {
            day.tap(fileRow(file));
            day.tap("cmdUploadDownload");
        };
        // Off-line has to stay until the user acts. The 20 s are four times the patience of 5 s,
        // and the unchanged request count shows that nothing was sent again in that time.
        const auto waitsForCancel = [&] {
            QCOMPARE(day.text("labelCommunicationMessage"), "off-line");
            QCOMPARE(day.text("cmdCancelConnection"), "Cancel");
            const qsizetype requests = day.cloud.requests.size();
            day.wait(20s);
            QCOMPARE(day.text("labelCommunicationMessage"), "off-line");
            QCOMPARE(day.cloud.requests.size(), requests);
        };
        // A download has arrived when the device holds the sample, an upload when the drive holds
        // the same bytes as the device.
        const auto arrived = [&] {
            return fromCloud ? day.file(file) == sample("Example.inspx")
                             : day.cloud.driveFile(file) == day.file(file);
        };

        // Silent after the requests before it, for the whole patience counted from the last word.
        day.cloud.hold({qPrintable(exchange), passing});
        transfer();
        QCOMPARE(day.text("labelCommunicationMessage"), lastWord);
        QVERIFY(!day.isEnabled("listFiles"));
        // The tap took a moment of its own after the last word.
        day.wait(Patience - 250ms);
        QCOMPARE(day.text("labelCommunicationMessage"), lastWord);
        // The waits add up to 4.75 + 0.25 = 5 s, and the moment the tap took carries the total
        // past the patience.
        day.wait(250ms);
        waitsForCancel();
        // A reply that comes after all ends the transfer as it would have.
        day.cloud.release();
        day.settle();
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(arrived());

        // A connection that breaks says so at once, and is not tried again.
        day.cloud.dropConnection({qPrintable(exchange), passing, std::numeric_limits<int>::max()});
        transfer();
        // No wait comes before this: a broken connection must read off-line as soon as the taps
        // are done, where silence took 5 s.
        waitsForCancel();
        day.tap("cmdCancelConnection");
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(day.isEnabled("listFiles"));
        // The cloud list comes as it should, however the transfer ended.
        day.tap(CloudBox);
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(day.sees(fileRow(file)));
    }

    void theCloudListFollowsTheKindTheBoxAndTheReturn()
    {
        Workday day;
        // A temporary file is listed among the libraries and can be uploaded under its full name.
        day.putFile("Old.lvlix.tmp", "a library that a save left behind");
        day.cloud.putOnDrive("Barn.tmx", sample("House.tmx"));
        day.start();
        day.open(ScreenId::FileManagerView);
        day.tap("optionLibraries");
        day.tap(fileRow("Old.lvlix.tmp"));
        day.tap("cmdUploadDownload");
        QCOMPARE(day.cloud.driveFile("Old.lvlix.tmp"), "a library that a save left behind");

        // Counts list requests so far; the checks below compare it before and after a step.
        const auto listsAskedFor = [&] { return day.cloud.exchanges().count("get_file_list"); };
        day.tap(CloudBox);
        // In a list request pp5 carries the ending of the chosen kind, where in an upload it
        // carries the file name.
        QCOMPARE(day.cloud.lastRequest("get_file_list").text("pp5"), "lvlix");
        day.tap("optionTemplates");
        QCOMPARE(day.cloud.lastRequest("get_file_list").text("pp5"), "tmx");
        QVERIFY(day.sees(fileRow("Barn.tmx")));

        // A cloud list that comes after Cancel cleared the box leaves the device list in view.
        day.tap(CloudBox);
        day.cloud.hold(TestCloud::every("get_file_list"));
        // The tap before the hold cleared the box; this one ticks it again and sends the request
        // that is then held.
        day.tap(CloudBox);
        day.tap("cmdCancelConnection");
        day.cloud.release();
        day.settle();
        QVERIFY(!day.sees(fileRow("Barn.tmx")));
        QVERIFY(day.sees(fileRow("House.tmx")));
        // The button's text follows the box, so "Upload" shows that Cancel cleared it.
        QCOMPARE(day.text("cmdUploadDownload"), "Upload");

        // Ends the hold on list requests, so the next tap on the box gets its answer.
        day.cloud.mend();
        int asked = listsAskedFor();
        day.tap(CloudBox);
        QCOMPARE(listsAskedFor(), asked + 1);
        day.tap(fileRow("Barn.tmx"));
        day.tap("cmdDelete");
        asked = listsAskedFor();
        // Leaves the delete page without confirming. The return asks for the cloud list once more
        // and keeps the box ticked, as the "Download" text shows.
        day.back();
        QCOMPARE(day.screen(), ScreenId::FileManagerView);
        QCOMPARE(listsAskedFor(), asked + 1);
        QVERIFY(day.sees(fileRow("Barn.tmx")));
        QCOMPARE(day.text("cmdUploadDownload"), "Download");
    }

    void aFileThatCannotBeReadIsNotUploaded()
    {
        Workday day;
        day.putSamples({"Default.lvlix"});
        // Only reading this one file fails; other steps and other files work as usual.
        day.storage.fails = [](FlakyStorage::Step step, const QString &name) {
            return step == FlakyStorage::Step::Read && name == "Default.lvlix";
        };
        day.start();
        day.open(ScreenId::FileManagerView);
        day.tap("optionLibraries");
        day.tap(fileRow("Default.lvlix"));
        day.tap("cmdUploadDownload");
        QVERIFY(day.text("labelCommunicationMessage").contains("could not be read"));
        // The prefix covers the single-request upload as well as the segmented one, so no part of
        // either may have been sent.
        for (const QString &exchange : day.cloud.exchanges())
            QVERIFY(!exchange.startsWith("upload"));
    }

    void deletingTheOpenInspectionClosesIt()
    {
        Workday day;
        day.openExample();
        day.selectCategory("Roof");
        // Leaves the open inspection with an edit that the test does not save, so there is
        // something that could still be written after the deletion.
        day.line("Roof", "Covering:")->setDescription1("Moss");
        day.open(ScreenId::FileManagerView);
        day.tap(fileRow("Example.inspx"));
        day.tap("cmdDelete");
        // The first tap only leads to a page that names the file; cmdContinue does the deleting.
        QCOMPARE(day.text("labelFileName"), "Example.inspx");
        day.tap("cmdContinue");

        QCOMPARE(day.screen(), ScreenId::FileManagerView);
        QVERIFY(!day.sees(fileRow("Example.inspx")));
        QVERIFY(app().inspection.g_openFileName.isEmpty());
        // Sending the app to the background must not write the deleted inspection back to the
        // device.
        day.background();
        QVERIFY(!(day.storage.size("Example.inspx") >= 0));
    }

    void aCloudFileIsDeletedByItsFlag()
    {
        Workday day;
        // The same name exists on the device and on the drive, so the end can show that only the
        // drive's copy went.
        day.putSamples({"House.tmx"});
        day.cloud.putOnDrive("House.tmx", sample("House.tmx"));
        day.start();
        day.open(ScreenId::FileManagerView);
        day.tap("optionTemplates");
        day.tap(CloudBox);
        day.tap(fileRow("House.tmx"));
        day.tap("cmdDelete");
        day.back(); // Deletes nothing.
        // An empty result stands for a file that is not on the drive.
        QVERIFY(!day.cloud.driveFile("House.tmx").isEmpty());

        QVERIFY(day.isEnabled(fileRow("House.tmx"))); // The cloud list again.
        day.tap(fileRow("House.tmx"));
        day.tap("cmdDelete");
        day.tap("cmdContinue");
        QCOMPARE(day.cloud.lastRequest("delete_file").text("pp5"), "House.tmx");
        QVERIFY(day.cloud.driveFile("House.tmx").isEmpty());
        QCOMPARE(day.file("House.tmx"), sample("House.tmx"));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included here, below the
// class it refers to.
QTEST_MAIN(FileScreensTest)
#include "FileScreensTest.moc"
