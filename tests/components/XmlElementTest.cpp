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
        QCOMPARE(XmlElement::parse("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n" + text).toBytes(), text);
        QCOMPARE(XmlElement::parse("<a>1<!-- - -->2<![CDATA[<]]></a>").text(), "12<");
        QCOMPARE(XmlElement::parse(QByteArray("\xFF\xFE<\0a\0>\0x\0<\0/\0a\0>\0", 18)).text(), "x");
    }

    void forbiddenControlCodesOpenAndAreNeverWritten()
    {
        const XmlElement root = XmlElement::parse("<a><b>x\x01y&#2;z</b></a>");
        root.add("c", u"p\x0bq");
        QCOMPARE(root.toBytes(), "<a>\n  <b>xyz</b>\n  <c>pq</c>\n</a>\n");
    }

    void handlesOutliveRemovalAndFollowMoves()
    {
        XmlElement root = XmlElement::parse("<a><b><c>1</c></b><b/></a>");
        const XmlElement first = root.child("b");
        const XmlElement copy = first.copy();
        const XmlElement inCopy = copy.child("c");

        inCopy.setText(u"2");
        QCOMPARE(root.text("b/c"), "1");
        QVERIFY(first.replaceWith(copy) == copy);
        inCopy.setText(u"3");
        QCOMPARE(root.text("b/c"), "3");
        QCOMPARE(root.children("b").size(), 2u);
        QVERIFY(!root.onlyChild("b"));

        root = {};
        QVERIFY(!first.parent());
        QCOMPARE(XmlElement::create("other").append(first).text("c"), "1");
    }

    void cleaningReachesCopies()
    {
        const XmlElement root = XmlElement::parse("<a k='é'><b>façade</b><é1/></a>");
        const XmlElement copy = root.child("b").copy();
        root.cleanDocumentToAscii();
        QCOMPARE(copy.text(), "faade");
        QCOMPARE(root.toBytes(), "<a k=\"\">\n  <b>faade</b>\n  <_1 />\n</a>\n");
    }
};

QTEST_GUILESS_MAIN(XmlElementTest)
#include "XmlElementTest.moc"
