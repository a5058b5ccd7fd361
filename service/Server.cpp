#include "Server.h"

#include "Certificates.h"
#include "Site.h"

#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <thread>
#include <vector>

namespace kestrova::service {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

void commonSetup(httplib::Server& server)
{
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // SO_REUSEADDR only: httplib's default also sets SO_REUSEPORT, which would
    // let a second service share the ports instead of failing to start.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_read_timeout(10);
    server.set_write_timeout(10);
    server.set_keep_alive_timeout(5);
    // Errors httplib raises itself (a request line over its limit, a bad
    // request) still get a readable text.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty())
            return;
        const char* text = res.status == 414 ? "The request is too long."
            : res.status == 404              ? "Not found."
                                             : "The request could not be read.";
        res.set_content(text, kText);
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 200;
        res.set_content("The service is busy. Please try again.", kText);
    });
}

void serviceRoutes(httplib::Server& server, Bank& bank, Port port)
{
    server.Get("/", [&bank, port](const httplib::Request& req, httplib::Response& res) {
        res.set_content(bank.handle(port, req.target), kText);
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
    std::filesystem::create_directories(config.dataDir);
    std::filesystem::permissions(
        config.dataDir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const auto certs = ensureCertificates(config.dataDir);
    Database db(config.dataDir + "/service.db");
    Bank bank(db, config);

    // Signals are taken by sigwait below; every thread started from here on
    // inherits the block.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    struct Listener {
        std::unique_ptr<httplib::SSLServer> server;
        int port;
    };
    std::vector<Listener> listeners;
    for (int port : { config.mainPort, config.bitcoinPort, config.pocketcoinPort, config.sitePort }) {
        auto server = std::make_unique<httplib::SSLServer>(certs.certFile.c_str(), certs.keyFile.c_str());
        if (!server->is_valid()) {
            std::cerr << "kestrova-service: the TLS setup failed" << std::endl;
            return 1;
        }
        commonSetup(*server);
        listeners.push_back({ std::move(server), port });
    }
    serviceRoutes(*listeners[0].server, bank, Port::Main);
    serviceRoutes(*listeners[1].server, bank, Port::Bitcoin);
    serviceRoutes(*listeners[2].server, bank, Port::Pocketcoin);
    siteRoutes(*listeners[3].server, bank);
    for (auto& l : listeners) {
        if (!l.server->bind_to_port("127.0.0.1", l.port)) {
            std::cerr << "kestrova-service: cannot listen on 127.0.0.1:" << l.port << std::endl;
            return 1;
        }
    }

    std::vector<std::thread> threads;
    for (auto& l : listeners)
        threads.emplace_back([&l] { l.server->listen_after_bind(); });

    std::cerr << "Kestrova Bank service on https://" << config.host << ": main " << config.mainPort
              << ", Bitcoin " << config.bitcoinPort << ", Pocketcoin " << config.pocketcoinPort << ", site "
              << config.sitePort << "\nDemo account: " << Bank::demoEmail() << " / " << Bank::demoPassword()
              << std::endl;
    std::cout << "CA: " << certs.caFile << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    for (auto& l : listeners)
        l.server->stop();
    for (auto& t : threads)
        t.join();
    return 0;
}

} // namespace kestrova::service
