#pragma once

#include "Storage.h"

/// Replaces a file by way of its temporary file, which takes the name only when the disk has it, it reads
/// back as the bytes meant and these are all ASCII. After a failure the file is as it was, and the temporary
/// file stays. The content is streamed: no copy of it is held.
[[nodiscard]] bool writeAndVerify(const QString &name, const ByteSource &content);
