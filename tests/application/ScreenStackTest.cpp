/*
 * Drives the application through its user interface and checks how screens cover each other, close
 * and answer touches. The tests start their own Driver, mostly open a warning as a simple screen
 * to work on, then tap, drag or press keys by item name or position. What they compare afterwards
 * comes from the screen stack, the shown items or signal spies. Spies and saved positions have to
 * be taken before the input that they serve.
 */
#include "Driver.h"

#include "App.h"
#include "Theme.h"
#include "settings/ProgramSettings.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

class ScreenStackTest : public QObject {
    Q_OBJECT

    static Screen *front() { return qobject_cast<Screen *>(app().g_CurrentViewInContext); }

private slots:
    void warningsCloseOneAtATimeTheLaterFirst()
    {
        Driver driver;
        driver.start();
        const QList<ScreenId> before = driver.path();
        app().screens.showWarning("<b>First</b>");
        app().screens.showWarning("Second");
        driver.settle();

        QCOMPARE(driver.text("titleDisplay"), "Information");
        QCOMPARE(driver.text("labelMessage"), "Second");
        driver.tap("cmdContinue");
        QCOMPARE(driver.text("labelMessage"), "<b>First</b>");
        driver.key(Qt::Key_Escape);
        QCOMPARE(driver.path(), before);
    }

    void aCoveredScreenEndsWithItsTimersAndRequests()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Below");
        // The weak pointers turn null when their objects are deleted, which tells when the screen
        // and its visit end.
        const QPointer<Screen> below = front();
        const QPointer<QObject> owner = below->visit();
        bool fired = false;
        below->clock().after(1ms, [&] { fired = true; });

        app().screens.showWarning("Above");
        // Covering ends the visit at once, while the screen object itself goes only during the
        // wait below.
        QVERIFY(below && !owner);
        // One second is far beyond the timer's 1 ms, so a timer that had survived would have
        // fired.
        driver.wait(1s);
        QVERIFY(!below && !fired);
        QCOMPARE(driver.count("labelMessage"), 1);
    }

    void aQuestionCoversTheScreenAndOnlyTheLastIsAnswered()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Below");
        // A point on the warning's own button, taken before the question covers it. Tapping there
        // later must leave both the question and the screen in place.
        const QPointF button = driver.rect("cmdContinue").topLeft() + QPointF(1, 9);
        CustomComponentAskQuestion *popup = front()->askQuestionPopup();
        QSignalSpy answers(popup, &CustomComponentAskQuestion::answered);

        popup->askQuestion("One?", "one");
        // The second question replaces the first, which is never answered: the spy ends with "two"
        // and "three" alone.
        popup->askQuestion("Two?", "two");
        driver.tapAt(button);
        QCOMPARE(driver.text("TextAreaMessage"), "Two?");
        driver.tap("cmdYes");
        popup->askQuestion("Three?", "three");
        // Going back answers an open question with No instead of leaving the screen.
        driver.back();

        using Answer = CustomComponentAskQuestion::Answer;
        QCOMPARE(answers, QList<QVariantList>({{QVariant::fromValue(Answer::Yes), "two"},
                                               {QVariant::fromValue(Answer::No), "three"}}));
        QVERIFY(!driver.sees("askQuestionPopup"));
        QCOMPARE(driver.screen(), ScreenId::WarningMessageView);
    }

    void aSwipeAlongAButtonIsNoTap()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Stay");
        QSignalSpy releases(front(), &Screen::pointerReleased);
        const QPointF centre = driver.rect("cmdContinue").center();
        // The release comes 120 to the right of the press. The screen hears of it once, but the
        // button does not take it for a tap.
        driver.drag(centre, centre + QPointF(120, 0));
        QCOMPARE(driver.screen(), ScreenId::WarningMessageView);
        QCOMPARE(releases.size(), 1);
    }

    void deactivationEndsAPress()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Stay");
        QSignalSpy cancels(front(), &Screen::pointerCancelled);
        driver.press("labelMessage");
        driver.background();
        QCOMPARE(cancels.size(), 1);
    }

    void controlsFollowTheAssignedStyles()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Look");
        const auto sizeOf = [&](const char *name) {
            return driver.item(name).property("font").value<QFont>().pixelSize();
        };
        QCOMPARE(sizeOf("titleDisplay"), 18);
        QCOMPARE(Theme().titleBarTopColor(), QColor(64, 182, 119));

        app().settings().iFontSize = 24;
        app().settings().nButtonChromeColor = 0x204080;
        // New settings reach the controls through these two calls. The one size setting of 24 then
        // gives the title 24 and the message 26.
        app().styles.g_AssignFontSizes();
        app().styles.g_AssignColorStyles();
        driver.settle();
        QCOMPARE(sizeOf("titleDisplay"), 24);
        QCOMPARE(sizeOf("labelMessage"), 26);
        QCOMPARE(driver.screenshot().pixelColor(380, 50), QColor(0x20, 0x40, 0x80));
    }

    void aTouchLandsOnThePixelAimedAt_data()
    {
        // From the button's top-left corner, as a share of its width and height, then a pixel further.
        QTest::addColumn<QPointF>("corner");
        // Tells the two sides of an edge apart: with a right edge at x = 110, a nudge of -1 aims
        // at 109, inside, and +1 at 111, outside.
        QTest::addColumn<QPointF>("nudge");
        QTest::addColumn<bool>("hits");
        QTest::newRow("inside the left edge") << QPointF(0, 0.5) << QPointF(1, 0) << true;
        QTest::newRow("outside the left edge") << QPointF(0, 0.5) << QPointF(-1, 0) << false;
        QTest::newRow("inside the top edge") << QPointF(0.5, 0) << QPointF(0, 1) << true;
        QTest::newRow("outside the top edge") << QPointF(0.5, 0) << QPointF(0, -1) << false;
        QTest::newRow("inside the right edge") << QPointF(1, 0.5) << QPointF(-1, 0) << true;
        QTest::newRow("outside the right edge") << QPointF(1, 0.5) << QPointF(1, 0) << false;
        QTest::newRow("inside the bottom edge") << QPointF(0.5, 1) << QPointF(0, -1) << true;
        QTest::newRow("outside the bottom edge") << QPointF(0.5, 1) << QPointF(0, 1) << false;
    }

    void aTouchLandsOnThePixelAimedAt()
    {
        QFETCH(QPointF, corner);
        QFETCH(QPointF, nudge);
        QFETCH(bool, hits);
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Aim");
        const QRectF button = driver.rect("cmdContinue");
        driver.tapAt(button.topLeft() + QPointF(corner.x() * button.width(), corner.y() * button.height())
                     + nudge);
        // A tap that hits closes the warning, so a changed screen stands for a hit.
        QCOMPARE(driver.screen() != ScreenId::WarningMessageView, hits);
    }

    void theDriverRefusesToTapWhatIsCovered()
    {
        Driver driver;
        driver.start();
        driver.open(ScreenId::WarningMessageView, "Below");
        front()->groupConnecting()->showWait("Opening");
        // The check that fails is the one inside tap(). If the tap went through, the test would
        // fail for an unexpected pass.
        QEXPECT_FAIL("", "The busy panel lies over the button.", Continue);
        driver.tap("cmdContinue");
    }
};

QTEST_MAIN(ScreenStackTest)
#include "ScreenStackTest.moc"
