/*
 * Follows passwords over real TLS connections to a test cloud and into the files that hold them.
 * The network tests use OverTls, send requests and then run a few later exchanges before they
 * assert that something did not arrive. The storage tests write through the real protected stores
 * and read the raw files back. The environment set up before the first test directs those stores
 * to a temporary home.
 */
#include "TestApp.h"
#include "TestCloud.h"

#include "EncryptedFileStore.h"
#include "NetworkHttpClient.h"
#include "PrivateFiles.h"
#include "SystemProtectedStore.h"
#include "cloud/CloudAccount.h"
#include "cloud/Partner.h"
#include "settings/ProgramSettings.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTest>

namespace {

constexpr int TlsWait = TestCloud::TlsWait;

/// A signed-in application that talks to its cloud over real TLS.
struct OverTls : TestApp {
    // The order matters: the cloud has to be reachable and the account entered before the restart,
    // which brings the app up again with the cloud's deployment.
    OverTls()
    {
        cloud.connectOverTls(*this);
        cloud.signIn(*this);
        restart(cloud.deployment());
    }

    /// Lets a few good exchanges run, one after the other: time enough for one sent earlier to have ended.
    /// A probe can fail, and a failure reaches no one: Qt's pool may give it a connection that a reply cut
    /// short left closing. Then another is sent.
    [[nodiscard]] bool outlastEarlierRequests()
    {
        constexpr int Rounds = 5;
        int successes = 0;
        // Declared after the counter, so it is destroyed first. An answer that comes after the
        // return finds its owner gone and cannot write to a counter that no longer exists.
        QObject owner;
        // At most ten probes are sent for five successes, each with a third of the usual wait, so
        // a cloud that has stopped answering ends the loop with false.
        for (int sent = 0; successes < Rounds && sent < 2 * Rounds; ++sent) {
            const int before = successes;
            Cloud::validateLogin(&owner, [&](bool isValid) { successes += isValid ? 1 : 0; });
            (void)QTest::qWaitFor([&] { return successes > before; }, TlsWait / 3);
        }
        return successes >= Rounds;
    }

    QUrl url(const QString &path) const { return {"https://" + cloud.deployment().cloudHost + path}; }

    // A member is destroyed before the base class, so the cloud goes while the TestApp it was
    // connected to still exists.
    TestCloud cloud;
};

} // namespace

/// The password on the wire and at rest.
class SecretsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No keyring answers, and the user's folders are ours.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    }

    void passwordReachesATlsServerIntact()
    {
        OverTls test;
        QVERIFY(test.outlastEarlierRequests());
        // The field has ten characters in front of the password. The rest would show a fault in
        // the form encoding: a bare plus would arrive as a blank, and %41 as the letter A.
        QCOMPARE(test.cloud.lastRequest("validate_login").text("pp4").mid(10), "p+&%41");
    }

    void noFormGoesToAnUnverifiedPeer()
    {
        OverTls test;
        // The listener accepts nothing, so a connection attempt would stay pending and be seen
        // below.
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        QUrl unencrypted = test.url("/ruthere.php");
        unencrypted.setScheme("http");
        unencrypted.setPort(plain.serverPort());
        // This address differs from the deployment's in the host name alone, so a client that
        // checks the name against the certificate has to refuse it.
        QUrl otherName = test.url("/ruthere.php");
        otherName.setHost("localhost");

        int replies = 0;
        int broken = 0;
        const auto count = [&](const HttpReply &reply) { ++(reply.broken ? broken : replies); };
        // A client that was not set up by the test cloud, so it has no reason to accept the
        // cloud's certificate.
        NetworkHttpClient distrustful;
        distrustful.send({test.url("/ruthere.php"), "secret=1"}, this, count);
        test.http->send({otherName, "secret=1"}, this, count);
        test.http->send({unencrypted, "secret=1"}, this, count);

        QVERIFY(test.outlastEarlierRequests());
        QVERIFY(!test.cloud.exchanges().contains("ruthere"));
        QVERIFY(!plain.hasPendingConnections());
        QCOMPARE(replies, 0);
        // Refused at the handshake, which the handler hears of; the plain address is not even tried.
        QTRY_COMPARE_WITH_TIMEOUT(broken, 2, TlsWait);
    }

    void aFormFollowsNoRedirect()
    {
        OverTls test;
        // With status 307 a client that follows redirects repeats the same method and body at the
        // new address, so the form would turn up at ruonline.
        test.cloud.answerWith("ruthere", test.url("/ruonline.php").toEncoded(), 307);
        int status = 0;
        test.http->send({test.url("/ruthere.php"), "secret=1"}, this,
                        [&](const HttpReply &reply) { status = reply.status; });
        QTRY_COMPARE_WITH_TIMEOUT(status, 307, TlsWait);
        QCOMPARE(test.cloud.exchanges(), QStringList{"ruthere"});
    }

    void onlyWholeOrBrokenRepliesReachLivingOwners()
    {
        OverTls test;
        QList<int> statuses;
        int broken = 0;
        const auto note = [&](const HttpReply &reply) {
            // Both branches of the conditional must have the same type; append returns void, so
            // the increment is cast to void.
            reply.broken ? void(++broken) : statuses.append(reply.status);
        };
        auto owner = std::make_unique<QObject>();
        test.cloud.hold("ruthere");
        test.cloud.dropConnection("ruonline");
        test.http->send({test.url("/ruthere.php"), ""}, owner.get(), note);
        test.http->send({test.url("/ruonline.php"), ""}, this, note);
        test.http->send({test.url("/nowhere")}, this, note);
        // All three requests must have reached the cloud before the owner goes. Otherwise the
        // first might never be sent, and the test would show nothing about a late reply.
        QTRY_COMPARE_WITH_TIMEOUT(test.cloud.requests.size(), 3, TlsWait);

        // The owner dies while its reply is still held back, and the release then produces an
        // answer with nobody to take it.
        owner.reset();
        test.cloud.release();
        QVERIFY(test.outlastEarlierRequests());
        // A 404 is a whole reply and arrives with its status. The held reply has no owner left,
        // and the dropped connection counts as broken.
        QCOMPARE(statuses, QList<int>{404});
        QTRY_COMPARE_WITH_TIMEOUT(broken, 1, TlsWait);
        // A form whose connection broke is not sent a second time, as the cloud might already have
        // acted on it.
        QCOMPARE(test.cloud.exchanges().count("ruonline"), 1);
    }

    void aSupportMessageOutlivesItsScreen()
    {
        OverTls test;
        {
            QObject screen;
            Cloud::sendSupportMessage("Help", &screen, [](const Cloud::Outcome &) { QFAIL("It is gone."); });
        }
        QTRY_COMPARE_WITH_TIMEOUT(test.cloud.service.outbox.list().size(), 1, TlsWait);
        // Gives the reply time to come in, so that a callback run for the destroyed screen would
        // fail the test.
        QVERIFY(test.outlastEarlierRequests());
    }

    void noFileHoldsAPasswordInTheClear()
    {
        TestPlatform test;
        TestCloud cloud;
        cloud.connectTo(test);
        ServiceAccount &account = cloud.service.account;
        // Both passwords share one value with a distinctive word, so a single search finds either
        // of them in any file.
        account.password = account.partnerPassword = "hunter-two";
        {
            // The app and its store live in this block alone. What is read after it comes from the
            // disk through new store objects.
            SystemProtectedStore store(test.storage.directory());
            RecordingScreenStack screens;
            const App application({test.clock, test.storage, store, *test.http, test.links, test.keyboard,
                                   test.lifeCycle, test.device, test.camera, test.photoLibrary},
                                  {}, screens);
            app().settings().cloudUserName = account.partnerEditionName();
            app().settings().cloudPassword = account.password;
            QVERIFY(app().settings().SaveProgramSettings());
            determineOstwickSelectStatus();
            QTRY_COMPARE_WITH_TIMEOUT(app().account.g_owPassword, account.partnerPassword, TlsWait);
        }
        // Another spelling of the same directory finds the same secrets, while a different
        // directory finds none.
        QCOMPARE(SystemProtectedStore(test.storage.directory() + "/.").read("cloudPassword"), "hunter-two");
        QVERIFY(SystemProtectedStore(test.storage.directory()).read("ow").value().contains("hunter-two"));
        QCOMPARE(SystemProtectedStore(test.folder.path()).read("cloudPassword"), std::nullopt);

        // The user name may stand in the clear; finding it shows that the settings file was really
        // written before it is searched for the password.
        QVERIFY(test.file("settings.xml").contains("OW_inspector"));
        for (const QString &name : test.storage.list())
            QVERIFY(!test.file(name).contains("hunter"));
        int secretFiles = 0;
        for (QDirIterator files(m_home.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            QVERIFY(!readPrivateFile(file.filePath()).contains("hunter"));
            QVERIFY(!(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)));
            ++secretFiles;
        }
        // The count keeps the loop above from passing on an empty folder.
        QCOMPARE(secretFiles, 2);
    }

    void aTamperedFileHoldsNoSecrets()
    {
        const QTemporaryDir folder;
        const QString file = folder.filePath("secrets");
        EncryptedFileStore store(folder.filePath("key"), file);
        QVERIFY(store.write("a", "first"));
        const QByteArray sealed = readPrivateFile(file);
        QVERIFY(store.write("a", "first"));
        QVERIFY(readPrivateFile(file) != sealed); // A nonce is never used twice.

        // Each byte has its lowest bit flipped once, and the file is also cut to each shorter
        // length, from 0 bytes up. Either way the read must give no value, not a wrong one.
        for (qsizetype i = 0; i < sealed.size(); ++i) {
            QByteArray flipped = sealed;
            flipped[i] = static_cast<char>(flipped[i] ^ 1);
            for (const QByteArray &damaged : {flipped, sealed.first(i)}) {
                QVERIFY(writePrivateFile(file, damaged));
                QCOMPARE(store.read("a"), std::nullopt);
            }
        }
        // Putting the undamaged bytes back shows that the failed reads came from the damage and
        // left the key as it was.
        QVERIFY(writePrivateFile(file, sealed));
        QCOMPARE(store.read("a"), "first");

        // Without its key the old file cannot be read, but the next write starts afresh and the
        // store is usable again.
        QVERIFY(QFile::remove(folder.filePath("key")));
        QCOMPARE(store.read("a"), std::nullopt);
        QVERIFY(store.write("a", "again") && store.write("b", "second") && store.remove("b"));
        QCOMPARE(store.read("a"), "again");
        QCOMPARE(store.read("b"), std::nullopt);
    }

private:
    // Lives as long as the test object, so the folder named in the environment exists throughout
    // the tests.
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(SecretsTest)
#include "SecretsTest.moc"
