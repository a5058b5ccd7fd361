/*
 * Fetches HTTPS pages with blocking libcurl calls that may run on several threads at once. A
 * request borrows an easy handle from a pool, picks the trust store for its peer, performs the
 * transfer with callbacks that collect the body and watch for an abort, and hands the handle back.
 * What outlives a request, such as the caches, the handles, the options and the stores, sits in
 * one shared object behind mutexes. A failed transfer leaves as a TransportFailure whose kind is
 * derived from curl's code.
 */
#include "shell/CurlTransport.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <array>
#include <functional>
#include <mutex>
#include <vector>

namespace kestrova {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void ensureCurlGlobal()
{
    // A function's static is built once even when threads race to it, and its destructor runs
    // curl's cleanup at program exit.
    static CurlGlobal global;
}

using StorePtr = std::shared_ptr<X509_STORE>;

StorePtr newStore()
{
    return StorePtr(X509_STORE_new(), X509_STORE_free);
}

// The state one request shares with its curl callbacks, which receive it as a void pointer. The
// store and the abort flag are borrowed and must outlive the transfer.
struct Transfer {
    QByteArray body;
    qint64 maxBody = 0;
    bool tooLarge = false;
    X509_STORE* store = nullptr;
    const std::atomic<bool>* aborting = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes held, a block of 2 fits and one of 3 is refused. The bytes counted are those after
    // unpacking gzip, which an announced length does not cover.
    if (transfer->body.size() + qint64(bytes) > transfer->maxBody) {
        transfer->tooLarge = true;
        // Taking fewer bytes than offered makes curl stop with a write error; the flag keeps the
        // real cause for kindOf.
        return 0;
    }
    transfer->body.append(data, qsizetype(bytes));
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result makes curl end the transfer, which is how abortAll reaches a request
    // already under way.
    return static_cast<Transfer*>(user)->aborting->load() ? 1 : 0;
}

// Each new connection verifies against a store built once, instead of curl
// reading the system's bundle again.
CURLcode useStore(CURL*, void* sslContext, void* user)
{
    auto* context = static_cast<SSL_CTX*>(sslContext);
    // The set1 form takes a reference of its own, so freeing the context leaves the store usable
    // for other connections.
    SSL_CTX_set1_cert_store(context, static_cast<Transfer*>(user)->store);
    return CURLE_OK;
}

TransportFailure::Kind kindOf(CURLcode code, const Transfer& transfer)
{
    using Kind = TransportFailure::Kind;
    // Must come first: a body refused by writeBody arrives as a write error, which the switch
    // would report as Other.
    if (transfer.tooLarge)
        return Kind::TooLarge;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Kind::Unreachable;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return Kind::Tls;
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::Timeout;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return Kind::Cut;
    // curl's own size check can stop the transfer before writeBody has to.
    case CURLE_FILESIZE_EXCEEDED:
        return Kind::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return Kind::Aborted;
    default:
        return Kind::Other;
    }
}

// Nothing was sent yet: trying the connection once more cannot repeat a request.
bool connectFailed(CURLcode code)
{
    return code == CURLE_COULDNT_CONNECT || code == CURLE_SSL_CONNECT_ERROR;
}

} // namespace

// Three groups of locks guard separate things: m_locks the caches inside curl, m_poolMutex the
// idle handles, and m_optionsMutex the options together with the trust stores.
class CurlTransport::Shared {
public:
    explicit Shared(Options options)
        : m_options(std::move(options))
    {
        m_share = curl_share_init();
        // Handles on different threads use the shared caches at the same time, and curl relies on
        // these callbacks for the locking.
        curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, &Shared::lock);
        curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
        curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
        for (curl_lock_data data : { CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_DNS })
            curl_share_setopt(m_share, CURLSHOPT_SHARE, data);
    }

    ~Shared()
    {
        // The handles go first, because curl refuses to clean up a share that an easy handle still
        // uses.
        for (CURL* handle : m_idle)
            curl_easy_cleanup(handle);
        curl_share_cleanup(m_share);
    }

    CURL* takeHandle()
    {
        std::lock_guard guard(m_poolMutex);
        if (!m_idle.empty()) {
            CURL* handle = m_idle.back();
            m_idle.pop_back();
            return handle;
        }
        // With no idle handle a new one is made, so the pool grows to the largest number of
        // requests that ran at once. The result may be null, which get checks.
        return curl_easy_init();
    }

    void giveBack(CURL* handle)
    {
        std::lock_guard guard(m_poolMutex);
        m_idle.push_back(handle);
    }

    CURLSH* share() { return m_share; }

    struct Settings {
        int connectSeconds;
        int requestSeconds;
        qint64 maxBody;
    };
    // Returns a copy, so both attempts of a request keep the same limits even if setTimeouts runs
    // in between.
    Settings settings()
    {
        std::lock_guard guard(m_optionsMutex);
        return { m_options.connectTimeoutSeconds, m_options.requestTimeoutSeconds, m_options.maxBodyBytes };
    }

    void setTimeouts(int connectSeconds, int requestSeconds)
    {
        std::lock_guard guard(m_optionsMutex);
        m_options.connectTimeoutSeconds = connectSeconds;
        m_options.requestTimeoutSeconds = requestSeconds;
    }

    void setExtraCaFile(const QString& caFile)
    {
        std::lock_guard guard(m_optionsMutex);
        // Setting the same path again keeps the loaded store. A new path drops it and the next
        // bank request builds another, while a request in progress keeps the old one alive through
        // its own StorePtr.
        if (caFile != m_options.extraCaFile) {
            m_options.extraCaFile = caFile;
            m_bankStore.reset();
        }
    }

    // The store a request verifies against.
    StorePtr storeFor(Peer peer, CURL* handle)
    {
        std::lock_guard guard(m_optionsMutex);
        // Loaded with the mutex held, so requests that start together wait for one load instead of
        // each doing their own.
        if (!m_systemStore)
            m_systemStore = loadSystemStore(handle);
        if (peer != Peer::Bank || m_options.extraCaFile.isEmpty())
            return m_systemStore;
        if (!m_bankStore) {
            // A second load rather than another pointer to m_systemStore: adding the extra
            // authority to that shared store would extend it to public requests as well.
            m_bankStore = loadSystemStore(handle);
            addCertificates(m_bankStore.get(), m_options.extraCaFile);
        }
        return m_bankStore;
    }

private:
    static StorePtr loadSystemStore(CURL* handle)
    {
        StorePtr store = newStore();
        char* bundle = nullptr;
        // Prefers the bundle curl names as its default; if there is none or it does not load,
        // OpenSSL's default paths are used.
        if (curl_easy_getinfo(handle, CURLINFO_CAINFO, &bundle) == CURLE_OK && bundle != nullptr
            && X509_STORE_load_file(store.get(), bundle) == 1) {
            // OpenSSL keeps errors in a queue per thread, and a leftover one could be taken for a
            // failure of a later TLS call.
            ERR_clear_error();
            return store;
        }
        X509_STORE_set_default_paths(store.get());
        ERR_clear_error();
        return store;
    }

    static void addCertificates(X509_STORE* store, const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened adds nothing, and the store keeps just the system's
        // authorities.
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray pem = file.readAll();
        // The BIO reads straight from pem without copying it, so pem has to be declared first and
        // outlive it.
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
        // The file may hold several certificates. The loop ends at the end of the data or at an
        // entry that cannot be read, and either leaves an error to clear. The store takes its own
        // reference, so this one is freed.
        while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
            X509_STORE_add_cert(store, cert);
            X509_free(cert);
        }
        ERR_clear_error();
    }

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
    {
        // One mutex for each kind of data, so a DNS lookup does not wait for the connection cache.
        // Shared access is locked exclusively too.
        static_cast<Shared*>(user)->m_locks[std::size_t(data) % kLocks].lock();
    }

    static void unlock(CURL*, curl_lock_data data, void* user)
    {
        static_cast<Shared*>(user)->m_locks[std::size_t(data) % kLocks].unlock();
    }

    static constexpr std::size_t kLocks = CURL_LOCK_DATA_LAST;

    Options m_options;
    CURLSH* m_share = nullptr;
    std::array<std::mutex, kLocks> m_locks;
    std::mutex m_poolMutex;
    std::vector<CURL*> m_idle;
    std::mutex m_optionsMutex;
    StorePtr m_systemStore;
    StorePtr m_bankStore;
};

CurlTransport::CurlTransport()
    : CurlTransport(Options {})
{
}

CurlTransport::CurlTransport(Options options)
{
    // Has to precede the making of Shared, whose constructor already calls into curl.
    ensureCurlGlobal();
    m_shared = std::make_unique<Shared>(std::move(options));
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::setExtraCaFile(const QString& caFile)
{
    m_shared->setExtraCaFile(caFile);
}

void CurlTransport::setTimeouts(int connectSeconds, int requestSeconds)
{
    m_shared->setTimeouts(connectSeconds, requestSeconds);
}

void CurlTransport::abortAll()
{
    // Nothing sets this back: running transfers stop through progress, and later calls of get
    // throw at once.
    m_aborting = true;
}

QByteArray CurlTransport::get(const QString& url, Delivery delivery, Peer peer)
{
    using Kind = TransportFailure::Kind;
    if (m_aborting)
        throw TransportFailure(Kind::Aborted);
    CURL* curl = m_shared->takeHandle();
    if (curl == nullptr)
        throw TransportFailure(Kind::Other);
    // The handle goes back to the pool however the request ends; its
    // connections stay in the shared cache.
    std::unique_ptr<CURL, std::function<void(CURL*)>> lease(curl, [this](CURL* h) { m_shared->giveBack(h); });

    const Shared::Settings settings = m_shared->settings();
    // Held until get returns, since the transfer carries a raw pointer to the store.
    const StorePtr store = m_shared->storeFor(peer, curl);
    const QByteArray urlBytes = url.toUtf8();
    Transfer transfer;
    transfer.maxBody = settings.maxBody;
    transfer.store = store.get();
    transfer.aborting = &m_aborting;

    for (int attempt = 0;; ++attempt) {
        // A second attempt must not start with bytes or a flag left by the first.
        transfer.body.clear();
        transfer.tooLarge = false;
        // Clears the options of the handle's previous request, such as a forced fresh connection,
        // but keeps live connections and caches.
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_SHARE, m_shared->share());
        curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its timeouts, which would be unsafe with requests on
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // This is the lowest version accepted; a newer one can still be negotiated.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // With both locations null curl loads no authorities itself, which leaves the store from
        // useStore as the source of trust.
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, useStore);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPIDLE, 30L);
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPINTVL, 15L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectSeconds));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.requestSeconds));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings.maxBody));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        // Progress calls are off by default, and without them an abort would go unnoticed.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        // A fresh connection is never one that libcurl may find closed and
        // then send the request over again.
        if (delivery == Delivery::AtMostOnce)
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);

        const CURLcode code = curl_easy_perform(curl);
        long connects = 0;
        // A reused connection adds 0. Failed attempts are counted as well, because this comes
        // before the result is checked.
        if (curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
            m_connections += int(connects);
        // An HTTP error status still counts as success here, and its body is returned like any
        // other.
        if (code == CURLE_OK)
            return transfer.body;
        // At most one retry, also for AtMostOnce, and none once an abort has been asked for.
        if (attempt == 0 && connectFailed(code) && !m_aborting)
            continue;
        throw TransportFailure(kindOf(code, transfer));
    }
}

} // namespace kestrova
