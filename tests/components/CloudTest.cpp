/*
 * Checks the cloud exchanges against a test service that records requests and keeps files of its
 * own. Online links the application to that service and signs in; its ask() then runs one exchange
 * and returns the reply, or nothing when the handler stayed silent. Tests steer the service
 * through prepared answers, held replies and its account fields, and afterwards compare replies,
 * requests and the files on both sides. One test goes over TLS and therefore waits for its
 * replies. Parsing, segmenting and the deployment file are tested by direct calls, without an
 * exchange.
 */
#include "TestApp.h"
#include "TestCloud.h"

#include "cloud/CloudAccount.h"
#include "cloud/CloudCredentials.h"
#include "cloud/CloudDrive.h"
#include "cloud/Links.h"
#include "cloud/Partner.h"
#include "cloud/ServerChecks.h"
#include "cloud/StartData.h"
#include "cloud/Transport.h"
#include "cloud/Upload.h"
#include "settings/ProgramSettings.h"

#include <QRegularExpression>
#include <QTest>

using namespace Cloud;
using Version = Account::Version;

namespace {

/// A signed-in application on line.
struct Online : TestApp {
    explicit Online(TestCloud::Edition edition = TestCloud::Edition::Standard)
    {
        // Connecting and signing in come before the restart, so the application starts with both
        // already in place.
        cloud.connectTo(*this);
        cloud.signIn(*this, edition);
        restart();
    }

    /// Runs an exchange to its end. Nothing when its handler was not called.
    template <typename Reply, typename... Arguments>
    std::optional<Reply> ask(auto exchange, const Arguments &...arguments)
    {
        std::optional<Reply> result;
        // The owner dies when ask() returns. A reply that comes later, as one held back by the
        // service does, must not reach the handler, which refers to locals of this call.
        QObject owner;
        exchange(arguments..., &owner, [&](const Reply &reply) { result = reply; });
        QCoreApplication::processEvents();
        return result;
    }

    bool sendSegments(const Upload &upload)
    {
        // Runs from 0 up to and including last(), in order, and stops at the first failure. A
        // missing reply makes value() throw, so it can't pass for a failed segment.
        for (int number = 0; number <= upload.segments.last(); ++number) {
            if (!ask<Outcome>(sendSegment, upload, number).value().ok)
                return false;
        }
        return true;
    }

    TestCloud cloud;
};

QString colorSet(int lines)
{
    QStringList colors;
    for (int i = 0; i < lines; ++i)
        colors.append(QString("#00000%1Shade #%1").arg(i, 1, 16));
    return colors.join('\n');
}

/// The text with spaces after it, up to that size.
QByteArray padded(const QByteArray &text, qsizetype size)
{
    return text + QByteArray(size - text.size(), ' ');
}

} // namespace

class CloudTest : public QObject {
    Q_OBJECT
private slots:
    void formCarriesTheAccountAmongFreshFiller()
    {
        Online test;
        const CloudCredentials form("a b.inspx", "x+y=&\xC3\xA9");
        // Reads the encoded form back as the service would, so the checks below see decoded
        // fields. The raw encoding is checked separately.
        const ServiceRequest sent({QUrl(), form.encoded()});
        QCOMPARE(sent.fields.keys().join(' '), "pVersion pp1 pp10 pp11 pp2 pp3 pp4 pp5 pp6 pp7 pp8 pp9");
        QCOMPARE(sent.text("pVersion"), "80001");
        // The space must go out as %20 and the plus as %2B, since a form reader takes a bare plus
        // for a space. The accented letter goes as its two UTF-8 bytes.
        QVERIFY(form.encoded().contains("&pp5=a%20b.inspx&pp6=x%2By%3D%26%C3%A9&pp7=&"));
        QVERIFY(sent.text("pp1").contains(QRegularExpression("^[^_]{17}_[^_]{12}$")));
        QCOMPARE(sent.text("pp2").mid(10), "inspector");
        // 20 characters in all: four fixed ones at places 3, 8, 14 and 18, counted from 0, among
        // 16 of filler.
        QVERIFY(sent.text("pp3").contains(QRegularExpression(R"(^.{3}i.{4}p.{5}n.{3}\+.$)")));
        QVERIFY(sent.text("pp4").contains(QRegularExpression(R"(^.{6}i.{3}p\+&%41$)")));
        // Two forms made one after the other must not share their filler.
        QVERIFY(CloudCredentials().pp1 != form.pp1);

        app().settings().cloudUserName = "x";
        app().settings().cloudPassword.clear();
        const CloudCredentials bare;
        // With a one-character name and no password, the first field is 10 of filler and the name,
        // 11 in all. The other two are down to their filler, 16 and 9.
        QCOMPARE((QList{bare.pp2.size(), bare.pp3.size(), bare.pp4.size()}), (QList<qsizetype>{11, 16, 9}));
    }

    void repliesAreJudgedExactlyAndOnlyWithAGoodStatus()
    {
        Online test;
        QCOMPARE(test.ask<bool>(validateLogin), true);
        QCOMPARE(test.cloud.requests.last().url,
                 QUrl("https://cloud.lorvane.invalid/_lv/vxa_validate_login.php"));
        // One line break more than the expected word is already a refusal. The reply isn't trimmed
        // here, unlike the version number below.
        test.cloud.answerWith("validate_login", "success\n");
        QCOMPARE(test.ask<bool>(validateLogin), false);
        // With a bad status even the right word counts for nothing: the exchange reports no
        // verdict at all, which is different from a refused login.
        test.cloud.answerWith("validate_login", "success", 500);
        QCOMPARE(test.ask<bool>(validateLogin), std::nullopt);

        const QString backup = app().deployment.backupCloudHost;
        QCOMPARE(test.ask<bool>(probeIsCloudServer, backup), true);
        // A probe turns a bad status into a plain false, where the login check above stays without
        // a verdict.
        test.cloud.answerWith("ruthere", "Not found", 404);
        QCOMPARE(test.ask<bool>(probeIsCloudServer, backup), false);
        // For this probe an empty body with a good status means on line, and the text "no" means
        // off line.
        test.cloud.answerWith("ruonline", "");
        QCOMPARE(test.ask<bool>(probeIsOnline, backup), true);
        test.cloud.answerWith("ruonline", "no");
        QCOMPARE(test.ask<bool>(probeIsOnline, backup), false);

        // The reply is the lowest version the service accepts, held against the program's own
        // 80001. An equal number passes despite the line break and 80002 is too high. An empty,
        // negative or partly numeric reply settles nothing.
        const std::pair<const char *, Version> versions[] = {{"80001\r\n", Version::Accepted},
                                                             {"80002", Version::TooOld},
                                                             {"", Version::Unknown},
                                                             {"-3", Version::Unknown},
                                                             {"80001a", Version::Unknown}};
        for (const auto &[reply, verdict] : versions) {
            test.cloud.answerWith("get_minimum_app_version", reply);
            QCOMPARE(test.ask<Version>(requestMinimumAppVersion), verdict);
        }
        // The version is asked for without any account fields.
        QVERIFY(test.cloud.requests.last().isPost && test.cloud.requests.last().fields.isEmpty());

        // The address in the settings takes effect with the next request. Nothing answers there,
        // but the request is recorded with its new host and port.
        app().settings().sCloudAddress = "other.invalid:8443";
        QCOMPARE(test.ask<bool>(validateLogin), std::nullopt);
        QCOMPARE(test.cloud.requests.last().url.authority(), "other.invalid:8443");
    }

    void inspectorNameFollowsTheAccount()
    {
        Online test;
        app().settings().sSelectedInspectorName = "B (jr.)";
        QCOMPARE(g_GetInspectorName(), "B (jr.)"); // An off-line start.

        test.cloud.service.account.inspectorNames = "A,, B (jr.)";
        // The empty name between the two commas is dropped, while the space before the second name
        // stays.
        QCOMPARE(test.ask<QStringList>(requestInspectorNames), QStringList({"A", " B (jr.)"}));
        // The chosen name is still found, although its entry in the list begins with a space.
        QCOMPARE(g_GetInspectorName(), "B (jr.)");
        // With no choice, or one that the account doesn't list, the account's whole text is used
        // as it came.
        for (const char *choice : {"", "Gone"}) {
            app().settings().sSelectedInspectorName = choice;
            QCOMPARE(g_GetInspectorName(), "A,, B (jr.)");
        }
    }

    void startDataAreParsed()
    {
        // An empty reply, a web page and a login error in the place of a later field all yield no
        // data, so none of them can overwrite what is known.
        for (const char *ignored : {"", "<html>Please log in</html>", "A|1|Login Error App #327"})
            QVERIFY(!StartData::parse(ignored));

        const StartData data =
            StartData::parse("A,B\nFirm|2047|37.5|||80002 beta|" + colorSet(12) + "|x").value();
        QCOMPARE(data.inspectorNames + '/' + data.accountText + '/' + data.percentUsed, "A,B/Firm/37.5");
        // 2047 counts as low and 2048, in the sparse reply below, does not.
        QVERIFY(data.isLowOnSpace());
        // Text after a space doesn't spoil the number here, whereas "80001a" above is no version.
        QCOMPARE(data.version, Version::TooOld);
        // The tenth line reads "#000009Shade #9". Its colour becomes the number 9, and the number
        // sign in its name is turned into "0x".
        QCOMPARE(data.colors.value().ColorNames[9], "Shade 0x9");
        QCOMPARE(data.colors.value().ColorValues[9], 9U);

        // Nine colour lines are too few, so the set is dropped as a whole. The next test shows
        // that ten are enough.
        const StartData sparse = StartData::parse("A|2048|||||" + colorSet(9)).value();
        QVERIFY(!sparse.isLowOnSpace() && !sparse.colors);
        QCOMPARE(sparse.version, Version::Unknown);
    }

    void lateStartDataNeitherDropNorSaveEdits()
    {
        Online test;
        test.cloud.service.account.colorSet = colorSet(10);
        test.cloud.hold("get_start_data");
        // The reply is held back, so the handler isn't called and its owner is gone by the time
        // the data arrive.
        QVERIFY(!test.ask<StartData>(refreshStartData)); // The home screen is left before the reply.
        // These edits are made while the request is under way and are not saved.
        app().settings().iFontSize = 30;
        app().hold.g_iTimerSpeedTapAndHold = 100;

        test.cloud.release();
        // Runs the late reply. Its data must be taken over even though nobody waits for them, and
        // both edits must outlast it in memory.
        QCoreApplication::processEvents();
        QCOMPARE(app().account.g_MeetsMinimumAppVersion, Version::Accepted);
        QVERIFY(app().account.g_cloudDriveFreeSpace > 2048);
        QCOMPARE(test.file("in"), "Sample Inspector\rSample Inspections");
        QCOMPARE(app().settings().ProgramColors.ColorValues[3], 3U);
        QCOMPARE(app().settings().iFontSize, 30);
        QCOMPARE(app().hold.g_iTimerSpeedTapAndHold, 100);

        // Going back to the stored settings separates the two: the colours were saved by the late
        // reply, but the edited font size was not, so it returns to 18.
        app().reloadSettings();
        QCOMPARE(app().settings().iFontSize, 18);
        QCOMPARE(app().settings().ProgramColors.ColorValues[3], 3U);
    }

    void aLoginErrorIsNoFullDrive()
    {
        Online test;
        // A reply that is no full set of fields gives 0 free and no login error. A wrong password
        // gives the error text, so callers can tell the two apart.
        test.cloud.answerWith("get_start_data", "4096");
        const FreeSpace full = test.ask<FreeSpace>(requestFreeSpace).value();
        QVERIFY(full.kb == 0 && full.loginError.isEmpty());
        app().settings().cloudPassword = "wrong";
        QCOMPARE(test.ask<FreeSpace>(requestFreeSpace).value().loginError, "Login Error App #327");
    }

    void segmentsFollowTheSize()
    {
        const struct {
            int characters, length, count;
            bool fitsOneRequest;
        } cases[] = {{0, 128'000, 1, true},           {100'000, 128'000, 1, true},
                     {256'000, 128'000, 3, true},     {256'001, 128'000, 3, false},
                     {2'000'000, 201'000, 10, false}, {10'000'000, 784'000, 13, false}};
        for (const auto &each : cases) {
            const UploadSegments segments(QByteArray(each.characters, 'x'));
            QCOMPARE(segments.segmentLength(), each.length);
            QCOMPARE(segments.count(), each.count);
            QCOMPARE(segments.fitsOneRequest(), each.fitsOneRequest);
            // Segments are numbered from 0, so the count itself is one past the last and must give
            // nothing.
            QVERIFY(segments.segment(each.count).isEmpty());
        }

        // Lengths count characters, not bytes. Each of these letters takes two bytes, so segment 1
        // holds 256'000 bytes, no letter is cut in half, and segment 2 holds the single letter
        // left over.
        const UploadSegments accented(QString(256'001, u'\u00E9').toUtf8());
        QCOMPARE(accented.segment(1), QString(128'000, u'\u00E9').toUtf8());
        QCOMPARE(accented.segment(2), "\xC3\xA9");
        // With three segments, 2 of 3 is 66.7 percent. The step after the last one reads 100
        // without a decimal.
        QCOMPARE(accented.percentText(2) + ' ' + accented.percentText(3) + ' ' + accented.percentText(4),
                 "66.7 100.0 100");
        // The mark for a temporary file moves into the name, so the name still ends as an
        // inspection does.
        QCOMPARE(uploadNameOf("Smith.inspx.tmp"), "Smith(tmp).inspx");
    }

    void uploadsArriveWhole()
    {
        Online test;
        const QByteArray content = sample("Example.inspx");
        const Upload managed{Upload::Kind::ManagedFile, "A.inspx", UploadSegments(content)};
        QVERIFY(test.sendSegments(managed));
        QVERIFY(test.ask<Outcome>(completeUpload, managed).value().ok);
        QCOMPARE(test.cloud.driveFile("A.inspx"), content);
        // An upload takes one piece request more than it has segments.
        QCOMPARE(test.cloud.exchanges().count("upload2_partial_file_piece"), managed.segments.count() + 1);

        const Upload open{Upload::Kind::OpenInspection, "B.inspx", UploadSegments(content)};
        QVERIFY(test.sendSegments(open));
        // Returns the job's identifier at once. The outcome has to be fetched by that identifier
        // with checkPdfJob().
        const QString job = requestPdf(open);
        QCOMPARE(test.ask<PdfJob>(checkPdfJob, job).value().state, PdfJob::State::Sent);
        QCOMPARE(test.cloud.driveFile("B.inspx"), content);
        // Groups of 8, 4, 4, 4 and 12 hex digits, in upper case.
        QVERIFY(job.contains(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")));
        const ServiceRequest request = test.cloud.lastRequest("upload3_partial_file_email_v8");
        QVERIFY(
            request.text("pp7").contains(QRegularExpression(R"(^\d\d/\d\d/\d\d [01]\d:\d\d:\d\d [AP]M$)")));
        QCOMPARE(request.text("pp8"), "Sample Inspector");
    }

    void aLostSegmentIsNeverASuccess()
    {
        Online test;
        const Upload upload{Upload::Kind::OpenInspection, "B.inspx", UploadSegments(sample("Example.inspx"))};
        // The prepared "ok" stands in for the service's own answer, so that piece is never stored
        // although sending it looks fine. The loss can only show when the upload is completed.
        test.cloud.answerWith("upload3_partial_file_piece", "ok");
        QVERIFY(test.sendSegments(upload));
        const Outcome outcome = test.ask<Outcome>(completeUpload, upload).value();
        QVERIFY(!outcome.ok && isTransmissionFailure(outcome));

        // The PDF job must find the same loss and give the same reason, and no partial file may
        // appear on the drive.
        const PdfJob job = test.ask<PdfJob>(checkPdfJob, requestPdf(upload)).value();
        QCOMPARE(job.state, PdfJob::State::Failed);
        QCOMPARE(job.reason, outcome.text);
        QVERIFY(test.cloud.driveFile("B.inspx").isEmpty());
    }

    void listsAreReadInBothShapes()
    {
        Online test;
        const auto templates = [&](FileSource source) {
            return test.ask<QStringList>(requestFileList, DocumentKind::Template, source).value();
        };
        // Deleting touches the drive alone. The default set still offers the template, which shows
        // that the two sources are listed apart.
        deleteFromDrive("House.tmx");
        QCOMPARE(templates(FileSource::Drive), QStringList{"-OW Single Family.tmx"});
        QCOMPARE(templates(FileSource::DefaultSet), QStringList({"-OW Single Family.tmx", "House.tmx"}));
        // An XML list is read with its entities decoded and its order kept, "b.tmx" before
        // "A&.tmx".
        test.cloud.answerWith("get_file_list", "<files><file>b.tmx</file><file>A&amp;.tmx</file></files>");
        QCOMPARE(templates(FileSource::Drive), QStringList({"b.tmx", "A&.tmx"}));
        // A login error must not be taken for a file name, so the list comes back empty.
        test.cloud.answerWith("get_file_list", "Login Error App #327");
        QVERIFY(templates(FileSource::Drive).isEmpty());
        QCOMPARE(test.ask<QStringList>(requestInspectionList), QStringList{"Example.inspx"});
    }

    void aDownloadNeverReplacesAnInspection()
    {
        Online test;
        test.putFile("Example(copy 2).inspx", "mine");
        // An interrupted save leaves only this file. Its name counts as taken, so a download
        // called "Rescue.inspx" has to become "Rescue(copy 2).inspx".
        test.putFile("Rescue.inspx.tmp", "the only copy");
        // "Example.inspx" and its copy 2 both exist, so the next free number is 3.
        // "NewInspection.inspx" is also kept from use, and only a free name is stored unchanged.
        for (const auto &[name, stored] : {std::pair{"Example.inspx", "Example(copy 3).inspx"},
                                           {"NewInspection.inspx", "NewInspection(copy 2).inspx"},
                                           {"Rescue.inspx", "Rescue(copy 2).inspx"},
                                           {"Free.inspx", "Free.inspx"}}) {
            // The drive serves other content than the local files have, so an overwritten
            // inspection would show in the comparisons.
            test.cloud.putOnDrive(name, sample("House.tmx"));
            const Download download =
                test.ask<Download>(downloadFile, DocumentKind::Inspection, name, FileSource::Drive).value();
            QVERIFY(download.document);
            QCOMPARE(download.name, stored);
            QCOMPARE(test.file(stored), sample("House.tmx"));
        }
        QCOMPARE(test.file("Example.inspx"), sample("Example.inspx"));
    }

    void aBadDownloadChangesNoFile()
    {
        Online test;
        const QStringList before = test.storage.list();
        test.cloud.answerWith({"get_file", 0, 2}, sample("Example.inspx"));
        // A path out of the folder, a name that is no inspection and a file absent from the drive.
        // The handler is called for each, with a download that tests false.
        for (const char *name : {"../Out.inspx", "settings.xml", "Missing.inspx"})
            QVERIFY(
                !test.ask<Download>(downloadFile, DocumentKind::Inspection, name, FileSource::Drive).value());
        QCOMPARE(test.storage.list(), before);
    }

    void supportRepliesAreJudged()
    {
        Online test;
        test.cloud.answerWith("report_issue_to_tech_support", "Error #9");
        QVERIFY(!test.ask<Outcome>(sendSupportMessage, "Help").value().ok);
        // The lone carriage return must arrive as a line feed in the stored message.
        QVERIFY(test.ask<Outcome>(sendSupportMessage, "Help\rme").value().ok);
        QCOMPARE(test.cloud.service.outbox.readAll("support-message-1.txt"), "Help\nme");

        // Two addresses at once are answered with an empty text. For the general contact address
        // and a login error the handler isn't called, so nothing is offered.
        const std::pair<QString, std::optional<QString>> addresses[] = {
            {"a@b.invalid", "a@b.invalid"},
            {"a@b.invalid,c@d.invalid", ""},
            {app().deployment.generalContactEmail, std::nullopt},
            {"Login Error App #327", std::nullopt}};
        for (const auto &[reply, offered] : addresses) {
            test.cloud.service.account.email = reply;
            QCOMPARE(test.ask<QString>(requestInspectorEmail), offered);
        }
    }

    void aReplyPastTheLimitIsAFailureThatNothingKeeps()
    {
        Online test;
        test.cloud.service.account.inspectorNames = "A,B";
        // This good reply is what the oversized one below must not replace.
        QCOMPARE(test.ask<QStringList>(requestInspectorNames), QStringList({"A", "B"}));
        // The spaces make the reply exactly one byte too long while its beginning stays readable.
        // A reader that cut it off at the limit would take "C,D" for a valid answer.
        const QByteArray tooLarge = padded("C,D", ReplyLimit + 1);

        test.cloud.answerWith("get_inspector_name", tooLarge);
        // The handler still gets a list, the one known from before.
        QCOMPARE(test.ask<QStringList>(requestInspectorNames), QStringList({"A", "B"}));
        test.cloud.answerWith("get_inspector_email", tooLarge);
        QCOMPARE(test.ask<QString>(requestInspectorEmail), std::nullopt);
        test.cloud.answerWith("validate_login", padded("success", ReplyLimit + 1));
        QCOMPARE(test.ask<bool>(validateLogin), false);
        test.cloud.answerWith("get_file_list", padded("<files><file>a.tmx</file></files>", ReplyLimit + 1));
        QCOMPARE(test.ask<QStringList>(requestFileList, DocumentKind::Template, FileSource::Drive),
                 QStringList());

        test.cloud.answerWith("report_issue_to_tech_support", tooLarge);
        const Outcome refused = test.ask<Outcome>(sendSupportMessage, "Help").value();
        QVERIFY(!refused.ok);
        // Here the user gets to see a reason, so the failure must carry its own text and not the
        // start of the reply.
        QCOMPARE(refused.text, TooLargeReply);
        const Upload upload{Upload::Kind::OpenInspection, "B.inspx", UploadSegments(sample("Example.inspx"))};
        test.cloud.answerWith("upload3_partial_file_start", tooLarge);
        QVERIFY(!test.sendSegments(upload));
    }

    void onlyAFileIsReadPastTheLimit()
    {
        TestApp test;
        TestCloud cloud;
        // This service answers over a real connection, so replies need the waiting checks below
        // instead of a single round of events.
        cloud.connectOverTls(test);
        cloud.signIn(test);
        test.restart(cloud.deployment());
        const QByteArray list = "<files><file>a.tmx</file></files>";
        QObject owner;

        // A reply of exactly the limit is still read. One byte more gives an empty list, and the
        // handler is called all the same.
        for (const auto &[size, names] :
             {std::pair{ReplyLimit, QStringList{"a.tmx"}}, {ReplyLimit + 1, {}}}) {
            cloud.answerWith("get_file_list", padded(list, size));
            std::optional<QStringList> heard;
            requestFileList(DocumentKind::Template, FileSource::Drive, &owner,
                            [&](const QStringList &reply) { heard = reply; });
            QTRY_VERIFY_WITH_TIMEOUT(heard, TestCloud::TlsWait);
            QCOMPARE(*heard, names);
        }

        // Twice the limit: a file download is exempt and has to be stored complete, its trailing
        // spaces included.
        const QByteArray large = padded(sample("Example.inspx"), 2 * ReplyLimit);
        cloud.putOnDrive("Large.inspx", large);
        std::optional<Download> download;
        downloadFile(DocumentKind::Inspection, "Large.inspx", FileSource::Drive, &owner,
                     [&](const Download &reply) { download = reply; });
        QTRY_VERIFY_WITH_TIMEOUT(download, TestCloud::TlsWait);
        QVERIFY(download->document);
        QCOMPARE(test.file("Large.inspx"), large);
    }

    void partnerRecordSurvivesBadReplies()
    {
        Online test(TestCloud::Edition::Partner);
        // Fetches the good record first. The loop below can only pass if this one was kept across
        // restarts.
        determineOstwickSelectStatus();
        QCoreApplication::processEvents();
        QVERIFY(test.ask<QString>(requestTerms).value().contains("partner edition"));

        for (const QByteArray &reply :
             {QByteArray(), QByteArray("Sorry: Login Error App #327"), padded("a", ReplyLimit + 1)}) {
            // Restarting clears what is in memory, so the name and password compared below come
            // from the stored record and not from the bad reply.
            test.restart();
            test.cloud.answerWith("get_ow_data", reply);
            determineOstwickSelectStatus();
            QCoreApplication::processEvents();
            QCOMPARE(app().account.g_owUserName, "franchise");
            QCOMPARE(app().account.g_owPassword, test.cloud.service.account.partnerPassword);
        }
        // The record must not be written to the plain file either.
        QVERIFY(!test.storage.list().contains("ow"));
    }

    void plainPartnerRecordGoesOnlyOnceTheStoreHasIt()
    {
        Online test;
        determineOstwickSelectStatus();
        // Without a record, the application isn't in the partner edition.
        QVERIFY(!app().account.g_owClient);

        test.putFile("ow", "<cred><owUserName>u</owUserName><owPassword>a&amp;b</owPassword></cred>");
        // First the protected store refuses and the plain file has to stay, or the record would be
        // lost. Then the store accepts it and the file goes. The third round has no file left and
        // must read the record from the store.
        for (const bool storeRefuses : {true, false, false}) {
            test.restart();
            test.protectedStore.refusesWrites = storeRefuses;
            determineOstwickSelectStatus();
            QVERIFY(app().account.g_owClient);
            QCOMPARE(app().account.g_owPassword, "a&b");
            QCOMPARE(test.storage.list().contains("ow"), storeRefuses);
        }
        // The local record is enough in each round, so the service is never asked.
        QVERIFY(test.cloud.requests.isEmpty());
    }

    void partnerReplyIsTestedCheckByCheck()
    {
        Online test(TestCloud::Edition::Partner);
        determineOstwickSelectStatus();
        QCoreApplication::processEvents();
        OWClientInfo info;
        info.clientName = "Client";
        info.propertyAddress = "1 Oak Road";
        info.propertyCity = "Ay";
        info.propertyState = "Ox";
        info.propertyZip = "12";
        QVERIFY(test.ask<Outcome>(sendClientInfo, info).value().ok);
        QCOMPARE(test.cloud.requests.last().fields.size(), 8);

        const auto failure = [&](const QByteArray &reply) {
            test.cloud.answerWith("OstwickSelect2014", reply);
            return test.ask<Outcome>(sendClientInfo, info).value().text;
        };
        QVERIFY(failure("").startsWith("Error #OW 1211a - An error occurred"));
        // Puts the last recorded request to the service once more, to get an untouched good reply.
        const QByteArray good = test.cloud.service.answer(test.cloud.requests.last()).body;
        const QList<int> &places = app().deployment.partnerReply.checkPlaces;
        QString letters;
        for (const int place : places)
            letters += failure(QByteArray(good).replace(place, 10, "##########")).mid(14, 1);
        QCOMPARE(letters, "abcdefghijkmno");
    }

    void accountPageGetsAnyAccountIntact()
    {
        Online test;
        ServiceAccount &account = test.cloud.service.account;
        for (const QString &password : {account.password, QString::fromUtf8("é€#~ and then some more")}) {
            // The name holds characters that would otherwise split the query, so "rid=x" has to
            // stay part of the name and not become a field.
            app().settings().cloudUserName = account.userName = "a&rid=x+#";
            app().settings().cloudPassword = account.password = password;
            const QUrl page = Links::accountPage();
            QVERIFY(page.toEncoded().contains("/settings_app_entry.php?un=a%26rid%3Dx%2B%23&rid=0"));
            QVERIFY(!test.cloud.service.answer(ServiceRequest({page})).body.contains("Error"));
            // Once the service's password differs by one character the same page is refused, which
            // proves that the password in the link is really compared.
            account.password.prepend('x');
            QVERIFY(test.cloud.service.answer(ServiceRequest({page})).body.contains("Error"));
        }
    }

    void deploymentFileIsCheckedKeyByKey()
    {
        TestPlatform test;
        const QString ini = test.storage.path("good.ini");
        test.putFile("good.ini", "[hosts]\ncloud=127.0.0.1:8443\ntrustedCertificate=own.pem\n"
                                 "[form]\nalphabet=\" a,b;\"\npp3Places=0,1, 2,19\n");
        // Loading the saved copy, and not the first file, shows that each value survives being
        // written as well as read.
        QVERIFY(DeploymentSettings::load(ini).value().save(test.storage.path("saved.ini")));
        const DeploymentSettings settings = DeploymentSettings::load(test.storage.path("saved.ini")).value();
        QCOMPARE(settings.cloudHost, "127.0.0.1:8443");
        // A relative certificate path is taken from the folder of the file that names it.
        QCOMPARE(settings.trustedCertificate, test.storage.path("own.pem"));
        // The quotes keep the leading space, the comma and the semicolon, which would otherwise be
        // trimmed or split the value.
        QCOMPARE(settings.form.alphabet, " a,b;");
        QCOMPARE(settings.form.pp3Places, QList<int>({0, 1, 2, 19}));
        // A key that the file leaves out keeps its built-in value.
        QCOMPARE(settings.webHost, DeploymentSettings().webHost);

        int number = 0;
        // In turn: an unknown key, a host with a scheme, an empty alphabet, place 30 in a field
        // whose places run from 0 to 29, a repeated place, too few places, and a file that does
        // not exist.
        for (const char *bad :
             {"[hosts]\nclowd=a", "[hosts]\ncloud=https://a", "[form]\nalphabet=", "[form]\npp1Places=30",
              "[form]\npp3Places=1,1,2,3", "[form]\npp3Places=1,2", ""}) {
            const QString name = QString::number(++number) + ".ini";
            if (*bad)
                test.putFile(name, bad);
            // Besides silencing the warning, this fails the test if no warning with the file's
            // name appears. It must stand before the load.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(name));
            QVERIFY2(!DeploymentSettings::load(test.storage.path(name)), bad);
        }
    }
};

QTEST_GUILESS_MAIN(CloudTest)
#include "CloudTest.moc"
