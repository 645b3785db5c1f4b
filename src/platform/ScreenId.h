#pragma once

#include <QObject>

/// Screens are opened by id, so that neither the model nor a screen has to include another screen.
namespace Screens {
Q_NAMESPACE

enum class ScreenId {
    WarningMessageView, ///< Data: the message, a QString.

    MainHomeView,
    Startup1View,
    Startup2View,
    StartupLicenseAgreementView,
    ProgramSettingsView,
    ProgramSettingsChooseInspectorView,
    ProgramSettingsEditAlternateCloudSiteView,
    ContactUsView,
    ContactUsEmailView,
    ContactUsEmailViewSend, ///< Data: the support text, a QString.
    GetOWClientInfoView,

    ChooseTemplateView,
    ChooseCategoryViewV8,
    EditCategoryView,

    lineEditQA1RN,
    lineEditQA1,
    lineEditQA1N,
    lineEditQA2,
    lineEditQA3,
    lineEditNote,
    lineTextRN,
    lineEditOptionList,
    lineEditOptionListNote,
    lineEditCheckboxList,
    lineEditCheckboxListRating,
    lineEditCheckboxListNote,
    lineEditCheckboxListRatingNote,
    lineEditElectronicSignature,

    PictureView,
    EditPictureView,
    EditCoverPageView,

    EditListView,
    EditNoteView,
    TechNoteView,
    EditFCandPNView,
    EditCostEstimateView,

    ReviewSummaryView,
    ReviewPicturesView,
    CompletenessCheckView,

    GetInspectionFileNameView,
    OpenInspectionView,
    FileManagerView,
    DeleteFileView, ///< Data: a QVariantMap with the file's "name" and "onDrive", a bool.
};
Q_ENUM_NS(ScreenId)

} // namespace Screens

using Screens::ScreenId;
