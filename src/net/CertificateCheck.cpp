/*
 * Checks a server's chain with OpenSSL against a store that holds one CA certificate. The first
 * certificate is the one verified, and the rest serve only as links towards the CA. Input that is
 * empty or cannot be read gives false, as does any failed call.
 */
#include "net/CertificateCheck.h"

#include <QFile>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <memory>

namespace kestrova {

namespace {

struct Free {
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_STORE* p) const { X509_STORE_free(p); }
    void operator()(X509_STORE_CTX* p) const { X509_STORE_CTX_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    // Frees the stack together with the certificates in it, so a pushed certificate must have no
    // other owner.
    void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};
template <typename T> using Owned = std::unique_ptr<T, Free>;

Owned<X509> readPem(const QByteArray& pem)
{
    // The buffer is not copied; pem has to outlive the BIO, which ends with this function.
    Owned<BIO> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    return Owned<X509>(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

} // namespace

bool chainSignedByCa(const QList<QByteArray>& pemChain, const QString& caFile, const QString& host)
{
    if (pemChain.isEmpty() || host.isEmpty() || caFile.isEmpty())
        return false;
    QFile file(caFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Owned<X509> ca = readPem(file.readAll());
    Owned<X509> leaf = readPem(pemChain.first());
    if (!ca || !leaf)
        return false;
    Owned<X509_STORE> store(X509_STORE_new());
    Owned<STACK_OF(X509)> intermediates(sk_X509_new_null());
    // Declared last and so freed first, before the store and the stack it points to.
    Owned<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!store || !intermediates || !context || X509_STORE_add_cert(store.get(), ca.get()) != 1)
        return false;
    for (qsizetype i = 1; i < pemChain.size(); ++i) {
        X509* certificate = readPem(pemChain[i]).release();
        if (certificate == nullptr || sk_X509_push(intermediates.get(), certificate) == 0) {
            // A failed push leaves the certificate with us; freeing null does nothing.
            X509_free(certificate);
            return false;
        }
    }
    if (X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), intermediates.get()) != 1)
        return false;
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
    const QByteArray name = host.toUtf8();
    // Fails for anything but an IP address, and then the name is matched as a DNS host.
    const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(parameters, name.constData()) == 1;
    if (!isAddress && X509_VERIFY_PARAM_set1_host(parameters, name.constData(), size_t(name.size())) != 1)
        return false;
    return X509_verify_cert(context.get()) == 1;
}

} // namespace kestrova
