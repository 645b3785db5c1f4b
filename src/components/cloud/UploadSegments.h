#pragma once

#include <QByteArray>
#include <QList>

/// A file's content, cut for an upload. Lengths count characters, so no segment ends inside one.
class UploadSegments {
public:
    explicit UploadSegments(QByteArray utf8 = {});

    const QByteArray &content() const { return m_content; }
    qsizetype characterCount() const { return m_characterCount; }

    /// A tenth of the text plus 1000, kept between 128,000 and 784,000.
    qsizetype segmentLength() const;
    /// C: the number of whole segments, plus one.
    int count() const;
    /// C + 1. The service expects segments 0 to this one, although the last two or three are empty.
    int last() const { return count() + 1; }
    /// Empty past the end of the text.
    QByteArray segment(int number) const;

    /// The file manager sends a text of up to two segments in one request.
    bool fitsOneRequest() const { return m_characterCount <= 2 * segmentLength(); }
    /// The progress when that segment goes out: "33.3", up to "100.0", and "100" for the last one.
    QString percentText(int number) const;

private:
    QByteArray m_content;
    qsizetype m_characterCount;
    /// The byte at which each segment that is not empty begins.
    QList<qsizetype> m_starts;
};
