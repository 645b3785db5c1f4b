/*
 * Maps screen ids to recipes, each a function that makes the C++ screen and the URL of the QML
 * page that shows it. The table is filled on the first lookup and only read after that. The
 * screen() template chooses at compile time how a class is constructed, so a row needs no more
 * than an id, a class and a page path. The navigator looks up the top entry's recipe, calls its
 * function with the entry's id and data, and then loads the page with the new screen as its view.
 */
#include "ScreenTable.h"

#include "WarningMessageView.h"

// account
#include "ContactUsEmailView.h"
#include "ContactUsView.h"
#include "GetOWClientInfoView.h"
#include "MainHomeView.h"
#include "ProgramSettingsChooseInspectorView.h"
#include "ProgramSettingsEditAlternateCloudSiteView.h"
#include "ProgramSettingsView.h"
#include "Startup1View.h"
#include "Startup2View.h"
#include "StartupLicenseAgreementView.h"

// categories
#include "ChooseCategoryViewV8.h"
#include "ChooseTemplateView.h"
#include "EditCategoryView.h"

// editors
#include "LineEditor.h"
#include "lineEditElectronicSignature.h"

// files
#include "DeleteFileView.h"
#include "FileManagerView.h"
#include "GetInspectionFileNameView.h"
#include "OpenInspectionView.h"

// notes
#include "EditCostEstimateView.h"
#include "EditFCandPNView.h"
#include "EditListView.h"
#include "EditNoteView.h"
#include "TechNoteView.h"

// pictures
#include "EditCoverPageView.h"
#include "EditPictureView.h"
#include "PictureView.h"

// review
#include "CompletenessCheckView.h"
#include "ReviewPicturesView.h"
#include "ReviewSummaryView.h"

#include <QtQml/QQmlExtensionPlugin>

#include <map>

// Each line pulls a statically linked QML module into the program. Without it the linker may leave
// the module out, and that shows only at run time, when a page or a type cannot be found. A page
// placed in a new module therefore needs a line here as well as its row in the table.
Q_IMPORT_QML_PLUGIN(Lorvane_SkinsPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_CustomPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_RenderersPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_CategoriesPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_EditorsPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_PicturesPlugin)
Q_IMPORT_QML_PLUGIN(Lorvane_Views_ReviewPlugin)

namespace {

/// A screen's constructor takes its id when one class serves several, or its data, or nothing.
template <typename View>
ScreenRecipe screen(const char *page)
{
    // Takes both the id and the data whatever the class wants, so that all recipes have the same
    // signature. At most one of the two is used for a given class, hence the maybe_unused. The
    // result converts to a pointer to Screen, so a class that does not derive from Screen is
    // rejected by the compiler.
    const auto make = []([[maybe_unused]] ScreenId id,
                         [[maybe_unused]] const QVariant &data) -> std::unique_ptr<Screen> {
        // The order decides. A class that can be constructed from a ScreenId gets the id and never
        // sees the data, even if it would accept a QVariant too. A class that accepts neither is
        // default constructed, and data pushed with its id are dropped silently. Explicit
        // constructors count as well. A class whose only constructor wants a QString fits none of
        // the three and does not compile.
        if constexpr (std::is_constructible_v<View, ScreenId>)
            return std::make_unique<View>(id);
        else if constexpr (std::is_constructible_v<View, QVariant>)
            return std::make_unique<View>(data);
        else
            return std::make_unique<View>();
    };
    // Custom/WarningMessagePage becomes qrc:/qml/Lorvane/Custom/WarningMessagePage.qml. The path
    // is not checked here: a misspelt one compiles, and stops the program in the navigator's
    // makePage() when that screen is first shown.
    return {make, QUrl(QStringLiteral("qrc:/qml/Lorvane/%1.qml").arg(page))};
}

/// The thirteen line editors with a toolbar share one page.
constexpr const char *LineEditorPage = "Views/Editors/LineEditorPage";

} // namespace

namespace {

// Behind a function, so the table is built when a screen is first looked up and not during static
// initialization.
const std::map<ScreenId, ScreenRecipe> &recipes()
{
    // Rows may share a page path, as the line editors do; the navigator caches components by URL,
    // so they also share one component. Ids must differ: two rows with the same id would compile,
    // but the map would keep only one of them.
    static const std::map<ScreenId, ScreenRecipe> table{
        {ScreenId::WarningMessageView, screen<WarningMessageView>("Custom/WarningMessagePage")},

        // account
        {ScreenId::Startup1View, screen<Startup1View>("Views/Account/Startup1Page")},
        {ScreenId::Startup2View, screen<Startup2View>("Views/Account/Startup2Page")},
        {ScreenId::StartupLicenseAgreementView,
         screen<StartupLicenseAgreementView>("Views/Account/StartupLicenseAgreementPage")},
        {ScreenId::MainHomeView, screen<MainHomeView>("Views/Account/MainHomePage")},
        {ScreenId::ProgramSettingsView, screen<ProgramSettingsView>("Views/Account/ProgramSettingsPage")},
        {ScreenId::ProgramSettingsChooseInspectorView,
         screen<ProgramSettingsChooseInspectorView>("Views/Account/ProgramSettingsChooseInspectorPage")},
        {ScreenId::ProgramSettingsEditAlternateCloudSiteView,
         screen<ProgramSettingsEditAlternateCloudSiteView>(
             "Views/Account/ProgramSettingsEditAlternateCloudSitePage")},
        {ScreenId::ContactUsView, screen<ContactUsView>("Views/Account/ContactUsPage")},
        {ScreenId::ContactUsEmailView, screen<ContactUsEmailView>("Views/Account/ContactUsEmailPage")},
        {ScreenId::ContactUsEmailViewSend,
         screen<ContactUsEmailViewSend>("Views/Account/ContactUsEmailSendPage")},
        {ScreenId::GetOWClientInfoView, screen<GetOWClientInfoView>("Views/Account/GetOWClientInfoPage")},

        // categories
        {ScreenId::ChooseCategoryViewV8, screen<ChooseCategoryViewV8>("Views/Categories/ChooseCategoryPage")},
        {ScreenId::ChooseTemplateView, screen<ChooseTemplateView>("Views/Categories/ChooseTemplatePage")},
        {ScreenId::EditCategoryView, screen<EditCategoryView>("Views/Categories/EditCategoryPage")},

        // editors
        {ScreenId::lineEditQA1RN, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditQA1, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditQA1N, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditQA2, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditQA3, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditNote, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineTextRN, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditOptionList, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditOptionListNote, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditCheckboxList, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditCheckboxListRating, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditCheckboxListNote, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditCheckboxListRatingNote, screen<LineEditor>(LineEditorPage)},
        {ScreenId::lineEditElectronicSignature,
         screen<lineEditElectronicSignature>("Views/Editors/SignaturePage")},

        // files
        {ScreenId::GetInspectionFileNameView,
         screen<GetInspectionFileNameView>("Views/Files/GetInspectionFileNamePage")},
        {ScreenId::OpenInspectionView, screen<OpenInspectionView>("Views/Files/OpenInspectionPage")},
        {ScreenId::FileManagerView, screen<FileManagerView>("Views/Files/FileManagerPage")},
        {ScreenId::DeleteFileView, screen<DeleteFileView>("Views/Files/DeleteFilePage")},

        // notes
        {ScreenId::EditNoteView, screen<EditNoteView>("Views/Notes/EditNotePage")},
        {ScreenId::TechNoteView, screen<TechNoteView>("Views/Notes/TechNotePage")},
        {ScreenId::EditFCandPNView, screen<EditFCandPNView>("Views/Notes/EditFCandPNPage")},
        {ScreenId::EditCostEstimateView, screen<EditCostEstimateView>("Views/Notes/EditCostEstimatePage")},
        {ScreenId::EditListView, screen<EditListView>("Views/Notes/EditListPage")},

        // pictures
        {ScreenId::PictureView, screen<PictureView>("Views/Pictures/PicturePage")},
        {ScreenId::EditPictureView, screen<EditPictureView>("Views/Pictures/EditPicturePage")},
        {ScreenId::EditCoverPageView, screen<EditCoverPageView>("Views/Pictures/EditCoverPage")},

        // review
        {ScreenId::ReviewSummaryView, screen<ReviewSummaryView>("Views/Review/ReviewSummaryPage")},
        {ScreenId::ReviewPicturesView, screen<ReviewPicturesView>("Views/Review/ReviewPicturesPage")},
        {ScreenId::CompletenessCheckView,
         screen<CompletenessCheckView>("Views/Review/CompletenessCheckPage")},
    };
    return table;
}

} // namespace

const ScreenRecipe &recipeFor(ScreenId id)
{
    // An id without a row makes at() throw std::out_of_range, and the compiler does not point out
    // the gap, so a new ScreenId needs its row before anything pushes it. The reference stays
    // valid because the table never changes, even when the screen being made opens another one.
    return recipes().at(id);
}
