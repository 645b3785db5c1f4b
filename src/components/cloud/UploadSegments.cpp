/*
 * Counts the characters of a UTF-8 text once, records the byte at which each segment begins, and
 * later slices between neighbouring offsets.
 */
#include "UploadSegments.h"

#include <QString>

#include <algorithm>

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
constexpr auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };

} // namespace

UploadSegments::UploadSegments(QByteArray utf8)
    : m_content(std::move(utf8))
    , m_characterCount(std::count_if(m_content.cbegin(), m_content.cend(), beginsCharacter))
{
    const qsizetype length = segmentLength();
    const bool isAscii = m_characterCount == m_content.size();
    for (qsizetype at = 0; at < m_content.size();) {
        m_starts.append(at);
        if (isAscii) {
            at += length;
            continue;
        }
        for (qsizetype begun = 0; at < m_content.size(); ++at) {
            // Stops at the first byte of the character that is one too many, which begins the next
            // segment.
            if (beginsCharacter(m_content.at(at)) && ++begun > length)
                break;
        }
    }
}

qsizetype UploadSegments::segmentLength() const
{
    return std::clamp<qsizetype>(m_characterCount / 10 + 1000, 128'000, 784'000);
}

int UploadSegments::count() const
{
    // 300,000 characters give a length of 128,000 and a count of 2 + 1 = 3; segments 3 and 4 are
    // then empty.
    return static_cast<int>(m_characterCount / segmentLength() + 1);
}

QByteArray UploadSegments::segment(int number) const
{
    const qsizetype start = m_starts.value(number, m_content.size());
    return m_content.sliced(start, m_starts.value(number + 1, m_content.size()) - start);
}

QString UploadSegments::percentText(int number) const
{
    return number > count() ? QStringLiteral("100") : QString::number(100.0 * number / count(), 'f', 1);
}
