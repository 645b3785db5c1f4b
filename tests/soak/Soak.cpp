// soak [--seed N] [--steps N]: works the real application with seeded random touches, typing, back keys,
// turns of the screen, deactivations, restarts, server faults and failing writes, and stops at the first
// broken promise:
// - a crash (run it under the sanitizers) or a QML warning;
// - a screen from which the back key finds no way home;
// - a stored document that does not parse;
// - at a deactivation, an answer that the screen in front or the selected category still held, or that the
//   model held and the file lacks.
// The same seed plays the same session again. At the end it tells how often each screen was in front.

#include "ItemSearch.h"
#include "Workday.h"

#include "Screen.h"
#include "cloud/StartData.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

/// What the session was doing, for the message that ends it.
QString g_where = "starting";
/// A write failed on the session's orders during this step, so the files' complaint about it is expected.
bool g_writeFailed = false;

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
    if (g_writeFailed
        && (message.startsWith("Cannot ") || message == "The inspector file could not be written."))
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
        g_writeFailed = false;
        ++m_visits[screenName()];
        if (roll < 50)
            tapSomething();
        else if (roll < 52)
            doubleTapSomething();
        else if (roll < 60)
            typeSomething();
        else if (roll < 66)
            back();
        else if (roll < 71)
            deactivate();
        else if (roll < 74)
            resize(window().size().transposed());
        else if (roll < 78)
            wait(std::chrono::milliseconds(pick(3000)));
        else if (roll < 82)
            breakTheService();
        else if (roll < 84)
            breakTheStorage();
        else if (roll < 87)
            swipe(pick(2) ? Screen::Swipe::Left : Screen::Swipe::Right);
        else if (roll < 90)
            scroll();
        else if (roll < 95)
            holdSomething();
        else if (roll < 96 || m_signedOutSteps > 25)
            restart();
        else if (roll < 98)
            openAnInspection();
        else
            findTheWayHome();
        if (!m_signedIn.isEmpty())
            ++m_signedOutSteps;
        countSupportMessages();
    }

    /// Starts the storage's failures, which fail only the steps that the session orders.
    void start()
    {
        storage.fails = [this](FlakyStorage::Step step, const QString &name) { return fails(step, name); };
        Workday::start();
    }

    /// Every screen has a way back to the home screen, whatever is open on it. On a device that nobody has
    /// signed in on, the home screen sends the inspector on to signing in, whose second screen the back key
    /// does not leave.
    void findTheWayHome()
    {
        cloud.mend();
        const auto home = [this] {
            return path().size() == 1
                   || (!m_signedIn.isEmpty()
                       && (screen() == ScreenId::Startup1View || screen() == ScreenId::Startup2View));
        };
        for (int presses = 0; presses < 20 && !home(); ++presses) {
            back();
            wait(2s);
        }
        if (!home())
            brokenPromise("no way out of " + screenName());
    }

private:
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }

    /// The support message's send screen goes as soon as the service has its message, within the step that
    /// opened it, so it is counted by the messages that reached the service.
    void countSupportMessages()
    {
        const auto sent = std::ranges::count(cloud.requests, QStringLiteral("report_issue_to_tech_support"),
                                             &ServiceRequest::exchange);
        m_visits["ContactUsEmailViewSend"] += int(sent - std::exchange(m_supportMessages, sent));
    }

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

    void doubleTapSomething()
    {
        if (const auto position = somewhere())
            doubleTapAt(*position);
    }

    /// Up or down the middle of the window, for the forms and lists that reach below it.
    void scroll()
    {
        const QPointF middle(window().width() / 2.0, window().height() / 2.0);
        const QPointF way(0, window().height() / (pick(2) ? 3.0 : -3.0));
        drag(middle - way / 2, middle + way / 2);
    }

    void holdSomething()
    {
        if (const auto position = somewhere()) {
            pressAt(*position);
            wait(std::chrono::milliseconds(200 + pick(2000)));
            release();
        }
    }

    static bool takesText(QQuickItem *item)
    {
        const QList<QQuickItem *> parts = shownItems(item);
        return std::ranges::any_of(
            parts, [](const QQuickItem *part) { return part->flags() & QQuickItem::ItemAcceptsInputMethod; });
    }

    /// Into the field that has the focus, or else first into one of the fields in view. Now and then the
    /// inspector is called away while the words are still in the field.
    void typeSomething()
    {
        const QQuickItem *focus = window().activeFocusItem();
        if (!focus || !(focus->flags() & QQuickItem::ItemAcceptsInputMethod)) {
            QList<QQuickItem *> fields = reachable();
            fields.removeIf([](QQuickItem *item) { return !takesText(item); });
            if (!fields.isEmpty()) {
                QQuickItem *chosen = fields.at(pick(int(fields.size())));
                g_where += " in " + chosen->objectName();
                tapAt(unclippedRect(chosen).center());
            }
        }
        const QQuickItem *field = window().activeFocusItem();
        if (field && field->objectName().contains("email", Qt::CaseInsensitive) && pick(2) == 0) {
            // A field that asks for an e-mail address lets the session on only with one alone in it.
            key(Qt::Key_A, Qt::ControlModifier);
            type("someone@example.com");
        } else {
            type(randomText());
        }
        if (pick(3) == 0)
            deactivate();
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

    /// The next one or two writes fail at one of their steps, so that a save and its retry fail, alone or
    /// both.
    void breakTheStorage()
    {
        static constexpr FlakyStorage::Step steps[] = {FlakyStorage::Step::Open, FlakyStorage::Step::Write,
                                                       FlakyStorage::Step::Sync, FlakyStorage::Step::Rename};
        m_failingStep = steps[pick(4)];
        m_failures = 1 + pick(2);
    }

    bool fails(FlakyStorage::Step step, const QString &name)
    {
        const QString &inspection = app().inspection.g_openFileName;
        // A picture file that the opening writes is only a copy of what the document holds.
        const bool failing =
            step == m_failingStep && m_failures > 0 && !WSFileAssistant::isPictureFileName(name);
        if (failing) {
            --m_failures;
            g_writeFailed = true;
        }
        if (!inspection.isEmpty() && name.startsWith(inspection)) {
            m_inspectionTried = m_inspectionTried || step == FlakyStorage::Step::Open;
            m_inspectionUnsaved = failing || (m_inspectionUnsaved && step != FlakyStorage::Step::Rename);
        }
        return failing;
    }

    /// Ends the application as a crash would and starts it again, now and then as on a device that nobody
    /// has signed in on, and after that signed in again.
    void restart()
    {
        if (m_signedIn.isEmpty() && pick(5) == 0) {
            m_signedIn = QList{file("settings.xml"), file(Cloud::InspectorFile)};
            app().settings().bUserAgreesToTerms = false;
            app().settings().SaveProgramSettings();
            storage.remove(Cloud::InspectorFile);
        } else if (!m_signedIn.isEmpty()) {
            putFile("settings.xml", m_signedIn.first());
            putFile(Cloud::InspectorFile, m_signedIn.last());
            m_signedIn.clear();
            m_signedOutSteps = 0;
        }
        m_inspectionUnsaved = false;
        start();
    }

    /// Takes the short cut into one of the inspections on the device, with or without the cover page, as
    /// the way there through the file screens is long for random taps.
    void openAnInspection()
    {
        findTheWayHome();
        if (path().size() > 1)
            return;
        QStringList inspections = storage.list();
        inspections.removeIf([](const QString &name) { return !name.endsWith(".inspx"); });
        if (inspections.isEmpty()) {
            putSamples({"Example.inspx"});
            inspections.append("Example.inspx");
        }
        m_failures = 0;
        app().settings().coverPagePhoto = pick(2) == 0;
        app().settings().SaveProgramSettings();
        // As the file screens do; one that cannot be opened has said why on the warning screen.
        if (openInspectionFile(inspections.at(pick(int(inspections.size()))))
            && openLibraryFromDevice() == OpenProgress::Ready)
            open(ScreenId::ChooseCategoryViewV8);
    }

    /// The inspection and the library as the model holds them.
    static QByteArray documents()
    {
        return app().inspection.g_inspectionXML.toBytes() + app().library.g_libraryXML.toBytes();
    }

    /// The save on deactivation leaves nothing in the screen in front nor in the selected category, and
    /// writes the whole inspection that the model holds; every document on the device parses.
    void deactivate()
    {
        const OpenInspection &open = app().inspection;
        const bool changed = open.g_dataChanged || open.g_selectedCategoryDataChanged;
        m_inspectionTried = false;
        background();
        if (!open.g_openFileName.isEmpty()) {
            const QByteArray saved = documents();
            if (auto *front = qobject_cast<Screen *>(app().g_CurrentViewInContext.data()))
                front->commit();
            if (documents() != saved)
                brokenPromise("the screen in front held what a deactivation left out");
            Category::putSelectedBack();
            if (documents() != saved)
                brokenPromise("the selected category held what a deactivation left out");
            compareWithFile(changed);
        }
        for (const QString &name : storage.list()) {
            const bool document = name.endsWith(".inspx") || name.endsWith(".tmx") || name.endsWith(".lvlix")
                                  || name.endsWith(".xml");
            if (document && !XmlElement::parse(file(name)))
                brokenPromise(name + " does not parse");
        }
    }

    /// The whole document but the parts that hold no answer, which opening drops and only the next save
    /// leaves out of the file.
    static QByteArray answersOf(const XmlElement &document)
    {
        document.removeChildren("inspection_plain_text");
        document.removeChildren("company_information");
        for (const XmlElement &diagram : document.children("template/vx_diagram_list/vx_diagram")) {
            if (diagram.children("vx_diagram_fragments/vx_df").empty())
                diagram.remove();
        }
        return document.toBytes();
    }

    /// A save that failed here has told the inspector so; one that failed before must be tried again. An
    /// inspection that has no file yet needs one only once it holds a change.
    void compareWithFile(bool changed)
    {
        const OpenInspection &open = app().inspection;
        const XmlElement saved = XmlElement::parse(file(open.g_openFileName));
        // Read back as the file is, since an empty text prints differently before and after.
        const XmlElement held = XmlElement::parse(open.g_inspectionXML.toBytes());
        if (saved ? answersOf(saved) == answersOf(held) : !changed)
            return;
        if (m_inspectionUnsaved && m_inspectionTried)
            return;
        brokenPromise(m_inspectionUnsaved ? "a save that had failed was not tried again at a deactivation"
                                          : "the file lacks what the model held at a deactivation");
    }

public:
    /// How many steps began on each screen.
    QMap<QString, int> m_visits;

private:
    std::mt19937 m_random;
    qsizetype m_supportMessages = 0;
    FlakyStorage::Step m_failingStep = FlakyStorage::Step::Open;
    int m_failures = 0;
    /// The last write of the open inspection failed, and nothing has replaced its file since.
    bool m_inspectionUnsaved = false;
    /// The open inspection was written during the deactivation.
    bool m_inspectionTried = false;
    /// The settings and the inspector file while the session plays a device that nobody has signed in on.
    QList<QByteArray> m_signedIn;
    int m_signedOutSteps = 0;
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
    std::printf("soak: %d steps of session %u kept every promise.\n", steps, seed);
    for (auto visits = session.m_visits.cbegin(); visits != session.m_visits.cend(); ++visits)
        std::printf("soak: %6d steps on %s\n", visits.value(), qPrintable(visits.key()));
    // The leak checker ends the program before the buffers would be written out.
    std::fflush(stdout);
    return 0;
}
