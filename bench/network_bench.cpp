#include "shell/CurlTransport.h"
#include "support/LocalService.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// Ten sequential settings requests over one transport: on the kept connection
// (a read) or each on a fresh connection (how every request went before, and
// how a request that moves money still goes).
void BM_TenSequentialRequests(benchmark::State& state)
{
    const Delivery delivery = state.range(0) == 0 ? Delivery::MayRepeat : Delivery::AtMostOnce;
    test::LocalService& bank = service();
    CurlTransport transport(CurlTransport::Options { .extraCaFile = bank.caFile() });
    const QString url
        = QStringLiteral("https://localhost:%1/?type=settings&language=en&").arg(bank.mainPort());
    transport.get(url, Delivery::MayRepeat, Peer::Bank);
    const int before = transport.connectionsOpened();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(transport.get(url, delivery, Peer::Bank));
    }
    state.SetLabel(state.range(0) == 0 ? "kept connection" : "fresh connection each");
    state.counters["connections"]
        = benchmark::Counter(double(transport.connectionsOpened() - before) / double(state.iterations()),
            benchmark::Counter::kDefaults);
}
BENCHMARK(BM_TenSequentialRequests)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
