// soak [--seed N] [--steps N]: works the real application with seeded random touches, typing, back keys,
// turns of the screen, deactivations and server faults, and stops at the first broken promise:
// - a crash (run it under the sanitizers) or a QML warning;
// - a screen from which the back key finds no way home;
// - a stored document that does not parse;
// - an answer that the model held at a deactivation and that its file lacks.
// The same seed plays the same session again.

#include "ItemSearch.h"
#include "Workday.h"

#include "model/Saving.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <cstdio>
#include <random>

namespace {

/// What the session was doing, for the message that ends it.
QString g_where = "starting";

void brokenPromise(const QString &what)
{
    std::fprintf(stderr, "soak: %s, %s\n", qPrintable(what), qPrintable(g_where));
    std::fflush(stderr);
    std::abort();
}

void failOnWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    brokenPromise("a warning: " + message);
}

class Session : public Workday {
public:
    explicit Session(unsigned seed)
        : m_random(seed)
    {
    }

    void step(int number)
    {
        const int roll = pick(100);
        g_where = QString("at step %1 (roll %2) on %3").arg(number).arg(roll).arg(screenName());
        m_visited.insert(screenName());
        if (roll < 55)
            tapSomething();
        else if (roll < 63)
            type(randomText());
        else if (roll < 69)
            back();
        else if (roll < 74)
            deactivate();
        else if (roll < 77)
            resize(window().size().transposed());
        else if (roll < 82)
            wait(std::chrono::milliseconds(pick(3000)));
        else if (roll < 86)
            breakTheService();
        else if (roll < 90)
            swipe(pick(2) ? Screen::Swipe::Left : Screen::Swipe::Right);
        else if (roll < 96)
            holdSomething();
        else
            findTheWayHome();
    }

    /// Every screen has a way back to the home screen, whatever is open on it.
    void findTheWayHome()
    {
        cloud.mend();
        for (int presses = 0; presses < 20 && path().size() > 1; ++presses) {
            back();
            wait(2s);
        }
        if (path().size() > 1)
            brokenPromise("no way out of " + screenName());
    }

private:
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }

    QString screenName() const { return QVariant::fromValue(screen()).toString(); }

    /// The controls that a finger could reach now.
    QList<QQuickItem *> reachable()
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : shownItems(window().contentItem())) {
            if (item->objectName().isEmpty() || !item->isEnabled())
                continue;
            const QRectF inView = unclippedRect(item);
            const QQuickItem *hit =
                inView.isEmpty() ? nullptr : touchableAt(window().contentItem(), inView.center());
            if (hit && (hit == item || item->isAncestorOf(hit) || hit->isAncestorOf(item)))
                found.append(item);
        }
        return found;
    }

    std::optional<QPointF> somewhere()
    {
        const QList<QQuickItem *> controls = reachable();
        if (controls.isEmpty())
            return std::nullopt;
        QQuickItem *chosen = controls.at(pick(int(controls.size())));
        g_where += " on " + chosen->objectName();
        return unclippedRect(chosen).center();
    }

    void tapSomething()
    {
        if (const auto position = somewhere())
            tapAt(*position);
    }

    void holdSomething()
    {
        if (const auto position = somewhere()) {
            pressAt(*position);
            wait(std::chrono::milliseconds(200 + pick(2000)));
            release();
        }
    }

    QString randomText()
    {
        static const QString letters = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,-:/\"'&<>";
        QString text;
        for (int length = 1 + pick(12); length > 0; --length)
            text += letters.at(pick(int(letters.size())));
        if (pick(10) == 0)
            text += u'\n';
        return text;
    }

    void breakTheService()
    {
        const TestCloud::When next = TestCloud::after(0);
        switch (pick(4)) {
        case 0:
            return cloud.staySilent(next);
        case 1:
            return cloud.dropConnection(next);
        case 2:
            return cloud.answerWith(next, "Error #1 - The service is down.");
        default:
            return cloud.mend();
        }
    }

    /// The save on deactivation writes the answers that the model holds, and every document on the device
    /// parses. Opening drops parts of a document that hold no answers, such as damaged pictures, and those
    /// reach the file only with the next change; so the categories are compared, which hold every answer.
    void deactivate()
    {
        const OpenInspection &open = app().inspection;
        const bool changed = open.g_dataChanged || open.g_selectedCategoryDataChanged;
        background();
        if (!open.g_openFileName.isEmpty() && !app().saveTimer.isRunning()) {
            const XmlElement saved = XmlElement::parse(file(open.g_openFileName));
            // Read back as the file is, since an empty text prints differently before and after.
            const XmlElement held = XmlElement::parse(open.g_inspectionXML.toBytes());
            if (saved ? categoriesOf(saved) != categoriesOf(held) : changed)
                brokenPromise("the file lacks what the model held at a deactivation");
        }
        for (const QString &name : storage.list()) {
            const bool document = name.endsWith(".inspx") || name.endsWith(".tmx") || name.endsWith(".lvlix")
                                  || name.endsWith(".xml");
            if (document && !XmlElement::parse(file(name)))
                brokenPromise(name + " does not parse");
        }
    }

    static QByteArray categoriesOf(const XmlElement &document)
    {
        return document.child("template/categories").toBytes();
    }

public:
    /// The screens that the session has seen.
    QSet<QString> m_visited;

private:
    std::mt19937 m_random;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seedOption("seed", "The session to play.", "N", "1");
    const QCommandLineOption stepsOption("steps", "How many steps it has.", "N", "2000");
    parser.addOptions({seedOption, stepsOption});
    parser.process(application);
    const unsigned seed = parser.value(seedOption).toUInt();
    const int steps = parser.value(stepsOption).toInt();

    Session session(seed);
    qInstallMessageHandler(failOnWarnings);
    session.start();
    for (int number = 1; number <= steps; ++number)
        session.step(number);
    session.findTheWayHome();
    QStringList visited = session.m_visited.values();
    visited.sort();
    std::printf("soak: %d steps of session %u kept every promise on %s.\n", steps, seed,
                qPrintable(visited.join(", ")));
    return 0;
}
