#pragma once

#include "FileList.h"
#include "Screen.h"
#include "TemplateWalkthrough.h"
#include "VersionGate.h"

#include "Timer.h"
#include "cloud/CloudDrive.h"
#include "model/TemplateBuild.h"

#include <QPointer>

#include <optional>

/// Lists the templates of the device, of the cloud drive or of the service's default set, and makes a new
/// inspection from the one tapped. A cloud template is downloaded first and stays on the device.
class ChooseTemplateView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(Source source READ source NOTIFY sourceChanged)
    Q_PROPERTY(FileList *listTemplates READ listTemplates CONSTANT)
    Q_PROPERTY(bool listEnabled READ isListEnabled NOTIFY listEnabledChanged)

public:
    enum class Source { Local, Cloud, Install };
    Q_ENUM(Source)

    Source source() const { return m_source; }
    FileList *listTemplates() { return &m_templates; }
    /// Off from the tap on a template until the screen is left.
    bool isListEnabled() const { return !m_selectedTemplateName; }

    Q_INVOKABLE void optionLocal_clickHandler() { chooseSource(Source::Local); }
    Q_INVOKABLE void optionCloud_clickHandler() { chooseCloudSource(Source::Cloud); }
    Q_INVOKABLE void optionInstall_clickHandler() { chooseCloudSource(Source::Install); }
    Q_INVOKABLE void listTemplates_clickHandler(int row);

signals:
    void sourceChanged();
    void listEnabledChanged();

protected:
    void entered() override;

private:
    void chooseSource(Source source);
    void chooseCloudSource(Source source);
    void fillTemplateList();
    void showCloudList(Source source, const QStringList &names);
    void timerListClickListener();
    void templateConnection_ResultHandler(const QByteArray &reply);
    void libraryConnection_ResultHandler(const QByteArray &reply);
    void goOn(OpenProgress progress);
    Cloud::FileSource fileSource() const;

    Source m_source = Source::Local;
    FileList m_templates{this};
    VersionGate m_gate{*this, VersionGate::ForFiles};
    Timer timerListClick{clock()};
    /// Owns the list request under way, so that choosing again drops its reply.
    QPointer<QObject> m_listRequest;
    std::optional<QString> m_selectedTemplateName;
    std::optional<TemplateBuild> m_build;
    TemplateWalkthrough m_walkthrough{*this};
};
