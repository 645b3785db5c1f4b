/*
 * Plays the screens for the texts and checks that finish an inspection: disclaimer, notes, cost
 * estimate, summary, pictures and completeness. Screens about one category or line read the
 * selection from the app, so a scene selects first and opens the screen after. For the empty
 * state, three scenes switch to a new inspection and open the same screen on it.
 */
#include "Gallery.h"

#include "App.h"

namespace {

const Scene disclaimer("disclaimer", [](Studio &studio) {
    studio.openExample();
    studio.selectCategory("Roof");
    studio.open(ScreenId::EditNoteView, "Disclaimer");
    studio.shoot("disclaimer");
    studio.tap("cmdCommonNotesDropdown");
    studio.shoot("disclaimer-phrases");
    studio.tap("cmdDropDownColors");
    studio.shoot("disclaimer-colors");
    studio.tap("cmdColor3");
    studio.scrollTo("cmdMakeDefaultDisclaimer");
    studio.tap("cmdMakeDefaultDisclaimer");
    studio.shoot("disclaimer-made-default");
    // Answers the message that the picture above shows, so that it does not stay open at the end.
    studio.tap("cmdConfirm");
});

const Scene techNote("tech-note", [](Studio &studio) {
    studio.openExample();
    studio.selectCategory("Roof");
    studio.open(ScreenId::TechNoteView);
    studio.shoot("tech-note");
    studio.tap("cmdEdit");
    studio.shoot("tech-note-editing");
    // The screen is opened again after the change of category; this one serves for the picture
    // without a tech note.
    studio.selectCategory("Exterior");
    studio.open(ScreenId::TechNoteView);
    studio.shoot("tech-note-none");
});

const Scene finalComments("final-comments", [](Studio &studio) {
    studio.openExample();
    studio.open(ScreenId::EditFCandPNView);
    studio.shoot("final-comments");
    studio.tap("cmdDropdown");
    studio.shoot("final-comments-phrases");
    studio.tap("optPrivateNotes");
    studio.shoot("private-notes");
});

const Scene costEstimate("cost-estimate", [](Studio &studio) {
    studio.openExample();
    studio.selectCategory("Roof");
    // Selecting the category does not choose a line, and the estimate belongs to one, so it is set
    // by hand.
    app().inspection.g_selectedLine = studio.line("Roof", "Covering:");
    studio.open(ScreenId::EditCostEstimateView);
    studio.shoot("cost-estimate");
    // The comma between the digits is what gets this amount refused.
    studio.fill("CostEstimateCost1", "1,500");
    studio.shoot("cost-estimate-refused");
    studio.scrollTo("cmdCommonNotesDropdown");
    studio.tap("cmdCommonNotesDropdown");
    studio.shoot("cost-estimate-phrases");
});

const Scene summary("summary", [](Studio &studio) {
    studio.openExample();
    studio.open(ScreenId::ReviewSummaryView);
    studio.shoot("summary");
    // Pages on until cmdMore comes into view or there is no next page. If it shows on the first
    // page, nothing is tapped. The page reached must have a picture, since the scene taps one
    // next.
    while (studio.isEnabled("cmdNext") && !studio.sees("cmdMore"))
        studio.tap("cmdNext");
    studio.shoot("summary-pictures");
    studio.tap("imagePicture");
    studio.shoot("summary-enlarged");

    studio.openNew();
    studio.open(ScreenId::ReviewSummaryView);
    studio.shoot("summary-empty");
});

const Scene pictures("pictures", [](Studio &studio) {
    studio.openExample();
    studio.open(ScreenId::ReviewPicturesView);
    studio.shoot("pictures");
    studio.openNew();
    studio.open(ScreenId::ReviewPicturesView);
    studio.shoot("pictures-none");
});

// The new inspection comes first, with everything still to be filled in, and the finished example
// second.
const Scene completeness("completeness", [](Studio &studio) {
    studio.openNew();
    studio.open(ScreenId::CompletenessCheckView);
    studio.shoot("completeness");
    studio.openExample();
    studio.open(ScreenId::CompletenessCheckView);
    studio.shoot("completeness-example");
});

} // namespace
