/*
 * Streams content into a temporary file, reads that file back and renames it over the real name
 * only when both passes agree. writeAndVerify() wraps the caller's source so that each run goes
 * through one Fingerprinter on its way to storage, and feeds the read-back to a second one. Size,
 * hash and ASCII flag are compared instead of the bytes, so memory use stays at a block per pass.
 */
#include "VerifiedWrite.h"

#include "App.h"
#include "WSFileAssistant.h"

#include <QDebug>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <numeric>

namespace {

struct Fingerprint {
    qint64 size = 0;
    size_t hash = 1; // Not 0, which makes Qt pass over the processor's hashing instructions.
    bool isAscii = true;

    bool operator==(const Fingerprint &) const = default;
};

/// Works in blocks of one size, so that the result does not depend on how the stream is cut into runs.
class Fingerprinter {
public:
    // A run may be shorter or longer than a block: 20000 bytes into an empty block hash the first
    // 16384 and leave 3616 waiting in m_filled.
    void add(QByteArrayView run)
    {
        m_print.size += run.size();
        while (!run.isEmpty()) {
            const qsizetype count = std::min(run.size(), BlockSize - m_filled);
            std::memcpy(blockBytes() + m_filled, run.data(), count);
            run = run.sliced(count);
            m_filled += count;
            if (m_filled == BlockSize)
                takeBlock();
        }
    }

    // Zeroes the rest of the block, which still holds bytes of the one before. The size tells
    // content that ends in zeros from shorter content. Call it once, as a second call would hash
    // one more block.
    Fingerprint finish()
    {
        std::memset(blockBytes() + m_filled, 0, BlockSize - m_filled);
        takeBlock();
        return m_print;
    }

private:
    static constexpr qsizetype BlockSize = 16 * 1024;
    static constexpr qsizetype BlockWords = BlockSize / sizeof(quint64);
    // The top bit of each of the eight bytes in a word, which no ASCII byte has set.
    static constexpr quint64 HighBits = 0x8080'8080'8080'8080;

    char *blockBytes() { return reinterpret_cast<char *>(m_block.data()); }

    void takeBlock()
    {
        // One top bit anywhere in the block survives the OR, so a single test covers all 16384
        // bytes.
        const quint64 bits = std::reduce(m_block.begin(), m_block.end(), quint64(0), std::bit_or());
        m_print.isAscii = m_print.isAscii && !(bits & HighBits);
        // The hash so far is the seed of the next, so the order of the blocks counts too.
        m_print.hash = qHashBits(m_block.data(), BlockSize, m_print.hash);
        m_filled = 0;
    }

    std::array<quint64, BlockWords> m_block{};
    qsizetype m_filled = 0;
    Fingerprint m_print;
};

bool fail(const char *problem, const QString &name)
{
    qWarning() << problem << name;
    return false;
}

} // namespace

bool writeAndVerify(const QString &name, const ByteSource &content, Characters allowed)
{
    Storage &storage = app().storage;
    const QString temporary = name + WSFileAssistant::TemporarySuffix;

    Fingerprinter meant;
    const auto observedContent = [&](const ByteSink &sink) {
        return content([&](QByteArrayView run) {
            meant.add(run);
            return sink(run);
        });
    };
    if (!storage.write(temporary, observedContent, Storage::Durability::OnDisk))
        return fail("Cannot write", temporary);
    // Complete only now, since the source runs inside write().
    const Fingerprint written = meant.finish();
    if (allowed == Characters::Ascii && !written.isAscii)
        return fail("Characters outside ASCII in", temporary);

    Fingerprinter found;
    const bool read = storage.read(temporary, [&](QByteArrayView run) {
        found.add(run);
        return true;
    });
    if (!read || found.finish() != written)
        return fail("Cannot read back", temporary);
    return storage.rename(temporary, name) || fail("Cannot replace", name);
}
