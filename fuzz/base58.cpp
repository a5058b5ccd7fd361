// Base58 decoding and the number texts and arithmetic it rests on.
#include "FuzzSupport.h"

#include "codec/Base58.h"
#include "codec/BigNumber.h"

#include <algorithm>
#include <cstring>

using namespace kestrova;

namespace {

// The '\0' test has to come first: strchr also finds the terminator that ends the alphabet, so a
// NUL byte would pass as a digit. Empty text counts as in the alphabet.
bool inAlphabet(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(),
        [](char c) { return c != '\0' && std::strchr(Base58::Alphabet, c) != nullptr; });
}

// Only the decimal text carries the sign. Hex, bits, bytes and Base58 are compared with the
// magnitude, so -255 must come back as -255 from decimal and as 255 from the other four.
void checkRoundTrips(const BigNumber& n)
{
    FUZZ_CHECK(BigNumber::fromDecimal(n.toDecimal()) == n);
    const BigNumber magnitude = n.isNegative() ? n.negated() : n;
    FUZZ_CHECK(BigNumber::fromHex(n.toHex()) == magnitude);
    FUZZ_CHECK(BigNumber::fromBits(n.toBits()) == magnitude);
    FUZZ_CHECK(BigNumber::fromBytes(n.toBytes()) == magnitude);
    FUZZ_CHECK(Base58::decode(Base58::encode(n)) == magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    // Decoding keeps no leading "1"s; encoding gives the rest back.
    const BigNumber decoded = Base58::decode(input);
    if (inAlphabet(input)) {
        QByteArrayView digits = input;
        while (!digits.isEmpty() && digits.front() == Base58::Alphabet[0])
            digits = digits.sliced(1);
        // Input that is empty or only "1"s leaves no digits, and its value zero encodes as a
        // single "1". For "112" the expected text is "2".
        FUZZ_CHECK(Base58::encode(decoded) == (digits.isEmpty() ? QByteArrayView("1") : digits));
    }
    checkRoundTrips(decoded);

    for (const std::optional<BigNumber>& read :
        { BigNumber::fromDecimal(input), BigNumber::fromHex(input), BigNumber::fromBits(input) }) {
        if (read)
            checkRoundTrips(*read);
    }
    (void)BigNumber::hexToBytes(input);

    // The two halves as operands: the products agree and division is exact.
    const qsizetype half = input.size() / 2;
    const BigNumber a = BigNumber::fromBytes(input.first(half));
    BigNumber b = BigNumber::fromBytes(input.sliced(half));
    // An odd size makes the second operand negative, so signs get exercised too: 5 bytes give a
    // 2-byte a and a negated 3-byte b.
    if (size % 2 == 1)
        b = b.negated();
    FUZZ_CHECK(BigNumber::multiplySchoolbook(a, b) == BigNumber::multiplyKaratsuba(a, b));
    FUZZ_CHECK(a + b - b == a);
    if (const auto division = BigNumber::divide(a, b)) {
        FUZZ_CHECK(division->quotient * b + division->remainder == a);
        // Only magnitudes are compared, since the remainder may carry a sign.
        FUZZ_CHECK(BigNumber::compareMagnitudes(division->remainder, b) < 0);
    } else {
        // Division may give no result for a zero divisor alone.
        FUZZ_CHECK(b.isZero());
    }
    return 0;
}
