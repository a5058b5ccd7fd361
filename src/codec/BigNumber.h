#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <bit>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrova {

// Arbitrary-precision integer: a sign and 32-bit limbs, least significant first.
// A plain value with no shared scratch state, so it may be used from any thread.
// Bit, byte and hex texts carry the magnitude only; byte and hex texts always hold
// 4 bytes per limb, so the top limb's leading zero bytes are part of them (the key
// conversions find the version byte by that layout).
class BigNumber {
public:
    // From this many limbs (the larger factor) multiplication switches to Karatsuba.
    static constexpr int KaratsubaThreshold = 90;

    struct Division;

    BigNumber() = default;
    explicit BigNumber(std::int64_t value);

    // Leading characters that are neither "-" nor digits are skipped; nullopt when
    // a non-digit follows.
    static std::optional<BigNumber> fromDecimal(QByteArrayView text);
    static std::optional<BigNumber> fromBits(QByteArrayView bits);
    static BigNumber fromBytes(QByteArrayView bytes);
    static std::optional<BigNumber> fromHex(QByteArrayView hex);
    // Horner's rule over digits, most significant first, as many at a time as fit
    // one limb; digitValue maps each character to 0 .. radix - 1.
    template <typename DigitValue>
    static BigNumber fromDigits(QByteArrayView text, std::uint32_t radix, DigitValue digitValue);

    QByteArray toDecimal() const;
    QByteArray toBits() const;
    QByteArray toBytes() const;
    QByteArray toHex() const;

    static QByteArray bytesToHex(QByteArrayView bytes);
    // An odd-length text is read as if it had a "0" in front.
    static std::optional<QByteArray> hexToBytes(QByteArrayView hex);

    bool isZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }
    bool isNegative() const { return m_negative; }
    int limbCount() const { return int(m_limbs.size()); }
    BigNumber negated() const;

    static std::strong_ordering compareMagnitudes(const BigNumber& a, const BigNumber& b);
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b) = default;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    BigNumber operator-() const { return negated(); }

    // operator* picks one of these by size; both are public so each can be checked.
    static BigNumber multiplySchoolbook(const BigNumber& a, const BigNumber& b);
    static BigNumber multiplyKaratsuba(const BigNumber& a, const BigNumber& b);

    // Truncating division, as C++ does it: the remainder takes the dividend's sign.
    // nullopt for a zero divisor.
    static std::optional<Division> divide(const BigNumber& a, const BigNumber& b);

    BigNumber shiftedLimbsUp(int count) const;
    BigNumber shiftedLimbsDown(int count) const;

    // In-place steps on the magnitude for radix conversions (base 58, base 10^9).
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    std::uint32_t divideSmall(std::uint32_t divisor);

private:
    using Limbs = std::vector<std::uint32_t>;

    BigNumber(Limbs limbs, bool negative);
    void normalise();

    Limbs m_limbs { 0 };
    bool m_negative = false;
};

struct BigNumber::Division {
    BigNumber quotient;
    BigNumber remainder;
};

template <typename DigitValue>
BigNumber BigNumber::fromDigits(QByteArrayView text, std::uint32_t radix, DigitValue digitValue)
{
    qsizetype chunkDigits = 1;
    for (std::uint64_t power = radix; power * radix <= UINT32_MAX; power *= radix)
        ++chunkDigits;
    BigNumber number;
    number.m_limbs.reserve(std::size_t(text.size() * std::bit_width(radix - 1) / 32 + 1));
    qsizetype chunkSize = text.size() % chunkDigits;
    if (chunkSize == 0)
        chunkSize = chunkDigits;
    for (qsizetype start = 0; start < text.size(); start += chunkSize, chunkSize = chunkDigits) {
        std::uint32_t chunk = 0;
        std::uint32_t power = 1;
        for (char c : text.sliced(start, chunkSize)) {
            chunk = chunk * radix + std::uint32_t(digitValue(c));
            power *= radix;
        }
        number.multiplyAdd(power, chunk);
    }
    return number;
}

} // namespace kestrova
