#include "EditorLayout.h"

#include <QTest>

#include <cmath>

using namespace EditorLayout;

class EditorLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void ratingBoxesFitTheScreen_data()
    {
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("ratings");
        QTest::addColumn<int>("width");
        QTest::newRow("two") << 44 << 320 << 2 << 43;
        QTest::newRow("six") << 44 << 320 << 6 << 43;
        QTest::newRow("nine") << 44 << 320 << 9 << 28;
        QTest::newRow("ten") << 44 << 320 << 10 << 24;
        QTest::newRow("twelve, counted whole") << 44 << 320 << 12 << 19;
        QTest::newRow("no room at all") << 44 << 10 << 5 << 1;
        QTest::newRow("no ratings, no room") << 44 << 0 << 0 << 1;
    }
    void ratingBoxesFitTheScreen()
    {
        QFETCH(int, rowHeight);
        QFETCH(int, screenWidth);
        QFETCH(int, ratings);
        QFETCH(int, width);
        QCOMPARE(ratingBoxWidth(rowHeight, screenWidth, ratings), width);
    }

    void aNoteTakesItsShareOrTheRoomLeft()
    {
        // The text, rating and note editor at the default row height.
        QCOMPARE(placeNote(600, 143, 0.27, 44), (NoteBox{143, 162}));
        // Too short for the share: the note reaches to 2 px above the bottom.
        QCOMPARE(placeNote(300, 143, 0.6, 44), (NoteBox{143, 155}));
        // Too short even for a row: the note stays a row high and reaches below the screen, to which the page
        // scrolls, since a note of what is left (15 px here, or nothing) could not be typed in.
        QCOMPARE(placeNote(160, 143, 0.27, 44), (NoteBox{143, 44}));
        QCOMPARE(placeNote(100, 143, 0.27, 44), (NoteBox{143, 44}));
    }

    void aNoteAboveTheKeyboardKeepsARowAndStaysBelowTheToolbar()
    {
        // Room enough: the note goes where it is wanted and fills the room to 2 px above the keyboard.
        QCOMPARE(noteAboveKeyboard(315, 49, 44, 44), (NoteBox{49, 264}));
        // Landscape at font 24: 10 below the rating strip would leave less than a row, so the note goes
        // higher.
        QCOMPARE(noteAboveKeyboard(170, 173, 68, 68), (NoteBox{100, 68}));
        // Font 40: not even a row fits below the toolbar, which the note never covers.
        QCOMPARE(noteAboveKeyboard(146, 262, 116, 116), (NoteBox{116, 28}));
        QCOMPARE(noteAboveKeyboard(100, 262, 116, 116), (NoteBox{116, 0}));
    }

    void choicesStandCloserInLandscape()
    {
        QCOMPARE(landscapePitch(4), 44);
        QCOMPARE(landscapePitch(5), 41);
        QCOMPARE(landscapePitch(6), 35);
        QCOMPARE(landscapePitch(8), 44);
    }

    void optionsUnderANoteFollowTheDisplay()
    {
        // A square display stacks two options but puts three side by side.
        QCOMPARE(optionPlaces(2, {400, 400}, 10, 100), (QList<QPoint>{{10, 100}, {10, 140}}));
        QCOMPARE(optionPlaces(3, {400, 400}, 10, 100), (QList<QPoint>{{10, 100}, {136, 100}, {262, 100}}));
        QCOMPARE(optionPlaces(2, {844, 390}, 10, 100), (QList<QPoint>{{10, 100}, {422, 100}}));
        QCOMPARE(optionPlaces(4, {390, 844}, 10, 100),
                 (QList<QPoint>{{10, 100}, {10, 140}, {195, 100}, {195, 140}}));
        QCOMPARE(optionPlaces(6, {844, 390}, 10, 100).last(), QPoint(10 + 2 * 274, 131));
        // Seven options take the places of six.
        QCOMPARE(optionPlaces(7, {390, 844}, 10, 100).size(), 6);
    }

    void theCheckBoxGridFollowsTheCountAndTheScreen()
    {
        const QRect note(10, 100, 300, 80);
        // Portrait: four boxes are two columns of two, each half the note less 5.
        CheckGrid grid = checkGrid(4, note, 30, 300, true);
        QCOMPARE(
            grid.boxes,
            (QList<QRect>{{10, 181, 145, 30}, {10, 212, 145, 30}, {160, 181, 145, 30}, {160, 212, 145, 30}}));
        // Three boxes form one column as wide as the note.
        grid = checkGrid(3, note, 30, 300, true);
        QCOMPARE(grid.boxes.last(), QRect(10, 243, 300, 30));
        // Landscape: five boxes are three columns, each a third of the note less 3.
        grid = checkGrid(5, note, 30, 300, false);
        QCOMPARE(grid.boxes.size(), 5);
        QCOMPARE(grid.boxes[2], QRect(110, 181, 97, 30));
        QCOMPARE(grid.boxes[4], QRect(210, 181, 97, 30));
        // A single box still leaves two rows below the note.
        grid = checkGrid(1, note, 30, 300, true);
        QCOMPARE(grid.bottom, 181 + 2 * 31);
        // A tall screen spaces the rows wider.
        grid = checkGrid(2, note, 30, 1000, true);
        QVERIFY(grid.big);
        QCOMPARE(grid.boxes[1].top(), 105 + 80 + 34);
    }

    void pointCodesCutTheShareAfterFourDecimals_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("code");
        QTest::newRow("half") << 0.5 << "05000";
        QTest::newRow("cut, not rounded") << 0.12345 << "01234";
        QTest::newRow("just below the edge") << 0.99999 << "09999";
        QTest::newRow("a share that floor() would lose") << 171.0 / 300 << "05700";
        QTest::newRow("the left edge") << 0.0 << "00001";
        QTest::newRow("beyond the left edge") << -0.2 << "00001";
        QTest::newRow("the right edge") << 1.0 << "09999";
        QTest::newRow("beyond the right edge") << 1.5 << "09999";
        QTest::newRow("closer to the edge than a code can tell") << 0.00005 << "00000";
        QTest::newRow("a pad of no size") << std::nan("") << "00001";
    }
    void pointCodesCutTheShareAfterFourDecimals()
    {
        QFETCH(double, share);
        QFETCH(QString, code);
        QCOMPARE(pointCode(share, 0.5), code + "05000");
        QCOMPARE(pointCode(0.5, share), "05000" + code);
    }

    void aCodeReadsBackOnThePadAsItIsNow()
    {
        QCOMPARE(pointOf(u"0500002500", {300, 100}), QPointF(150, 25));
        QCOMPARE(pointOf(u"0500002500", {600, 200}), QPointF(300, 50));
        QCOMPARE(pointOf(u"0000000000", {300, 100}), QPointF(0, 0));
    }
};

QTEST_GUILESS_MAIN(EditorLayoutTest)
#include "EditorLayoutTest.moc"
