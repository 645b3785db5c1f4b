/*
 * Brings the application to an open inspection without going through its screens, and looks up
 * categories and lines either in the running model or in the file as saved. The opening methods
 * start the application when needed; the lookups need an inspection to be open already.
 */
#include "Workday.h"

#include "model/Opening.h"
#include "model/Saving.h"
#include "model/TemplateBuild.h"

namespace {

std::shared_ptr<CategoryLine> lineOf(const Category &category, const QString &prompt)
{
    for (const auto &line : category.lines) {
        // Blanks around either prompt do not count, and the first match wins.
        if (line->prompt.trimmed() == prompt.trimmed())
            return line;
    }
    qFatal("%s has no line \"%s\".", qPrintable(category.categoryName), qPrintable(prompt));
}

} // namespace

Workday::Workday(Setup setup)
{
    // Connected here, before anything can start the application, which would otherwise run with
    // the offline client.
    cloud.connectTo(*this);
    if (setup != Setup::NewDevice)
        cloud.signIn(*this,
                     setup == Setup::Partner ? TestCloud::Edition::Partner : TestCloud::Edition::Standard);
}

Workday::~Workday()
{
    stop(); // While the cloud is still there.
}

void Workday::openExample()
{
    // Written again on each call, so a new device has the file too and earlier changes to it are
    // undone.
    putSamples({"Example.inspx"});
    openFile("Example.inspx");
}

void Workday::openNew()
{
    if (!isRunning())
        start();
    // Saving is tried only once the template is ready.
    if (TemplateBuild("House.tmx").startFromLocalFile() != OpenProgress::Ready
        || !saveInspectionAs("Test.inspx"))
        qFatal("Cannot make an inspection from the sample template.");
}

void Workday::openFile(const QString &name)
{
    if (!isRunning())
        start();
    if (!openInspectionFile(name) || openLibraryFromDevice() != OpenProgress::Ready)
        qFatal("Cannot open %s.", qPrintable(name));
}

std::shared_ptr<Category> Workday::category(const QString &name) const
{
    for (const auto &candidate : app().inspection.g_aCategoryList) {
        if (candidate->categoryName == name)
            return candidate;
    }
    qFatal("There is no category \"%s\".", qPrintable(name));
}

std::shared_ptr<CategoryLine> Workday::line(const QString &categoryName, const QString &prompt) const
{
    return lineOf(*category(categoryName), prompt);
}

void Workday::editLine(const QString &categoryName, const QString &prompt)
{
    selectCategory(categoryName);
    category(categoryName)->showLine(line(categoryName, prompt)->iOrdinal, true);
    settle();
}

XmlElement Workday::savedDocument() const
{
    // Read and parsed anew on each call; a caller who wants to compare with an earlier state has
    // to keep that result.
    return XmlElement::parse(file(app().inspection.g_openFileName));
}

std::shared_ptr<Category> Workday::savedCategory(const QString &name) const
{
    int ordinal = 0;
    for (const XmlElement &element : savedDocument().children("template/categories/category")) {
        // The ordinal goes up for each category passed, also for those that do not match, so the
        // third in the file gets 2.
        if (auto saved = std::make_shared<Category>(element, ordinal++, Category::Use::ReadOnly);
            saved->categoryName == name)
            return saved;
    }
    qFatal("The saved file has no category \"%s\".", qPrintable(name));
}

std::shared_ptr<CategoryLine> Workday::savedLine(const QString &categoryName, const QString &prompt) const
{
    return lineOf(*savedCategory(categoryName), prompt);
}
