/*
 * Decodes base64 in up to two tries: first the text as it stands, then a copy without white space
 * and with its padding filled up.
 */
#include "Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <string_view>

namespace {

bool isWhiteSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

/// For a text of whole groups of four characters and nothing else.
std::optional<QByteArray> decodeGroups(QByteArrayView text)
{
    if (text.size() % 4 != 0 || text.size() > INT_MAX)
        return std::nullopt;
    // OpenSSL reads "=" as a zero wherever it stands.
    const qsizetype padding = text.endsWith("==") ? 2 : text.endsWith('=') ? 1 : 0;
    if (std::string_view(text.data(), text.size() - padding).find('=') != std::string_view::npos)
        return std::nullopt;

    QByteArray bytes(text.size() / 4 * 3, Qt::Uninitialized);
    const int count = EVP_DecodeBlock(reinterpret_cast<uchar *>(bytes.data()),
                                      reinterpret_cast<const uchar *>(text.data()), int(text.size()));
    // The count is negative on a foreign character, and too small when OpenSSL has trimmed blanks
    // at an end.
    if (count != bytes.size())
        return std::nullopt;
    // "TWE=" decodes to three bytes, of which the last stands for the padding and goes.
    bytes.chop(padding);
    return bytes;
}

} // namespace

std::optional<QByteArray> decodeBase64(QByteArrayView text)
{
    if (std::optional<QByteArray> bytes = decodeGroups(text))
        return bytes;
    QByteArray groups = text.toByteArray().removeIf(isWhiteSpace);
    // Six characters get two "=", eight get none; five get three, which decodeGroups() refuses.
    groups.append((4 - groups.size() % 4) % 4, '=');
    return decodeGroups(groups);
}
