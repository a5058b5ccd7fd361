/*
 * Times the decoding of a camera frame that holds a payment link and of one without it. Both go
 * through one helper, which first checks the decoded texts, so a wrong result is never timed.
 */
#include "qr/QrReader.h"

#include "../tests/qr/CameraFrame.h"

#include <benchmark/benchmark.h>

namespace {

using kestrova::QrReader;

// One camera frame as the scan task decodes it on its background thread.
void decodeFrames(benchmark::State& state, const QImage& frame, const QStringList& expected)
{
    if (QrReader::readFrame(frame) != expected) {
        state.SkipWithError("the frame did not read as expected");
        // SkipWithError only marks the benchmark as failed; leaving the function is up to the
        // caller.
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(QrReader::readFrame(frame));
}

void BM_DecodeFrame720p(benchmark::State& state)
{
    decodeFrames(
        state, kestrova::test::cameraFrame(kestrova::test::PaymentLink), { kestrova::test::PaymentLink });
}
BENCHMARK(BM_DecodeFrame720p)->Unit(benchmark::kMillisecond);

void BM_DecodeFrame720pEmpty(benchmark::State& state)
{
    // The empty list demands that nothing at all is read from this frame.
    decodeFrames(state, kestrova::test::cameraFrame(), {});
}
BENCHMARK(BM_DecodeFrame720pEmpty)->Unit(benchmark::kMillisecond);

} // namespace
