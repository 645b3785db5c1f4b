#include "ChooseTemplateView.h"

#include "MissingLibrary.h"

#include "App.h"

namespace {

constexpr Clock::Duration ListClickDelay = 150ms;

} // namespace

void ChooseTemplateView::entered()
{
    connect(groupConnecting(), &BusyPanel::dismissed, visit(), [this] { chooseSource(Source::Local); });
    fillTemplateList();
    if (WalkthroughLesson::isOn())
        m_walkthrough.start();
}

void ChooseTemplateView::chooseCloudSource(Source source)
{
    // Until the inspector answers, the device stays the chosen source.
    emit sourceChanged();
    m_walkthrough.guard(QStringLiteral("testCloudUse"), [this, source] { chooseSource(source); });
}

void ChooseTemplateView::chooseSource(Source source)
{
    m_source = source;
    emit sourceChanged();
    if (source == Source::Local) {
        m_gate.drop();
        fillTemplateList();
    } else {
        m_gate.guard([this] { fillTemplateList(); });
    }
}

void ChooseTemplateView::fillTemplateList()
{
    delete m_listRequest;
    m_templates.clear();
    if (m_source == Source::Local) {
        groupConnecting()->hide();
        m_templates.showDeviceFiles(DocumentKind::Template, app().account.g_owClient ? "-OW" : "");
        return;
    }

    groupConnecting()->showWorking("connecting");
    m_listRequest = new QObject(visit());
    Cloud::requestFileList(
        DocumentKind::Template, fileSource(), m_listRequest,
        [this, source = m_source](const QStringList &names) { showCloudList(source, names); });
}

void ChooseTemplateView::showCloudList(Source source, const QStringList &names)
{
    if (source != m_source)
        return;
    m_templates.show(FileList::sorted(names), source == Source::Cloud
                                                  ? "*No templates on cloud drive or you are off line"
                                                  : "*off line");
    groupConnecting()->hide();
}

void ChooseTemplateView::listTemplates_clickHandler(int row)
{
    if (m_selectedTemplateName)
        return;
    m_templates.select(row);
    QString name = m_templates.selectedName();
    if (m_source == Source::Local)
        name = name.trimmed();
    if (m_source == Source::Local && m_walkthrough.refuses(name))
        return;
    // Leftover temporary files and names in capitals are listed, but they are not taken.
    if (!name.endsWith(u"tmx"))
        return;

    m_selectedTemplateName = name;
    emit listEnabledChanged();
    groupConnecting()->showWait(m_source == Source::Local ? "Creating" : "Connecting");
    timerListClick.start(ListClickDelay, [this] { timerListClickListener(); });
}

void ChooseTemplateView::timerListClickListener()
{
    m_build.emplace(*m_selectedTemplateName);
    if (m_source == Source::Local) {
        groupConnecting()->showWait("Creating");
        goOn(m_build->startFromLocalFile());
        return;
    }
    groupConnecting()->showWait("downloading template");
    Cloud::requestTemplate(m_build->selectedTemplateName, fileSource(), visit(),
                           [this](const QByteArray &reply) { templateConnection_ResultHandler(reply); });
}

void ChooseTemplateView::templateConnection_ResultHandler(const QByteArray &reply)
{
    goOn(m_build->startFromDownload(reply));
}

void ChooseTemplateView::libraryConnection_ResultHandler(const QByteArray &reply)
{
    goOn(m_build->continueWithLibrary(reply));
}

void ChooseTemplateView::goOn(OpenProgress progress)
{
    switch (progress) {
    case OpenProgress::Ready:
        app().screens.push(TemplateBuild::nextScreen(), m_build->selectedTemplateName);
        break;
    case OpenProgress::NeedsLibrary:
        fetchMissingLibrary(*this, fileSource(), visit(),
                            [this](const QByteArray &reply) { libraryConnection_ResultHandler(reply); });
        break;
    case OpenProgress::Failed:
        // The warning screen is in front, and the chooser is made anew behind it.
        break;
    }
}

Cloud::FileSource ChooseTemplateView::fileSource() const
{
    return m_source == Source::Install ? Cloud::FileSource::DefaultSet : Cloud::FileSource::Drive;
}
