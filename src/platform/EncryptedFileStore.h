#pragma once

#include "ProtectedStore.h"

class QJsonObject;

/// Secrets in one file under AES-256-GCM, for a device without a keyring. The key is random and is made at
/// the first write. Only the owner can read either file.
///
/// A file that was tampered with, or whose key is lost, holds no secrets; the next write replaces it.
class EncryptedFileStore : public ProtectedStore {
public:
    EncryptedFileStore(QString keyFile, QString secretsFile);

    std::optional<QString> read(const QString &name) override;
    [[nodiscard]] bool write(const QString &name, const QString &secret) override;
    /// True when the store no longer holds the secret, or never did.
    [[nodiscard]] bool remove(const QString &name);

private:
    QJsonObject load() const;
    bool store(const QJsonObject &secrets) const;

    QString m_keyFile;
    QString m_secretsFile;
};
