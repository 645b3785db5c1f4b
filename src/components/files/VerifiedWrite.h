#pragma once

#include "Storage.h"

/// Which bytes a verified write lets through.
enum class Characters {
    /// A save's rule: the documents keep to ASCII, and a save that meets other bytes cleans and tries again.
    Ascii,
    /// A transfer stores the text as it is.
    Any,
};

/// Replaces a file by way of its temporary file, which takes the name only when the disk has it, it reads
/// back as the bytes meant and these are all of the characters allowed. After a failure the file is as it
/// was, and the temporary file stays. The content is streamed: no copy of it is held.
[[nodiscard]] bool writeAndVerify(const QString &name, const ByteSource &content,
                                  Characters allowed = Characters::Ascii);
