/*
 * Deletes the named file from the cloud drive or the device, as the data given to the screen says,
 * and then leaves the screen either way.
 */
#include "DeleteFileView.h"

#include "App.h"
#include "cloud/CloudDrive.h"
#include "files/WSFileAssistant.h"
#include "model/Opening.h"

// A missing key yields an empty name or false, so without "onDrive" the file is taken to be on the
// device.
DeleteFileView::DeleteFileView(const QVariant &data)
    : selectedFile(data.toMap().value("name").toString())
    , onWeb(data.toMap().value("onDrive").toBool())
{
}

void DeleteFileView::button1_clickHandler()
{
    if (onWeb) {
        Cloud::deleteFromDrive(selectedFile);
    } else {
        // Otherwise the next save of the open documents would bring the file back.
        if (selectedFile == app().inspection.g_openFileName
            || selectedFile == app().library.g_openLibraryName)
            discardOpenInspection();
        WSFileAssistant::deleteFile(selectedFile);
    }
    app().screens.pop(Transition::SlideRight);
}

void DeleteFileView::cmdSettings_clickHandler()
{
    app().screens.push(ScreenId::ProgramSettingsView);
}
