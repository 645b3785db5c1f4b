#include "ScreenTable.h"

#include "WarningMessageView.h"

// account
#include "MainHomeView.h"
#include "Startup1View.h"
#include "Startup2View.h"
#include "StartupLicenseAgreementView.h"

// categories
#include "ChooseCategoryViewV8.h"

// editors
#include "LineEditor.h"
#include "lineEditElectronicSignature.h"

// files

// notes
#include "EditListView.h"

// pictures

// review

#include <QtQml/QQmlExtensionPlugin>

#include <map>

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
    const auto make = []([[maybe_unused]] ScreenId id,
                         [[maybe_unused]] const QVariant &data) -> std::unique_ptr<Screen> {
        if constexpr (std::is_constructible_v<View, ScreenId>)
            return std::make_unique<View>(id);
        else if constexpr (std::is_constructible_v<View, QVariant>)
            return std::make_unique<View>(data);
        else
            return std::make_unique<View>();
    };
    return {make, QUrl(QStringLiteral("qrc:/qml/Lorvane/%1.qml").arg(page))};
}

/// The thirteen line editors with a toolbar share one page.
constexpr const char *LineEditorPage = "Views/Editors/LineEditorPage";

} // namespace

const ScreenRecipe &recipeFor(ScreenId id)
{
    static const std::map<ScreenId, ScreenRecipe> table{
        {ScreenId::WarningMessageView, screen<WarningMessageView>("Custom/WarningMessagePage")},

        // account
        {ScreenId::Startup1View, screen<Startup1View>("Views/Account/Startup1Page")},
        {ScreenId::Startup2View, screen<Startup2View>("Views/Account/Startup2Page")},
        {ScreenId::StartupLicenseAgreementView,
         screen<StartupLicenseAgreementView>("Views/Account/StartupLicenseAgreementPage")},
        {ScreenId::MainHomeView, screen<MainHomeView>("Views/Account/MainHomePage")},

        // categories
        {ScreenId::ChooseCategoryViewV8, screen<ChooseCategoryViewV8>("Views/Categories/ChooseCategoryPage")},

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

        // notes
        {ScreenId::EditListView, screen<EditListView>("Views/Notes/EditListPage")},

        // pictures

        // review
    };
    return table.at(id);
}
