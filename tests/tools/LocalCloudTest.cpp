/*
 * Tests the local cloud at three levels. ask() hands a form straight to the service, Cloud calls
 * go through the application's client and the event queue, and the last test starts the
 * local-cloud program and talks to it over TLS. init() makes a new cloud and a new device for each
 * test, so neither files nor orders nor the log carry over.
 */
#include "TestApp.h"
#include "TestCloud.h"

#include "NetworkHttpClient.h"
#include "PrivateFiles.h"
#include "cloud/CloudAccount.h"
#include "cloud/CloudCredentials.h"
#include "cloud/Transport.h"
#include "cloud/Upload.h"
#include "settings/ProgramSettings.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class LocalCloudTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_cloud.emplace();
        m_test.emplace();
        m_cloud->connectTo(*m_test);
        m_cloud->signIn(*m_test);
        // TestApp has already started an application in its constructor, before there was a client
        // or an account. This one starts with both.
        m_test->restart();
    }

    // The application ends first, while the cloud it talks to is still there.
    void cleanup() { m_test.reset(); }

    void onlyTheAccountGetsAnything()
    {
        // Spoils one field at a time with a leading x, so each of the three has to be enough on
        // its own for a refusal.
        for (QString CloudCredentials::*field :
             {&CloudCredentials::pp1, &CloudCredentials::pp2, &CloudCredentials::pp4}) {
            CloudCredentials form("House.tmx");
            (form.*field).prepend('x');
            for (const char *exchange : {"validate_login", "get_file", "delete_file", "upload_file"})
                QCOMPARE(ask(exchange, form), "Login Error App #327");
        }
        // The same form unspoilt gets the file, so the refusals above are due to the x.
        QCOMPARE(ask("get_file", CloudCredentials("House.tmx")), sample("House.tmx"));
    }

    void onlyPlainNamesAreTaken()
    {
        const QString outside = m_cloud->folder.filePath("outside");
        QVERIFY(writePrivateFile(outside, "safe"));
        // A path that climbs out, an absolute path, the parent folder and an empty name.
        for (const QString &name : {QString("../outside"), outside, QString(".."), QString()}) {
            for (const char *exchange : {"get_file", "get_file_with_failover", "delete_file", "upload_file",
                                         "upload3_partial_file_start", "upload3_partial_file_piece",
                                         "upload2_partial_file_complete"})
                QVERIFY2(ask(exchange, CloudCredentials(name)).startsWith("Error"), exchange);
        }
        QCOMPARE(readPrivateFile(outside), "safe");
    }

    void aFailedUploadLeavesTheOldFile()
    {
        // The start brings two bytes, "ab"; the last call states the size that the whole file
        // should have.
        const auto upload = [&](const QByteArray &piece, const QByteArray &size) {
            ask("upload2_partial_file_start", CloudCredentials("House.tmx", "ab"));
            ask("upload2_partial_file_piece", CloudCredentials("House.tmx", piece));
            return ask("upload2_partial_file_complete", CloudCredentials("House.tmx", size));
        };
        // Two and two bytes make 4, not the 5 that are stated.
        QVERIFY(upload("cd", "5").contains("351f"));
        // A quota equal to what is in use leaves no room. The size stated next is right, 2 +
        // 99,998 = 100,000, so the quota alone can refuse it.
        m_cloud->service.account.quotaKB = m_cloud->service.drive.usedKB();
        QVERIFY(upload(QByteArray(99'998, 'x'), "100000").contains("full"));
        QCOMPARE(m_cloud->driveFile("House.tmx"), sample("House.tmx"));

        ask("upload2_partial_file_start", CloudCredentials("House.tmx", "abandoned"));
        // The new start has to discard the nine bytes of "abandoned", or the size would not be 4.
        QCOMPARE(upload("cd", "4"), "completed");
        QCOMPARE(m_cloud->driveFile("House.tmx"), "abcd");
    }

    void faultsHitTheRequestsThatTheyName()
    {
        // Each order counts all uploads from the first. "a" lowers the skips from 1, 2, 3 to 0, 1,
        // 2; "silent" meets the first order, "dropped" the second and "held" the third, and "b"
        // finds none left.
        m_cloud->staySilent(TestCloud::after(1));
        m_cloud->dropConnection({"upload_file", 2});
        m_cloud->hold({"upload_file", 3});
        QStringList answered;
        for (const QString name : {"a", "silent", "dropped", "held", "b"})
            Cloud::post("upload_file", CloudCredentials(name, "x"), this,
                        [&answered, name](const QString &) { answered.append(name); });
        // Replies are queued calls, so nothing can arrive before the event queue runs.
        QVERIFY(answered.isEmpty());
        QCoreApplication::processEvents();
        m_cloud->release();
        QCoreApplication::processEvents();
        // "held" comes last because it was released after "b" was handled. Neither silence nor a
        // broken reply calls the handler.
        QCOMPARE(answered, QStringList({"a", "b", "held"}));
        // The silent upload did not reach the service, while the dropped one was stored.
        QCOMPARE(m_cloud->driveFile("silent"), "");
        QCOMPARE(m_cloud->driveFile("dropped"), "x");
    }

    void endlessPollingComesToRest()
    {
        // Captures itself by reference, so that each reply sends the next check.
        Cloud::Handler<Cloud::PdfJob> again = [&](const Cloud::PdfJob &) {
            Cloud::checkPdfJob("unknown", this, again);
        };
        again({});
        // Sixty rounds are far more than needed; without the hold, requests would go on past 20.
        for (int i = 0; i < 3 * TestCloud::JobChecksBeforeHold; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(m_cloud->requests.size(), TestCloud::JobChecksBeforeHold);
    }

    void executableKeepsItsAccountAndEndsOnSigterm()
    {
        const QTemporaryDir folder;
        const QString ini = folder.filePath("deployment.ini");
        QString password;
        // Both runs use one folder. The password is read from the output of the first and has to
        // work in the second.
        for (int run = 0; run < 2; ++run) {
            // The file of the first run would end the wait below before the second run has written
            // its own.
            QFile::remove(ini);
            QProcess cloud;
            cloud.start(QCoreApplication::applicationDirPath() + "/local-cloud",
                        {"--folder", folder.path(), "--samples", samplePath()});
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ini), 30'000);
            // peek() leaves the output in the buffer, where readAll() finds it afterwards.
            QTRY_VERIFY_WITH_TIMEOUT(cloud.peek(4096).contains("Inspector name"), 30'000);
            if (run == 0)
                password = QRegularExpression(R"(Password: +(\S+))").match(cloud.readAll()).captured(1);

            const DeploymentSettings deployment = DeploymentSettings::load(ini).value();
            m_test->http = std::make_unique<NetworkHttpClient>(deployment.trustedCertificate);
            m_test->restart(deployment);
            app().settings().cloudPassword = password;
            bool isValid = false;
            Cloud::validateLogin(&cloud, [&](bool reply) { isValid = reply; });
            QTRY_VERIFY_WITH_TIMEOUT(isValid, 30'000); // Real TLS, maybe on a busy machine.

            cloud.terminate();
            QVERIFY(cloud.waitForFinished());
            // A process killed by an unhandled SIGTERM counts as CrashExit, so this shows that the
            // program ended by itself.
            QCOMPARE(cloud.exitStatus(), QProcess::NormalExit);
        }
        // The account outlasts a run, yet no file in the folder may hold the password in clear
        // text.
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            QVERIFY(!readPrivateFile(files.next()).contains(password.toUtf8()));
    }

private:
    // Goes past receive(), so neither the log nor the ordered faults take part, and the answer is
    // there at once.
    QByteArray ask(const char *exchange, const CloudCredentials &form)
    {
        return m_cloud->service.answer(ServiceRequest({Cloud::exchangeUrl(exchange), form.encoded()})).body;
    }

    // Declared before m_test, so that it is destroyed after it.
    std::optional<TestCloud> m_cloud;
    std::optional<TestApp> m_test;
};

QTEST_GUILESS_MAIN(LocalCloudTest)
#include "LocalCloudTest.moc"
