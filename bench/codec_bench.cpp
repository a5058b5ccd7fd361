/*
 * Times turning a Bitcoin WIF key into its phrase and back, and decoding the same WIF with the
 * project's Base58 and with OpenSSL. Inputs are prepared before each timed loop, and results go to
 * DoNotOptimize so that the compiler cannot drop the work. The way back starts from a phrase made
 * by the forward conversion, so it relies on that one working.
 */
#include "codec/Base58.h"
#include "coins/KeyPhrase.h"

#include <benchmark/benchmark.h>
#include <openssl/bn.h>

#include <array>

namespace {

using kestrova::Base58;
using kestrova::KeyPhrase;

const char WifText[] = "L5nJeqKmpHp4P7F8ZYyjwc5a7P4d8EabuGAzfGJk7yC1BJyzNaEd";
const QString MainnetAddress = QStringLiteral("1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");

void BM_WifToPhrase(benchmark::State& state)
{
    KeyPhrase keys;
    const QString wif = QString::fromLatin1(WifText);
    for (auto _ : state)
        benchmark::DoNotOptimize(keys.wifToPhrase(wif, KeyPhrase::Coin::Bitcoin));
}
BENCHMARK(BM_WifToPhrase);

void BM_PhraseToWif(benchmark::State& state)
{
    KeyPhrase keys;
    const QString phrase = keys.wifToPhrase(QString::fromLatin1(WifText), KeyPhrase::Coin::Bitcoin).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(keys.phraseToWif(phrase, KeyPhrase::Coin::Bitcoin, MainnetAddress));
}
BENCHMARK(BM_PhraseToWif);

void BM_Base58DecodeOwn(benchmark::State& state)
{
    const QByteArray wif(WifText);
    for (auto _ : state)
        benchmark::DoNotOptimize(Base58::decode(wif));
}
BENCHMARK(BM_Base58DecodeOwn);

// The same number read digit by digit with OpenSSL's word operations, the
// quickest way its BIGNUM offers.
void BM_Base58DecodeOpenSSL(benchmark::State& state)
{
    std::array<BN_ULONG, 256> digits {};
    // Indexed by the character's byte, cast so that a char cannot give a negative index; bytes
    // outside the alphabet keep digit 0.
    for (std::size_t i = 0; i < 58; ++i)
        digits[std::uint8_t(Base58::Alphabet[i])] = static_cast<BN_ULONG>(i);
    const QByteArray wif(WifText);
    for (auto _ : state) {
        BIGNUM* number = BN_new();
        for (char c : wif) {
            // Multiplying first moves the digits so far up one place: 2 then 3 gives 2 * 58 + 3 =
            // 119.
            BN_mul_word(number, 58);
            BN_add_word(number, digits[std::uint8_t(c)]);
        }
        benchmark::DoNotOptimize(number);
        BN_free(number);
    }
}
BENCHMARK(BM_Base58DecodeOpenSSL);

} // namespace
