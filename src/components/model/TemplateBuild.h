#pragma once

#include "Opening.h"

#include "ScreenId.h"

struct DocumentResult;

/// Makes a new inspection from a template, its library and the remembered answers.
///
/// Begin with startFromLocalFile() or startFromDownload(), which first save and close the open inspection:
/// when that save fails, they give Failed and it stays open. On NeedsLibrary, request
/// `app().library.g_openLibraryName` and go on with continueWithLibrary(). On Ready the new inspection is
/// open as UnnamedInspection and not yet saved: push nextScreen(). Until then no inspection is open, so a
/// build can be dropped at any step.
class TemplateBuild {
public:
    explicit TemplateBuild(QString templateName);

    [[nodiscard]] OpenProgress startFromLocalFile();
    /// Stores the reply as the template's file, unless it is no usable template.
    [[nodiscard]] OpenProgress startFromDownload(const QByteArray &reply);
    /// Never gives NeedsLibrary. A reply of fewer than 2000 characters means that there is no such library.
    [[nodiscard]] OpenProgress continueWithLibrary(const QByteArray &reply);

    /// The partner firm's intake form, or the naming screen.
    static ScreenId nextScreen();

    const QString selectedTemplateName;

private:
    OpenProgress findLibrary(const DocumentResult &chosen);
    OpenProgress populateTemplateToMakeAnInspection();
    OpenProgress refuse(const QString &flaw) const;
};
