/*
 * Sends the example inspection from the category list and pictures the countdown, a failed and a
 * repeated PDF request, and a broken upload. One upload object serves all of these, so each
 * attempt is closed or retried before the next begins.
 */
#include "Gallery.h"

#include "InspectionUpload.h"

namespace {

const Scene transfer("transfer", [](Studio &studio) {
    studio.openExample();
    studio.open(ScreenId::ChooseCategoryViewV8);
    auto upload =
        std::make_unique<InspectionUpload>(*qobject_cast<Screen *>(app().g_CurrentViewInContext.data()));

    studio.cloud.hold("upload3_pdf_check_job");
    upload->EmailPDF();
    studio.wait(900ms + 3s);
    studio.shoot("transfer-countdown");
    studio.tap("cmdCancelConnection");

    // The answer is replaced before the second attempt, which then fails with this text. The retry
    // below is expected to go through.
    studio.cloud.answerWith(
        "upload3_pdf_check_job",
        "DurUVEDeved Error 12345678The report service is being updated. Try again at noon.");
    upload->EmailPDF();
    studio.wait(900ms + 1s);
    studio.shoot("transfer-pdf-failed");
    studio.tap("cmdRetry");
    studio.wait(900ms + 1s);
    studio.shoot("transfer-pdf-sent");
    studio.tap("cmdCancelConnection");

    studio.cloud.answerWith("upload2_partial_file_complete", "Error #351f - The file did not arrive whole.");
    upload->Upload();
    studio.wait(900ms);
    studio.shoot("transfer-not-whole");
    studio.tap("cmdCancelConnection");
    upload.reset();
});

} // namespace
