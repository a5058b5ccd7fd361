#include "net/CurlTransport.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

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

using StorePtr = std::shared_ptr<X509_STORE>;

StorePtr newStore()
{
    return StorePtr(X509_STORE_new(), X509_STORE_free);
}

using Clock = std::chrono::steady_clock;

// A place used this recently still has its connection: warming it would only
// cost a round trip.
constexpr auto kRecentlyUsed = std::chrono::seconds(2);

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
    if (transfer->body.size() + qint64(bytes) > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, qsizetype(bytes));
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->aborting->load() ? 1 : 0;
}

// Each new connection verifies against a store built once, instead of curl
// reading the system's bundle again.
CURLcode useStore(CURL*, void* sslContext, void* user)
{
    auto* context = static_cast<SSL_CTX*>(sslContext);
    SSL_CTX_set1_cert_store(context, static_cast<Transfer*>(user)->store);
    return CURLE_OK;
}

TransportFailure::Kind kindOf(CURLcode code, const Transfer& transfer)
{
    using Kind = TransportFailure::Kind;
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

// Scheme, host and port: the place a connection goes to. No part of a query
// can end up in it.
std::string placeOf(const QByteArray& url)
{
    const qsizetype scheme = url.indexOf("://");
    if (scheme < 0)
        return {};
    qsizetype end = scheme + 3;
    while (end < url.size() && url[end] != '/' && url[end] != '?' && url[end] != '#')
        ++end;
    return url.left(end).toLower().toStdString();
}

} // namespace

class CurlTransport::Shared {
public:
    enum class Want { Reuse, Fresh, WarmUp };
    using PlaceKey = std::pair<Peer, std::string>;

    explicit Shared(Options options)
        : m_options(std::move(options))
    {
        // Connections are not shared between handles: libcurl does not allow
        // that between threads. Each handle keeps its own.
        for (PeerShare& peer : m_peers) {
            peer.share = curl_share_init();
            curl_share_setopt(peer.share, CURLSHOPT_LOCKFUNC, &PeerShare::lock);
            curl_share_setopt(peer.share, CURLSHOPT_UNLOCKFUNC, &PeerShare::unlock);
            curl_share_setopt(peer.share, CURLSHOPT_USERDATA, &peer);
            for (curl_lock_data data : { CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_DNS })
                curl_share_setopt(peer.share, CURLSHOPT_SHARE, data);
        }
    }

    ~Shared()
    {
        for (auto& [key, place] : m_places) {
            for (CURL* handle : place.idle)
                curl_easy_cleanup(handle);
        }
        for (PeerShare& peer : m_peers)
            curl_share_cleanup(peer.share);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    // A handle of the place for one transfer. A request waits while the
    // place's connections are all in use, and while a warm-up is opening the
    // connection it would reuse. Null when aborting, or for a warm-up that
    // the place does not need: a place warms up to `warmTo` connections, the
    // ones used in the last moments counting as open.
    CURL* take(const PlaceKey& key, Want want, const std::atomic<bool>& aborting, int warmTo = 1)
    {
        std::unique_lock lock(m_poolMutex);
        Place& place = m_places[key];
        if (want == Want::WarmUp) {
            const int wanted = std::min(warmTo, kConnectionsPerPlace);
            const bool recent = Clock::now() - place.lastUsed < kRecentlyUsed;
            if (place.warming >= wanted)
                return nullptr;
            if (recent || place.idle.empty()) {
                if (place.handles >= wanted)
                    return nullptr;
                CURL* handle = curl_easy_init();
                if (handle == nullptr)
                    return nullptr;
                ++place.handles;
                ++place.warming;
                return handle;
            }
            ++place.warming;
        } else {
            place.freed.wait(lock, [&] {
                const bool room = place.handles < kConnectionsPerPlace;
                if (aborting)
                    return true;
                if (want == Want::Fresh)
                    return room || !place.idle.empty();
                return !place.idle.empty() || (room && place.warming == 0);
            });
            if (aborting)
                return nullptr;
        }
        // A fresh connection goes on a handle of its own while there is room,
        // so that it does not sit beside the handle's kept one.
        if (!place.idle.empty() && !(want == Want::Fresh && place.handles < kConnectionsPerPlace)) {
            CURL* handle = place.idle.back();
            place.idle.pop_back();
            return handle;
        }
        CURL* handle = curl_easy_init();
        if (handle != nullptr)
            ++place.handles;
        else if (want == Want::WarmUp)
            --place.warming;
        return handle;
    }

    void giveBack(const PlaceKey& key, CURL* handle, Want want)
    {
        std::lock_guard guard(m_poolMutex);
        Place& place = m_places[key];
        // The most recently used handle goes out first: its connection is
        // the likeliest to be open still.
        place.idle.push_back(handle);
        place.lastUsed = Clock::now();
        // One handle serves one waiter; the end of a warm-up lets every
        // waiter open a connection of its own where there is room.
        if (want == Want::WarmUp) {
            --place.warming;
            place.freed.notify_all();
        } else {
            place.freed.notify_one();
        }
    }

    void wakeWaiting()
    {
        std::lock_guard guard(m_poolMutex);
        for (auto& [key, place] : m_places)
            place.freed.notify_all();
    }

    CURLSH* share(Peer peer) { return m_peers[std::size_t(peer)].share; }

    struct Settings {
        int connectSeconds;
        int requestSeconds;
        qint64 maxBody;
    };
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
        if (caFile != m_options.extraCaFile) {
            m_options.extraCaFile = caFile;
            m_bankStore.reset();
        }
    }

    // The store a request verifies against.
    StorePtr storeFor(Peer peer, CURL* handle)
    {
        std::lock_guard guard(m_optionsMutex);
        if (!m_systemStore)
            m_systemStore = loadSystemStore(handle);
        if (peer != Peer::Bank || m_options.extraCaFile.isEmpty())
            return m_systemStore;
        if (!m_bankStore) {
            m_bankStore = loadSystemStore(handle);
            addCertificates(m_bankStore.get(), m_options.extraCaFile);
        }
        return m_bankStore;
    }

private:
    struct Place {
        std::vector<CURL*> idle; // most recently used last
        int handles = 0; // idle or in use
        int warming = 0; // warm-ups under way
        Clock::time_point lastUsed {};
        std::condition_variable freed;
    };

    static constexpr std::size_t kLocks = CURL_LOCK_DATA_LAST;

    struct PeerShare {
        CURLSH* share = nullptr;
        std::array<std::mutex, kLocks> locks;

        static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
        {
            static_cast<PeerShare*>(user)->locks[std::size_t(data) % kLocks].lock();
        }
        static void unlock(CURL*, curl_lock_data data, void* user)
        {
            static_cast<PeerShare*>(user)->locks[std::size_t(data) % kLocks].unlock();
        }
    };

    static StorePtr loadSystemStore(CURL* handle)
    {
        StorePtr store = newStore();
        char* bundle = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_CAINFO, &bundle) == CURLE_OK && bundle != nullptr
            && X509_STORE_load_file(store.get(), bundle) == 1) {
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
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray pem = file.readAll();
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
        while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
            X509_STORE_add_cert(store, cert);
            X509_free(cert);
        }
        ERR_clear_error();
    }

    Options m_options;
    std::array<PeerShare, 2> m_peers;
    std::mutex m_poolMutex;
    std::map<PlaceKey, Place> m_places;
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
    m_aborting = true;
    m_shared->wakeWaiting();
}

QByteArray CurlTransport::get(const QString& url, Delivery delivery, Peer peer)
{
    using Kind = TransportFailure::Kind;
    if (m_aborting)
        throw TransportFailure(Kind::Aborted);
    const QByteArray urlBytes = url.toUtf8();
    const Shared::PlaceKey key { peer, placeOf(urlBytes) };
    const auto want = delivery == Delivery::AtMostOnce ? Shared::Want::Fresh : Shared::Want::Reuse;
    CURL* curl = m_shared->take(key, want, m_aborting);
    if (curl == nullptr)
        throw TransportFailure(m_aborting ? Kind::Aborted : Kind::Other);
    // The handle and its kept connection go back to the place however the request ends.
    std::unique_ptr<CURL, std::function<void(CURL*)>> lease(
        curl, [this, &key, want](CURL* h) { m_shared->giveBack(key, h, want); });
    return perform(curl, urlBytes, delivery, peer, false);
}

void CurlTransport::warm(const QString& url, Peer peer, int connections)
{
    if (m_aborting)
        return;
    const QByteArray urlBytes = url.toUtf8();
    const Shared::PlaceKey key { peer, placeOf(urlBytes) };
    CURL* curl = m_shared->take(key, Shared::Want::WarmUp, m_aborting, connections);
    if (curl == nullptr)
        return;
    std::unique_ptr<CURL, std::function<void(CURL*)>> lease(
        curl, [this, &key](CURL* h) { m_shared->giveBack(key, h, Shared::Want::WarmUp); });
    perform(curl, urlBytes, Delivery::MayRepeat, peer, true);
}

QByteArray CurlTransport::perform(
    CURL* curl, const QByteArray& url, Delivery delivery, Peer peer, bool warmUp)
{
    const Shared::Settings settings = m_shared->settings();
    const StorePtr store = m_shared->storeFor(peer, curl);
    Transfer transfer;
    transfer.maxBody = settings.maxBody;
    transfer.store = store.get();
    transfer.aborting = &m_aborting;

    for (int attempt = 0;; ++attempt) {
        transfer.body.clear();
        transfer.tooLarge = false;
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_SHARE, m_shared->share(peer));
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        // libcurl 7.88 would otherwise keep the first connection's store per
        // handle and put it in place of the one given below.
        curl_easy_setopt(curl, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, useStore);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPIDLE, 30L);
        curl_easy_setopt(curl, CURLOPT_TCP_KEEPINTVL, 15L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectSeconds));
        curl_easy_setopt(
            curl, CURLOPT_TIMEOUT, long(warmUp ? settings.connectSeconds : settings.requestSeconds));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings.maxBody));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        if (warmUp) {
            // A request without a body and without an effect: it only leaves a connection open.
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        // A fresh connection is never one that libcurl may find closed and
        // then send the request over again.
        if (delivery == Delivery::AtMostOnce)
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);

        const CURLcode code = curl_easy_perform(curl);
        long connects = 0;
        if (curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
            m_connections += int(connects);
        if (code == CURLE_OK)
            return transfer.body;
        // A request that may move money is never tried again, not even after a failed connect.
        if (attempt == 0 && !warmUp && delivery == Delivery::MayRepeat && connectFailed(code) && !m_aborting)
            continue;
        throw TransportFailure(kindOf(code, transfer));
    }
}

} // namespace kestrova
