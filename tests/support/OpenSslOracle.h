/*
 * Gives tests a second way to work out big numbers, hashes, base58 text and key strings, using
 * OpenSSL, to compare with the program's own results. Numbers from both sides are brought to one
 * hex form by the canonicalHex overloads. Key strings are built in steps: compressedWif makes the
 * payload, base58Check adds the checksum and base58Of writes the digits.
 */
#pragma once

#include "codec/BigNumber.h"

#include <QByteArray>
#include <QString>

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <memory>
#include <ostream>

namespace kestrova {

// GoogleTest finds this by argument-dependent lookup, so it must stay in BigNumber's own
// namespace; failed comparisons then print decimals.
inline void PrintTo(const BigNumber& number, std::ostream* out)
{
    *out << number.toDecimal().constData();
}

} // namespace kestrova

// OpenSSL as an independent reference for numbers, base58 and key strings.
namespace kestrova::test {

struct BnFree {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

inline Bn newBn()
{
    return Bn(BN_new());
}

inline Bn bnFromBytes(const QByteArray& bytes, bool negative)
{
    // The bytes are read as an unsigned big-endian number; the sign is set separately.
    Bn bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), nullptr));
    BN_set_negative(bn.get(), negative);
    return bn;
}

// Upper-case hex without leading zeros, "-" in front of negatives, "0" for zero.
inline QByteArray canonicalHex(QByteArray hex, bool negative)
{
    while (hex.size() > 1 && hex.front() == '0')
        hex.remove(0, 1);
    return negative ? "-" + hex : hex;
}

inline QByteArray canonicalHex(const BIGNUM* bn)
{
    // BN_bn2hex writes whole bytes, so 10 becomes "0A" and -10 "-0A". The sign is skipped here and
    // put back after the zeros are stripped, giving "A" and "-A".
    char* text = BN_bn2hex(bn);
    const QByteArray hex(text + (BN_is_negative(bn) ? 1 : 0));
    OPENSSL_free(text);
    return canonicalHex(hex, BN_is_negative(bn));
}

inline QByteArray canonicalHex(const BigNumber& number)
{
    return canonicalHex(number.toHex(), number.isNegative());
}

inline QByteArray sha256(const QByteArray& data)
{
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.constData(), std::size_t(data.size()), hash, &size, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(hash), int(size));
}

// Base58 digits of a number given as bytes, by OpenSSL's division.
inline QByteArray base58Of(const QByteArray& bytes)
{
    static constexpr char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    const Bn bn = bnFromBytes(bytes, false);
    QByteArray text;
    // BN_div_word divides in place and returns the remainder, so digits come lowest first and are
    // prepended. 256 leaves 24 ('R'), then 4 ('5'), giving "5R". Leading zero bytes add no digit.
    while (!BN_is_zero(bn.get()))
        text.prepend(alphabet[BN_div_word(bn.get(), 58)]);
    return text;
}

inline QString base58Check(QByteArray payload)
{
    // The checksum is the first 4 bytes of the double hash, taken before the payload grows.
    payload += sha256(sha256(payload)).left(4);
    return QString::fromLatin1(base58Of(payload));
}

inline QString compressedWif(unsigned char version, const QByteArray& key)
{
    return base58Check(char(version) + key + '\x01');
}

} // namespace kestrova::test
