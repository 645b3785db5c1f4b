/*
 * Starts the built program as a separate process and judges it by exit code and error output. Each
 * test hands it the storage folder of its own TestPlatform, so two processes share a folder only
 * within the test for that case.
 */
#include "TestPlatform.h"

#include <QProcess>
#include <QTest>

class ExecutableTest : public QObject {
    Q_OBJECT

    static void run(QProcess &process, const QStringList &arguments)
    {
        process.start(QCoreApplication::applicationDirPath() + "/inspector", arguments);
    }

private slots:
    void oneInstanceForEachFolderAndACleanEndOnSigterm()
    {
        const TestPlatform device;
        const QStringList arguments{"--storage", device.storage.directory()};
        QProcess first;
        run(first, arguments);
        // Once this file has content the first process is up, so the second surely meets a folder
        // in use.
        QTRY_VERIFY_WITH_TIMEOUT(device.storage.size("defaultAnswers.xml") > 0, 60'000);

        QProcess second;
        run(second, arguments);
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("Another instance"));

        first.terminate();
        QVERIFY(first.waitForFinished());
        // A process ended by the signal itself would report CrashExit instead.
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QVERIFY2(first.exitCode() == 0, first.readAllStandardError());
    }

    void refusesBadOptions()
    {
        const TestPlatform device;
        for (const QStringList &bad :
             {QStringList{"--size", "wide"}, {"--config", device.folder.filePath("none.ini")}}) {
            QProcess process;
            run(process, bad + QStringList{"--storage", device.storage.directory()});
            QVERIFY(process.waitForFinished());
            QCOMPARE(process.exitCode(), 1);
            QVERIFY(process.readAllStandardError().contains("inspector: "));
        }
    }
};

QTEST_GUILESS_MAIN(ExecutableTest)
#include "ExecutableTest.moc"
