#pragma once

#include "EncryptedFileStore.h"

#include <QHash>

/// The system's keyring, or an encrypted file where no keyring answers.
///
/// The first read of a secret and every write wait for the keyring; later reads cost nothing.
class SystemProtectedStore : public ProtectedStore {
public:
    /// Each storage directory has secrets of its own.
    explicit SystemProtectedStore(const QString &storageDirectory);

    std::optional<QString> read(const QString &name) override;
    [[nodiscard]] bool write(const QString &name, const QString &secret) override;

private:
    QString m_scope;
    /// Holds a secret only when the keyring did not take its latest value, so it is asked first.
    EncryptedFileStore m_file;
    QHash<QString, std::optional<QString>> m_known;
};
