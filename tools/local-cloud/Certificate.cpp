#include "Certificate.h"

#include "PrivateFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

template <typename T, typename Free>
auto owned(T *object, Free free)
{
    return std::unique_ptr<T, Free>(object, free);
}

bool addExtension(X509 *certificate, int id, const char *value)
{
    const auto extension = owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

bool fillAndSign(X509 *certificate, EVP_PKEY *key)
{
    constexpr long day = 24L * 60 * 60;
    constexpr unsigned char commonName[] = "Lorvane local cloud";
    X509_NAME *name = X509_get_subject_name(certificate);
    return X509_set_version(certificate, X509_VERSION_3)
           && ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                      QRandomGenerator::system()->generate64())
           && X509_gmtime_adj(X509_getm_notBefore(certificate), -day)
           && X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * day)
           && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0)
           && X509_set_issuer_name(certificate, name)
           && X509_set_pubkey(certificate, key)
           // Whoever trusts it trusts one loopback server, not an authority that could vouch for others.
           && addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE")
           && addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1")
           && X509_sign(certificate, key, EVP_sha256());
}

bool writePem(const QString &path, const auto &print)
{
    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free);
    if (!memory || !print(memory.get()))
        return false;
    char *bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return writePrivateFile(path, QByteArray(bytes, size));
}

} // namespace

Certificate::Certificate(const QString &folder)
    : certificateFile(folder + "/certificate.pem")
    , keyFile(folder + "/certificate-key.pem")
{
}

bool Certificate::ensure() const
{
    if (QFile::exists(certificateFile) && QFile::exists(keyFile))
        return true;
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    const auto printKey = [&](BIO *out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto printCertificate = [&](BIO *out) { return PEM_write_bio_X509(out, certificate.get()); };
    return key && certificate && fillAndSign(certificate.get(), key.get()) && writePem(keyFile, printKey)
           && writePem(certificateFile, printCertificate);
}
