/*
 * Puts a deadline and a byte budget on the TLS connections of the contexts given to watch().
 * OpenSSL reports a handshake start to onInfo, and started() then puts a filter under the TLS
 * reads, records the connection in the locked set and remembers it for the current thread.
 * requestRead() and replyWritten() find it through that thread-local pointer, so they must run on
 * the thread that did the handshake. A watchdog thread shuts down sockets whose deadline has
 * passed, while the record itself is deleted only when OpenSSL frees the connection.
 */
#include "ConnectionGuard.h"

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace kestrova::service {

namespace {

int contextIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// The first call, from watch(), registers the callback that forgets a connection.
int connectionIndex(CRYPTO_EX_free* onFree)
{
    // The static is set once, so only the first caller's callback is registered and the later
    // calls with nullptr just read the index.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return index;
}

thread_local void* currentConnection = nullptr;

BIO_METHOD* budgetMethod(int (*read)(BIO*, char*, int), int (*write)(BIO*, const char*, int),
    long (*ctrl)(BIO*, int, long, void*), int (*create)(BIO*))
{
    // Built once per process: the callbacks of the first call stay in use, and later arguments are
    // ignored.
    static BIO_METHOD* const method = [&] {
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_FILTER, "request budget");
        BIO_meth_set_read(m, read);
        BIO_meth_set_write(m, write);
        BIO_meth_set_ctrl(m, ctrl);
        BIO_meth_set_create(m, create);
        return m;
    }();
    return method;
}

} // namespace

// watchdog_ is the last member declared, so the mutex, the set and the flags exist before run()
// starts using them.
ConnectionGuard::ConnectionGuard(Limits limits)
    : limits_(limits)
    , watchdog_([this] { run(); })
{
}

ConnectionGuard::~ConnectionGuard()
{
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
}

void ConnectionGuard::watch(SSL_CTX* context)
{
    connectionIndex(&ConnectionGuard::onFree);
    SSL_CTX_set_ex_data(context, contextIndex(), this);
    SSL_CTX_set_info_callback(context, &ConnectionGuard::onInfo);
}

void ConnectionGuard::onInfo(const SSL* ssl, int where, int)
{
    // A connection can report more than one handshake start; the stored record shows that it is
    // already tracked, so it gets no second filter.
    if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(ssl, connectionIndex(nullptr)))
        return;
    auto* guard = static_cast<ConnectionGuard*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), contextIndex()));
    if (guard)
        guard->started(const_cast<SSL*>(ssl));
}

int ConnectionGuard::budgetCreate(BIO* bio)
{
    BIO_set_init(bio, 1);
    return 1;
}

int ConnectionGuard::budgetRead(BIO* bio, char* out, int size)
{
    auto* connection = static_cast<Connection*>(BIO_get_data(bio));
    BIO* next = BIO_next(bio);
    BIO_clear_retry_flags(bio);
    // Returning 0 with the retry flags cleared reads as end of stream. The budget counts bytes
    // below TLS, handshake included: with 100 left and a size of 4096, at most 100 bytes are read,
    // and once they are used up the next call returns 0.
    if (!next || !connection || connection->budget <= 0 || size <= 0)
        return 0;
    const int n = BIO_read(next, out, static_cast<int>(std::min<long>(size, connection->budget)));
    if (n > 0)
        connection->budget -= n;
    // Without the copied flags, a socket that merely has no data yet would look like a failed
    // read.
    BIO_copy_next_retry(bio);
    return n;
}

int ConnectionGuard::passWrite(BIO* bio, const char* in, int size)
{
    BIO* next = BIO_next(bio);
    BIO_clear_retry_flags(bio);
    if (!next)
        return 0;
    const int n = BIO_write(next, in, size);
    BIO_copy_next_retry(bio);
    return n;
}

long ConnectionGuard::passCtrl(BIO* bio, int command, long number, void* pointer)
{
    BIO* next = BIO_next(bio);
    return next ? BIO_ctrl(next, command, number, pointer) : 0;
}

void ConnectionGuard::started(SSL* ssl)
{
    auto* connection
        = new Connection { this, SSL_get_fd(ssl), ssl, Clock::now() + limits_.request, limits_.requestBytes };
    // Everything the peer sends passes the budget filter first.
    BIO* socket = SSL_get_rbio(ssl);
    BIO* filter = BIO_new(budgetMethod(&budgetRead, &passWrite, &passCtrl, &budgetCreate));
    // SSL_set0_rbio drops the connection's own reference to the old BIO, so the filter chain needs
    // one of its own to keep the socket BIO alive.
    if (socket && filter && BIO_up_ref(socket) == 1) {
        BIO_set_data(filter, connection);
        BIO_push(filter, socket);
        SSL_set0_rbio(ssl, filter);
    } else {
        BIO_free(filter);
    }
    // Replies leave at once instead of waiting for the peer's delayed acknowledgement.
    const int yes = 1;
    setsockopt(connection->fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // From here the record's life is tied to the SSL object: freeing that calls onFree, which
    // deletes the record through forget().
    SSL_set_ex_data(ssl, connectionIndex(nullptr), connection);
    currentConnection = connection;
    std::lock_guard lock(mutex_);
    connections_.insert(connection);
    // A handshake that begins after stopAll() is missing from the set it walked, so it is cut
    // here.
    if (stopping_)
        cut(*connection);
}

// SSL_free runs before the socket is closed, so a descriptor in the set is
// never one that the system has handed to another connection.
void ConnectionGuard::onFree(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*)
{
    if (auto* connection = static_cast<Connection*>(ptr))
        connection->guard->forget(connection);
}

void ConnectionGuard::forget(Connection* connection)
{
    // Freeing a buffer BIO does not flush it, so what it still holds has to go out now.
    if (connection->buffered)
        BIO_flush(SSL_get_wbio(connection->ssl));
    if (currentConnection == connection)
        currentConnection = nullptr;
    // The watchdog and stopAll() walk the set under this lock, so erasing before the delete keeps
    // them from meeting a freed record.
    std::lock_guard lock(mutex_);
    connections_.erase(connection);
    delete connection;
}

void ConnectionGuard::requestRead(bool served)
{
    auto* connection = static_cast<Connection*>(currentConnection);
    if (!connection)
        return;
    if (!served) {
        connection->budget = 0;
        return;
    }
    // The flag keeps later requests on the same connection from stacking another buffer.
    if (!connection->buffered) {
        // Headers and body are written separately; a buffer in front of the
        // socket lets the whole reply leave in one piece when it is flushed.
        BIO* socket = SSL_get_wbio(connection->ssl);
        BIO* buffer = BIO_new(BIO_f_buffer());
        if (socket && buffer && BIO_up_ref(socket) == 1) {
            BIO_push(buffer, socket);
            SSL_set0_wbio(connection->ssl, buffer);
            connection->buffered = true;
        } else {
            BIO_free(buffer);
        }
    }
    extend(limits_.handling);
}

void ConnectionGuard::replyWritten()
{
    auto* connection = static_cast<Connection*>(currentConnection);
    if (!connection)
        return;
    if (connection->buffered)
        BIO_flush(SSL_get_wbio(connection->ssl));
    connection->budget = limits_.requestBytes;
    extend(limits_.nextRequest);
}

// The deadline counts from now and may move closer: with the default limits, a request read at
// second 10 may run to second 70, but a reply at second 12 sets it to 18.
void ConnectionGuard::extend(std::chrono::milliseconds by)
{
    std::lock_guard lock(mutex_);
    auto* connection = static_cast<Connection*>(currentConnection);
    if (connection && !connection->cut)
        connection->deadline = Clock::now() + by;
}

void ConnectionGuard::stopAll()
{
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto* connection : connections_)
        cut(*connection);
}

// The caller holds mutex_. shutdown() wakes a thread blocked on the socket but leaves the
// descriptor open, so its number cannot be reused while the record still names it.
void ConnectionGuard::cut(Connection& connection)
{
    if (connection.cut)
        return;
    connection.cut = true;
    shutdown(connection.fd, SHUT_RDWR);
}

void ConnectionGuard::run()
{
    std::unique_lock lock(mutex_);
    while (!finished_) {
        // Deadlines are checked about every 200 ms, so a cut can come that much late; an early
        // wake-up only causes an extra check.
        wake_.wait_for(lock, std::chrono::milliseconds(200));
        const auto now = Clock::now();
        for (auto* connection : connections_)
            if (connection->deadline < now)
                cut(*connection);
    }
}

} // namespace kestrova::service
