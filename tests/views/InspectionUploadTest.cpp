/*
 * Drives InspectionUpload through whole upload and PDF runs against a test cloud and test storage,
 * and compares what the panel shows, what was requested and what ends up stored. UploadDay puts an
 * inspection in storage, opens its category screen and records the panel's changes. A test then
 * sets up replies or faults, calls begin(), lets time pass with wait() and reads the outcome.
 * Faults set on the cloud stay until mend(), held replies until release(), and the request list
 * until a test clears it, so the order of these calls decides what a check measures.
 */
#include "Workday.h"

#include "InspectionUpload.h"
#include "Screen.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using Version = Account::Version;
using Step = FlakyStorage::Step;

namespace {

const QString Waiting = "waiting";
// The seconds left are appended straight after the line end, so a full status is this text plus,
// say, "60" or "-30".
const QString PdfText =
    "Verifying transmission and creating PDF. This process usually takes less than 60 seconds\r\n";
const QString TimedOut =
    "The process timed out before it could verify that your PDF was sent. Check your email "
    "in one minute and retry if the PDF was not sent.";
const QString PdfSent = "Your inspection PDF has been sent to your email.";
const QColor Red(0xFF, 0, 0);
// A PDF run counts as successful by this exact colour, so it has to match the one the panel uses.
const QColor Green(0x64, 0x88, 0x64);

/// Long enough for any run to end or to time out, and for what an abandoned one still gets.
constexpr Clock::Duration Enough = 120s;
/// Both delays, after which the start request has gone out.
constexpr Clock::Duration Delays = 900ms;

// Selects the InspectionUpload entry point in begin(). It also serves as a column type in the data
// tables, because the two runs show success differently.
enum class Purpose { Upload, Pdf };

/// The category list of an open inspection, with the upload built on it as the screen builds its own.
class UploadDay : public Workday {
public:
    // A file name given without content still stores the sample's bytes, just under that name.
    explicit UploadDay(const QString &file = "Example.inspx",
                       const QByteArray &content = sample("Example.inspx"))
    {
        // The file has to be stored before it can be opened, and the screen has to be open before
        // the current view is taken from the app below.
        putFile(file, content);
        openFile(file);
        open(ScreenId::ChooseCategoryViewV8);
        Screen &screen = *qobject_cast<Screen *>(app().g_CurrentViewInContext.data());
        m_panel = screen.groupConnecting();
        upload = std::make_unique<InspectionUpload>(screen);
        // A member of the screen goes when the screen does; this one goes when the screen is left.
        QObject::connect(&screen, &Screen::inFrontChanged, [this] { upload.reset(); });
        // Records each status once while the panel is shown. On an empty list the index is -1, for
        // which value() gives an empty string, so the first status that isn't empty is kept.
        // Repeats in a row are dropped, while a text that returns later is recorded again.
        QObject::connect(m_panel, &BusyPanel::changed, [this] {
            if (m_panel->isShown() && statuses.value(statuses.size() - 1) != m_panel->status())
                statuses.append(m_panel->status());
            // Latches: once green has been seen it stays true until the next begin(), even if the
            // panel is hidden or changes colour afterwards.
            successShown = successShown || m_panel->statusColor() == Green;
        });
    }

    // Starts a run and settles without waiting, so an immediate refusal can be read straight away.
    // The cloud's request list is left alone, and tests that count requests clear it or note its
    // size first. The screen must still be in front, since upload is null once it is left.
    void begin(Purpose purpose)
    {
        statuses.clear();
        successShown = false;
        purpose == Purpose::Upload ? upload->Upload() : upload->EmailPDF();
        settle();
    }

    BusyPanel &panel() const { return *m_panel; }
    // Read from the label on the screen rather than from BusyPanel, so the tests also cover what
    // reaches the user.
    QString status() { return text("labelCommunicationMessage"); }
    QColor statusColor() { return item("labelCommunicationMessage").property("color").value<QColor>(); }
    /// The panel's buttons as they read.
    QStringList buttons()
    {
        // The first button is listed without asking whether it is visible. Its text tells the
        // state: "Cancel" while a run is under way or off-line, "Close" once it has ended.
        QStringList shown{text("cmdCancelConnection")};
        if (sees("cmdRetry"))
            shown.append(text("cmdRetry"));
        return shown;
    }

    // The bytes in storage, which differ from g_inspectionXML while a change is unsaved.
    QByteArray localFile() const { return file(app().inspection.g_openFileName); }
    int requestsTo(const QString &exchange) const
    {
        return static_cast<int>(cloud.exchanges().count(exchange));
    }

    /// Makes the flow ask the gate and the start data first.
    void forgetAccount()
    {
        // A new day has passed the gate and knows its free space, so a run would otherwise begin
        // directly with its own first request.
        app().account.g_MeetsMinimumAppVersion = Version::Unknown;
        app().account.g_cloudDriveFreeSpace = 0;
    }

    // Null after the screen has been left, because the constructor's connection resets it then.
    std::unique_ptr<InspectionUpload> upload;
    /// Every status that the panel showed, in order.
    QStringList statuses;
    bool successShown = false;

private:
    BusyPanel *m_panel = nullptr;
};

/// Example.inspx with an answer outside ASCII, which a save would clean away but a transfer keeps.
QByteArray exampleWithAccents()
{
    // The text goes in directly behind the opening tag, so the sample must contain that tag.
    QByteArray text = sample("Example.inspx");
    const qsizetype at = text.indexOf("<p_sdata3>") + qstrlen("<p_sdata3>");
    // The last letter is written as \x61 because a hex escape takes in every hex digit that
    // follows: a plain "a" after \xB1 would be read as part of that escape.
    return text.insert(at, "Jos\xC3\xA9 Pe\xC3\xB1\x61 ");
}

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the test it is
// named after. Each test builds its own UploadDay.
class InspectionUploadTest : public QObject {
    Q_OBJECT

private slots:
    void theUploadSendsTheFileAsItIsOnTheDevice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("uploadName");
        QTest::newRow("plain") << "Example.inspx"
                               << "Example.inspx";
        // The marker moves into the name, so that the uploaded file still ends in .inspx.
        QTest::newRow("leftover") << "Smith.inspx.tmp"
                                  << "Smith(tmp).inspx";
    }
    void theUploadSendsTheFileAsItIsOnTheDevice()
    {
        QFETCH(QString, file);
        QFETCH(QString, uploadName);
        UploadDay day(file, exampleWithAccents());
        // Drops what opening the day has sent, so that the list compared below holds this run
        // alone.
        day.cloud.requests.clear();
        day.begin(Purpose::Upload);
        QVERIFY(day.upload->isWorking());
        day.wait(Enough);
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(!day.upload->isWorking());
        // Each piece announces itself as it goes out: three with one decimal, and the fourth as a
        // bare 100%. The recorder keeps both 100 texts because they differ as strings. The free
        // space request at the end adds no status.
        QCOMPARE(day.statuses, QStringList({"connecting", Waiting, "Uploading 33.3% complete",
                                            "Uploading 66.7% complete", "Uploading 100.0% complete",
                                            "Uploading 100% complete", "verifying transmission"}));
        QCOMPARE(
            day.cloud.exchanges(),
            QStringList({"upload3_partial_file_start", "upload3_partial_file_piece",
                         "upload3_partial_file_piece", "upload3_partial_file_piece",
                         "upload3_partial_file_piece", "upload2_partial_file_complete", "get_free_kbs"}));

        const QByteArray local = day.localFile();
        QCOMPARE(local, app().inspection.g_inspectionXML.toBytes());
        // Makes sure the comparison with the drive means something: the bytes outside ASCII and
        // the plus sign, which reads as a space in URL-encoded form data, are really in the file.
        QVERIFY(local.contains("Jos\xC3\xA9 Pe\xC3\xB1\x61") && local.contains('+'));
        QCOMPARE(day.cloud.driveFile(uploadName), local);
        const ServiceRequest completion = day.cloud.lastRequest("upload2_partial_file_complete");
        QCOMPARE(completion.text("pp5"), uploadName);
        // The size is looked up under the local name, while pp5 carries the upload name; for the
        // leftover row these differ.
        QCOMPARE(completion.text("pp6"), QString::number(day.storage.size(file)));
        // Minutes and seconds are left open, since they depend on how much time the day has used
        // so far.
        QVERIFY(completion.text("pp7").contains(QRegularExpression(R"(^03/05/24 02:\d\d:\d\d PM$)")));
        QCOMPARE(completion.text("pp8"), "Sample Inspector");
        QVERIFY(completion.text("pp9").contains(
            QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")));
        // Zero makes the second run ask for start data first. The 4096 can then only come from the
        // request that follows a finished upload.
        app().account.g_cloudDriveFreeSpace = 0;
        day.cloud.answerWith("get_free_kbs", "4096");
        day.begin(Purpose::Upload);
        day.wait(Enough);
        QCOMPARE(app().account.g_cloudDriveFreeSpace, 4096);
    }

    void aPdfIsRequestedAndPolledOneCheckAtATime()
    {
        UploadDay day;
        // A reply that is neither success nor an error, so the flow keeps asking.
        day.cloud.answerWith(TestCloud::every("upload3_pdf_check_job"), "still building");
        day.begin(Purpose::Pdf);
        day.wait(Delays);
        QCOMPARE(day.status(), PdfText + "60");
        QCOMPARE(day.requestsTo("upload3_partial_file_email_v8"), 1);
        // The countdown starts when the PDF has been requested; the first check waits for its
        // first tick.
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 0);

        day.wait(1s);
        QCOMPARE(day.status(), PdfText + "59");
        // The checks follow each other without a pause, and the test cloud holds every twentieth reply.
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), TestCloud::JobChecksBeforeHold);
        // Thirty more ticks pass while one reply is held. An unchanged count shows that a tick
        // starts no second check beside the one still open.
        day.wait(30s);
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), TestCloud::JobChecksBeforeHold);
        day.cloud.release();
        day.settle();
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 2 * TestCloud::JobChecksBeforeHold);

        // The standing answer is removed before the release, so that checks after the held one get
        // the test cloud's normal reply and the run can end.
        day.cloud.mend();
        day.cloud.release();
        day.settle();
        QCOMPARE(day.status(), PdfSent);
        QCOMPARE(day.statusColor(), Green);
        QCOMPARE(day.buttons(), QStringList{"Close"});
        // A finished PDF run keeps the panel open and counts as working until Close is tapped,
        // whereas a finished upload hides the panel by itself.
        QVERIFY(day.upload->isWorking());
        const int checks = day.requestsTo("upload3_pdf_check_job");
        day.wait(Enough);
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), checks);
        // A PDF run sends the inspection file to the drive too, just as an upload does.
        QCOMPARE(day.cloud.driveFile("Example.inspx"), day.localFile());

        day.tap("cmdCancelConnection");
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(!day.upload->isWorking());
    }

    void theCountdownRunsFrom60To30BelowAndThenTimesOut()
    {
        UploadDay day;
        day.cloud.hold(TestCloud::every("upload3_pdf_check_job"));
        day.begin(Purpose::Pdf);
        day.wait(Delays);
        QCOMPARE(day.status(), PdfText + "60");
        day.wait(1s);
        QCOMPARE(day.status(), PdfText + "59");
        // One second and these 89 make 90 ticks, and 60 - 90 = -30. That is the last value shown;
        // the tick after it, 91 seconds in, ends the run.
        day.wait(89s);
        QCOMPARE(day.status(), PdfText + "-30");
        QCOMPARE(day.statusColor(), Qt::black);
        day.wait(1s);
        QCOMPARE(day.status(), TimedOut);
        QCOMPARE(day.statusColor(), Red);
        QCOMPARE(day.buttons(), QStringList({"Close", "Retry"}));

        // The one check that went out is answered too late.
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 1);
        day.cloud.mend();
        // The late reply must neither turn the timeout into a success nor set off another check.
        day.cloud.release();
        day.wait(Enough);
        QCOMPARE(day.status(), TimedOut);
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 1);

        // A retry is a PDF request again, with its own job and countdown, and without the gate.
        const QString firstJob = day.cloud.lastRequest("upload3_partial_file_email_v8").text("pp9");
        // With the account still known, the missing gate requests at the end would prove nothing.
        day.forgetAccount();
        day.cloud.requests.clear();
        day.tap("cmdRetry");
        QCOMPARE(day.status(), "connecting");
        day.wait(Delays);
        QCOMPARE(day.status(), PdfText + "60");
        day.wait(1s);
        QCOMPARE(day.status(), PdfSent);
        QVERIFY(day.cloud.lastRequest("upload3_partial_file_email_v8").text("pp9") != firstJob);
        QCOMPARE(day.requestsTo("get_minimum_app_version") + day.requestsTo("get_start_data"), 0);
    }

    void cancelAbandonsTheRunWhereverItIs()
    {
        UploadDay day;
        day.cloud.hold(TestCloud::every("upload3_pdf_check_job"));
        day.begin(Purpose::Pdf);
        // Ten seconds into the countdown, with one check waiting for its answer.
        day.wait(Delays + 10s);
        day.tap("cmdCancelConnection");
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(!day.upload->isWorking());
        day.cloud.mend();
        day.cloud.release();
        day.wait(Enough);
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(!day.successShown);
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 1);

        // The start reply of a cancelled run reaches nothing, not even the run that follows.
        day.cloud.hold("upload3_partial_file_start");
        day.begin(Purpose::Upload);
        day.wait(Delays);
        day.tap("cmdCancelConnection");
        // Noted after the cancel, so that only what the second run sends is added to it.
        const int requests = static_cast<int>(day.cloud.requests.size());
        day.begin(Purpose::Upload);
        day.wait(Delays);
        // Lets the abandoned run's start reply arrive while its successor is under way.
        day.cloud.release();
        day.wait(Enough);
        QVERIFY(!day.sees("groupConnecting"));
        // Seven is one whole upload: the start, four pieces, the completion and the free space. A
        // stale reply that was acted on would add more.
        QCOMPARE(day.cloud.requests.size(), requests + 7);
        QCOMPARE(day.cloud.driveFile("Example.inspx"), day.localFile());
    }

    void aRunGoesOnToItsEndAfterBack()
    {
        UploadDay day;
        day.begin(Purpose::Pdf);
        day.wait(Delays);
        // Leaving the screen also resets upload, so the requests that follow must not depend on
        // that object still existing.
        day.tap("actionBarCmdBack");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);
        day.wait(Enough);
        QCOMPARE(day.requestsTo("upload3_pdf_check_job"), 1);
        QCOMPARE(day.cloud.driveFile("Example.inspx"), day.localFile());
        QVERIFY(!day.sees("groupConnecting"));
        // The panel that was left behind must not turn green either, although the PDF request went
        // through.
        QVERIFY(!day.successShown);
    }

    void eachRequestBrokenInTurnNeverShowsSuccess_data()
    {
        QTest::addColumn<Purpose>("purpose");
        QTest::newRow("upload") << Purpose::Upload;
        QTest::newRow("pdf") << Purpose::Pdf;
    }
    void eachRequestBrokenInTurnNeverShowsSuccess()
    {
        QFETCH(Purpose, purpose);
        UploadDay day;
        // An upload that succeeds hides the panel, while a PDF that succeeds turns it green and
        // leaves it open.
        const auto succeeded = [&] {
            return purpose == Purpose::Upload ? !day.panel().isShown() : day.successShown;
        };
        const auto run = [&] {
            // Makes every run start with the gate and the start data, so those requests get their
            // turn at being broken as well.
            day.forgetAccount();
            day.cloud.requests.clear();
            day.begin(purpose);
            day.wait(Enough);
        };
        // An undisturbed run shows that the set-up works and gives the number of requests to go
        // through.
        run();
        QVERIFY(succeeded());
        if (purpose == Purpose::Pdf)
            day.tap("cmdCancelConnection");
        // Up to the reply that says so: the free space that an upload reads afterwards is not part of it.
        const int requests = static_cast<int>(day.cloud.requests.size()) - (purpose == Purpose::Upload);

        // Three ways to fail: no reply at all, a broken connection, and a reply that arrives but
        // is not what a step expects.
        const std::pair<const char *, std::function<void(const TestCloud::When &)>> faults[] = {
            {"silent", [&](const TestCloud::When &when) { day.cloud.staySilent(when); }},
            {"dropped", [&](const TestCloud::When &when) { day.cloud.dropConnection(when); }},
            {"wrong", [&](const TestCloud::When &when) { day.cloud.answerWith(when, "ok"); }},
        };
        for (const auto &[fault, breakService] : faults) {
            for (int broken = 0; broken < requests; ++broken) {
                const QString where = QString("%1 from request %2").arg(fault).arg(broken);
                // Broken from there on, so that only the run itself could make a success of it.
                breakService({"", broken, std::numeric_limits<int>::max()});
                run();
                QVERIFY2(!succeeded() && !day.successShown, qPrintable(where));
                // A failed run isn't over by itself; it stays on the panel until the user closes
                // it.
                QVERIFY2(day.upload->isWorking(), qPrintable(where));
                QVERIFY2(day.localFile() == app().inspection.g_inspectionXML.toBytes(), qPrintable(where));

                day.tap("cmdCancelConnection");
                QVERIFY2(!day.sees("groupConnecting") && !day.upload->isWorking(), qPrintable(where));
                // Mended only after the cancel. The wait then gives leftovers of the cancelled run
                // time to arrive, and they must not bring the panel back.
                day.cloud.mend();
                day.wait(Enough);
                QVERIFY2(!day.sees("groupConnecting"), qPrintable(where));

                // The same objects are used again without a fault, which shows that the broken run
                // left nothing behind that hinders the next.
                run();
                QVERIFY2(succeeded(), qPrintable(where));
                QVERIFY2(day.cloud.driveFile("Example.inspx") == day.localFile(), qPrintable(where));
                // A PDF's success panel is still open here and has to be closed before the next
                // round; after an upload there is nothing to close.
                if (day.sees("groupConnecting"))
                    day.tap("cmdCancelConnection");
            }
        }
    }

    void aRunThatHearsNothingSaysOffLine_data()
    {
        QTest::addColumn<Purpose>("purpose");
        QTest::addColumn<QString>("exchange");
        // How many requests of that kind get through before the silence. With 1, the first piece
        // is answered and the second is not, so the last word is its 66.7%.
        QTest::addColumn<int>("passing");
        QTest::addColumn<QString>("lastWord");

        const QString piece = "upload3_partial_file_piece";
        const QString twoThirds = "Uploading 66.7% complete";
        QTest::newRow("upload, second piece") << Purpose::Upload << piece << 1 << twoThirds;
        QTest::newRow("pdf, second piece") << Purpose::Pdf << piece << 1 << twoThirds;
        QTest::newRow("upload, completion")
            << Purpose::Upload << "upload2_partial_file_complete" << 0 << "verifying transmission";
    }
    void aRunThatHearsNothingSaysOffLine()
    {
        QFETCH(Purpose, purpose);
        QFETCH(QString, exchange);
        QFETCH(int, passing);
        QFETCH(QString, lastWord);
        constexpr Clock::Duration Patience = 15s;
        // A QCOMPARE that fails in here returns from the lambda alone; the test is marked as
        // failed, but its later lines still run.
        const auto waitsForCancel = [](UploadDay &day) {
            QCOMPARE(day.status(), "off-line");
            QCOMPARE(day.statusColor(), Qt::black);
            QCOMPARE(day.buttons(), QStringList{"Cancel"});
            QVERIFY(day.upload->isWorking());
        };

        // Silent after the pieces before it, for the whole patience counted from the last word.
        UploadDay day;
        day.cloud.hold({qPrintable(exchange), passing});
        day.begin(purpose);
        day.wait(Delays);
        QCOMPARE(day.status(), lastWord);
        // Stops one millisecond short, so that this wait and the next pin the limit to exactly
        // fifteen seconds. The replies before the silence take no time of their own, so the count
        // starts where Delays ended.
        day.wait(Patience - 1ms);
        QCOMPARE(day.status(), lastWord);
        day.wait(1ms);
        waitsForCancel(day);
        const qsizetype requests = day.cloud.requests.size();
        day.wait(Enough);
        waitsForCancel(day);
        // Being off-line is a state of waiting: nothing is sent again while it lasts.
        QCOMPARE(day.cloud.requests.size(), requests);

        // A reply that comes after all goes on with the run.
        day.cloud.release();
        day.wait(Enough);
        QVERIFY(purpose == Purpose::Upload ? !day.panel().isShown() : day.successShown);
        QCOMPARE(day.cloud.driveFile("Example.inspx"), day.localFile());
        if (day.sees("groupConnecting"))
            day.tap("cmdCancelConnection");

        // A connection that breaks says so at once, and is not tried again.
        day.cloud.dropConnection({qPrintable(exchange), passing, std::numeric_limits<int>::max()});
        day.begin(purpose);
        day.wait(Delays);
        // Only the delays have passed, so the message comes from the broken connection and not
        // from the patience running out.
        waitsForCancel(day);
        const qsizetype sent = day.cloud.requests.size();
        // Longer than the patience, so a retry tied to that limit would show up in the count.
        day.wait(20s);
        waitsForCancel(day);
        QCOMPARE(day.cloud.requests.size(), sent);
        day.tap("cmdCancelConnection");
        QVERIFY(!day.sees("groupConnecting"));
        QVERIFY(!day.upload->isWorking());
    }

    void aFileThatCannotBeWrittenIsNotSent_data()
    {
        QTest::addColumn<Step>("step");
        // One row for each storage step that a save can fail at, named by the step's number.
        for (const Step step : {Step::Open, Step::Write, Step::Sync, Step::Read, Step::Rename})
            QTest::addRow("%d", int(step)) << step;
    }
    void aFileThatCannotBeWrittenIsNotSent()
    {
        QFETCH(Step, step);
        UploadDay day;
        const QByteArray before = day.localFile();
        // Changes the document in memory, so that a save would alter the stored file and a failed
        // one can be told from a finished one.
        app().inspection.g_inspectionXML.set("last_save", u"Today");
        day.storage.fails = [step](Step failing, const QString &name) {
            // Matched by the beginning of the name, so that a temporary file named after the
            // inspection fails too.
            return failing == step && name.startsWith("Example.inspx");
        };
        // The warning is required as well as silenced: the test fails if it doesn't come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot .*Example.inspx"));
        day.begin(Purpose::Upload);
        day.wait(Enough);
        QVERIFY(day.status().startsWith("Error #7253 - "));
        QCOMPARE(day.statusColor(), Red);
        QCOMPARE(day.buttons(), QStringList({"Close", "Retry"}));
        QCOMPARE(day.cloud.exchanges().filter("upload").size(), 0);
        // A save that breaks off at any of these steps has to leave the previous file as it was.
        QCOMPARE(day.localFile(), before);

        day.storage.fails = [](Step, const QString &) { return false; };
        day.tap("cmdRetry");
        day.wait(Enough);
        QVERIFY(!day.sees("groupConnecting"));
        // The retry saves again before it sends, so the change that failed the first time reaches
        // both storage and drive.
        QVERIFY(day.localFile().contains("<last_save>Today</last_save>"));
        QCOMPARE(day.cloud.driveFile("Example.inspx"), day.localFile());
    }

    void theServiceSaysWhyItRefused_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offersRetry");

        const QString cloudFull = "Unable to upload - Your cloud drive is full.";
        QTest::newRow("login error") << "get_start_data" << QByteArray("Login Error App #327")
                                     << "Login Error App #327" << false;
        // The free space is the field between the bars, here 0. The next row has no bar at all and
        // is treated as a full drive, although its number isn't zero.
        QTest::newRow("no free space") << "get_start_data" << QByteArray("A\nB|0|100") << cloudFull << false;
        QTest::newRow("no bar") << "get_start_data" << QByteArray("2048") << cloudFull << false;
        QTest::newRow("piece") << "upload3_partial_file_piece" << QByteArray("Error #507 - Full.")
                               << "Error #507 - Full." << false;
        // The completion has to match exactly: with a line end behind it the word is no success,
        // and the reply is shown unchanged as an error.
        QTest::newRow("line end") << "upload2_partial_file_complete" << QByteArray("completed\r\n")
                                  << "completed\r\n"
                                  << true;
        // The service's own wording is replaced by the app's text for this error.
        QTest::newRow("not whole")
            << "upload2_partial_file_complete" << QByteArray("Error #351f - The file did not arrive whole.")
            << "Error #351t - An error occurred when writing/sending this file.  Retry once\n\nIf the error "
               "persists, open a category, change an answer and then initiate a new upload.\n\n"
            << true;
        // The first 26 characters of the reply are cut off and the rest is quoted after "The
        // server said:". The next row's reply has only 23 characters, so nothing is quoted there.
        QTest::newRow("job failed") << "upload3_pdf_check_job"
                                    << QByteArray("DurUVEDeved Error 12345678The drive is locked.")
                                    << "DurUVEDeved Error #1009. An error occurred. Wait 30 seconds and try "
                                       "again. If the error persists, you may need to create the PDF on your "
                                       "PC.\r\n The server said: The drive is locked."
                                    << true;
        QTest::newRow("job failed briefly")
            << "upload3_pdf_check_job" << QByteArray("DurUVEDeved Error #1009")
            << "DurUVEDeved Error #1009. An error occurred. Wait 30 seconds and try again. If the error "
               "persists, you may need to create the PDF on your PC.\r\n The server said: "
            << true;
    }
    void theServiceSaysWhyItRefused()
    {
        QFETCH(QString, exchange);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(bool, offersRetry);
        UploadDay day;
        // The gate has passed already, so the panel first shows for the free space.
        app().account.g_cloudDriveFreeSpace = 0;
        day.cloud.answerWith(qPrintable(exchange), reply);
        // Job checks are made by a PDF run alone; the other replies are tried with an upload.
        day.begin(exchange.contains("job") ? Purpose::Pdf : Purpose::Upload);
        day.wait(Enough);
        QCOMPARE(day.statuses.value(0), "connecting");
        QCOMPARE(day.status(), shown);
        QCOMPARE(day.statusColor(), Red);
        QCOMPARE(day.buttons(), offersRetry ? QStringList({"Close", "Retry"}) : QStringList{"Close"});
        QVERIFY(day.upload->isWorking());
        QVERIFY(!day.successShown);
        day.tap("cmdCancelConnection");
        QVERIFY(!day.upload->isWorking());
    }

    void theVersionGateComesFirst()
    {
        UploadDay day;
        day.forgetAccount();
        day.cloud.hold("get_minimum_app_version");
        day.begin(Purpose::Upload);
        QCOMPARE(day.status(), "connecting");
        QCOMPARE(day.buttons(), QStringList{"Cancel"});
        day.wait(250ms + 750ms);
        QCOMPARE(day.status(), Waiting);
        // With the second before it and the millisecond after it this makes 15,250 ms, which is
        // fifteen seconds counted from 250 ms into the run.
        day.wait(14'249ms);
        QCOMPARE(day.status(), Waiting);
        day.wait(1ms);
        QCOMPARE(day.status(), "off-line");

        // A pass after Cancel is recorded, and starts nothing.
        day.tap("cmdCancelConnection");
        day.cloud.release();
        day.wait(Enough);
        QCOMPARE(app().account.g_MeetsMinimumAppVersion, Version::Accepted);
        // This test doesn't clear the request list, so the count covers the whole day and not just
        // this run.
        QCOMPARE(day.requestsTo("get_start_data"), 1);
        QCOMPARE(day.cloud.exchanges().filter("upload").size(), 0);

        // Start data that come while the gate waits are not overruled by its pass.
        app().account.g_MeetsMinimumAppVersion = Version::Unknown;
        day.cloud.hold("get_minimum_app_version");
        day.begin(Purpose::Upload);
        day.wait(Delays + 100ms);
        // Stands in for start data that arrive while the gate's reply is held. The pass released
        // next must not replace this stricter result.
        app().account.g_MeetsMinimumAppVersion = Version::TooOld;
        day.cloud.release();
        day.settle();
        QCOMPARE(app().account.g_MeetsMinimumAppVersion, Version::TooOld);
        QVERIFY(day.status().startsWith("Your app is out of date."));
        day.tap("cmdCancelConnection");

        // Too old: refused at once, with nothing sent and nothing saved.
        const int requests = static_cast<int>(day.cloud.requests.size());
        // Leaves an unsaved change, so that a save made before the refusal would show in the
        // stored file.
        app().inspection.g_dataChanged = true;
        app().inspection.g_inspectionXML.set("last_save", u"Today");
        day.begin(Purpose::Pdf);
        QCOMPARE(
            day.status(),
            "Your app is out of date. You will need to download a newer version of the app on this device "
            "in order to be able to connect to the Lorvane cloud.");
        QCOMPARE(day.statusColor(), Red);
        QCOMPARE(day.buttons(), QStringList{"Close"});
        day.wait(Enough);
        QCOMPARE(day.cloud.requests.size(), requests);
        QVERIFY(!day.localFile().contains("Today"));
    }

    void aPdfIsRefusedOnlyAboveTenMillionCharacters()
    {
        UploadDay day;
        // Added with a single character first, so that the measured size already includes the
        // element's tags.
        const XmlElement padding = app().inspection.g_inspectionXML.add("padding", u"x");
        const qsizetype size = app().inspection.g_inspectionXML.toBytes().size();
        // The one character is replaced, hence the 1 +. With a limit of 100 and a size of 41, 60
        // characters take the place of one: 40 + 60 = 100. Each x is one byte, so characters and
        // bytes agree.
        padding.setText(QString(1 + InspectionUpload::LargestPdfDocument - size, u'x'));
        QCOMPARE(app().inspection.g_inspectionXML.toBytes().size(), InspectionUpload::LargestPdfDocument);

        day.begin(Purpose::Pdf);
        // A document of exactly the limit is accepted.
        QCOMPARE(day.status(), "connecting");
        day.tap("cmdCancelConnection");

        padding.setText(padding.text() + 'x');
        day.begin(Purpose::Pdf);
        QCOMPARE(day.status(), "This file is too large to create a PDF on-line.");
        QCOMPARE(day.statusColor(), Red);
        QVERIFY(day.upload->isWorking());
        day.wait(Enough);
        // Covers both attempts: the first was cancelled before its start request went out, and the
        // second was refused.
        QCOMPARE(day.cloud.exchanges().filter("upload").size(), 0);
        day.tap("cmdCancelConnection");

        // The limit applies to PDFs only, so the same oversized document still uploads whole.
        day.begin(Purpose::Upload);
        day.wait(Enough);
        QVERIFY(!day.sees("groupConnecting"));
        QCOMPARE(day.cloud.driveFile("Example.inspx").size(), InspectionUpload::LargestPdfDocument + 1);
    }
};

// Supplies main() with the application object and runs the slots of the class.
QTEST_MAIN(InspectionUploadTest)
#include "InspectionUploadTest.moc"
