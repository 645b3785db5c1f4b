/*
 * Checks the conversions between typed text, stored text and shown text, along with phrases, file
 * names, dates, numbers and icon colours. The data rows follow one text through storing and
 * reading, so each row gives what was typed, what goes into the file and what comes back. The
 * other tests compare single calls with fixed results.
 */
#include "TestApp.h"

#include "text/Colors.h"
#include "text/Numbers.h"
#include "text/Texts.h"

#include <QTest>

using namespace WSUtils;

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void storedAndReadBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // Quotes are put around a text that ends in a blank, and reading takes them off again.
        QTest::newRow("closing blank") << "Cracked "
                                       << "\"Cracked \""
                                       << "Cracked ";
        // The CR and the LF each become a CR of their own, so one Windows line end reads back as
        // two line breaks.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\r\rb"
                               << "a\n\nb";
        // A text that already has quotes at both ends gets a second pair, so that reading removes
        // the added pair and not the user's.
        QTest::newRow("own quotes") << "\"as is\""
                                    << "\"\"as is\"\""
                                    << "\"as is\"";
        QTest::newRow("two quotes") << "\"\""
                                    << "\"\"\"\""
                                    << "\"\"";
        // A single quote is no pair and stays as it is.
        QTest::newRow("one quote") << "\""
                                   << "\""
                                   << "\"";
        // Accented letters are dropped, not replaced by their plain form.
        QTest::newRow("accent") << "façade"
                                << "faade"
                                << "faade";
        QTest::newRow("control codes") << "a\x01\x1b\x7f\tb"
                                       << "a\tb"
                                       << "a\tb";
        QTest::newRow("too long") << QString(200'000, u'x') << QString(150'002, u'x')
                                  << QString(150'002, u'x');
    }

    void storedAndReadBack()
    {
        QFETCH(QString, typed);
        const TestApp test;
        QTEST(storedMultiLine(typed), "stored");
        QTEST(uncleanStringForXMLOpen(storedMultiLine(typed)), "read");
    }

    void appleDevicesKeepCarriageReturns()
    {
        TestApp test;
        // The system description decides what reading does with a CR: here it stays, while
        // elsewhere it becomes a line feed.
        test.device.osDescription = "iPhone OS 17.1";
        QCOMPARE(uncleanStringForXMLOpen("a\rb"), "a\rb");
    }

    void phrasesKeysAndNames()
    {
        QCOMPARE(stripAbbreviation(u"  [gfi]  Trips"), " Trips");
        QCOMPARE(stripAbbreviation(u" [open"), "[open");
        QCOMPARE(stripAbbreviation(u"[x]"), "");
        // A closing colon goes first and then a closing full stop, each once: both leave
        // "Walks.:", but "Walks :." loses its stop alone.
        QCOMPARE(cleanPromptStringForLibraryIndex(u" Walks.: "), "Walks");
        QCOMPARE(cleanPromptStringForLibraryIndex(u"Walks :."), "Walks :");
        QCOMPARE(cleanPromptStringForLibraryIndex(u"   "), "");
        QCOMPARE(makeACleanFileName(u"../12 Élm_St-#4"), "..12 lm_St-4");
        QCOMPARE(stripPathFromFileName("C:\\photos\\a/b.jpg"), "a/b.jpg");
        QVERIFY(!isValidEmailAddress(u"a@b.com"));
        QVERIFY(isValidEmailAddress(u".......@"));
    }

    void datesAndNumbers()
    {
        QCOMPARE(GetXMLDateStr(QDateTime({2014, 3, 5}, {14, 7, 9})), "05.03.2014 14:07.09");
        QCOMPARE(toInteger(u" -12.9 "), -12);
        QCOMPARE(toInteger(u"12 ft"), 0);
        // Values beyond the range of int stop at its limit, whereas text that is no number gives
        // 0.
        QCOMPARE(toInteger(u"1e30"), std::numeric_limits<int>::max());
        QCOMPARE(toNumber(u"nan"), 0.0);
        // A general format with six digits would give 1.15618e+06 here.
        QCOMPARE(numberText(1156182), "1156182");
        QCOMPARE(numberText(1.4), "1.4");
    }

    void lightColours()
    {
        QVERIFY(isColorTooLightForIcons(0xEEEEEE));
        QVERIFY(!isColorTooLightForIcons(0xE8E8E8));
        QVERIFY(!isColorTooLightForIcons(0xFFFFE0));
        // A colour that is too light is replaced by 0xEEEEEE; others come back unchanged.
        QCOMPARE(legibleIconColor(0xFFFFFF), 0xEEEEEEu);
        QCOMPARE(legibleIconColor(0x0000FF), 0x0000FFu);
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "TextsTest.moc"
