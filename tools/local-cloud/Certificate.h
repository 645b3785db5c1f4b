#pragma once

#include <QString>

/// A self-signed certificate for 127.0.0.1 and its key, as two PEM files.
struct Certificate {
    explicit Certificate(const QString &folder);

    /// Makes both files, unless they exist.
    [[nodiscard]] bool ensure() const;

    QString certificateFile;
    QString keyFile;
};
