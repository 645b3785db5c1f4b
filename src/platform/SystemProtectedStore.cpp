#include "SystemProtectedStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace {

constexpr QLatin1String KeyringService("Lorvane Inspector");

QString scopeOf(const QString &storageDirectory)
{
    const QDir directory(storageDirectory);
    const QString path = directory.exists() ? directory.canonicalPath() : directory.absolutePath();
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().first(16);
}

QString privatePath(QStandardPaths::StandardLocation location, const QString &name)
{
    return QStandardPaths::writableLocation(location) + "/lorvane-inspector-secrets/" + name;
}

/// QtKeychain answers through the event loop only.
bool run(QKeychain::Job &job, const QString &key)
{
    QEventLoop loop;
    bool finished = false; // The loop also ends when the application is told to quit.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.setKey(key);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

std::optional<QString> readFromKeyring(const QString &key)
{
    QKeychain::ReadPasswordJob job(KeyringService);
    return run(job, key) ? std::optional(job.textData()) : std::nullopt;
}

bool writeToKeyring(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(KeyringService);
    job.setTextData(secret);
    return run(job, key);
}

} // namespace

// The key and the secrets lie in different trees, so that a backup of one alone gives nothing away.
SystemProtectedStore::SystemProtectedStore(const QString &storageDirectory)
    : m_scope(scopeOf(storageDirectory))
    , m_file(privatePath(QStandardPaths::GenericConfigLocation, m_scope + ".key"),
             privatePath(QStandardPaths::GenericDataLocation, m_scope + ".secrets"))
{
}

std::optional<QString> SystemProtectedStore::read(const QString &name)
{
    if (!m_known.contains(name)) {
        const std::optional<QString> filed = m_file.read(name);
        m_known.insert(name, filed ? filed : readFromKeyring(m_scope + '/' + name));
    }
    return m_known.value(name);
}

bool SystemProtectedStore::write(const QString &name, const QString &secret)
{
    const bool stored =
        (writeToKeyring(m_scope + '/' + name, secret) && m_file.remove(name)) || m_file.write(name, secret);
    if (stored)
        m_known.insert(name, secret);
    return stored;
}
