/*
 * Keeps a local CA and a server certificate usable, replacing whichever is missing, unreadable,
 * mismatched or close to its end. ensureCertificates settles the CA pair first, because the server
 * certificate is then checked against that CA key and, if need be, signed with it. The read
 * helpers return a null pointer on failure and the checks treat null as unfit, so a damaged file
 * leads to a new pair instead of an error. Failures while making or writing a pair throw through
 * check.
 */
#include "Certificates.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::service {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kDay = 86400;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("certificate: ") + what);
}

Key newKey()
{
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    check(key != nullptr, "key generation");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    // The context tells OpenSSL where to find keys: "hash" is computed from the subject's public
    // key and "keyid" is taken from the issuer's key identifier. The public key must therefore be
    // set before this is called.
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// issuer == nullptr makes a self-signed CA certificate.
Cert makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long days)
{
    Cert cert(X509_new(), &X509_free);
    check(cert != nullptr, "allocation");
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), &BN_free);
    BN_rand(serial.get(), 128, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()));
    // Starting a day in the past lets clients whose clock is somewhat behind accept a fresh
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * kDay);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
        reinterpret_cast<const unsigned char*>("Kestrova Bank local service"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own issuer, so its subject name has to be complete before
    // it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients compare the host they connect to with these entries; another host name or
        // address would have to be added here.
        addExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    } else {
        // pathlen:0 lets this CA sign server certificates but no further CA below it.
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers everything set above; any later change would
    // invalidate it.
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

// Written beside the target and renamed over it, so that a crash leaves the
// old file or the new one, never a part.
void writePem(const std::string& path, X509* cert, EVP_PKEY* key)
{
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted run may have left, and mode 0600 gives a newly created
    // file to its owner alone.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "cannot write file");
    FILE* f = fdopen(fd, "wb");
    // Until fdopen succeeds the descriptor is ours to close; afterwards fclose closes it.
    if (!f)
        close(fd);
    check(f != nullptr, "cannot write file");
    const bool written = key ? PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                             : PEM_write_X509(f, cert) == 1;
    // fflush hands the data to the system and fsync puts it on disk. Both come before the rename,
    // or a crash could leave the final name on an incomplete file.
    const bool flushed = std::fflush(f) == 0 && fsync(fd) == 0;
    std::fclose(f);
    // Checked only after fclose, so that a throw does not leak the open file.
    check(written && flushed, key ? "writing key" : "writing certificate");
    check(std::rename(temporary.c_str(), path.c_str()) == 0, "replacing file");
}

// Key first: a crash between the two leaves a pair that does not match, which
// the next start replaces.
void writePair(const std::string& certFile, X509* cert, const std::string& keyFile, EVP_PKEY* key)
{
    writePem(keyFile, nullptr, key);
    writePem(certFile, cert, nullptr);
}

bool matches(X509* cert, EVP_PKEY* key)
{
    return cert && key && X509_check_private_key(cert, key) == 1;
}

Cert readCert(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return Cert(nullptr, &X509_free);
    // Content that cannot be parsed gives null, just as a missing file does.
    Cert cert(PEM_read_X509(f, nullptr, nullptr, nullptr), &X509_free);
    std::fclose(f);
    return cert;
}

Key readKey(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return Key(nullptr, &EVP_PKEY_free);
    Key key(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::fclose(f);
    return key;
}

bool validFor(X509* cert, long days)
{
    // True if the certificate still runs for more than the given days. A comparison error returns
    // 0 and so counts as not valid. With 30, a 397-day server certificate is replaced from about
    // day 367.
    time_t later = time(nullptr) + days * kDay;
    return cert && X509_cmp_time(X509_get0_notAfter(cert), &later) > 0;
}

} // namespace

CertificateFiles ensureCertificates(const std::string& dataDir)
{
    const std::filesystem::path dir = std::filesystem::absolute(dataDir);
    CertificateFiles files { (dir / "ca.pem").string(), (dir / "server.pem").string(),
        (dir / "server-key.pem").string() };
    const std::string caKeyFile = (dir / "ca-key.pem").string();

    Cert ca = readCert(files.caFile);
    Key caKey = readKey(caKeyFile);
    if (!matches(ca.get(), caKey.get()) || !validFor(ca.get(), 30)) {
        caKey = newKey();
        ca = makeCertificate(caKey.get(), "Kestrova Bank local CA", nullptr, nullptr, 3650);
        writePair(files.caFile, ca.get(), caKeyFile, caKey.get());
        // The old server certificate was signed by the replaced CA; removing it makes the check
        // below fail and a new one is made.
        std::filesystem::remove(files.certFile);
    }
    Cert server = readCert(files.certFile);
    const bool signedByCa = server && X509_verify(server.get(), caKey.get()) == 1;
    // The key read here is a temporary that lives until the whole condition has been evaluated, so
    // its raw pointer stays good during matches.
    if (!signedByCa || !validFor(server.get(), 30) || !matches(server.get(), readKey(files.keyFile).get())) {
        Key key = newKey();
        server = makeCertificate(key.get(), "localhost", ca.get(), caKey.get(), 397);
        writePair(files.certFile, server.get(), files.keyFile, key.get());
    }
    return files;
}

} // namespace kestrova::service
