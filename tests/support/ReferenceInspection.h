#pragma once

#include <QByteArray>

/// The defaults give the reference inspection of the benchmarks, about 31 MB.
struct InspectionSize {
    int categories = 30;
    /// In each category.
    int lines = 50;
    /// In all.
    int photos = 300;
};

/// The text of an answered inspection, always the same for one size. Every line has a rating, a description
/// and a note, with phrase lists in the sample library "Default". The photos are JPEG files of 75 kB, no two
/// alike, spread evenly over the lines; a line with a photo is rated Defective, so the summary shows it.
QByteArray referenceInspection(InspectionSize size = {});
