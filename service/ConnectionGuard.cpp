/*
 * Runs TLS connections with one epoll thread and a pool of blocking workers. accept() sets a
 * connection up, advance() does the handshake and gathers bytes, and handOver() queues it in
 * m_ready. A worker's serve() answers, giveBack() puts it into m_returned and signals m_wake, and
 * takeBack() then keeps, lingers or closes it. So a connection has one owner at a time: while it
 * is busy, the loop leaves its TLS object and buffer alone and at most shuts down its socket. The
 * mutex covers both queues and m_busy; the connection map and address counts belong to the loop
 * thread.
 */
#include "ConnectionGuard.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace kestrova::service {

// State of one accepted peer. The loop thread writes busy, heard, cut and gone, so they need no
// lock; while busy is set, the worker uses ssl, in, served and closeAfter. Passing the pointer
// through the mutex-guarded queues orders the accesses of the two sides.
struct ConnectionGuard::Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    std::string address;
    int port = 0;
    std::string in; // read from the peer and not yet served
    bool handshaken = false;
    bool heard = false; // bytes came since accept or the last reply
    bool watched = false;
    bool writable = false; // watched for room to write rather than for bytes
    bool busy = false; // waiting for a worker or with one
    // The loop shut the socket down under a worker; takeBack() then closes at once instead of
    // lingering.
    bool cut = false;
    bool lingering = false; // the reply went, the peer's last bytes are dropped
    // The socket and TLS object are released, though the record is still in the map.
    bool gone = false;
    bool closeAfter = false;
    int served = 0;
    long dropped = 0;
    Clock::time_point since; // accept or the last reply
    // Atomic because a worker renews it in serve() while the loop reads it in sweep(). It holds a
    // raw tick count, which due() turns back into a time point.
    std::atomic<Clock::rep> deadline { 0 };

    void setDeadline(Clock::time_point at) { deadline = at.time_since_epoch().count(); }
    Clock::time_point due() const { return Clock::time_point(Clock::duration(deadline.load())); }
};

namespace {

// Doubles as the epoll_wait timeout, so deadlines are checked even when no socket has an event. A
// connection can outlive its deadline by about that much.
constexpr auto kSweepEvery = std::chrono::milliseconds(50);
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr int kAcceptsPerTurn = 64;
// A connection that ends after its reply reads what the peer still sends, for
// this long and up to this much, so that closing with unread bytes does not
// reset the connection and lose the reply on its way.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr long kLingerBytes = 1024 * 1024;

// Set while a handler runs on this thread and null otherwise, so closeAfterReply() does nothing
// when called from elsewhere.
thread_local ConnectionGuard::Connection* t_serving = nullptr;

// Where the request head in `in` ends, or npos while it is not whole.
std::size_t headEnd(const std::string& in)
{
    // npos is the largest size_t, so std::min picks whichever ending was found, or the earlier of
    // two. For "GET / HTTP/1.1\r\n\r\n" the blank line is found at 14 and the result is 18, the
    // offset just past the head.
    const std::size_t crlf = in.find("\r\n\r\n");
    const std::size_t lf = in.find("\n\n");
    return std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
}

// One request's bytes on a worker: what the loop read first, then the socket
// until the deadline. The reply is kept until flush(), so that it leaves in
// one piece.
class TlsStream : public httplib::Stream {
public:
    // The budget covers buffered and socket bytes together: with 65536 allowed and 10000 already
    // in `in`, 55536 more can be read from the socket.
    TlsStream(ConnectionGuard::Connection& connection, long budget)
        : m_c(connection)
        , m_budget(budget)
    {
    }

    bool is_readable() const override
    {
        // Bytes already decrypted inside the TLS layer do not show up in poll(), so they are asked
        // for before waiting on the socket.
        return m_pos < m_c.in.size() || SSL_pending(m_c.ssl) > 0 || waitFor(POLLIN);
    }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override
    {
        // A spent budget makes the size zero, and the return of 0 looks like the end of the stream
        // to the HTTP parser. The INT_MAX bound keeps the cast for SSL_read in range.
        size = std::min<size_t>({ size, size_t(std::max<long>(m_budget, 0)), size_t(INT_MAX) });
        if (size == 0)
            return 0;
        // What the loop read comes before anything from the socket, or the request's bytes would
        // arrive out of order. m_pos moves forward and `in` stays unchanged until serve() erases
        // the consumed part.
        if (m_pos < m_c.in.size()) {
            const size_t n = std::min(size, m_c.in.size() - m_pos);
            std::memcpy(ptr, m_c.in.data() + m_pos, n);
            m_pos += n;
            m_budget -= long(n);
            return ssize_t(n);
        }
        for (;;) {
            const int n = SSL_read(m_c.ssl, ptr, int(size));
            if (n > 0) {
                m_budget -= n;
                return n;
            }
            // A successful wait retries the read. Otherwise a TLS close from the peer reads as an
            // orderly end, 0, and a passed deadline or any other error as -1.
            if (!await(SSL_get_error(m_c.ssl, n)))
                return SSL_get_error(m_c.ssl, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
        }
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        m_out.append(ptr, size);
        return ssize_t(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_c.address;
        port = m_c.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        // When the lookup fails, ip and port keep the values the caller put there.
        sockaddr_in local {};
        socklen_t length = sizeof local;
        char text[INET_ADDRSTRLEN] = {};
        if (getsockname(m_c.fd, reinterpret_cast<sockaddr*>(&local), &length) == 0
            && inet_ntop(AF_INET, &local.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(local.sin_port);
        }
    }

    socket_t socket() const override { return m_c.fd; }

    bool flush()
    {
        std::size_t done = 0;
        while (done < m_out.size()) {
            const int size = int(std::min<std::size_t>(m_out.size() - done, INT_MAX));
            // After a wait the call is repeated with the same pointer and size, as OpenSSL demands
            // for an unfinished write. This holds because m_out does not change during the loop
            // and `done` moves only on success.
            const int n = SSL_write(m_c.ssl, m_out.data() + done, size);
            if (n > 0)
                done += std::size_t(n);
            else if (!await(SSL_get_error(m_c.ssl, n)))
                return false;
        }
        m_out.clear();
        return true;
    }

    std::size_t consumed() const { return m_pos; }

private:
    // Waits for what the TLS layer asked for; false when it cannot come in time.
    bool await(int error) const
    {
        if (error == SSL_ERROR_WANT_READ)
            return waitFor(POLLIN);
        if (error == SSL_ERROR_WANT_WRITE)
            return waitFor(POLLOUT);
        return false;
    }

    bool waitFor(short events) const
    {
        // The time left is worked out anew for each wait, so many short waits cannot add up to
        // more than the one deadline. Less than a millisecond left counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_c.due() - ConnectionGuard::Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p { m_c.fd, events, 0 };
        // A hang-up alone still counts as ready, so that the following TLS call can read the
        // remaining bytes or find the end itself.
        return ::poll(&p, 1, int(std::min<long long>(left.count(), INT_MAX))) > 0
            && !(p.revents & (POLLERR | POLLNVAL));
    }

    ConnectionGuard::Connection& m_c;
    long m_budget;
    std::size_t m_pos = 0;
    std::string m_out;
};

} // namespace

ConnectionGuard::ConnectionGuard(int listenSocket, SSL_CTX* context, Limits limits, Serve serve)
    : m_listen(listenSocket)
    , m_context(context)
    , m_limits(limits)
    , m_serve(std::move(serve))
{
    // Takes a reference of its own, given back in the destructor, so the caller may release its
    // context earlier.
    SSL_CTX_up_ref(m_context);
    m_poll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The event's pointer tells loop() the source: null is the listening socket, the address of
    // m_wake is the wake-up, and everything else is a Connection. Both are registered before a
    // thread starts.
    epoll_event listening { EPOLLIN, { nullptr } };
    epoll_ctl(m_poll, EPOLL_CTL_ADD, m_listen, &listening);
    epoll_event wake { EPOLLIN, { &m_wake } };
    epoll_ctl(m_poll, EPOLL_CTL_ADD, m_wake, &wake);
    for (int i = 0; i < m_limits.workers; ++i)
        m_workers.emplace_back([this] { work(); });
    m_loop = std::thread([this] { loop(); });
}

ConnectionGuard::~ConnectionGuard()
{
    stop();
    ::close(m_poll);
    ::close(m_wake);
    SSL_CTX_free(m_context);
}

void ConnectionGuard::stop()
{
    // The exchange lets just the first call signal, and the joinable() checks let the destructor
    // call stop() again after an explicit one.
    if (!m_stopping.exchange(true)) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
        m_work.notify_all();
    }
    // The loop is joined first: it ends once m_busy is zero, which needs the workers still running
    // to give their connections back.
    if (m_loop.joinable())
        m_loop.join();
    for (std::thread& worker : m_workers) {
        if (worker.joinable())
            worker.join();
    }
}

void ConnectionGuard::closeAfterReply()
{
    if (t_serving)
        t_serving->closeAfter = true;
}

void ConnectionGuard::loop()
{
    auto lastSweep = Clock::now();
    epoll_event events[64];
    for (;;) {
        // The timeout returns control without events, so sweep() and the end of an accept pause do
        // not depend on traffic.
        const int count = epoll_wait(m_poll, events, 64, int(kSweepEvery.count()));
        const auto now = Clock::now();
        if (m_stopping)
            break;
        for (int i = 0; i < count; ++i) {
            void* tag = events[i].data.ptr;
            if (tag == nullptr) {
                accept(now);
            } else if (tag == &m_wake) {
                // The counter is reset before the list is taken. In the reverse order, a
                // connection returned between the two steps would have its signal wiped and wait
                // for the next one.
                std::uint64_t value = 0;
                [[maybe_unused]] const auto read = ::read(m_wake, &value, sizeof value);
                takeBack();
            } else if (auto* connection = static_cast<Connection*>(tag); !connection->gone) {
                advance(*connection);
            }
        }
        if (now - lastSweep >= kSweepEvery) {
            sweep(now);
            lastSweep = now;
        }
        // Closed connections stay until no event of this turn can name them.
        for (auto it = m_connections.begin(); it != m_connections.end();)
            it = it->second->gone ? m_connections.erase(it) : std::next(it);
    }

    // Stopping: nothing new, every connection cut, the busy ones closed as
    // their workers give them back.
    epoll_ctl(m_poll, EPOLL_CTL_DEL, m_listen, nullptr);
    ::close(m_listen);
    m_work.notify_all();
    for (auto& [key, connection] : m_connections) {
        // A worker may be inside an SSL call here, so the TLS object must not be freed yet.
        // Shutting the socket down wakes a worker that is waiting in poll().
        if (connection->busy) {
            connection->cut = true;
            shutdown(connection->fd, SHUT_RDWR);
        } else {
            close(connection.get());
        }
    }
    // m_busy counts connections from handOver() until takeBack(), queued ones included, so zero
    // means that no worker holds a pointer into the map. The wait is bounded at 50 ms and the
    // count checked again.
    for (;;) {
        takeBack();
        {
            std::lock_guard lock(m_mutex);
            if (m_busy == 0)
                break;
        }
        pollfd wake { m_wake, POLLIN, 0 };
        ::poll(&wake, 1, 50);
        std::uint64_t value = 0;
        [[maybe_unused]] const auto read = ::read(m_wake, &value, sizeof value);
    }
    // close() has already released the sockets and TLS objects; this frees the records.
    m_connections.clear();
}

void ConnectionGuard::accept(Clock::time_point now)
{
    // The bound keeps a burst of new peers from starving open connections. Epoll reports the
    // listening socket again while its backlog is not empty, so peers beyond 64 wait for the next
    // turn.
    for (int i = 0; i < kAcceptsPerTurn; ++i) {
        sockaddr_in peer {};
        socklen_t length = sizeof peer;
        const int fd
            = accept4(m_listen, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the waiting peers stay in the backlog for a while.
                epoll_ctl(m_poll, EPOLL_CTL_DEL, m_listen, nullptr);
                // Left registered, the socket would be reported on every turn and the loop would
                // spin without being able to accept. sweep() registers it again once this time has
                // passed.
                m_acceptPausedUntil = now + kAcceptPause;
            }
            return;
        }
        char text[INET6_ADDRSTRLEN] = {};
        const std::string address
            = peer.sin_family == AF_INET && inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text) ? text : "";
        if (!admit(address)) {
            ::close(fd);
            continue;
        }
        // Replies leave at once instead of waiting for the peer's delayed acknowledgement.
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* ssl = SSL_new(m_context);
        // SSL_free accepts null, so one branch handles both failures. The address has not been
        // counted yet and needs no correction.
        if (ssl == nullptr || SSL_set_fd(ssl, fd) != 1) {
            SSL_free(ssl);
            ::close(fd);
            continue;
        }
        SSL_set_accept_state(ssl);
        auto owned = std::make_unique<Connection>();
        Connection& connection = *owned;
        connection.fd = fd;
        connection.ssl = ssl;
        connection.address = address;
        connection.port = ntohs(peer.sin_port);
        connection.since = now;
        // This one deadline spans the handshake and the whole first head; bytes that trickle in do
        // not extend it.
        connection.setDeadline(now + m_limits.request);
        // Counted once nothing can fail any more, to pair with the single decrement in close().
        ++m_perAddress[address];
        m_connections.emplace(&connection, std::move(owned));
        watch(connection, false);
    }
}

bool ConnectionGuard::admit(const std::string& address)
{
    const auto open = m_perAddress.find(address);
    if (open == m_perAddress.end() || open->second < m_limits.perAddress)
        return true;
    // Candidates have sent nothing since accept or their last reply. With a cap of 64 reached and
    // silent ones dating from seconds 1, 2 and 3, the one from second 1 is closed, the count falls
    // to 63 and the newcomer brings it back to 64. If all are active, the newcomer is refused.
    Connection* oldest = nullptr;
    for (auto& [key, connection] : m_connections) {
        if (connection->gone || connection->busy || connection->heard || connection->address != address)
            continue;
        if (!oldest || connection->since < oldest->since)
            oldest = connection.get();
    }
    if (!oldest)
        return false;
    close(oldest);
    return true;
}

void ConnectionGuard::advance(Connection& connection)
{
    const auto now = Clock::now();
    // Raw recv() is enough, since these bytes are thrown away undecrypted. The connection ends
    // when the peer closes, on a real error or at the byte limit; if the socket is merely empty it
    // stays watched until its deadline.
    if (connection.lingering) {
        char dropped[16 * 1024];
        ssize_t n = 0;
        while (
            connection.dropped < kLingerBytes && (n = ::recv(connection.fd, dropped, sizeof dropped, 0)) > 0)
            connection.dropped += long(n);
        if (connection.dropped >= kLingerBytes || n == 0
            || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            close(&connection);
        return;
    }
    if (!connection.handshaken) {
        // Marks the connection as active, so admit() no longer evicts it, and keeps the deadline
        // set at accept from being renewed below.
        connection.heard = true;
        const int result = SSL_do_handshake(connection.ssl);
        if (result != 1) {
            const int error = SSL_get_error(connection.ssl, result);
            // TLS may need to write in order to go on reading, so the watch follows what the layer
            // asked for, not what the loop is trying to do. The next event resumes the handshake.
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
                watch(connection, error == SSL_ERROR_WANT_WRITE);
            else
                close(&connection);
            return;
        }
        connection.handshaken = true;
    }
    char buffer[16 * 1024];
    // Reads until the TLS layer asks to wait: decrypted bytes it still holds would raise no epoll
    // event, and the request would stall.
    for (;;) {
        const int n = SSL_read(connection.ssl, buffer, sizeof buffer);
        if (n > 0) {
            if (!connection.heard) {
                // The first byte of the next request: its head is due in time.
                connection.heard = true;
                connection.setDeadline(now + m_limits.request);
            }
            connection.in.append(buffer, std::size_t(n));
            // A head over a request's worth goes too: its reading ends where the
            // worth does, and the reply says the request was too long.
            if (headEnd(connection.in) != std::string::npos
                || long(connection.in.size()) >= m_limits.requestBytes) {
                handOver(connection);
                return;
            }
            continue;
        }
        const int error = SSL_get_error(connection.ssl, n);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            watch(connection, error == SSL_ERROR_WANT_WRITE);
            return;
        }
        close(&connection);
        return;
    }
}

void ConnectionGuard::handOver(Connection& connection)
{
    // Must come before queueing: with the socket still watched, the loop could call into the TLS
    // object while a worker uses it.
    unwatch(connection);
    connection.busy = true;
    // Time spent waiting in the queue counts against this deadline; serve() starts a fresh one
    // when a worker picks the connection up.
    connection.setDeadline(Clock::now() + m_limits.handling);
    {
        std::lock_guard lock(m_mutex);
        m_ready.push_back(&connection);
        ++m_busy;
    }
    m_work.notify_one();
}

void ConnectionGuard::work()
{
    for (;;) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(m_mutex);
            // While stopping, workers still empty the queue and give each connection back
            // unserved, since the loop waits for m_busy to reach zero. A worker leaves once the
            // queue is empty.
            m_work.wait(lock, [this] { return !m_ready.empty() || m_stopping; });
            if (m_ready.empty())
                return;
            connection = m_ready.front();
            m_ready.pop_front();
        }
        if (m_stopping)
            giveBack(connection, true);
        else
            serve(*connection);
    }
}

void ConnectionGuard::serve(Connection& connection)
{
    bool keep = false;
    try {
        for (;;) {
            connection.setDeadline(Clock::now() + m_limits.handling);
            connection.closeAfter = false;
            // With 100 requests allowed, served becomes 100 on the hundredth and the handler is
            // told that this is the last one.
            const bool last = m_stopping || ++connection.served >= m_limits.requestsPerConnection;
            TlsStream stream(connection, m_limits.requestBytes);
            bool closed = false;
            t_serving = &connection;
            const bool served = m_serve(stream, last, closed);
            t_serving = nullptr;
            // Runs even when the handler returned false, so that an error reply still reaches the
            // peer.
            const bool sent = stream.flush();
            // Bytes beyond what the handler read belong to the next request and stay in the
            // buffer.
            connection.in.erase(0, stream.consumed());
            keep = served && sent && !closed && !last && !connection.closeAfter && !m_stopping;
            // Requests sent one after another without waiting are served in turn.
            if (!keep || headEnd(connection.in) == std::string::npos)
                break;
        }
    } catch (...) {
        // An earlier round may have left keep true, so it is reset. The connection must be given
        // back in any case, or m_busy would never fall and stop() would wait forever.
        t_serving = nullptr;
        keep = false;
    }
    giveBack(&connection, !keep);
}

void ConnectionGuard::giveBack(Connection* connection, bool close)
{
    {
        // From here on the loop may close and free the connection, so the worker must not touch it
        // again. The signal follows the push, so the woken loop finds the entry.
        std::lock_guard lock(m_mutex);
        m_returned.emplace_back(connection, close);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
}

void ConnectionGuard::takeBack()
{
    std::vector<std::pair<Connection*, bool>> returned;
    {
        std::lock_guard lock(m_mutex);
        // One wake-up can stand for several returns, so the whole list is taken at once. Closing
        // and reading then happen outside the lock, without holding up workers.
        returned.swap(m_returned);
        m_busy -= int(returned.size());
    }
    const auto now = Clock::now();
    for (auto [connection, ended] : returned) {
        connection->busy = false;
        if (connection->cut || m_stopping) {
            close(connection);
            continue;
        }
        if (ended) {
            linger(*connection, now);
            continue;
        }
        connection->since = now;
        // Leftover bytes are the start of a next head: they get the shorter request deadline and
        // protect the connection from eviction. An empty buffer means idle, with the keep-alive
        // time.
        connection->heard = !connection->in.empty();
        connection->setDeadline(now + (connection->heard ? m_limits.request : m_limits.keepAlive));
        watch(*connection, false);
        // The TLS layer may hold bytes of the next request already.
        advance(*connection);
    }
}

void ConnectionGuard::linger(Connection& connection, Clock::time_point now)
{
    // The TLS close notice has to go out before SHUT_WR, after which nothing more can be sent. The
    // reading side stays open for what the peer still has on its way.
    if (connection.handshaken)
        SSL_shutdown(connection.ssl);
    shutdown(connection.fd, SHUT_WR);
    connection.lingering = true;
    // Keeps admit() from evicting the connection while its reply may still be travelling.
    connection.heard = true;
    connection.setDeadline(now + kLinger);
    watch(connection, false);
    advance(connection);
}

// Loop thread only, and never while a worker holds the connection. The record itself remains for
// loop() to erase, so callers may close while iterating over the map.
void ConnectionGuard::close(Connection* connection)
{
    if (connection->gone)
        return;
    connection->gone = true;
    unwatch(*connection);
    // A cut socket can send no notice, and a lingering one has already sent it.
    if (connection->handshaken && !connection->cut && !connection->lingering)
        SSL_shutdown(connection->ssl);
    // SSL_set_fd leaves ownership of the descriptor with the caller, so the socket is closed
    // separately.
    SSL_free(connection->ssl);
    ::close(connection->fd);
    // Dropping the entry at zero keeps the map to addresses that have open connections.
    if (auto open = m_perAddress.find(connection->address); open != m_perAddress.end() && --open->second <= 0)
        m_perAddress.erase(open);
}

void ConnectionGuard::sweep(Clock::time_point now)
{
    for (auto& [key, connection] : m_connections) {
        if (connection->gone || connection->due() >= now)
            continue;
        if (!connection->busy) {
            close(connection.get());
        } else if (!connection->cut) {
            // Its worker's next read or write fails; the connection ends when it comes back.
            connection->cut = true;
            shutdown(connection->fd, SHUT_RDWR);
        }
    }
    // A default time point means that accepting is not paused.
    if (m_acceptPausedUntil != Clock::time_point {} && now >= m_acceptPausedUntil) {
        m_acceptPausedUntil = {};
        epoll_event listening { EPOLLIN, { nullptr } };
        epoll_ctl(m_poll, EPOLL_CTL_ADD, m_listen, &listening);
    }
}

void ConnectionGuard::watch(Connection& connection, bool writable)
{
    // Saves a system call when nothing changes. Registration is level-triggered, so bytes left in
    // the socket are reported again on the next turn.
    if (connection.watched && connection.writable == writable)
        return;
    epoll_event event { std::uint32_t(writable ? EPOLLOUT : EPOLLIN), { &connection } };
    epoll_ctl(m_poll, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.fd, &event);
    connection.watched = true;
    connection.writable = writable;
}

void ConnectionGuard::unwatch(Connection& connection)
{
    // handOver() has already removed a busy connection, so the later call from close() finds
    // nothing to do.
    if (!connection.watched)
        return;
    epoll_ctl(m_poll, EPOLL_CTL_DEL, connection.fd, nullptr);
    connection.watched = false;
}

} // namespace kestrova::service
