/*
 * Checks what the XML reader refuses, what it keeps, what it mends and how element handles behave
 * when the tree changes. Most tests parse a short text and compare the bytes written back, which
 * also fixes the layout: two blanks of indentation and a closing line feed. Handles refer to
 * shared elements, so a change through one is seen through the others.
 */
#include "xml/XmlElement.h"

#include <QTest>

class XmlElementTest : public QObject {
    Q_OBJECT
private slots:
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("error text") << QByteArray("Login Error App #327");
        QTest::newRow("cut short") << QByteArray("<a><b>1</b>");
        QTest::newRow("two roots") << QByteArray("<a/><b/>");
        QTest::newRow("text before") << QByteArray("Warning: <a/>");
        QTest::newRow("text after") << QByteArray("<a/>x");
        // Reading this by recursion, one call per level, could use up the stack, so such depth has
        // to be refused in an orderly way.
        QTest::newRow("very deep") << QByteArray("<a>").repeated(100'000)
                                          + QByteArray("</a>").repeated(100'000);
    }

    void refuses()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!XmlElement::parse(text));
    }

    void whatItDoesNotKnowSurvives()
    {
        const QByteArray text = "<a k=\"v\">\n  <b>1\r2 &lt;&amp;</b>\n  <c> </c>\n  <d />\n</a>\n";
        // The byte order mark and the declaration are dropped, but the CR inside b and the lone
        // blank inside c stay, although a parser may normalise or skip both.
        QCOMPARE(XmlElement::parse("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n" + text).toBytes(), text);
        QCOMPARE(XmlElement::parse("<a>1<!-- - -->2<![CDATA[<]]></a>").text(), "12<");
        // UTF-16 text with its byte order mark: 2 bytes and 8 characters of 2 bytes make 18. The
        // length must be given because the text contains zero bytes.
        QCOMPARE(XmlElement::parse(QByteArray("\xFF\xFE<\0a\0>\0x\0<\0/\0a\0>\0", 18)).text(), "x");
    }

    void forbiddenControlCodesOpenAndAreNeverWritten()
    {
        // XML 1.0 forbids these codes both raw and as references. They are dropped on reading and
        // also when text is added.
        const XmlElement root = XmlElement::parse("<a><b>x\x01y&#2;z</b></a>");
        root.add("c", u"p\x0bq\uFFFF");
        QCOMPARE(root.toBytes(), "<a>\n  <b>xyz</b>\n  <c>pq</c>\n</a>\n");
    }

    void whatXmlCannotHoldIsMendedOnOpening_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("a repeated attribute")
            << QByteArray("<a k=\"1\" k=\"2\" j=\"3\" k=\"4\"/>") << QByteArray("<a k=\"1\" j=\"3\" />\n");
        // The last three bytes encode a surrogate, which UTF-8 does not allow, and each of them
        // becomes its own replacement character.
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("<a k=\"\xE9\">caf\xE9 \xED\xA0\x80</a>")
            << QByteArray("<a k=\"\uFFFD\">caf\uFFFD \uFFFD\uFFFD\uFFFD</a>\n");
        QTest::newRow("noncharacters")
            << QByteArray("<a k=\"&#xFFFF;\">x&#xFFFE;y\xEF\xBF\xBF</a>") << QByteArray("<a k=\"\">xy</a>\n");
        QTest::newRow("names that XML refuses") << QByteArray("<a\u00D7 \u00B7b=\"1\" c\xE9=\"2\"/>")
                                                << QByteArray("<a_ _b=\"1\" c\uFFFD=\"2\" />\n");
        // Both names turn into b_, and then the rule for repeated attributes applies: the first
        // one stays.
        QTest::newRow("names that become one")
            << QByteArray("<a b\u00D7=\"1\" b\u00F7=\"2\"/>") << QByteArray("<a b_=\"1\" />\n");
    }

    void whatXmlCannotHoldIsMendedOnOpening()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        QCOMPARE(XmlElement::parse(text).toBytes(), written);
    }

    void handlesOutliveRemovalAndFollowMoves()
    {
        XmlElement root = XmlElement::parse("<a><b><c>1</c></b><b/></a>");
        const XmlElement first = root.child("b");
        const XmlElement copy = first.copy();
        const XmlElement inCopy = copy.child("c");

        // The copy is still detached, so the tree keeps its 1. After replaceWith the same handle
        // reaches into the tree, and 3 shows up there.
        inCopy.setText(u"2");
        QCOMPARE(root.text("b/c"), "1");
        QVERIFY(first.replaceWith(copy) == copy);
        inCopy.setText(u"3");
        QCOMPARE(root.text("b/c"), "3");
        QCOMPARE(root.children("b").size(), 2u);
        QVERIFY(!root.onlyChild("b"));

        root = {};
        QVERIFY(!first.parent());
        // The replaced element still has its content and can be put into another tree.
        QCOMPARE(XmlElement::create("other").append(first).text("c"), "1");
    }

    void cleaningReachesCopies()
    {
        const XmlElement root = XmlElement::parse("<a k='é'><b>façade</b><é1/></a>");
        const XmlElement copy = root.child("b").copy();
        root.cleanDocumentToAscii();
        // The copy was never put into the tree, yet cleaning the document reaches it too.
        QCOMPARE(copy.text(), "faade");
        QCOMPARE(root.toBytes(), "<a k=\"\">\n  <b>faade</b>\n  <_1 />\n</a>\n");
    }
};

QTEST_GUILESS_MAIN(XmlElementTest)
#include "XmlElementTest.moc"
