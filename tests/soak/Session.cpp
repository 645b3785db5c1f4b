#include "Session.h"

#include "ItemSearch.h"

#include "Screen.h"
#include "cloud/StartData.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"
#include "model/Saving.h"
#include "settings/ProgramSettings.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {

/// What the session was doing, for the message that ends it.
QString g_where = "starting";
/// A write failed on the session's orders during this step, so the files' complaint about it is expected.
bool g_writeFailed = false;

/// The screens that show or change the open inspection.
bool isOfTheInspection(ScreenId id)
{
    return id >= ScreenId::ChooseCategoryViewV8 && id <= ScreenId::CompletenessCheckView;
}

} // namespace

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

Session::Session(unsigned seed)
    : m_random(seed)
    , m_seed(seed)
{
    m_oracle.read = [this](const QString &name) { return file(name); };
    m_oracle.secret = [this](const QString &name) { return protectedStore.read(name); };
    cloud.hosts.append(OtherCloudHost);
    // Picture files are written out of the document while it is open, and only then.
    m_oracle.pictureReadable = [this](const Input &caption) {
        return caption.file != app().inspection.g_openFileName
               || !QImage(storage.path(WSFileAssistant::pictureFileOf(caption.picture))).isNull();
    };
}

void Session::start()
{
    storage.fails = [this](FlakyStorage::Step step, const QString &name) { return fails(step, name); };
    Workday::start();
}

QString Session::screenName() const
{
    return QVariant::fromValue(screen()).toString();
}

void Session::begin(const QString &what)
{
    // No road of the app leads there: a short cut of the session's own has gone where the inspector cannot.
    if (isOfTheInspection(screen()) && app().inspection.g_openFileName.isEmpty())
        brokenPromise(
            QString("a screen of an inspection, %1, is in front and none is open").arg(screenName()));
    ++m_step;
    g_where = QString("at step %1 (%2) on %3").arg(m_step).arg(what, screenName());
    if (trace)
        std::fprintf(stderr, "soak: %s\n", qPrintable(g_where));

    g_writeFailed = false;
    ++m_visits[screenName()];
}

void Session::play()
{
    // Journeys take several steps each, most of them on the screens where answers are given. A device that
    // nobody has signed in on has no inspection to answer, and is signed in again after a while.
    if (!m_signedIn.isEmpty() && m_signedOutSteps > 25) {
        begin("signing in again");
        restart();
    } else if (m_signedIn.isEmpty() && pick(100) < 40) {
        journey();
    } else {
        randomStep();
    }
    if (!m_signedIn.isEmpty())
        ++m_signedOutSteps;
    countSupportMessages();
}

void Session::randomStep()
{
    const int roll = pick(100);
    begin(QString("roll %1").arg(roll));
    if (roll < 50)
        touching(&Session::tapSomething);
    else if (roll < 52)
        touching(&Session::doubleTapSomething);
    else if (roll < 60)
        touching(&Session::typeSomething);
    else if (roll < 66)
        touching(&Session::pressBack);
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
        touching(&Session::swipeSomewhere);
    else if (roll < 90)
        touching(&Session::scroll);
    else if (roll < 95)
        touching(&Session::holdSomething);
    else if (roll < 96)
        restart();
    else if (roll < 98)
        openAnInspection();
    else
        findTheWayHome();
}

void Session::touching(void (Session::*touch)())
{
    const QString why = QString("touched at step %1").arg(m_step);
    // Every screen's walkthrough can be stopped for good.
    m_oracle.forget([](const Input &input) { return input.field == "walkThrough"; }, why);
    forgetWhatTouchesReach(reachOf(screen()), why);
    (this->*touch)();
    forgetWhatTouchesReach(reachOf(screen()), why);
}

int Session::reachOf(ScreenId id) const
{
    switch (id) {
    case ScreenId::MainHomeView:
    case ScreenId::WarningMessageView:
    case ScreenId::ContactUsView:
    case ScreenId::ContactUsEmailView:
    case ScreenId::ContactUsEmailViewSend:
        return Nothing;
    case ScreenId::Startup1View:
    case ScreenId::Startup2View:
    case ScreenId::StartupLicenseAgreementView:
    case ScreenId::ProgramSettingsView:
    case ScreenId::ProgramSettingsChooseInspectorView:
    case ScreenId::ProgramSettingsEditAlternateCloudSiteView:
    case ScreenId::GetOWClientInfoView:
        return Settings;
    case ScreenId::EditFCandPNView:
    case ScreenId::EditCoverPageView:
    case ScreenId::ChooseCategoryViewV8:
    case ScreenId::ReviewSummaryView:
    case ScreenId::ReviewPicturesView:
    case ScreenId::CompletenessCheckView:
        return Document | Library;
    case ScreenId::ChooseTemplateView:
    case ScreenId::GetInspectionFileNameView:
    case ScreenId::OpenInspectionView:
    case ScreenId::FileManagerView:
    case ScreenId::DeleteFileView:
        return Files | Library;
    default:
        // The line editors, the category editor, the note screens and the picture screens work on the
        // selected category and its lines, and their phrase lists on the library.
        return SelectedCategory | Library;
    }
}

void Session::forgetWhatTouchesReach(int reach, const QString &why)
{
    if (reach == Nothing || m_oracle.isEmpty())
        return;
    const QString open = app().inspection.g_openFileName;
    QStringList categories;
    if (const auto &selected = app().inspection.g_selectedCategory)
        categories.append(selected->categoryName);
    if (const auto &line = app().inspection.g_selectedLine)
        categories.append(categoryOf(*line));
    m_oracle.forget(
        [&](const Input &input) {
            const bool ofOpen = input.file == open || input.document == open;
            if (input.isSetting())
                return bool(reach & Settings);
            if (reach & Files)
                return true;
            if (input.place == Input::Place::Phrase && (reach & Library))
                return true;
            if ((reach & Document) && ofOpen)
                return true;
            return (reach & SelectedCategory) && ofOpen && categories.contains(input.category);
        },
        why);
}

/// The support message's send screen goes as soon as the service has its message, within the step that
/// opened it, so it is counted by the messages that reached the service.
void Session::countSupportMessages()
{
    const auto sent = std::ranges::count(cloud.requests, QStringLiteral("report_issue_to_tech_support"),
                                         &ServiceRequest::exchange);
    m_visits["ContactUsEmailViewSend"] += int(sent - std::exchange(m_supportMessages, sent));
}

void Session::findTheWayHome()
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
    m_oracle.road(QString("home at step %1").arg(m_step));
}

/// The controls that a finger could reach now.
QList<QQuickItem *> Session::reachable()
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

std::optional<QPointF> Session::somewhere()
{
    const QList<QQuickItem *> controls = reachable();
    if (controls.isEmpty())
        return std::nullopt;
    QQuickItem *chosen = controls.at(pick(int(controls.size())));
    g_where += " on " + chosen->objectName();
    if (trace)
        std::fprintf(stderr, "soak:   on %s\n", qPrintable(chosen->objectName()));
    return unclippedRect(chosen).center();
}

void Session::tapSomething()
{
    if (const auto position = somewhere())
        tapAt(*position);
}

void Session::doubleTapSomething()
{
    if (const auto position = somewhere())
        doubleTapAt(*position);
}

void Session::swipeSomewhere()
{
    swipe(pick(2) ? Screen::Swipe::Left : Screen::Swipe::Right);
}

/// Up or down the middle of the window, for the forms and lists that reach below it.
void Session::scroll()
{
    const QPointF middle(window().width() / 2.0, window().height() / 2.0);
    const QPointF way(0, window().height() / (pick(2) ? 3.0 : -3.0));
    drag(middle - way / 2, middle + way / 2);
}

void Session::holdSomething()
{
    if (const auto position = somewhere()) {
        pressAt(*position);
        wait(std::chrono::milliseconds(200 + pick(2000)));
        release();
    }
}

namespace {

bool takesText(QQuickItem *item)
{
    const QList<QQuickItem *> parts = shownItems(item);
    return std::ranges::any_of(
        parts, [](const QQuickItem *part) { return part->flags() & QQuickItem::ItemAcceptsInputMethod; });
}

} // namespace

/// Into the field that has the focus, or else first into one of the fields in view. Now and then the
/// inspector is called away while the words are still in the field.
void Session::typeSomething()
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

QString Session::randomText()
{
    static const QString letters = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,-:/\"'&<>";
    QString text;
    for (int length = 1 + pick(12); length > 0; --length)
        text += letters.at(pick(int(letters.size())));
    if (pick(10) == 0)
        text += u'\n';
    return text;
}

void Session::breakTheService()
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

/// The next one or two writes fail at one of their steps, so that a save and its retry fail, alone or both.
void Session::breakTheStorage()
{
    static constexpr FlakyStorage::Step steps[] = {FlakyStorage::Step::Open, FlakyStorage::Step::Write,
                                                   FlakyStorage::Step::Sync, FlakyStorage::Step::Rename};
    m_failingStep = steps[pick(4)];
    m_failures = 1 + pick(2);
}

bool Session::fails(FlakyStorage::Step step, const QString &name)
{
    const QString &inspection = app().inspection.g_openFileName;
    // A picture file that the opening writes is only a copy of what the document holds.
    const bool failing = step == m_failingStep && m_failures > 0 && !WSFileAssistant::isPictureFileName(name);
    if (failing) {
        --m_failures;
        g_writeFailed = true;
    }
    if (!inspection.isEmpty() && name.startsWith(inspection))
        m_inspectionTried = m_inspectionTried || step == FlakyStorage::Step::Open;
    for (const QString &document : {inspection, app().library.g_openLibraryName, SettingsFile}) {
        if (document.isEmpty() || !name.startsWith(document))
            continue;
        if (failing) {
            m_unsaved.insert(document);
            ++m_failedWrites[document];
        } else if (step == FlakyStorage::Step::Rename)
            m_unsaved.remove(document);
    }
    return failing;
}

/// Ends the application as a crash would and starts it again, now and then as on a device that nobody has
/// signed in on, and after that signed in again.
void Session::restart()
{
    relaunch(m_signedIn.isEmpty() && pick(5) == 0);
}

void Session::relaunch(bool signingOut)
{
    if (signingOut) {
        m_signedIn = QList{file(SettingsFile), file(Cloud::InspectorFile)};
        app().settings().bUserAgreesToTerms = false;
        app().settings().SaveProgramSettings();
        storage.remove(Cloud::InspectorFile);
    } else if (!m_signedIn.isEmpty()) {
        putFile(SettingsFile, m_signedIn.first());
        putFile(Cloud::InspectorFile, m_signedIn.last());
        m_signedIn.clear();
        m_signedOutSteps = 0;
        m_oracle.forget([](const Input &input) { return input.isSetting(); },
                        "the settings of before the signing out came back");
        followTheStoredAccount();
    }
    m_unsaved.clear();
    start();
    checkAfterCrash();
}

/// Takes the short cut into one of the inspections on the device, with or without the cover page, as the
/// way there through the file screens is long for random taps. The open one is saved first, as the file
/// screens do.
void Session::openAnInspection()
{
    findTheWayHome();
    if (path().size() > 1)
        return;
    m_failures = 0;
    if (!app().inspection.g_openFileName.isEmpty())
        deactivate();
    QStringList inspections = storage.list();
    inspections.removeIf([](const QString &name) { return !name.endsWith(".inspx"); });
    if (inspections.isEmpty()) {
        putSamples({"Example.inspx"});
        inspections.append("Example.inspx");
    }
    app().settings().coverPagePhoto = pick(2) == 0;
    app().settings().SaveProgramSettings();
    m_oracle.take([](const Input &input) { return input.field == "coverPagePhoto"; },
                  QString("the cover page photo set by the session at step %1").arg(m_step));
    // Random touches may have deleted the samples' library, which the Open Inspection screen would download
    // again.
    if (!QFile::exists(storage.path("Default.lvlix")))
        putSamples({"Default.lvlix"});
    const QString chosen = pickOf(inspections);
    m_oracle.road(QString("%1 opened at step %2").arg(chosen).arg(m_step));
    // As the file screens do; one that cannot be opened has said why on the warning screen, and one whose
    // library is not on the device is not left open without it.
    const OpenProgress progress = openInspectionFile(chosen) ? openLibraryFromDevice() : OpenProgress::Failed;
    if (progress == OpenProgress::Ready)
        open(ScreenId::ChooseCategoryViewV8);
    else if (progress == OpenProgress::NeedsLibrary)
        discardOpenInspection();
}

namespace {

/// The inspection and the library as the model holds them.
QByteArray documents()
{
    return app().inspection.g_inspectionXML.toBytes() + app().library.g_libraryXML.toBytes();
}

/// The whole document but the parts that hold no answer, which opening drops and only the next save leaves
/// out of the file.
QByteArray answersOf(const XmlElement &document)
{
    document.removeChildren("inspection_plain_text");
    document.removeChildren("company_information");
    for (const XmlElement &diagram : document.children("template/vx_diagram_list/vx_diagram")) {
        if (diagram.children("vx_diagram_fragments/vx_df").empty())
            diagram.remove();
    }
    return document.toBytes();
}

} // namespace

/// The save on deactivation leaves nothing in the screen in front nor in the selected category, and writes
/// the whole inspection that the model holds, and every input of the record that its files could take; every
/// document on the device parses.
void Session::deactivate()
{
    const OpenInspection &open = app().inspection;
    const bool changed = open.g_dataChanged || open.g_selectedCategoryDataChanged;
    m_inspectionTried = false;
    background();
    m_oracle.road(QString("a deactivation at step %1").arg(m_step));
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
    checkWritten("a deactivation");
}

/// A save that failed here has told the inspector so; one that failed before must be tried again. An
/// inspection that has no file yet needs one only once it holds a change.
void Session::compareWithFile(bool changed)
{
    const OpenInspection &open = app().inspection;
    const XmlElement saved = XmlElement::parse(file(open.g_openFileName));
    // Read back as the file is, since an empty text prints differently before and after.
    const XmlElement held = XmlElement::parse(open.g_inspectionXML.toBytes());
    if (saved ? answersOf(saved) == answersOf(held) : !changed)
        return;
    const bool unsaved = m_unsaved.contains(open.g_openFileName);
    if (unsaved && m_inspectionTried)
        return;
    brokenPromise(unsaved ? "a save that had failed was not tried again at a deactivation"
                          : "the file lacks what the model held at a deactivation");
}

void Session::forgetTheUnnamed()
{
    // The home screen throws away the inspection that was never given a name.
    if (!m_oracle.isEmpty() && !QFile::exists(storage.path(UnnamedInspection)))
        m_oracle.take([](const Input &input) { return input.file == UnnamedInspection; },
                      QString("the unnamed inspection thrown away by step %1").arg(m_step));
}

void Session::checkWritten(const QString &when)
{
    forgetTheUnnamed();
    const QString inspection = app().inspection.g_openFileName;
    const QString library = app().library.g_openLibraryName;
    const bool inspectionWritten = !inspection.isEmpty() && !m_unsaved.contains(inspection);
    // The library is saved after the inspection, so a failed write of the inspection holds it back too.
    const bool libraryWritten =
        !library.isEmpty() && !m_unsaved.contains(library) && !m_unsaved.contains(inspection);
    const auto written = [&](const Input &input) {
        return !input.isSetting()
               && ((inspectionWritten && input.file == inspection)
                   || (libraryWritten && input.file == library));
    };
    if (const QString message = m_oracle.missing(written); !message.isEmpty())
        brokenPromise(QString("at %1, %2").arg(when, message));
    m_oracle.markSaved(written);
    checkSettings(when, false);
}

bool waitsForLeaving(const Input &input)
{
    static const QStringList sizes{"iFontSize", "iTapAndHoldSliderPosition",
                                   "nLineHeightFactorSliderPosition", "defaultImageHeight"};
    return input.place == Input::Place::Setting && sizes.contains(input.field);
}

void Session::checkSettings(const QString &when, bool sizesWritten)
{
    excuseFailedSettingsWrites();
    const auto written = [&](const Input &input) {
        return input.isSetting() && (sizesWritten || input.saved || !waitsForLeaving(input));
    };
    if (const QString message = m_oracle.missing(written); !message.isEmpty())
        brokenPromise(QString("at %1, %2").arg(when, message));
    m_oracle.markSaved(written);
}

void Session::excuseFailedSettingsWrites()
{
    const int failed = m_failedWrites.value(SettingsFile);
    if (std::exchange(m_settingsFailuresExcused, failed) == failed)
        return;
    m_oracle.take([](const Input &input) { return input.isSetting(); },
                  QString("a write of the settings failed by step %1").arg(m_step));
    followTheStoredAccount();
}

void Session::followTheStoredAccount()
{
    const XmlElement settings = XmlElement::parse(file(SettingsFile));
    if (const QString name = settings ? settings.text("cloud/cloudUserName") : QString(); !name.isEmpty())
        cloud.service.account.userName = name;
    if (const auto password = protectedStore.read("cloudPassword"); password && !password->isEmpty())
        cloud.service.account.password = *password;
}

void Session::checkAfterCrash()
{
    forgetTheUnnamed();
    m_oracle.road(QString("a crash and a restart at step %1").arg(m_step));
    excuseFailedSettingsWrites();
    m_oracle.forgetUnsaved("no save had written it before the crash");
    if (const QString message = m_oracle.missing([](const Input &) { return true; }); !message.isEmpty())
        brokenPromise("after a restart, " + message);
}

void Session::report() const
{
    static const QStringList answerScreens{"lineEditQA1RN",
                                           "lineEditQA1",
                                           "lineEditQA1N",
                                           "lineEditQA2",
                                           "lineEditQA3",
                                           "lineEditNote",
                                           "lineTextRN",
                                           "lineEditOptionList",
                                           "lineEditOptionListNote",
                                           "lineEditCheckboxList",
                                           "lineEditCheckboxListRating",
                                           "lineEditCheckboxListNote",
                                           "lineEditCheckboxListRatingNote",
                                           "lineEditElectronicSignature",
                                           "EditCategoryView",
                                           "EditListView",
                                           "EditNoteView",
                                           "TechNoteView",
                                           "EditFCandPNView",
                                           "EditCostEstimateView",
                                           "PictureView",
                                           "EditPictureView",
                                           "EditCoverPageView"};
    int onAnswers = 0;
    int all = 0;
    for (auto visits = m_visits.cbegin(); visits != m_visits.cend(); ++visits) {
        std::printf("soak: %6d steps on %s\n", visits.value(), qPrintable(visits.key()));
        all += visits.value();
        if (answerScreens.contains(visits.key()))
            onAnswers += visits.value();
    }
    const int screens = QMetaEnum::fromType<ScreenId>().keyCount();
    std::printf(
        "soak: %d of %d screens reached; %.1f %% of the steps on the screens where answers are given\n",
        int(std::ranges::count_if(m_visits, [](int visits) { return visits > 0; })), screens,
        all ? 100.0 * onAnswers / all : 0.0);
    for (auto played = m_journeys.cbegin(); played != m_journeys.cend(); ++played)
        std::printf("soak: %6d journeys %s\n", played.value(), qPrintable(played.key()));
    std::printf("soak: %d inputs recorded, %d taken away by the session, %d forgotten after random touches, "
                "%d held at the end\n",
                m_oracle.given, m_oracle.taken, m_oracle.forgotten, int(m_oracle.inputs().size()));
    // Every setting that the settings screens change, by every road out of them.
    static const QStringList settings{"cloud/cloudUserName",
                                      "cloudPassword",
                                      "iFontSize",
                                      "iTapAndHoldSliderPosition",
                                      "nLineHeightFactorSliderPosition",
                                      "defaultImageHeight",
                                      "useDefaultRating",
                                      "coverPagePhoto",
                                      "walkThrough",
                                      "nButtonChromeColor",
                                      "nIconColor",
                                      "sChosenInspectorName",
                                      "sCloudAddress"};
    static const QStringList roads{"Done",    "the back button", "the back key",
                                   "a cover", "a deactivation",  "a restart"};
    QStringList given;
    int fewest = std::numeric_limits<int>::max();
    QString rarest;
    for (const QString &road : roads) {
        const QMap<QString, int> counts = m_settingRoads.value(road);
        given.append(QString("%1 by %2").arg(std::accumulate(counts.cbegin(), counts.cend(), 0)).arg(road));
        for (const QString &setting : settings) {
            if (counts.value(setting) < fewest) {
                fewest = counts.value(setting);
                rarest = setting + " by " + road;
            }
        }
    }
    std::printf("soak: settings given %s; each of the %d settings by each road at least %d times (%s)\n",
                qPrintable(given.join(", ")), int(settings.size()), fewest, qPrintable(rarest));
}
