#include "shell/CurlTransport.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <memory>

namespace kestrova {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void ensureCurlGlobal()
{
    static CurlGlobal global;
}

struct Request {
    QByteArray body;
    const QByteArray* caPem = nullptr;
    const std::atomic<bool>* aborting = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* request = static_cast<Request*>(user);
    request->body.append(data, qsizetype(size * count));
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Request*>(user)->aborting->load() ? 1 : 0;
}

// Adds the extra CA certificates to the store curl has already filled with the
// system's trust anchors.
CURLcode addExtraCa(CURL*, void* sslContext, void* user)
{
    const auto* request = static_cast<Request*>(user);
    if (request->caPem == nullptr || request->caPem->isEmpty())
        return CURLE_OK;
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(request->caPem->constData(), int(request->caPem->size())), BIO_free);
    while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, cert);
        X509_free(cert);
    }
    ERR_clear_error();
    return CURLE_OK;
}

} // namespace

CurlTransport::CurlTransport()
    : CurlTransport(Options {})
{
}

CurlTransport::CurlTransport(Options options)
    : m_options(std::move(options))
{
    ensureCurlGlobal();
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::setExtraCaFile(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_options.extraCaFile = path;
    m_caLoaded = false;
}

QByteArray CurlTransport::extraCaPem()
{
    std::lock_guard lock(m_mutex);
    if (!m_caLoaded) {
        m_caLoaded = true;
        m_caPem.clear();
        QFile file(m_options.extraCaFile);
        if (!m_options.extraCaFile.isEmpty() && file.open(QIODevice::ReadOnly))
            m_caPem = file.readAll();
    }
    return m_caPem;
}

void CurlTransport::abortAll()
{
    m_aborting = true;
}

QByteArray CurlTransport::get(const QString& url)
{
    if (m_aborting)
        throw TransportFailure();
    const QByteArray caPem = extraCaPem();
    Request request;
    request.caPem = &caPem;
    request.aborting = &m_aborting;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        throw TransportFailure();
    CURL* curl = handle.get();
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, m_options.totalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, addExtraCa);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &request);

    if (curl_easy_perform(curl) != CURLE_OK)
        throw TransportFailure();
    return request.body;
}

} // namespace kestrova
