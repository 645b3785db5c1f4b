/*
 * Turns a chosen template into the open inspection. Both starts close what is open and lead to
 * findLibrary(), which checks the template, makes it the inspection's document and opens its
 * library from the device; continueWithLibrary() joins in when the library had to be downloaded.
 * populateTemplateToMakeAnInspection() then edits that document in place, adding the identifier,
 * rating set, disclaimers, component copies and remembered answers. The helpers reach the document
 * and the library through app(), so both must be in place before they run.
 */
#include "TemplateBuild.h"

#include "App.h"
#include "Category.h"
#include "Conventions.h"
#include "DefaultAnswers.h"
#include "Library.h"
#include "RatingSet.h"
#include "files/Documents.h"
#include "text/Numbers.h"

#include <QUuid>

#include <array>

using namespace Constants;

namespace {

constexpr qsizetype ShortestLibraryReply = 2000;
/// Far beyond any building, and short of what would use up a phone's memory.
constexpr int MostComponentCopies = 1000;

/// What keeps the template from being built, whatever its library holds; empty when nothing does.
QString flawOf(const XmlElement &document)
{
    if (!document.child("template/tml_rating_set_name"))
        return "it names no rating set";
    if (document.children("default_rating_set/rating_set").size() != 1)
        return "it does not have exactly one default rating set";
    // Each line is judged by itself: idata2 of 1000 passes and 1001 refuses the template. This is
    // the upper bound that expandPlaceholders() relies on.
    for (const XmlElement &line : document.children("template/categories/category/lines/line")) {
        const bool isPlaceholder = typeCode(line.child("l_properties").bytes()) == LT_PLACEHOLDER;
        if (isPlaceholder && line.integer("idata2") > MostComponentCopies)
            return "it asks for too many copies of a component";
    }
    return {};
}

XmlElement chosenRatingSet(const XmlElement &root)
{
    // The template's own set takes precedence over a library set of the same name. A copy is
    // handed out because installRatingSet() puts it in a second place of the same document.
    if (const XmlElement own = root.child("template/rating_set"))
        return own.copy();
    const QString name = root.text("template/tml_rating_set_name");
    // The caller treats an empty result as "not exactly one set of that name".
    return onlyLibraryRecord(LibraryPath::RatingSets,
                             [&](const XmlElement &set) { return set.text("rs_name") == name; });
}

void installRatingSet(const XmlElement &root, const XmlElement &chosen)
{
    // front() needs an element: flawOf() has already refused every template without exactly one
    // default rating set.
    const XmlElement set = root.children("default_rating_set/rating_set").front().replaceWith(chosen);
    set.setName("rating_set");
    // Built from the element that now stands in the document, not from the chosen one.
    app().inspection.g_defaultRatingSet = std::make_shared<RatingSet>(set);
}

std::vector<XmlElement> libraryDisclaimers()
{
    return app().library.g_libraryXML.children(LibraryPath::Disclaimers);
}

void addCostEstimateDisclaimers(const XmlElement &root)
{
    for (const XmlElement &disclaimer : libraryDisclaimers()) {
        // Every match adds its own pair of text and font, so two such disclaimers give two pairs
        // in library order.
        if (disclaimer.text("disc_category") == u"cost estimate disclaimer") {
            root.add("ctc_disc", disclaimer.text("disc_text"));
            root.add("ctc_disc_font", disclaimer.text("fp_disc"));
        }
    }
}

void addDisclaimer(const XmlElement &category)
{
    // A category names its disclaimer either by number or, with any other assignment, by its own
    // name. The number is rewritten from its integer value and the name goes through libraryKey(),
    // so that both can be compared as plain text.
    const bool byNumber = category.text("cat_disc_assignment") == u"1";
    const QString wanted =
        byNumber ? QString::number(category.integer("cat_disc_num")) : libraryKey(category.text("cat_name"));

    for (const XmlElement &disclaimer : libraryDisclaimers()) {
        // Opening the library has lower-cased its own keys.
        if (disclaimer.text(byNumber ? "disc_id" : "disc_category") != wanted)
            continue;
        // The loop goes on after a match, so among duplicates the text of the last one stands.
        category.set("cat_disc", disclaimer.text("disc_text"));
        if (const QString font = disclaimer.text("fp_disc"); !font.isEmpty())
            category.set("cat_disc_font", font);
        // The last two characters hold the colour: "03" sets 3, while "00" leaves the category's
        // colour alone.
        if (const QString color = disclaimer.text("disc_properties").right(2); color != u"00")
            category.set("cat_disc_color", toInteger(color));
    }
}

void expandPlaceholders(Category &category)
{
    // The lines as the template has them: a placeholder inside a component is not expanded.
    const auto lines = category.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->type != LT_PLACEHOLDER)
            continue;
        const bool followsPlaceholder = i > 0 && lines[i - 1]->type == LT_PLACEHOLDER;
        const CategoryLine &before = *lines[followsPlaceholder ? i - 1 : i];
        // A count of zero or less adds nothing.
        for (int copy = 0; copy < lines[i]->iData2; ++copy)
            category.addComponent(lines[i]->sData1, before.iOrdinal);
    }
}

int rememberedDescriptions(FlexLineType type)
{
    // The result bounds the loop in fillRememberedAnswers(), so it must not exceed the three
    // setters there. Zero leaves a line of another type untouched.
    switch (type) {
    case FLEX_LINE_TYPE_QA1:
    case FLEX_LINE_TYPE_QA1_NOTE:
    case FLEX_LINE_TYPE_QA1_RATING_NOTE:
        return 1;
    case FLEX_LINE_TYPE_QA2:
        return 2;
    case FLEX_LINE_TYPE_QA3:
        return 3;
    default:
        return 0;
    }
}

void fillRememberedAnswers(CategoryLine &line)
{
    constexpr std::array setters{&CategoryLine::setDescription1, &CategoryLine::setDescription2,
                                 &CategoryLine::setDescription3};
    for (int i = 0; i < rememberedDescriptions(line.flexType); ++i) {
        // Setter i belongs to the piece at qaLocations[i]. A piece without a default key keeps the
        // description it has.
        if (const QString key = line.piece(line.qaLocations[i]).defaultKey(); !key.isEmpty())
            (line.*setters[i])(app().library.g_DefaultAnswerList->getDefaultAnswer(key));
    }
}

void fillCategories()
{
    // All are read before any grows, so that the ids of the copies lie above every id of the template.
    std::vector<std::shared_ptr<Category>> categories;
    for (const XmlElement &element : Category::elements())
        categories.push_back(
            std::make_shared<Category>(element, int(categories.size()), Category::Use::InPlace));

    // Answers are filled in last, so that the lines added by expandPlaceholders() get them too.
    for (const auto &category : categories) {
        category->select();
        addDisclaimer(category->categoryXML);
        expandPlaceholders(*category);
        for (const auto &line : category->lines)
            fillRememberedAnswers(*line);
    }
}

} // namespace

TemplateBuild::TemplateBuild(QString templateName)
    : selectedTemplateName(std::move(templateName))
{
}

OpenProgress TemplateBuild::startFromLocalFile()
{
    if (!closeOpenInspection())
        return OpenProgress::Failed;
    return findLibrary(readDocument(DocumentKind::Template, selectedTemplateName));
}

OpenProgress TemplateBuild::startFromDownload(const QByteArray &reply)
{
    if (!closeOpenInspection())
        return OpenProgress::Failed;
    // The check comes before storing, so that a flawed template never becomes the stored file. A
    // reply that does not parse skips it and is left to storeDownload().
    if (const XmlElement document = parseDocument(DocumentKind::Template, reply)) {
        if (const QString flaw = flawOf(document); !flaw.isEmpty())
            return refuse(flaw);
    }
    return findLibrary(storeDownload(DocumentKind::Template, selectedTemplateName, reply));
}

OpenProgress TemplateBuild::continueWithLibrary(const QByteArray &reply)
{
    // Works on the document that findLibrary() left in g_inspectionXML, so a start that gave
    // NeedsLibrary must come first.
    return openDownloadedLibrary(reply, ShortestLibraryReply) ? populateTemplateToMakeAnInspection()
                                                              : OpenProgress::Failed;
}

ScreenId TemplateBuild::nextScreen()
{
    // Either the account or the template alone is enough to ask for the partner's form.
    const bool forPartner =
        app().account.g_owClient || app().inspection.g_inspectionXML.text("tml_spec_inst") == u"OWHIX";
    return forPartner ? ScreenId::GetOWClientInfoView : ScreenId::GetInspectionFileNameView;
}

OpenProgress TemplateBuild::findLibrary(const DocumentResult &chosen)
{
    if (!chosen) {
        abandonOpening(chosen.error);
        return OpenProgress::Failed;
    }
    if (!passesTemplateTest(chosen.document))
        return OpenProgress::Failed;
    // Repeated here because a template read from the device has not been through the check in
    // startFromDownload().
    if (const QString flaw = flawOf(chosen.document); !flaw.isEmpty())
        return refuse(flaw);

    // Must be set before the build goes on: populateTemplateToMakeAnInspection() takes its
    // document from here, also when it is reached later through continueWithLibrary().
    app().inspection.g_inspectionXML = chosen.document;
    const OpenProgress library = openLibraryFromDevice();
    return library == OpenProgress::Ready ? populateTemplateToMakeAnInspection() : library;
}

OpenProgress TemplateBuild::populateTemplateToMakeAnInspection()
{
    OpenInspection &inspection = app().inspection;
    // The element is a handle, so what is set through root changes the inspection's document
    // itself.
    const XmlElement root = inspection.g_inspectionXML;
    const XmlElement ratingSet = chosenRatingSet(root);
    // Tested before the first edit, so a refused template has not been altered.
    if (!ratingSet) {
        return refuse(QStringLiteral("its library does not have exactly one rating set named \"%1\"")
                          .arg(root.text("template/tml_rating_set_name")));
    }

    root.set("inspection_id", QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    root.child("template").set("tml_file_name", selectedTemplateName);
    installRatingSet(root, ratingSet);
    addCostEstimateDisclaimers(root);
    fillCategories();

    inspection.g_openFileName = UnnamedInspection;
    inspection.g_dataChanged = true;
    return setupOpenInspection() ? OpenProgress::Ready : OpenProgress::Failed;
}

OpenProgress TemplateBuild::refuse(const QString &flaw) const
{
    abandonOpening(QStringLiteral("The template %1 cannot be used: %2.").arg(selectedTemplateName, flaw));
    return OpenProgress::Failed;
}
