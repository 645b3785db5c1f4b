#pragma once

#include <QString>

#include <optional>

/// Secrets by name, encrypted at rest and kept outside the storage directory.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> read(const QString &name) = 0;
    /// True only when the store now holds the secret.
    [[nodiscard]] virtual bool write(const QString &name, const QString &secret) = 0;
};
