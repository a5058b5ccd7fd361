#pragma once

#include "codec/BigNumber.h"

namespace kestrova {

// Base58 in the Bitcoin alphabet, on numbers: leading zero bytes have no place in
// a number, so encoding adds no "1"s for them and decoding drops leading "1"s.
class Base58 {
public:
    static constexpr char Alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

    // The digits of the magnitude; zero is "1".
    static QByteArray encode(const BigNumber& number);

    // Never fails: a character outside the alphabet counts as the digit -1, which
    // surfaces as a failed checksum in the caller.
    static BigNumber decode(QByteArrayView text);
};

} // namespace kestrova
