#include "net/CurlTransport.h"
#include "support/HoldingPeers.h"
#include "support/LocalService.h"
#include "support/Relay.h"

#include <benchmark/benchmark.h>

#include <barrier>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace kestrova;

// The bundled service, started once for the network benchmarks.
test::LocalService& service()
{
    static std::unique_ptr<test::LocalService> running = [] {
        auto s = std::make_unique<test::LocalService>();
        if (!s->start())
            s.reset();
        return s;
    }();
    if (!running)
        throw std::runtime_error("the bundled service did not start");
    return *running;
}

// The main port, directly or through the relay with a round trip of that many
// milliseconds, as on a long link.
quint16 mainPort(int roundTripMs)
{
    if (roundTripMs == 0)
        return service().mainPort();
    static std::map<int, std::unique_ptr<test::Relay>> relays;
    auto& relay = relays[roundTripMs];
    if (!relay) {
        relay = std::make_unique<test::Relay>(service(), test::Relay::Options { .delayMs = roundTripMs / 2 });
        if (!relay->start())
            throw std::runtime_error("the relay did not start");
    }
    return relay->mainPort();
}

QString settingsUrl(quint16 port)
{
    return QStringLiteral("https://localhost:%1/?type=settings&language=en&").arg(port);
}

void countConnections(benchmark::State& state, const CurlTransport& transport, int before)
{
    state.counters["connections"]
        = benchmark::Counter(double(transport.connectionsOpened() - before) / double(state.iterations()),
            benchmark::Counter::kDefaults);
}

// Ten sequential settings requests over one transport: on the kept connection
// (a read) or each on a fresh connection (how every request went before, and
// how a request that moves money still goes). Second argument: the round trip
// in milliseconds.
void BM_TenSequentialRequests(benchmark::State& state)
{
    const Delivery delivery = state.range(0) == 0 ? Delivery::MayRepeat : Delivery::AtMostOnce;
    CurlTransport transport(CurlTransport::Options { .extraCaFile = service().caFile() });
    const QString url = settingsUrl(mainPort(int(state.range(1))));
    transport.get(url, Delivery::MayRepeat, Peer::Bank);
    const int before = transport.connectionsOpened();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(transport.get(url, delivery, Peer::Bank));
    }
    state.SetLabel(state.range(0) == 0 ? "kept connection" : "fresh connection each");
    countConnections(state, transport, before);
}
BENCHMARK(BM_TenSequentialRequests)
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Args({ 0, 50 })
    ->Unit(benchmark::kMillisecond);

// The same ten requests sent together, each from a thread of its own, over the
// transport's few kept connections to the place. Argument: the round trip.
void BM_TenIndependentRequests(benchmark::State& state)
{
    constexpr int kRequests = 10;
    CurlTransport transport(CurlTransport::Options { .extraCaFile = service().caFile() });
    const QString url = settingsUrl(mainPort(int(state.range(0))));
    transport.get(url, Delivery::MayRepeat, Peer::Bank);
    const int before = transport.connectionsOpened();
    bool done = false;
    std::barrier go(kRequests + 1);
    std::barrier finished(kRequests + 1);
    std::vector<std::thread> senders;
    for (int i = 0; i < kRequests; ++i) {
        senders.emplace_back([&] {
            for (;;) {
                go.arrive_and_wait();
                if (done)
                    return;
                benchmark::DoNotOptimize(transport.get(url, Delivery::MayRepeat, Peer::Bank));
                finished.arrive_and_wait();
            }
        });
    }
    for (auto _ : state) {
        go.arrive_and_wait();
        finished.arrive_and_wait();
    }
    done = true;
    go.arrive_and_wait();
    for (std::thread& sender : senders)
        sender.join();
    state.SetLabel("sent together");
    countConnections(state, transport, before);
}
BENCHMARK(BM_TenIndependentRequests)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// One settings request to the main port beside 80 slow peers (a byte of a TLS
// hello every half second) and 100 idle ones (50 silent since accept, 50 kept
// open after a request), or beside none. Second argument: on the kept
// connection or on a fresh one each time.
void BM_AnswerBesideSlowAndIdlePeers(benchmark::State& state)
{
    std::unique_ptr<test::HoldingPeers> peers;
    if (state.range(0) != 0)
        peers = std::make_unique<test::HoldingPeers>(
            service().mainPort(), service().caFile(), test::HoldingPeers::Counts { 50, 80, 50 });
    const Delivery delivery = state.range(1) == 0 ? Delivery::MayRepeat : Delivery::AtMostOnce;
    CurlTransport transport(CurlTransport::Options { .extraCaFile = service().caFile() });
    const QString url = settingsUrl(service().mainPort());
    transport.get(url, Delivery::MayRepeat, Peer::Bank);
    for (auto _ : state)
        benchmark::DoNotOptimize(transport.get(url, delivery, Peer::Bank));
    state.SetLabel(std::string(peers ? "beside 80 slow and 100 idle peers" : "alone") + ", "
        + (state.range(1) == 0 ? "kept connection" : "fresh connection each"));
    if (peers)
        state.counters["kept peers answered"] = peers->keptAnswered();
}
BENCHMARK(BM_AnswerBesideSlowAndIdlePeers)
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace
