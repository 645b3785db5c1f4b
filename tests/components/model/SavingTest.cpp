/*
 * Checks that saving replaces files whole, in a fixed order, and is tried again after a failure.
 * The cases change the inspection, the library and the remembered answers, then save while the
 * hook in device.storage.fails watches the storage steps or makes some of them fail. After a
 * failed g_save a retry waits on the test clock for one second, and a warning appears when that
 * retry fails too, so a case must advance the clock before it expects one. The last cases need the
 * xmllint program.
 */
#include "DocumentFixtures.h"
#include "ReferenceInspection.h"

#include "model/DefaultAnswers.h"
#include "model/LibraryList.h"
#include "model/Saving.h"
#include "model/TemplateBuild.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using Step = FlakyStorage::Step;

namespace {

using Action = void (*)();
using Road = void (*)(const TestApp &);
using Answer = void (*)(const QString &);

const QString Name = "Smith.inspx";
// The inspections opened here ask for this library, so it must be on the device before they are
// opened.
const QString Library = "Default.lvlix";
const QString Answers = "defaultAnswers.xml";

// A device on which an inspection and its library are already open. It stops the program on
// failure, because QVERIFY in a constructor would merely return from it and let the case go on
// without a document.
struct OpenApp : TestApp {
    explicit OpenApp(const QByteArray &inspection = DocumentText().bytes())
    {
        putSamples({Library});
        putFile(Name, inspection);
        if (!openWithLibrary(Name))
            qFatal("Cannot open the inspection.");
    }

    // Replaces the current hook. The step then fails for every file until recover is called.
    void failEvery(Step failing)
    {
        storage.fails = [failing](Step step, const QString &) { return step == failing; };
    }
    // Lets the steps succeed again but starts no save: a retry that is pending stays on the clock.
    void recover()
    {
        storage.fails = [](Step, const QString &) { return false; };
    }
};

// Goes through a short-lived list object. updateLibrary puts the phrase into the shared XML and
// flags the library as changed; writing the file is left to the next save.
void addPhrase(const QString &text)
{
    LibraryList list("Roof", "Flashing", Constants::LIST_TYPE_QA);
    list.appendItem(text);
    list.updateLibrary();
}

// Touches all three files, so that the next save has to write each of them. Later checks look for
// "Slate" in the inspection and "Lead" in the library.
void changeEverything()
{
    selectLine().setDescription1("Slate");
    addPhrase("Lead");
    app().library.g_DefaultAnswerList->setDefaultAnswer("inspector", "Initials");
}

// Arms a timer that kills the calling process with a signal it cannot catch, so no clean-up code
// runs. It has to be called in the child, since a fork does not inherit timers. If arming fails,
// the child exits normally, which the parent sees as a missing signal.
void killMeAfter(std::chrono::nanoseconds delay)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // Splits the delay into whole seconds and remaining nanoseconds: 1'500'000'000 gives 1 and
    // 500'000'000.
    const itimerspec when{.it_value = {delay / 1s, (delay % 1s).count()}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        _exit(EXIT_FAILURE);
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.warning=false"); }

    void savesOnlyWhatHasChangedInOrder()
    {
        OpenApp device;
        QStringList replaced;
        // The hook fails nothing here. It notes the renames, the step in which a finished file
        // takes its place, and so records which files were replaced and in which order.
        device.storage.fails = [&](Step step, const QString &name) {
            if (step == Step::Rename)
                replaced.append(name);
            return false;
        };
        const auto saved = [&] {
            g_save();
            // Returns the recorded names and empties the list, so that the next call starts from
            // nothing.
            return std::exchange(replaced, {});
        };

        // A remembered answer alone causes no save. It is written along with the next change to
        // another file, here the library.
        app().library.g_DefaultAnswerList->setDefaultAnswer("key", "value");
        QCOMPARE(saved(), QStringList());
        addPhrase("Copper");
        QCOMPARE(saved(), QStringList({Library, Answers}));
        changeEverything();
        QCOMPARE(saved(), QStringList({Name, Library, Answers}));
        QCOMPARE(saved(), QStringList());
        QVERIFY(device.storage.list().filter(".tmp").isEmpty());

        const XmlElement root = XmlElement::parse(device.file(Name));
        QCOMPARE(root.text("last_save_program_version"), "App 8.16a");
        QCOMPARE(root.text("last_save"), "05.03.2024 14:07.09");

        // Without the name of an open file nothing is written, not even the changed library.
        changeEverything();
        app().inspection.g_openFileName.clear();
        QCOMPARE(saved(), QStringList());
    }

    void failingEachStepLeavesWholeFiles_data()
    {
        // With "once" the retry finds a working storage; with "from then on" it fails as well.
        QTest::addColumn<bool>("fromThenOn");
        QTest::newRow("once") << false;
        QTest::newRow("from then on") << true;
    }

    void failingEachStepLeavesWholeFiles()
    {
        QFETCH(bool, fromThenOn);
        const QByteArray text = referenceInspection({.categories = 1, .lines = 3, .photos = 6});
        OpenApp device(text);
        const auto before = allFiles(device);
        // Runs a complete round from the same starting point and returns the number of storage
        // steps the save took. It returns -1 if the inspection cannot be opened, which the check
        // against the step number below then catches.
        const auto saveFailingAt = [&](int failing) {
            device.recover();
            for (const QString &name : {Name, Library, Answers})
                device.putFile(name, before[name]);
            // The application must start again after the files are put back, because it still
            // holds the answers and documents of the previous round.
            device.restart();
            if (!openWithLibrary(Name))
                return -1;
            changeEverything();
            int steps = 0;
            // Counting begins after the opening, so step 1 is the first step of the save itself.
            device.storage.fails = [&](Step, const QString &) {
                return ++steps == failing || (fromThenOn && steps > failing);
            };
            saveAtOnce();
            device.recover();
            return steps;
        };
        // No step has this number, so this round succeeds. It gives the number of steps to go
        // through and the contents of the new files.
        const int steps = saveFailingAt(INT_MAX);
        QVERIFY(steps > 15);
        const auto after = allFiles(device);

        for (int failing = 1; failing <= steps; ++failing) {
            // A failure can add the steps of a retry, so the count may exceed the first one, but
            // it must at least reach the failing step.
            QVERIFY(saveFailingAt(failing) >= failing);
            const auto isNew = [&](const QString &name) { return device.file(name) == after[name]; };
            // Each file must equal the old or the new content. A mixture would equal neither and
            // fail the comparison.
            for (const QString &name : {Name, Library, Answers})
                QVERIFY2(isNew(name) != (device.file(name) == before[name]), qPrintable(name));

            // The inspection is reported before the library, and answers that were not saved bring
            // no warning. Eleven characters are the length of "Error #7251".
            const QString expected = !isNew(Name) ? "Error #7251" : !isNew(Library) ? "Error #7252" : "";
            QCOMPARE(device.screens.warning().left(11), expected);
            // A single failure must be made good by the retry, with no warning.
            QVERIFY(fromThenOn || expected.isEmpty());
            // Answers that did not reach the file stay flagged, so a later save still has them to
            // write.
            QCOMPARE(app().library.g_DefaultAnswerList->dataChanged, !isNew(Answers));
        }
    }

    void aKilledSaveLeavesAWholeFile()
    {
        OpenApp device(referenceInspection({.categories = 2, .lines = 5, .photos = 10}));
        // Two texts in turn make every round a real change; saving the same text again might write
        // nothing.
        const QString texts[] = {"Slate", "Cedar shakes"};
        const auto saveText = [&](int round) {
            selectLine().setDescription1(texts[round % 2]);
            g_save();
        };
        // The time of two saves sets the range for the kills, so that they fall while the child is
        // saving. The two files written meanwhile are the only contents allowed later.
        QElapsedTimer twoSaves;
        twoSaves.start();
        QList<QByteArray> wholeFiles;
        for (const int round : {0, 1}) {
            saveText(round);
            wholeFiles.append(device.file(Name));
        }
        const qint64 span = twoSaves.nsecsElapsed();

        int cutShort = 0;
        for (int kill = 0; kill < 60; ++kill) {
            // The delay is at least 1, because a timer set to zero would be disarmed and the child
            // would run forever.
            const std::chrono::nanoseconds delay(1 + QRandomGenerator::global()->bounded(span));
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                killMeAfter(delay);
                // The child never leaves this loop by itself, so it cannot run on into the checks
                // of the parent.
                for (int round = 0;; ++round)
                    saveText(round);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            QVERIFY(wholeFiles.contains(device.file(Name)));
            // A temporary file left behind shows that the kill struck in the middle of a save.
            // Removing it also prepares the next round.
            cutShort += QFile::remove(device.storage.path(Name + ".tmp"));
        }
        // If no kill had interrupted a save, the checks above would have proved nothing.
        QVERIFY(cutShort > 0);
    }

    void aFileThatReadsBackWrongIsRefused_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("replacement");
        // A length that runs past the end makes replace() remove the whole rest, so the file ends
        // at byte 100'000.
        QTest::newRow("cut short") << 1'000'000 << QByteArray();
        QTest::newRow("one byte changed") << 1 << QByteArray("?");
    }

    void aFileThatReadsBackWrongIsRefused()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, replacement);
        OpenApp device(sample("Example.inspx"));
        // Damages the file just before it is read back and then reports success. No step fails, so
        // the save can notice it only by comparing what it reads with what it wrote.
        device.storage.fails = [&](Step step, const QString &name) {
            if (step == Step::Read)
                device.putFile(name, device.file(name).replace(100'000, length, replacement));
            return false;
        };
        selectLine().setDescription1("Slate");
        // The retry within saveAtOnce is damaged in the same way, so the save gives up and the
        // original file stays.
        QVERIFY(!saveAtOnce());
        QCOMPARE(device.file(Name), sample("Example.inspx"));
    }

    void theRetryCleansTheTextAndTakesLaterAnswers()
    {
        // The letter outside ASCII makes the first attempt fail. Both categories carry it, so that
        // the cleaning can be seen in a line that is not selected too.
        const QByteArray lines = descriptionLine(1, tag("p_sdata1", "Façade:"));
        OpenApp device(
            DocumentText{.categories = category("Roof", lines) + category("Attic", lines)}.bytes());
        const QByteArray old = device.file(Name);
        selectLine(0).setDescription1("Slate");
        g_save();
        CategoryLine &attic = selectLine(1);
        attic.setDescription1("Dry");
        // One millisecond before the retry is due, another save must neither write nor bring it
        // forward.
        device.clock.advance(999ms);
        g_save();
        QCOMPARE(device.file(Name), old);

        // Given while the retry is waiting, this answer must be in the file that the retry writes,
        // in place of "Dry".
        attic.setDescription1("Damp");
        device.clock.advance(1ms);
        const auto inFile = [&](const std::string &name) {
            return textsAt(XmlElement::parse(device.file(Name)),
                           "template/categories/category/lines/line/pieces/piece/" + name);
        };
        QCOMPARE(inFile("p_sdata1"), QStringList({"Faade:", "Faade:"}));
        QCOMPARE(inFile("p_sdata3"), QStringList({"Slate", "Damp"}));

        // The text in memory has been cleaned as well, so this save succeeds at once without the
        // clock moving.
        attic.setDescription1("Wet");
        g_save();
        QCOMPARE(inFile("p_sdata3"), QStringList({"Slate", "Wet"}));
        QCOMPARE(device.screens.warning(), "");
    }

    void aFailedSaveIsTriedAgainByEveryLaterSave_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        // Each answer changes a single file, so the warning must carry the number that belongs to
        // it.
        QTest::newRow("inspection") << Answer([](const QString &text) { selectLine().setDescription1(text); })
                                    << Name << "Error #7251";
        QTest::newRow("library") << Answer(addPhrase) << Library << "Error #7252";
    }

    void aFailedSaveIsTriedAgainByEveryLaterSave()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, file);
        QFETCH(QString, warning);
        OpenApp device;
        // The first attempt fails and must leave a retry on the clock; one second later that fails
        // too, which is when a warning may appear.
        const auto failedTwice = [&] {
            g_save();
            QVERIFY(device.clock.untilNext());
            device.clock.advance(1s);
        };
        device.failEvery(Step::Sync);
        answer("Slate");
        failedTwice();
        QVERIFY(device.screens.warning().startsWith(warning));

        // The screen that the warning uncovers saves again, and tells nothing new.
        device.screens.pop(Transition::Zoom);
        failedTwice();
        QCOMPARE(device.screens.warning(), "");
        // A new answer makes the failure worth telling again, whereas the same unsaved state was
        // not reported twice.
        answer("Cedar shakes");
        failedTwice();
        QVERIFY(device.screens.warning().startsWith(warning));

        device.recover();
        // Leaving the application saves at once, without waiting for the clock, and must leave no
        // retry behind.
        emit device.lifeCycle.deactivated();
        QVERIFY(device.file(file).contains("Cedar shakes"));
        QVERIFY(!device.clock.untilNext());
    }

    void deactivationSavesWhatTheScreenHolds()
    {
        // The accent makes the first attempt fail, so deactivation has to carry out the retry
        // itself before it returns.
        OpenApp device(DocumentText{.inRoot = tag("final_comments", "Café")}.bytes());
        // This callback has to run before the save, or the text still held by the screen would be
        // missing from the file.
        app().beforeDeactivation = [] { selectLine().setDescription1("Still being typed"); };
        emit device.lifeCycle.deactivated();
        QVERIFY(device.file(Name).contains("Still being typed"));
        QVERIFY(!device.clock.untilNext());
    }

    void aPendingRetryRunsBeforeTheDocumentGoes_data()
    {
        // Each action replaces, renames or closes the open document, after which a late retry
        // could no longer write it under its old name.
        QTest::addColumn<Action>("leave");
        QTest::newRow("reset") << Action(resetForNewInspection);
        QTest::newRow("discard") << Action(discardOpenInspection);
        QTest::newRow("close") << Action([] { QVERIFY(closeOpenInspection()); });
        QTest::newRow("open") << Action([] { QVERIFY(openInspectionFile("Example.inspx")); });
        QTest::newRow("save as") << Action([] { QVERIFY(saveInspectionAs("Jones.inspx")); });
        QTest::newRow("build") << Action(
            [] { QVERIFY(TemplateBuild("House.tmx").startFromLocalFile() == OpenProgress::Ready); });
    }

    void aPendingRetryRunsBeforeTheDocumentGoes()
    {
        QFETCH(Action, leave);
        OpenApp device;
        device.putSamples({"Example.inspx", "House.tmx"});
        changeEverything();
        // The failed save leaves a retry pending. The storage works again before the action runs,
        // so the action itself must complete that save.
        device.failEvery(Step::Rename);
        g_save();
        device.recover();

        leave();
        // The answers must be in the file of the old name, even after "save as" or "discard".
        QVERIFY(device.file(Name).contains("Slate"));
        QVERIFY(device.file(Library).contains(">Lead<"));
        QVERIFY(!device.clock.untilNext());
    }

    void aRoadThatClosesStopsWhileTheSaveFailsAndTellsAgain_data()
    {
        // Each of these ways would close the open inspection, and each must report failure as long
        // as its answers cannot be saved.
        QTest::addColumn<Road>("road");
        QTest::newRow("close") << Road([](const TestApp &) { QVERIFY(!closeOpenInspection()); });
        QTest::newRow("open a file") << Road(
            [](const TestApp &) { QVERIFY(!openInspectionFile("Example.inspx")); });
        QTest::newRow("open a download") << Road([](const TestApp &device) {
            QVERIFY(!openInspection(XmlElement::parse(device.file("Example.inspx")), "Other.inspx"));
        });
        QTest::newRow("build from the device") << Road([](const TestApp &) {
            QVERIFY(TemplateBuild("House.tmx").startFromLocalFile() == OpenProgress::Failed);
        });
        QTest::newRow("build from a download") << Road([](const TestApp &device) {
            QVERIFY(TemplateBuild("Other.tmx").startFromDownload(device.file("House.tmx"))
                    == OpenProgress::Failed);
        });
    }

    void aRoadThatClosesStopsWhileTheSaveFailsAndTellsAgain()
    {
        QFETCH(Road, road);
        OpenApp device;
        device.putSamples({"Example.inspx", "House.tmx"});
        changeEverything();
        // The prefix also covers the temporary file of the inspection. The other files can still
        // be written.
        device.storage.fails = [](Step, const QString &name) { return name.startsWith(Name); };
        g_save();
        device.clock.advance(1s);
        QVERIFY(device.screens.warning().startsWith("Error #7251"));
        // Removes the first warning, so that the one checked next must come from the attempt to
        // leave.
        device.screens.pop({});

        road(device);
        QVERIFY(device.screens.warning().startsWith("Error #7251"));
        // The inspection stays open with its answer, so that it can still be saved once the
        // storage works.
        QCOMPARE(app().inspection.g_openFileName, Name);
        QCOMPARE(selectLine().desc, "Slate");

        device.recover();
        emit device.lifeCycle.deactivated();
        QVERIFY(device.file(Name).contains("Slate"));
        QVERIFY(device.file(Library).contains(">Lead<"));
    }

    void saveAsTellsWhetherTheFileHoldsTheInspection()
    {
        OpenApp device(DocumentText{.inRoot = tag("final_comments", "Café")}.bytes());
        selectLine().setDescription1("Slate");
        // A name that leads out of the storage is refused before the open file takes it on.
        QVERIFY(!saveInspectionAs("../Jones.inspx"));
        QCOMPARE(app().inspection.g_openFileName, Name);
        // The accent costs the first attempt here too, so a result of true means that the retry
        // has already run and the file is written.
        QVERIFY(saveInspectionAs("Jones.inspx"));
        QVERIFY(device.file("Jones.inspx").contains("Slate"));

        device.failEvery(Step::Write);
        // The result tells of the failure at once, but the warning waits for the retry a second
        // later.
        QVERIFY(!saveInspectionAs("Brown.inspx"));
        QCOMPARE(device.screens.warning(), "");
        device.clock.advance(1s);
        QVERIFY(device.screens.warning().startsWith("Error #7251"));
    }

    void aLeftoverTemporaryFileIsSavedToItself()
    {
        OpenApp device;
        const QByteArray old = device.file(Name);
        // Saving normally uses this name for its temporary file. When it is the open document
        // itself, the save must end in it and must not replace the file without the ending.
        device.putFile(Name + ".tmp", old);
        QVERIFY(openWithLibrary(Name + ".tmp"));
        selectLine().setDescription1("Slate");
        g_save();
        QVERIFY(device.file(Name + ".tmp").contains("Slate"));
        QCOMPARE(device.file(Name), old);
    }

    void whatIsNotInterpretedSurvivesAndXmllintAcceptsIt()
    {
        // An element the application does not know, with a bare carriage return, references and a
        // trailing blank. It must come back byte for byte.
        const QByteArray foreign = "<foreign kind=\"a&amp;b\">one\rtwo &lt;3&gt;\r\n </foreign>";
        OpenApp device(sample("Example.inspx").replace("<version>", foreign + "<version>"));
        // Markup, the sequence "]]>" and control characters, which XML cannot hold, go into all
        // three files before xmllint reads them.
        selectLine().setDescription1("<b> & ]]> \"x\" \x01");
        addPhrase(" a < b\n& c");
        app().library.g_DefaultAnswerList->setDefaultAnswer("k&", "Café\x02 <");
        QVERIFY(saveAtOnce());
        QVERIFY(device.file(Name).contains(foreign));

        const XmlElement old = XmlElement::parse(sample("Example.inspx"));
        const XmlElement saved = XmlElement::parse(device.file(Name));
        // The large picture and diagram parts were not edited, so they must be the same when
        // written out from the old and the new document.
        for (const char *path : {"cover_page_image", "template/vx_image_list", "template/vx_diagram_list"})
            QCOMPARE(saved.child(path).toBytes(), old.child(path).toBytes());

        const Storage &storage = device.storage;
        // The exit code is 0 if every file is well-formed. A program that cannot be started gives
        // another value and fails the case as well.
        QCOMPARE(QProcess::execute("xmllint", {"--noout", storage.path(Name), storage.path(Library),
                                               storage.path(Answers)}),
                 0);
    }

    void whatIsSavedIsWellFormedWhateverWasOpened_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QByteArray>("child");
        const auto add = [](const QString &file, const char *damage, const QByteArray &attributes,
                            const QByteArray &child = {}) {
            QTest::addRow("%s, %s", file == Name ? "inspection" : "remembered answers", damage)
                << file << attributes << child;
        };
        // The inspection is written in ASCII, and its retry cleans it to ASCII, so only the answers can hold
        // the characters below.
        for (const QString &file : {Name, Answers}) {
            add(file, "a repeated attribute", " a=\"1\" a=\"2\"");
            add(file, "a repeated attribute below", {}, "<foreign kind=\"a\" kind=\"b\"/>");
        }
        // The byte E9 alone is Latin-1 and no UTF-8, and ED A0 80 would encode a surrogate, which
        // UTF-8 does not allow.
        add(Answers, "bytes that are no UTF-8", {}, "<foreign note=\"\xE9\">caf\xE9 \xED\xA0\x80</foreign>");
        // The references name a surrogate, a noncharacter and a number above 10FFFF, the highest
        // code point.
        add(Answers, "references to what XML cannot hold", {},
            "<foreign>&#xD800;&#xFFFE;&#x110000;</foreign>");
        // The multiplication sign lies among the accented letters but is not allowed in an XML
        // name.
        add(Answers, "a name that XML refuses", {}, "<foreign\u00D7/>");
    }

    void whatIsSavedIsWellFormedWhateverWasOpened()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, attributes);
        QFETCH(QByteArray, child);
        // Writes the attributes into the start tag of the root and puts the child right behind it.
        // A missing tag stops the program, since the case would otherwise pass with an undamaged
        // document.
        const auto damaged = [&](const QByteArray &text, const QByteArray &root) {
            const QByteArray start = '<' + root + '>';
            if (!text.contains(start))
                qFatal("No %s in the document.", start.constData());
            return QByteArray(text).replace(start, '<' + root + attributes + '>' + child);
        };
        OpenApp device(file == Name ? damaged(DocumentText().bytes(), "any_root") : DocumentText().bytes());
        if (file == Answers) {
            // The answers are read when the application starts, so the damage takes effect after a
            // restart, and the inspection must then be opened again.
            device.putFile(Answers, damaged(device.file(Answers), "default_answers"));
            device.restart();
            QVERIFY(openWithLibrary(Name));
        }

        // A file without changes would not be written, and xmllint would then judge the damaged
        // input instead of what was saved.
        changeEverything();
        QVERIFY(saveAtOnce());
        const Storage &storage = device.storage;
        QCOMPARE(QProcess::execute("xmllint", {"--noout", storage.path(Name), storage.path(Answers)}), 0);
    }
};

QTEST_GUILESS_MAIN(SavingTest)
#include "SavingTest.moc"
