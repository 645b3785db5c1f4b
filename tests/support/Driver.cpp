/*
 * Plays touches, keys and time into the application's window and lets events, animations and
 * frames come to rest afterwards. A named target goes through item() and touchPoint() to a point,
 * which touch() hands to Qt as a window-system event stamped with the test's clock. wait() moves
 * that clock, while settle() delivers what follows without moving it. m_finger and m_lastRelease
 * link one gesture to the next, and m_failed, once set, stops further touches and keys. start()
 * must come before whatever needs the window, since window() and path() go through m_main.
 */
#include "Driver.h"

#include "ItemSearch.h"

#include "Main.h"
#include "settings/ProgramSettings.h"

#include <QAnimationDriver>
#include <QCloseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A tap is 40 ms down and 210 ms of rest, 250 ms in all. The last value is the gap that
// pauseBeforePressAt() keeps between separate taps on one spot.
constexpr Clock::Duration FingerDown = 40ms;
constexpr Clock::Duration AfterTap = 210ms;
constexpr Clock::Duration LongerThanADoubleTap = 600ms;

const QPointingDevice *touchScreen()
{
    static const QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

/// False when it is at that end already.
bool scrollBy(QQuickItem *flickable, qreal distance)
{
    const auto value = [flickable](const char *name) { return flickable->property(name).toReal(); };
    // A list's content need not begin at 0, so the range starts at originY. With originY -100, a
    // content height of 1000 and a view of 400 it runs from -100 to 500. The max() keeps bottom
    // from falling below top when the content is shorter than the view, which std::clamp does not
    // allow.
    const qreal top = value("originY");
    const qreal bottom = top + std::max(value("contentHeight") - flickable->height(), 0.0);
    const qreal before = value("contentY");
    flickable->setProperty("contentY", std::clamp(before + distance, top, bottom));
    return value("contentY") != before;
}

} // namespace

/// Qt's animations run on this instead of on real time.
class Driver::AnimationClock : public QAnimationDriver {
public:
    void step(Clock::Duration time)
    {
        // The time must move first, because advanceAnimation() makes Qt read elapsed().
        m_elapsed += time;
        advanceAnimation();
    }
    qint64 elapsed() const override { return m_elapsed.count(); }

protected:
    void start() override
    {
        // Qt expects elapsed() to count from the start of the current run of animations, so the
        // time of the last run is dropped.
        m_elapsed = 0ms;
        QAnimationDriver::start();
    }

private:
    Clock::Duration m_elapsed{0};
};

Driver::Driver()
    : m_animations(std::make_unique<AnimationClock>())
    , m_blank(std::make_unique<QQuickItem>())
{
    m_animations->install();
    // failOnWarning() belongs to a running test function. A program without one, such as the soak,
    // installs its own message handler.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression(".*"));
}

Driver::~Driver()
{
    stop();
}

void Driver::stop()
{
    if (m_main)
        cancelTouch(); // The touch screen outlives this driver.
    m_main.reset();
    drainEvents();
}

void Driver::start()
{
    stop();
    // The old field goes away with the old Main, so followFocusWithKeyboard() would see no change
    // of focus and leave the keyboard up.
    keyboard.hide();
    m_main = std::make_unique<Main>(services(), deployment, windowSize);
    if (fontSize) {
        app().settings().iFontSize = *fontSize;
        app().settings().SaveProgramSettings();
        app().styles.g_AssignFontSizes();
    }
    window().requestActivate();
    wait(Main::SplashTime);
}

void Driver::open(ScreenId id, const QVariant &data)
{
    app().screens.push(id, data);
    settle();
}

void Driver::tap(const Target &target)
{
    // A target that cannot be touched has been reported by touchPoint() already, so nothing is
    // pressed.
    if (const auto position = touchPoint(target))
        tapAt(*position);
}

void Driver::tapAt(QPointF position)
{
    pauseBeforePressAt(position);
    touch(QEventPoint::Pressed, position);
    // Sets the time stamps of press and release 40 ms apart. Unlike wait(), it runs the timers
    // that fall due without settling in between.
    clock.advance(FingerDown);
    touch(QEventPoint::Released, position);
    wait(AfterTap);
}

void Driver::doubleTap(const Target &target)
{
    if (const auto position = touchPoint(target))
        doubleTapAt(*position);
}

void Driver::doubleTapAt(QPointF position)
{
    // The pause comes before the first press only. The four touches are stamped 0, 40, 80 and 120
    // ms from there, so Qt takes them as one double tap; two calls of tapAt() would be held apart
    // as single taps.
    pauseBeforePressAt(position);
    for (const auto state :
         {QEventPoint::Pressed, QEventPoint::Released, QEventPoint::Pressed, QEventPoint::Released}) {
        touch(state, position);
        clock.advance(FingerDown);
        drainEvents();
    }
    wait(AfterTap);
}

void Driver::hold(const Target &target, Clock::Duration time)
{
    press(target);
    wait(time);
    release();
}

void Driver::drag(QPointF from, QPointF to)
{
    constexpr int Steps = 8;
    pauseBeforePressAt(from);
    touch(QEventPoint::Pressed, from);
    for (int step = 1; step <= Steps; ++step) {
        clock.advance(20ms);
        // A swipe of 200 pixels becomes eight moves of 25 pixels, 20 ms apart.
        touch(QEventPoint::Updated, from + (to - from) * step / Steps);
    }
    clock.advance(100ms); // The finger rests before it lifts, so that a list does not fly on.
    touch(QEventPoint::Released, to);
    wait(AfterTap);
}

void Driver::swipe(Screen::Swipe way)
{
    const QPointF centre = QRectF({}, window().size()).center();
    // In a window 390 wide, a swipe to the left runs from x 295 to x 95.
    const QPointF half(way == Screen::Swipe::Left ? -100 : 100, 0);
    drag(centre - half, centre + half);
}

bool Driver::seek(const Target &target)
{
    // A list makes only the rows near its view, so the target may not exist yet.
    QList<QPointer<QQuickItem>> lists;
    // The lists are held by QPointer because scrolling one can delete a row and a list inside it.
    for (QQuickItem *shown : shownItems(window().contentItem())) {
        if (isFlickable(shown))
            lists.append(shown);
    }
    // Goes down to the end of each list first, then up to the start. Steps of half a view keep
    // rows from being jumped over, and a target that is there already moves nothing. scrollBy()
    // returning false at an end is what stops the loop.
    for (const qreal direction : {1, -1}) {
        for (const QPointer<QQuickItem> &list : std::as_const(lists)) {
            while (list && !sees(target) && scrollBy(list, direction * list->height() / 2))
                settle();
        }
    }
    return sees(target);
}

void Driver::scrollTo(const Target &target)
{
    seek(target);
    const QQuickItem &found = item(target);
    // Works outwards and measures the place anew for each ancestor, so an outer list sees where
    // the inner one has moved the item. A target centred at 700 in a view 400 high scrolls by 500,
    // to the middle, unless the list ends sooner. The blank item for a missing target has no
    // parent, which ends the loop at once.
    for (QQuickItem *outer = found.parentItem(); outer; outer = outer->parentItem()) {
        const QRectF place = found.mapRectToItem(outer, {{}, found.size()});
        if (isFlickable(outer) && (place.top() < 0 || place.bottom() > outer->height()))
            scrollBy(outer, place.center().y() - outer->height() / 2);
    }
    settle();
}

void Driver::press(const Target &target)
{
    if (const auto position = touchPoint(target))
        pressAt(*position);
}

void Driver::pressAt(QPointF position)
{
    pauseBeforePressAt(position);
    touch(QEventPoint::Pressed, position);
    settle();
}

void Driver::moveTo(QPointF position)
{
    touch(QEventPoint::Updated, position);
    settle();
}

void Driver::release()
{
    // Lifts where the last touch was, so after moveTo() it ends at the point of that move.
    touch(QEventPoint::Released, m_finger);
    settle();
}

void Driver::cancelTouch()
{
    // Goes past touch() and its check of m_failed, so that stop() can end an open press after a
    // failure too.
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window(), touchScreen());
    drainEvents();
}

void Driver::type(const QString &text)
{
    if (m_failed)
        return;
    for (const QChar c : text) {
        // Qt's codes for letters are their capitals' Unicode values: "a" is sent as Key_A with the
        // text "a". A line break has to be Return with a carriage return, as from a real key.
        const auto code = c == u'\n' ? Qt::Key_Return : static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &window(), code, c == u'\n' ? QString(u'\r') : QString(c), {}, 0);
    }
    settle();
}

void Driver::fill(const Target &field, const QString &text)
{
    tap(field);
    key(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selected text, but an empty text types nothing, so the selection is
    // deleted by key.
    if (text.isEmpty())
        key(Qt::Key_Backspace);
    type(text);
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_failed)
        return;
    QTest::sendKeyEvent(QTest::Click, &window(), key, QString(), modifiers, 0);
    settle();
}

void Driver::background()
{
    emit lifeCycle.deactivated();
    settle();
}

bool Driver::closeWindow()
{
    // A new event counts as accepted, so it reports a closed window unless a handler refuses it.
    QCloseEvent close;
    QCoreApplication::sendEvent(&window(), &close);
    settle();
    return close.isAccepted();
}

void Driver::resize(QSize size)
{
    window().resize(size);
    settle();
}

void Driver::wait(Clock::Duration time)
{
    const Clock::Duration end = clock.elapsed() + time;
    // Jumps from one due action to the next and delivers events in between, so that timers started
    // by one action count for the next jump. A wait of 210 ms with an action due at 50 ms advances
    // by 50, then by 160. The min() keeps the last jump from passing the end.
    for (drainEvents(); clock.elapsed() < end; drainEvents())
        clock.advance(std::min(clock.untilNext().value_or(time), end - clock.elapsed()));
    settle();
}

void Driver::settle()
{
    // The order matters: queued events settle the focus, the keyboard follows it, and the frame is
    // laid out with the keyboard in place. Animations are asked about only then, since a frame can
    // start some.
    drainEvents();
    followFocusWithKeyboard();
    drawFrame();
    if (!m_animations->isRunning())
        return;
    // Bounded, since an animation may go on for ever.
    for (int step = 0; step < 40 && m_animations->isRunning(); ++step) {
        // Forty steps of 60 ms play at most 2.4 seconds of animation.
        m_animations->step(60ms);
        drainEvents();
    }
    drawFrame();
}

ScreenId Driver::screen() const
{
    return path().last();
}

QList<ScreenId> Driver::path() const
{
    return m_main->navigator().path();
}

int Driver::count(const Target &target) const
{
    return static_cast<int>(findAll(window().contentItem(), target).size());
}

QString Driver::text(const Target &target)
{
    // An empty field shows its placeholder, which is not its text.
    const QVariant own = item(target).property("editor").isValid()
                             ? item(target).property("editor").value<QObject *>()->property("text")
                             : item(target).property("text");
    return own.isValid() ? own.toString() : texts(target).join(u' ');
}

QStringList Driver::texts(const Target &target)
{
    return shownTexts(&item(target));
}

bool Driver::isEnabled(const Target &target)
{
    return item(target).isEnabled();
}

QRectF Driver::rect(const Target &target)
{
    const QQuickItem &found = item(target);
    return found.mapRectToScene({{}, found.size()});
}

QQuickItem &Driver::item(const Target &target)
{
    if (QQuickItem *found = findItem(window().contentItem(), target))
        return *found;
    fail(target, "is not on show");
    return *m_blank;
}

QImage Driver::screenshot()
{
    return window().grabWindow();
}

QQuickWindow &Driver::window() const
{
    return m_main->window();
}

void Driver::fail(const Target &target, const QString &problem)
{
    // Only the first failure is told, since later ones may merely follow from it.
    if (std::exchange(m_failed, true))
        return;
    const QString message = QString("%1 %2. The screen is %3 and reads: %4")
                                .arg(describe(target), problem, QVariant::fromValue(screen()).toString(),
                                     shownTexts(window().contentItem()).join(" | ").left(600));
    // Outside a test function there is no test to mark as failed, so the program ends here.
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(message));
    QTest::qFail(qPrintable(message), target.file, target.line);
}

std::optional<QPointF> Driver::touchPoint(const Target &target)
{
    const QQuickItem &wanted = item(target);
    // Must stand between item() and unclippedRect(): the latter needs an item in a window, and the
    // blank one is in none.
    if (m_failed)
        return std::nullopt;

    const QRectF inView = unclippedRect(&wanted);
    const QQuickItem *hit = touchableAt(window().contentItem(), inView.center());
    if (inView.isEmpty())
        fail(target, "is out of view");
    else if (!wanted.isEnabled())
        fail(target, "is disabled");
    else if (!hit)
        fail(target, "takes no touches");
    else if (hit != &wanted && !wanted.isAncestorOf(hit) && !hit->isAncestorOf(&wanted))
        fail(target, QString("is covered by %1 %2").arg(hit->metaObject()->className(), hit->objectName()));
    return m_failed ? std::nullopt : std::optional(inView.center());
}

void Driver::touch(QEventPoint::State state, QPointF position)
{
    if (m_failed)
        return;
    QWindowSystemInterface::TouchPoint point;
    point.id = 1;
    point.state = state;
    point.pressure = state == QEventPoint::Released ? 0 : 1;
    // Window-system events use global coordinates, and Qt takes the centre of the area as the
    // touch position.
    point.area = QRectF(window().mapToGlobal(position) - QPointF(2, 2), QSizeF(4, 4));

    // Qt tells taps, double taps and flicks apart by the time stamps, so these come from the test's clock
    // too.
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window(), static_cast<ulong>(clock.elapsed().count()), touchScreen(), {point});
    m_finger = position;
    if (state == QEventPoint::Updated)
        drawFrame(); // Qt Quick holds moves back until the next frame.
    if (state == QEventPoint::Released) {
        m_lastRelease = clock.elapsed();
        const QQuickItem *touched = touchableAt(window().contentItem(), position);
        // Touching the focused field changes no focus, so followFocusWithKeyboard() would do
        // nothing. Forgetting the field makes it look like a new one.
        if (touched && touched == window().activeFocusItem())
            m_keyboardRaisedFor = nullptr; // A tap brings a dismissed keyboard back.
    }
}

void Driver::pauseBeforePressAt(QPointF position)
{
    // After a release at 1000 ms, a press nearby at 1210 ms waits another 390 ms. The first press
    // never waits, as m_lastRelease starts an hour in the past.
    const Clock::Duration since = clock.elapsed() - m_lastRelease;
    if (since < LongerThanADoubleTap && (position - m_finger).manhattanLength() < 80)
        wait(LongerThanADoubleTap - since);
}

void Driver::drainEvents()
{
    struct Watcher : QObject {
        bool sawEvent = true;
        bool eventFilter(QObject *, QEvent *) override
        {
            sawEvent = true;
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher);

    // Bounded, since replies that lead to requests may go on for ever.
    for (int round = 0; round < 500 && std::exchange(watcher.sawEvent, false); ++round) {
        // Ends after the first round in which the watcher saw no event. processEvents() leaves
        // deferred deletions alone when no event loop runs, so these are sent separately.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Driver::drawFrame()
{
    QEvent update(QEvent::UpdateRequest);
    // Sent directly, so that the frame is drawn now and not when the platform asks for it.
    QCoreApplication::sendEvent(&window(), &update);
    drainEvents();
}

void Driver::followFocusWithKeyboard()
{
    if (!hasSoftKeyboard)
        return;
    QQuickItem *focused = window().activeFocusItem();
    if (focused && !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        focused = nullptr;
    // Acts only when the field changes, so a keyboard that was dismissed stays down while the
    // focus stays.
    if (std::exchange(m_keyboardRaisedFor, focused) == focused)
        return;
    if (focused)
        keyboard.show(std::round(window().height() * 0.42));
    else
        keyboard.hide();
    drainEvents();
}
