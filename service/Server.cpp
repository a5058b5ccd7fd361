#include "Server.h"

#include "Certificates.h"
#include "ConnectionGuard.h"
#include "DataDir.h"
#include "Site.h"

#include <httplib.h>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace kestrova::service {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

constexpr int kWorkersPerPort = 64;
constexpr std::size_t kMaxBody = 8 * 1024;
// Smaller replies are not worth the compression.
constexpr std::size_t kCompressFrom = 1024;
constexpr std::size_t kRequestsPerConnection = 100;
// Open connections of one peer address at one port. Every local client comes
// from 127.0.0.1: the wallet keeps up to four per port and opens one more
// beside them for a payment, a browser six, a test suite one per thread of
// its own; 64, as many as the port's workers, leaves room for all of them at
// once. At the cap a newcomer takes the place of the address's longest silent
// one, so that a flood of silent connections does not lock them out either.
constexpr int kConnectionsPerAddress = 64;

// The routes and their reading and writing of one request; the connections
// are the guard's.
class Routes : public httplib::Server {
public:
    using httplib::Server::process_request;
};

// The system's own ceiling for the queue of connections not yet accepted.
int listenBacklog()
{
    int most = SOMAXCONN;
    if (FILE* f = std::fopen("/proc/sys/net/core/somaxconn", "r")) {
        if (std::fscanf(f, "%d", &most) != 1 || most < SOMAXCONN)
            most = SOMAXCONN;
        std::fclose(f);
    }
    return most;
}

// SO_REUSEADDR only: a second service must fail to start instead of sharing the port.
int listenOn(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || listen(fd, listenBacklog()) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

using ContextPtr = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

ContextPtr tlsContext(const CertificateFiles& certs)
{
    ContextPtr context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context)
        return context;
    SSL_CTX* ctx = context.get();
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_options(ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    // An idle kept connection holds no buffers.
    SSL_CTX_set_mode(ctx, SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_use_certificate_chain_file(ctx, certs.certFile.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, certs.keyFile.c_str(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_check_private_key(ctx) != 1)
        context.reset();
    return context;
}

void commonSetup(Routes& server, const ServerLimits& limits)
{
    // Only for the Keep-Alive header: the guard keeps the connections.
    server.set_keep_alive_timeout(limits.keepAliveSeconds);
    server.set_keep_alive_max_count(kRequestsPerConnection);
    server.set_payload_max_length(kMaxBody);
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "HEAD") {
            // A client opening its connection ahead of a request: no work, the connection stays.
            res.status = 200;
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.method != "GET") {
            // Refused before any body is read; the connection then ends so
            // that the unread body is never taken for a request.
            res.status = 405;
            res.set_header("Allow", "GET, HEAD");
            res.set_header("Connection", "close");
            res.set_content("Only GET requests are served.", kText);
            ConnectionGuard::closeAfterReply();
            return httplib::Server::HandlerResponse::Handled;
        }
        // Ranges are ignored: every reply is whole, so a list of ranges cannot
        // multiply it.
        const_cast<httplib::Request&>(req).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // httplib compresses every reply whose client accepts gzip; a small one is
    // sent as it is. The request object is the server's own, not a constant.
    server.set_post_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.body.size() < kCompressFrom)
            const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
    });
    // Errors httplib raises itself (a request line over its limit, a bad
    // request) still get a readable text; what follows such a request on its
    // connection cannot be trusted, so the connection ends.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty())
            return;
        if (res.status != 404)
            ConnectionGuard::closeAfterReply();
        const char* text = res.status == 414 ? "The request is too long."
            : res.status == 413              ? "The request body is too large."
            : res.status == 404              ? "Not found."
                                             : "The request could not be read.";
        res.set_content(text, kText);
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
            res.status = 200;
            res.set_content("The service is busy. Please try again.", kText);
        });
}

void serviceRoutes(Routes& server, Bank& bank, Port port)
{
    server.Get("/", [&bank, port](const httplib::Request& req, httplib::Response& res) {
        res.set_content(bank.handle(port, req.target, req.remote_addr), kText);
    });
}

void siteRoutes(Routes& server, Bank& bank)
{
    server.Get(".*", [&bank](const httplib::Request& req, httplib::Response& res) {
        const auto prices = pricesAt(static_cast<std::int64_t>(std::time(nullptr)));
        if (req.path == "/tobtc") {
            if (req.has_param("currency") && req.get_param_value("currency") != "USD") {
                res.status = 400;
                res.set_content("Only USD is supported.", kText);
                return;
            }
            const double value
                = req.has_param("value") ? std::strtod(req.get_param_value("value").c_str(), nullptr) : 1;
            if (!(value > 0 && value < 1e12)) {
                res.status = 400;
                res.set_content("The value must be a positive number.", kText);
                return;
            }
            res.set_content(tobtcReply(prices, value), kText);
        } else if (req.path == "/ru/converter/pkoin/usd") {
            res.set_content(pkoinConverterPage(prices), kHtml);
        } else if (req.path == "/mempool/fees") {
            res.set_content(mempoolFeesReply(prices), "application/json");
        } else if (req.path == "/activate") {
            res.set_content(bank.activationPage(req.get_param_value("code")), kHtml);
        } else if (req.path == "/reset") {
            res.set_content(bank.resetPage(req.get_param_value("code")), kHtml);
        } else if (auto page = sitePage(req.path)) {
            res.set_content(*page, kHtml);
        } else {
            res.status = 404;
            res.set_content(htmlPage("en", "Not found", "<p>There is no such page.</p>"), kHtml);
        }
    });
}

} // namespace

int runServer(const Config& config, const ServerLimits& limits)
{
    prepareDataDir(config.dataDir);
    const auto certs = ensureCertificates(config.dataDir);
    Database db(databasePath(config.dataDir));
    Bank bank(db, config);

    // Signals are taken by sigwait below; every thread started from here on
    // inherits the block.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const ContextPtr context = tlsContext(certs);
    if (!context) {
        std::cerr << "kestrova-service: the TLS setup failed" << std::endl;
        return 1;
    }
    const int ports[] = { config.mainPort, config.bitcoinPort, config.pocketcoinPort, config.sitePort };
    std::vector<std::unique_ptr<Routes>> routes;
    for (std::size_t i = 0; i < std::size(ports); ++i) {
        routes.push_back(std::make_unique<Routes>());
        commonSetup(*routes.back(), limits);
    }
    serviceRoutes(*routes[0], bank, Port::Main);
    serviceRoutes(*routes[1], bank, Port::Bitcoin);
    serviceRoutes(*routes[2], bank, Port::Pocketcoin);
    siteRoutes(*routes[3], bank);
    std::vector<int> sockets;
    for (int port : ports) {
        const int fd = listenOn(port);
        if (fd < 0) {
            std::cerr << "kestrova-service: cannot listen on 127.0.0.1:" << port << std::endl;
            for (int open : sockets)
                ::close(open);
            return 1;
        }
        sockets.push_back(fd);
    }

    ConnectionGuard::Limits guardLimits;
    guardLimits.keepAlive = std::chrono::seconds(limits.keepAliveSeconds);
    guardLimits.workers = kWorkersPerPort;
    guardLimits.perAddress = kConnectionsPerAddress;
    guardLimits.requestsPerConnection = int(kRequestsPerConnection);
    std::vector<std::unique_ptr<ConnectionGuard>> guards;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        Routes& served = *routes[i];
        guards.push_back(std::make_unique<ConnectionGuard>(sockets[i], context.get(), guardLimits,
            [&served](httplib::Stream& stream, bool last, bool& closed) {
                return served.process_request(stream, last, closed, {});
            }));
    }

    std::mutex pruneMutex;
    std::condition_variable pruneWake;
    bool stopping = false;
    std::thread pruner([&] {
        const auto every = std::chrono::seconds(std::clamp(config.tokenTtlSeconds, 1, 60));
        std::unique_lock lock(pruneMutex);
        while (!pruneWake.wait_for(lock, every, [&] { return stopping; }))
            bank.pruneTokens();
    });

    std::cerr << "Kestrova Bank service on https://" << config.host << ": main " << config.mainPort
              << ", Bitcoin " << config.bitcoinPort << ", Pocketcoin " << config.pocketcoinPort << ", site "
              << config.sitePort << "\nDemo account: " << Bank::demoEmail() << " / " << Bank::demoPassword()
              << std::endl;
    std::cout << "CA: " << certs.caFile << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    {
        std::lock_guard lock(pruneMutex);
        stopping = true;
    }
    pruneWake.notify_all();
    for (auto& guard : guards)
        guard->stop();
    pruner.join();
    return 0;
}

} // namespace kestrova::service
