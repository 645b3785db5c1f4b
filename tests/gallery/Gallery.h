#pragma once

#include "Workday.h"

/// A driver that can keep what it sees. It has its size and font, and is not started yet.
class Studio : public Workday {
public:
    /// Makes it a device that has never been signed in.
    void wipe();
    /// Saves the window as "<name>.png", with the soft keyboard as a grey block. Once the scene has failed it
    /// removes that picture instead, so that no picture of an earlier run, or of another screen, stands in
    /// for it.
    void shoot(const QString &name);
    /// For a picture of what this size cannot show: removes it, and says why in the output.
    void skip(const QString &name, const QString &why);

    /// Nothing is saved while this is empty.
    QString outputFolder;
    /// Pictures are saved this many times the window's size.
    double pictureScale = 1;
};

/// A walk through some screens. Making one, as a static object, adds it to the gallery.
struct Scene {
    Scene(const char *name, void (*play)(Studio &));
};
