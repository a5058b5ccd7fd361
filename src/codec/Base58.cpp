/*
 * Converts between BigNumber and Base58 text. Encoding peels off five digits per long division,
 * which costs far fewer passes over the limbs than one at a time. Decoding checks the characters
 * first and takes a slower signed path if one is foreign.
 */
#include "codec/Base58.h"

#include <algorithm>
#include <array>

namespace kestrova {

namespace {

constexpr std::uint32_t Radix = 58;
// Five digits at a time: 58^5 still fits in one limb.
constexpr int ChunkDigits = 5;
constexpr std::uint32_t ChunkRadix = 58 * 58 * 58 * 58 * 58;

constexpr std::array<std::int8_t, 256> DigitValues = [] {
    // Indexed by the unsigned byte, since a plain char above 127 may be negative.
    std::array<std::int8_t, 256> values {};
    values.fill(-1);
    for (std::size_t i = 0; i < Radix; ++i)
        values[std::uint8_t(Base58::Alphabet[i])] = std::int8_t(i);
    return values;
}();

int digitValue(char c)
{
    return DigitValues[std::uint8_t(c)];
}

BigNumber decodeWithUnknownCharacters(QByteArrayView text)
{
    const BigNumber radix(Radix);
    BigNumber number;
    // A foreign character subtracts one: "20" gives 1 * 58 - 1 = 57, the same number as "z".
    for (char c : text)
        number = number * radix + BigNumber(digitValue(c));
    return number;
}

} // namespace

QByteArray Base58::encode(const BigNumber& number)
{
    BigNumber rest = number.isNegative() ? number.negated() : number;
    QByteArray reversed;
    do {
        // Digits come out lowest first and padded to five: 58 gives "12111", which loses its
        // trailing "1"s and is reversed to "21".
        std::uint32_t chunk = rest.divideSmall(ChunkRadix);
        for (int i = 0; i < ChunkDigits; ++i, chunk /= Radix)
            reversed += Alphabet[chunk % Radix];
    } while (!rest.isZero());

    while (reversed.size() > 1 && reversed.back() == Alphabet[0])
        reversed.chop(1);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

BigNumber Base58::decode(QByteArrayView text)
{
    if (!std::all_of(text.begin(), text.end(), [](char c) { return digitValue(c) >= 0; }))
        return decodeWithUnknownCharacters(text);

    return BigNumber::fromDigits(text, Radix, digitValue);
}

} // namespace kestrova
