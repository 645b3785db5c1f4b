/*
 * Keeps a set of named secrets as one JSON object, encrypted as a whole. Each operation starts
 * with load(), which decrypts the entire file, and a change goes back through store(), which
 * encrypts it all again. Nothing is cached between calls, so the two files are the only state.
 * Anything that load() cannot decrypt counts as an empty set.
 */
#include "EncryptedFileStore.h"

#include "PrivateFiles.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

// The secrets file is the nonce, the encrypted JSON object and the tag, in this order.
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum Direction : int { Decrypt = 0, Encrypt = 1 };

unsigned char *bytesOf(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

/// Empty when the system has no randomness to give.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    return RAND_bytes(bytesOf(bytes), count) == 1 ? bytes : QByteArray();
}

/// Works on the text in place. Encrypting gives the tag; decrypting fails unless the tag is the right one.
bool crypt(Direction direction, QByteArray key, QByteArray nonce, QByteArray &text, QByteArray &tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *cipher = owner.get();
    int size = 0;
    // The lengths are checked first, because OpenSSL gets bare pointers and would read 32 and 12
    // bytes regardless. The order around the final step matters: decrypting needs the tag before
    // it, since that step compares it, and encrypting can fetch the tag only after it.
    return cipher && key.size() == KeySize && nonce.size() == NonceSize
           && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction)
           && EVP_CipherUpdate(cipher, bytesOf(text), &size, bytesOf(text), static_cast<int>(text.size()))
           && (direction == Encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()))
           && EVP_CipherFinal_ex(cipher, bytesOf(text) + size, &size)
           && (direction == Decrypt
               || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
}

} // namespace

EncryptedFileStore::EncryptedFileStore(QString keyFile, QString secretsFile)
    : m_keyFile(std::move(keyFile))
    , m_secretsFile(std::move(secretsFile))
{
}

std::optional<QString> EncryptedFileStore::read(const QString &name)
{
    const QJsonValue secret = load().value(name);
    return secret.isString() ? std::optional(secret.toString()) : std::nullopt;
}

bool EncryptedFileStore::write(const QString &name, const QString &secret)
{
    QJsonObject secrets = load();
    secrets.insert(name, secret);
    return store(secrets);
}

bool EncryptedFileStore::remove(const QString &name)
{
    QJsonObject secrets = load();
    // A name that was not in the set needs no rewrite, so the file is left untouched.
    return secrets.take(name).isUndefined() || store(secrets);
}

QJsonObject EncryptedFileStore::load() const
{
    const QByteArray sealed = readPrivateFile(m_secretsFile);
    // Even an empty object is the two bytes "{}", so the shortest file that store() writes has 12
    // + 2 + 16 = 30 bytes.
    if (sealed.size() <= NonceSize + TagSize)
        return {};
    QByteArray text = sealed.sliced(NonceSize).chopped(TagSize);
    QByteArray tag = sealed.last(TagSize);
    if (!crypt(Decrypt, readPrivateFile(m_keyFile), sealed.first(NonceSize), text, tag))
        return {};
    return QJsonDocument::fromJson(text).object();
}

bool EncryptedFileStore::store(const QJsonObject &secrets) const
{
    QByteArray key = readPrivateFile(m_keyFile);
    // A missing key file reads as empty and lands here too. The new key is saved before anything
    // is encrypted with it, so that no secrets file depends on a key that was never kept.
    if (key.size() != KeySize) {
        key = randomBytes(KeySize);
        if (!writePrivateFile(m_keyFile, key))
            return false;
    }
    // Every store needs a fresh nonce, because GCM loses its protection when one repeats under the
    // same key. If no randomness came, the nonce is empty and crypt() refuses it before the file
    // is touched.
    const QByteArray nonce = randomBytes(NonceSize);
    QByteArray text = QJsonDocument(secrets).toJson(QJsonDocument::Compact);
    QByteArray tag(TagSize, '\0');
    return crypt(Encrypt, key, nonce, text, tag) && writePrivateFile(m_secretsFile, nonce + text + tag);
}
