/*
 * Reads settings from an XML file in the test's storage, saves them again and checks fallback
 * values, ranges and where the cloud password ends up. The load helper writes the file, makes the
 * app reload it and returns the app's own settings, so a TestApp must exist before it is called.
 * Tests of saving change those settings in place and then restart the app, so that what they
 * compare has been through storage.
 */
#include "TestApp.h"

#include "settings/ProgramSettings.h"

#include <QTest>

class ProgramSettingsTest : public QObject {
    Q_OBJECT

    static const ProgramSettings &load(const TestApp &test, const QByteArray &elements)
    {
        test.putFile("settings.xml", "<settings>" + elements + "</settings>");
        app().reloadSettings();
        return app().settings();
    }

private slots:
    void defaultsDifferWithAndWithoutAFile()
    {
        const TestApp test;
        // The text is cut short and does not parse, so its font size does not count and the values
        // are those of a start without a file.
        test.putFile("settings.xml", "<settings><iFontSize>30");
        app().reloadSettings();
        QVERIFY(app().settings().walkThrough && !app().settings().coverPagePhoto);
        QCOMPARE(app().settings().rowHeight(), 50);
        QCOMPARE(app().settings().titleBarHeight(), 47);

        // A file that parses but lacks the two flags gives them the opposite values. An image
        // height of 0 is replaced by 1.4.
        const ProgramSettings &bare =
            load(test, "<defaultImageHeight>0</defaultImageHeight><sColorName2>x</sColorName2>");
        QVERIFY(!bare.walkThrough && bare.coverPagePhoto);
        QCOMPARE(bare.iFontSize, 16);
        QCOMPARE(bare.defaultImageHeight, 1.4);
        QCOMPARE(bare.ProgramColors.ColorNames[1], "Blue");
    }

    void fontSizeGuardsTheSliders_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("fontRead");
        QTest::addColumn<int>("period");
        // Font sizes outside 10 to 40 become 16, and the slider in the same file is then ignored:
        // 3 leaves the period at 200.
        QTest::newRow("too small") << 9 << 3 << 16 << 200;
        QTest::newRow("too large") << 41 << 3 << 16 << 200;
        // A positive slider shortens the period of 200 and a negative one lengthens it. Positions
        // that would bring it to 0 or below leave it at 200.
        QTest::newRow("cut, not rounded") << 10 << 7 << 10 << 129;
        QTest::newRow("slower") << 40 << -3 << 40 << 229;
        QTest::newRow("period of 0") << 18 << 20 << 18 << 200;
        QTest::newRow("period below 0") << 18 << 999 << 18 << 200;
    }

    void fontSizeGuardsTheSliders()
    {
        QFETCH(int, font);
        QFETCH(int, slider);
        const TestApp test;
        const QString elements =
            "<iFontSize>%1</iFontSize><iTapAndHoldSliderPosition>%2</iTapAndHoldSliderPosition>";
        QTEST(load(test, elements.arg(font).arg(slider).toUtf8()).iFontSize, "fontRead");
        QTEST(app().hold.g_iTimerSpeedTapAndHold, "period");
    }

    void survivesARestartWithThePasswordOutOfTheFile()
    {
        TestApp test;
        ProgramSettings &settings = app().settings();
        settings.cloudUserName = "OW_<firm>";
        settings.cloudPassword = "p+&%41";
        settings.nLineHeightFactorSliderPosition = 2.5;
        settings.nButtonChromeColor = 1156183;
        settings.ProgramColors.ColorValues[9] = 0x123456;
        QVERIFY(settings.SaveProgramSettings());
        QVERIFY(app().account.g_owClient);
        // Looks for a piece of the password without the ampersand, which XML would write as an
        // entity, so that searching for the whole could miss it.
        QVERIFY(!test.file("settings.xml").contains("%41"));

        test.restart();
        QCOMPARE(app().settings().cloudUserName, "OW_<firm>");
        QCOMPARE(app().settings().cloudPassword, "p+&%41");
        QCOMPARE(app().settings().nLineHeightFactorSliderPosition, 2.5);
        QCOMPARE(app().settings().nButtonChromeColor, 1156183u);
        QCOMPARE(app().settings().ProgramColors.ColorValues[9], 0x123456u);
    }

    void aPlainPasswordGoesOnlyOnceTheStoreHasIt()
    {
        TestApp test;
        test.protectedStore.refusesWrites = true;
        QCOMPARE(load(test, "<cloud><cloudPassword>secret</cloudPassword></cloud>").cloudPassword, "secret");
        // The save has to report failure and keep the password in the file, since at this point no
        // other place holds it.
        QVERIFY(!app().settings().SaveProgramSettings());
        QVERIFY(test.file("settings.xml").contains("secret"));

        test.protectedStore.refusesWrites = false;
        // Starting with a store that accepts writes is enough to move the password out of the
        // file; no save is called. The next restart can then get it from the store alone.
        test.restart();
        QVERIFY(!test.file("settings.xml").contains("secret"));
        test.restart();
        QCOMPARE(app().settings().cloudPassword, "secret");
    }

    void aFailedSaveLeavesTheOldFile()
    {
        using Step = FlakyStorage::Step;
        TestApp test;
        QVERIFY(app().settings().SaveProgramSettings());
        const QByteArray before = test.file("settings.xml");

        // Makes the new content differ from the old, so that a file replaced in spite of the
        // failure would show in the comparison.
        app().settings().iFontSize = 30;
        for (const Step failing : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
            test.storage.fails = [failing](Step step, const QString &) { return step == failing; };
            QVERIFY(!app().settings().SaveProgramSettings());
            QCOMPARE(test.file("settings.xml"), before);
        }
    }
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "ProgramSettingsTest.moc"
