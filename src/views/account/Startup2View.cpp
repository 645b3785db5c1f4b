/*
 * Entering asks the service for the account's inspector names, and each edit of the typed name is
 * judged against them. Continue stores the agreement and the matched name, then starts a chain:
 * find the first starter file missing on the device, download it, look again, and leave the screen
 * when none is missing. A failure offers a retry, which runs Continue again and so resumes at the
 * file that is still missing.
 */
#include "Startup2View.h"

#include "App.h"
#include "cloud/CloudAccount.h"
#include "cloud/CloudDrive.h"
#include "files/WSFileAssistant.h"
#include "settings/ProgramSettings.h"
#include "text/Texts.h"

namespace {

struct StarterFile {
    DocumentKind kind;
    QString name;
    QString status;
};

std::optional<StarterFile> firstMissingStarterFile()
{
    const QString defaultTemplateName = app().account.g_owClient ? "-OW Single Family.tmx" : "House.tmx";
    const StarterFile files[]{
        {DocumentKind::Inspection, "Example.inspx", Startup2View::tr("downloading example inspection")},
        {DocumentKind::Library, "Default.lvlix", Startup2View::tr("downloading default library")},
        {DocumentKind::Template, defaultTemplateName,
         Startup2View::tr("downloading %1 template").arg(defaultTemplateName)},
    };
    // Progress is read from the device and kept nowhere else: with Example.inspx present and
    // Default.lvlix absent, the library is returned, whatever was fetched before.
    for (const StarterFile &file : files) {
        if (!WSFileAssistant::doesFileExistLocal(file.name))
            return file;
    }
    return std::nullopt;
}

} // namespace

void Startup2View::entered()
{
    connect(groupConnecting(), &BusyPanel::dismissed, visit(), [this] { cancelled(); });
    connect(groupConnecting(), &BusyPanel::retryChosen, visit(), [this] { cmdContinue_clickHandler(); });

    awaitService(tr("retrieving default data"), 11s);
    Cloud::requestInspectorNames(visit(), [this](const QStringList &names) {
        timerOffline.stop();
        aNames = names;
        groupConnecting()->hide();
        // The name may have been typed before the list came. Until then aNames is empty, so any
        // typed name draws the warning and has to be judged again here.
        judgeName();
    });
}

std::optional<QString> Startup2View::matchingName() const
{
    // Two names may differ only in what cleaning drops.
    if (aNames.contains(m_typedName))
        return m_typedName;
    const QString cleaned = WSUtils::cleanStringForFileSave(m_typedName);
    for (const QString &name : aNames) {
        // A typed name that cleans to blanks matches nothing here; otherwise it would equal any
        // account name that cleans to the same.
        if (!cleaned.trimmed().isEmpty() && WSUtils::cleanStringForFileSave(name) == cleaned)
            return name;
    }
    return std::nullopt;
}

void Startup2View::judgeName()
{
    // An empty field leaves the warning as it stands. The signal still goes out, because
    // canContinue() depends on the name too.
    if (!m_typedName.isEmpty())
        m_warningShown = !matchingName();
    emit changed();
}

void Startup2View::textInspector_changeHandler(const QString &text)
{
    m_typedName = text;
    judgeName();
}

void Startup2View::chkAgree_clickHandler()
{
    m_agreed = !m_agreed;
    emit changed();
}

void Startup2View::labelLicenseAgreement_clickHandler()
{
    app().screens.push(ScreenId::StartupLicenseAgreementView);
}

void Startup2View::cmdContinue_clickHandler()
{
    const std::optional<QString> name = matchingName();
    if (!name || !m_agreed)
        return;
    ProgramSettings &settings = app().settings();
    settings.bUserAgreesToTerms = true;
    settings.sSelectedInspectorName = *name;
    // Unsaved, the home screen would send the inspector back here without a word.
    if (settings.SaveProgramSettings())
        fetchNextStarterFile();
    else
        groupConnecting()->showFailureWithRetry(tr("Your account could not be stored on this device."));
}

void Startup2View::fetchNextStarterFile()
{
    const std::optional<StarterFile> file = firstMissingStarterFile();
    if (!file) {
        groupConnecting()->hide();
        app().screens.pop();
        return;
    }

    awaitService(file->status, 9s);
    // One owner serves the whole chain. Cancelling deletes it, so the next Continue has to make a
    // new one.
    if (!m_download)
        m_download = new QObject(visit());
    Cloud::downloadStarterFile(file->kind, file->name, m_download, [this](const Cloud::Download &download) {
        timerOffline.stop();
        if (download)
            fetchNextStarterFile();
        else
            groupConnecting()->showFailureWithRetry(download.error);
    });
}

void Startup2View::cancelled()
{
    timerOffline.stop();
    delete m_download;
    // With at least one template on the device the screen can be left; with none it stays, and
    // Continue can be tried again.
    if (!WSFileAssistant::GetFileList(extensionOf(DocumentKind::Template)).isEmpty())
        app().screens.pop();
}

void Startup2View::goBack()
{
    app().screens.replace(ScreenId::Startup1View, {}, Transition::SlideRight);
}
