#include "support/HoldingPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

namespace kestrova::test {

namespace {

enum Kind { Silent, Slow, Kept };

// One answer read whole: the head, then as many bytes as it announces.
bool readAnswer(SSL* ssl)
{
    std::string answer;
    char buffer[4096];
    for (;;) {
        const auto head = answer.find("\r\n\r\n");
        if (head != std::string::npos) {
            const auto length = answer.find("Content-Length: ");
            const std::size_t body = length == std::string::npos ? 0 : std::stoul(answer.substr(length + 16));
            if (answer.size() >= head + 4 + body)
                return true;
        }
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        answer.append(buffer, std::size_t(n));
    }
}

} // namespace

int connectFrom(quint16 port, const std::string& address)
{
    // A write to a connection the service closed must fail, not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from {};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, address.c_str(), &from.sin_addr);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0
        || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

struct HoldingPeers::Peer {
    int kind = Silent;
    std::string address;
    int fd = -1;
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;

    ~Peer()
    {
        SSL_free(ssl);
        SSL_CTX_free(context);
        if (fd >= 0)
            ::close(fd);
    }

    // The service closed it: it reads an end, or the TLS close, without asking.
    bool closed() const
    {
        if (fd < 0)
            return true;
        pollfd p { fd, POLLIN, 0 };
        return ::poll(&p, 1, 0) != 0;
    }
};

HoldingPeers::HoldingPeers(quint16 port, const QString& caFile, Counts counts, int perAddress)
    : m_port(port)
    , m_caFile(caFile.toStdString())
{
    int address = 2;
    for (const auto& [kind, count] : { std::pair { int(Silent), counts.silent },
             std::pair { int(Slow), counts.slow }, std::pair { int(Kept), counts.kept } }) {
        for (int i = 0; i < count; ++i) {
            if (i > 0 && i % perAddress == 0)
                ++address;
            m_peers.push_back(connect(kind, "127.0.0." + std::to_string(address)));
        }
        if (count > 0)
            ++address;
    }
    m_thread = std::thread([this] { keepUp(); });
}

HoldingPeers::~HoldingPeers()
{
    m_done = true;
    m_thread.join();
}

std::unique_ptr<HoldingPeers::Peer> HoldingPeers::connect(int kind, const std::string& address)
{
    auto peer = std::make_unique<Peer>();
    peer->kind = kind;
    peer->address = address;
    peer->fd = connectFrom(m_port, address);
    if (kind != Kept || peer->fd < 0)
        return peer;
    timeval timeout { 10, 0 };
    setsockopt(peer->fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    peer->context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_load_verify_locations(peer->context, m_caFile.c_str(), nullptr);
    SSL_CTX_set_verify(peer->context, SSL_VERIFY_PEER, nullptr);
    peer->ssl = SSL_new(peer->context);
    SSL_set_fd(peer->ssl, peer->fd);
    SSL_set_tlsext_host_name(peer->ssl, "localhost");
    const std::string request = "GET /?type=settings&language=en& HTTP/1.1\r\nHost: localhost\r\n\r\n";
    if (SSL_connect(peer->ssl) == 1 && SSL_write(peer->ssl, request.data(), int(request.size())) > 0
        && readAnswer(peer->ssl))
        ++m_answered;
    return peer;
}

void HoldingPeers::keepUp()
{
    auto lastByte = std::chrono::steady_clock::now();
    while (!m_done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto now = std::chrono::steady_clock::now();
        const bool sendByte = now - lastByte >= std::chrono::milliseconds(500);
        if (sendByte)
            lastByte = now;
        std::lock_guard lock(m_mutex);
        for (auto& peer : m_peers) {
            if (peer->fd < 0)
                continue;
            if (peer->closed()) {
                ++m_closed;
                if (m_reopen)
                    peer = connect(peer->kind, peer->address);
                else
                    peer = std::make_unique<Peer>();
                continue;
            }
            if (peer->kind == Slow && sendByte)
                ::send(peer->fd, "\x16", 1, MSG_NOSIGNAL);
        }
    }
}

int HoldingPeers::keptOpen()
{
    std::lock_guard lock(m_mutex);
    int open = 0;
    for (const auto& peer : m_peers)
        open += peer->kind == Kept && !peer->closed() ? 1 : 0;
    return open;
}

int HoldingPeers::open()
{
    std::lock_guard lock(m_mutex);
    int open = 0;
    for (const auto& peer : m_peers)
        open += peer->closed() ? 0 : 1;
    return open;
}

} // namespace kestrova::test
