#pragma once

#include "TestApp.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

/// The one application that a fuzzer works on, made at its first input and kept for the rest: a fresh one for
/// each input would measure temporary folders.
TestApp &fuzzApp();

inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// Ends the run with a message when a promise of the application does not hold.
void expect(bool condition, const char *promise);
