#include "Server.h"

#include "Certificates.h"
#include "ConnectionGuard.h"
#include "DataDir.h"
#include "Site.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

void commonSetup(httplib::Server& server, ConnectionGuard& guard, int& listenSocket)
{
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkersPerPort); };
    // SO_REUSEADDR only: httplib's default also sets SO_REUSEPORT, which would
    // let a second service share the ports instead of failing to start.
    server.set_socket_options([&listenSocket](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = sock;
    });
    server.set_read_timeout(3);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(3);
    server.set_keep_alive_max_count(100);
    server.set_payload_max_length(kMaxBody);
    server.set_pre_routing_handler([&guard](const httplib::Request& req, httplib::Response& res) {
        guard.requestRead(req.method == "GET");
        if (req.method != "GET") {
            // Refused before any body is read; the connection then ends so
            // that the unread body is never taken for a request.
            res.status = 405;
            res.set_header("Allow", "GET");
            res.set_header("Connection", "close");
            res.set_content("Only GET requests are served.", kText);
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
    server.set_logger([&guard](const httplib::Request&, const httplib::Response&) { guard.replyWritten(); });
    // Errors httplib raises itself (a request line over its limit, a bad
    // request) still get a readable text.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty())
            return;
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

void serviceRoutes(httplib::Server& server, Bank& bank, Port port)
{
    server.Get("/", [&bank, port](const httplib::Request& req, httplib::Response& res) {
        res.set_content(bank.handle(port, req.target, req.remote_addr), kText);
    });
}

void siteRoutes(httplib::Server& server, Bank& bank)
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

int runServer(const Config& config)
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

    ConnectionGuard guard({});
    struct Listener {
        std::unique_ptr<httplib::SSLServer> server;
        int port;
        int socket = -1;
    };
    std::vector<Listener> listeners;
    for (int port : { config.mainPort, config.bitcoinPort, config.pocketcoinPort, config.sitePort }) {
        auto server = std::make_unique<httplib::SSLServer>(certs.certFile.c_str(), certs.keyFile.c_str());
        if (!server->is_valid()) {
            std::cerr << "kestrova-service: the TLS setup failed" << std::endl;
            return 1;
        }
        guard.watch(server->ssl_context());
        listeners.push_back({ std::move(server), port });
    }
    for (auto& l : listeners)
        commonSetup(*l.server, guard, l.socket);
    serviceRoutes(*listeners[0].server, bank, Port::Main);
    serviceRoutes(*listeners[1].server, bank, Port::Bitcoin);
    serviceRoutes(*listeners[2].server, bank, Port::Pocketcoin);
    siteRoutes(*listeners[3].server, bank);
    for (auto& l : listeners) {
        if (!l.server->bind_to_port("127.0.0.1", l.port)) {
            std::cerr << "kestrova-service: cannot listen on 127.0.0.1:" << l.port << std::endl;
            return 1;
        }
        // httplib listens with a backlog of 5; a second listen() raises it.
        if (l.socket >= 0)
            listen(l.socket, listenBacklog());
    }

    std::vector<std::thread> threads;
    threads.reserve(listeners.size());
    for (auto& l : listeners)
        threads.emplace_back([&l] { l.server->listen_after_bind(); });
    // A stop before a listener runs would be lost and leave it running; the
    // CA line below tells callers the service is up, so it waits for all four.
    for (auto& l : listeners)
        while (!l.server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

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
    for (auto& l : listeners)
        l.server->stop();
    guard.stopAll();
    for (auto& t : threads)
        t.join();
    pruner.join();
    return 0;
}

} // namespace kestrova::service
