/*
 * Plays the choice of a template for a new inspection and the naming of that inspection. Files and
 * cloud answers are set up so that each state can be pictured: a full list, an empty one, a slow
 * connection, an outdated app and a refused name.
 */
#include "Gallery.h"

namespace {

const Scene chooser("template", [](Studio &studio) {
    // One sample under three names is enough, since the list shows only the names.
    for (const char *name : {"Commercial.tmx", "Condominium.tmx", "Pre-Listing.tmx"})
        studio.putFile(name, sample("House.tmx"));
    studio.start();
    studio.tap("cmdNew");
    studio.shoot("template-device");

    studio.cloud.hold("get_file_list");
    studio.tap("optionCloud");
    studio.shoot("template-connecting");
    studio.cloud.release();
    studio.settle();
    studio.shoot("template-cloud");

    // The option is tapped again so that the list is asked for anew and comes back empty.
    studio.cloud.answerWith("get_file_list", "<files></files>");
    studio.tap("optionCloud");
    studio.shoot("template-cloud-empty");

    studio.cloud.hold("get_file");
    studio.tap("optionInstall");
    studio.tap(Target("templateRow").showing("House.tmx"));
    studio.shoot("template-downloading");
    // Lets the download finish, so that the scene does not end with a request still held.
    studio.cloud.release();
    studio.settle();
});

const Scene outOfDate("template-out-of-date", [](Studio &studio) {
    // Set before the start, since the notice already shows on the home screen.
    studio.cloud.service.account.minimumVersion = 90000;
    studio.start();
    studio.shoot("home-out-of-date");
    studio.tap("cmdCancelConnection");
    studio.tap("cmdNew");
    studio.tap("optionInstall");
    studio.shoot("template-out-of-date");
});

const Scene emptyDevice("template-none", [](Studio &studio) {
    studio.start();
    // Removed after the start but before cmdNew, so that the chooser opens on a device without a
    // template.
    studio.storage.remove("House.tmx");
    studio.tap("cmdNew");
    studio.shoot("template-none");
});

const Scene naming("naming", [](Studio &studio) {
    // Takes the name that is typed below, for the picture of a name already in use.
    studio.putFile("Smith Residence.inspx", sample("Example.inspx"));
    studio.start();
    studio.tap("cmdNew");
    studio.tap(Target("templateRow").showing("House.tmx"));
    studio.shoot("naming");
    // Typed without a tap on a field, so the name field must have the focus when the screen opens.
    studio.type("Smith Residence");
    studio.shoot("naming-taken");
    studio.fill("txtResponse", "NewInspection");
    studio.shoot("naming-refused");
    studio.fill("txtResponse", "12 Elm Street");
    studio.tap("cmdContinue");
    studio.shoot("naming-saved");
});

} // namespace
