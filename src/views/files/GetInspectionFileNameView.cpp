#include "GetInspectionFileNameView.h"

#include "App.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"
#include "model/Saving.h"
#include "text/Texts.h"

namespace {

/// The first inspection of the guided first use; making it again replaces it without asking.
const QString FirstInspection = QStringLiteral("My First Inspection.inspx");

constexpr qsizetype ShortestName = 3;
/// With its ending and that of its temporary file, a name stays within what every file system takes.
constexpr qsizetype LongestName = 200;

bool isUnnamedInspection(const QString &name)
{
    return name.compare(UnnamedInspection, Qt::CaseInsensitive) == 0;
}

/// A temporary twin may be all that an interrupted save has left of an inspection.
bool isTaken(const QString &name)
{
    return WSFileAssistant::doesFileExistLocal(name)
           || WSFileAssistant::doesFileExistLocal(name + WSFileAssistant::TemporarySuffix);
}

} // namespace

void GetInspectionFileNameView::entered()
{
    if (WalkthroughLesson::isOn())
        m_walkthrough.start();
}

QString GetInspectionFileNameView::completed(const QString &name)
{
    return name.endsWith(u"inspx") ? name : name + QLatin1String(".inspx");
}

void GetInspectionFileNameView::txtResponse_changeHandler(const QString &text)
{
    m_fileName = WSUtils::makeACleanFileName(text).left(LongestName);
    checkName();
    // Also when the cleaned text is the one before: the field must drop what was typed.
    emit changed();
}

QString GetInspectionFileNameView::chosenName() const
{
    // A phone keyboard leaves a blank after the last word, and such names are hard to tell apart in a list.
    return completed(m_fileName.trimmed());
}

void GetInspectionFileNameView::checkName()
{
    const QString name = chosenName();
    m_nameRefused = isUnnamedInspection(name);
    if (m_nameRefused || !isTaken(name))
        m_overwriteOffered = false;
    else if (name != FirstInspection)
        m_overwriteOffered = true;
}

void GetInspectionFileNameView::cmdContinue_clickHandler()
{
    if (m_walkthrough.bDisableBecauseOfWalkthrough() || m_fileName.trimmed().size() < ShortestName)
        return;
    const QString name = chosenName();
    m_nameRefused = isUnnamedInspection(name);
    m_overwriteOffered = !m_nameRefused && name != FirstInspection && isTaken(name);
    emit changed();
    if (canContinue())
        saveFile(name);
}

void GetInspectionFileNameView::cmdOverwrite_clickHandler()
{
    const QString name = chosenName();
    if (!isUnnamedInspection(name))
        saveFile(name);
}

void GetInspectionFileNameView::saveFile(const QString &name)
{
    groupConnecting()->showWait(tr("Saving"));
    // A failed write keeps the name and warns a moment later, over the category list.
    saveInspectionAs(name);
    app().screens.popToFirst();
    if (app().inspection.g_openFileName == name)
        app().screens.push(ScreenId::ChooseCategoryViewV8);
}
