#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>

/// A picture file as the inspector sees it: upright, as its EXIF orientation says, and on white where it is
/// transparent. It is decoded only at the size asked for, so a full-size bitmap of a large photo never
/// exists.
class PictureFile {
public:
    explicit PictureFile(const QString &path);

    /// Upright, in pixels; empty for a file that is no picture.
    QSize size() const { return m_size; }
    /// The picture at that size; null when the file cannot give it.
    QImage read(QSize size);

private:
    QImageReader m_reader;
    QSize m_size;
    bool m_onItsSide = false;
};
