/*
 * Tries the file helpers on a temporary storage folder: which names they take, how files are found
 * by extension and where the system version is read. Each test builds its own TestApp first, and
 * the helpers then work on that app's storage. Nothing is carried from one test to the next.
 */
#include "TestApp.h"

#include "files/NativeDeviceInfo.h"
#include "files/WSFileAssistant.h"

#include <QDir>
#include <QTest>

using namespace WSFileAssistant;

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void onlyPlainNamesAreTaken()
    {
        TestApp test;
        Storage outside(test.folder.path());
        QVERIFY(outside.write("victim", sourceOf("safe"), Storage::Durability::Cached));
        QVERIFY(WriteTextFile("a (copy 2)(tmp)", u"legal"));

        // The explicit length of 3 keeps the zero byte inside the last name; without it the string
        // would end after the a and be a plain name.
        const QStringList hostile{
            "", ".", "..", "../victim", outside.path("victim"), "a\\b", QString::fromUtf8("a\0b", 3)};
        for (const QString &name : hostile) {
            QVERIFY(!WriteTextFile(name, u"x"));
            QVERIFY(!ReadTextFile(name));
            QVERIFY(!copyFile("a (copy 2)(tmp)", name));
            QVERIFY(!copyFile(name, "b"));
            QVERIFY(!deleteFile(name));
            QVERIFY(!doesFileExistLocal(name));
        }
        QCOMPARE(outside.readAll("victim"), "safe");
        QCOMPARE(getFileURL("C:\\pictures\\1.jpg").toLocalFile(), test.storage.path("1.jpg"));
        QVERIFY(getFileURL("../1.jpg").isEmpty());
    }

    void listsAndClearsByExtension()
    {
        const TestApp test;
        for (const char *name :
             {"a.inspx", "B.INSPX", "a.inspx.tmp", "a.lvlix", "1.jpg", "1.jpg.tmp", "2.tiff"})
            test.putFile(name, "x");

        QStringList inspections = GetFileList(u"inspx");
        inspections.sort();
        // Case does not matter and a .tmp after the extension still counts, yet tif does not find
        // 2.tiff.
        QCOMPARE(inspections, QStringList({"B.INSPX", "a.inspx", "a.inspx.tmp"}));
        QVERIFY(GetFileList(u"tif").isEmpty());

        ClearImageCache();
        QVERIFY(GetFileList(u"jpg").isEmpty() && GetFileList(u"tiff").isEmpty());
        QCOMPARE(GetFileList(u"inspx").size(), 3);
    }

    void readsTheSystemVersion()
    {
        const TestApp test;
        QCOMPARE(readAndroidOSVersion(), "99");

        // The value of release_or_codename wins over that of release and ends at the second equals
        // sign; the line behind a # does not count, though it comes last.
        const QByteArray properties = "ro.build.version.release=5.1\r\n"
                                      "ro.build.version.release_or_codename=6.0.1=x\r\n"
                                      "#ro.build.version.release=7\n";
        QVERIFY(Storage(test.folder.path())
                    .write("build.prop", sourceOf(properties), Storage::Durability::Cached));
        QCOMPARE(readAndroidOSVersion(), "6.0.1");
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "FilesTest.moc"
