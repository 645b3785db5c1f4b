#pragma once

#include <QByteArray>

#include <optional>

/// The bytes that a base64 text stands for; nothing when it is no base64. Blanks and line ends inside it are
/// ignored, and the padding may be missing. Qt's own decoder either accepts anything or refuses line ends,
/// and is many times slower.
std::optional<QByteArray> decodeBase64(QByteArrayView text);
