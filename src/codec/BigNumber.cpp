/*
 * Arbitrary-size integers kept as a sign and a magnitude of 32-bit limbs, lowest limb first. The
 * free functions work on bare magnitudes, and the members and operators add the sign rules around
 * them. Everything relies on one canonical form: at least one limb, no zero limbs on top, and no
 * negative zero. The constructors and the in-place operations restore it through normalise(), so a
 * new operation that writes m_limbs directly has to call it too.
 */
#include "codec/BigNumber.h"

#include <algorithm>
#include <bit>

namespace kestrova {

namespace {

using Limbs = std::vector<std::uint32_t>;

// Nine digits are the most whose full range fits in a 32-bit limb.
constexpr int DecimalChunkDigits = 9;
constexpr std::uint32_t DecimalChunk = 1000000000;

// Leaves zero as a single 0 limb, also when given no limbs at all; isZero and compare depend on
// this form.
void trim(Limbs& limbs)
{
    while (limbs.size() > 1 && limbs.back() == 0)
        limbs.pop_back();
    if (limbs.empty())
        limbs.push_back(0);
}

bool isZero(const Limbs& limbs)
{
    return limbs.size() == 1 && limbs[0] == 0;
}

std::strong_ordering compare(const Limbs& a, const Limbs& b)
{
    // With no zero limbs on top, the longer magnitude is the larger one, so the limbs need
    // comparing only at equal length.
    if (a.size() != b.size())
        return a.size() <=> b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] <=> b[i];
    }
    return std::strong_ordering::equal;
}

// Adds source, shifted up by offset limbs, into target.
void addAt(Limbs& target, const Limbs& source, std::size_t offset)
{
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0);
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < source.size(); ++i) {
        carry += std::uint64_t(target[offset + i]) + source[i];
        target[offset + i] = std::uint32_t(carry);
        carry >>= 32;
    }
    // The carry may run past the end of source and even of target: adding 1 to a single limb of
    // 2^32 - 1 leaves 0 and appends a limb of 1.
    for (std::size_t k = offset + i; carry != 0; ++k) {
        if (k == target.size())
            target.push_back(0);
        carry += target[k];
        target[k] = std::uint32_t(carry);
        carry >>= 32;
    }
}

Limbs add(const Limbs& a, const Limbs& b)
{
    Limbs sum = a.size() >= b.size() ? a : b;
    addAt(sum, a.size() >= b.size() ? b : a, 0);
    return sum;
}

// Requires a >= b.
Limbs subtract(const Limbs& a, const Limbs& b)
{
    Limbs difference(a.size());
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // When the difference is below zero the 64-bit value wraps and its top bit is set, which
        // is the borrow. For 0 - 1 the limb becomes 2^32 - 1 and the next limb pays 1.
        const std::uint64_t d = std::uint64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        difference[i] = std::uint32_t(d);
        borrow = d >> 63;
    }
    trim(difference);
    return difference;
}

Limbs multiplySchoolbook(const Limbs& a, const Limbs& b)
{
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t j = 0; j < b.size(); ++j) {
        const std::uint64_t factor = b[j];
        if (factor == 0)
            continue;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Cannot overflow: the largest product plus the limb already there plus the carry is
            // (2^32 - 1)^2 + 2 * (2^32 - 1), exactly 2^64 - 1.
            carry += a[i] * factor + product[i + j];
            product[i + j] = std::uint32_t(carry);
            carry >>= 32;
        }
        // Plain assignment is enough, because no earlier row has reached this limb.
        product[j + a.size()] = std::uint32_t(carry);
    }
    trim(product);
    return product;
}

Limbs multiplyKaratsuba(const Limbs& a, const Limbs& b);

Limbs multiply(const Limbs& a, const Limbs& b)
{
    // The threshold has to be at least 4. Three limbs split into halves of up to two, whose sums
    // can have three limbs again, so the recursion would not shrink.
    if (std::max(a.size(), b.size()) < std::size_t(BigNumber::KaratsubaThreshold))
        return multiplySchoolbook(a, b);
    return multiplyKaratsuba(a, b);
}

// Splits both factors at half and saves one of four multiplications by deriving the middle term
// from the sums. The same in decimal for 12 * 34: z0 = 2 * 4 = 8, z2 = 1 * 3 = 3, z1 = 3 * 7 - 8 -
// 3 = 10, and 8 + 10 * 10 + 3 * 100 = 408.
Limbs multiplyKaratsuba(const Limbs& a, const Limbs& b)
{
    const std::size_t half = (std::max(a.size(), b.size()) + 1) / 2;
    const auto low = [half](const Limbs& x) {
        Limbs part(x.begin(), x.begin() + std::ptrdiff_t(std::min(half, x.size())));
        // The lower half can end in zero limbs even when x does not.
        trim(part);
        return part;
    };
    const auto high = [half](const Limbs& x) {
        return x.size() > half ? Limbs(x.begin() + std::ptrdiff_t(half), x.end()) : Limbs { 0 };
    };
    const Limbs a0 = low(a), a1 = high(a), b0 = low(b), b1 = high(b);
    const Limbs z0 = multiply(a0, b0);
    const Limbs z2 = multiply(a1, b1);
    // The product of the sums contains z0 and z2 in full, so neither subtraction goes below zero,
    // as subtract requires.
    const Limbs z1 = subtract(subtract(multiply(add(a0, a1), add(b0, b1)), z0), z2);

    Limbs product(a.size() + b.size(), 0);
    addAt(product, z0, 0);
    addAt(product, z1, half);
    addAt(product, z2, 2 * half);
    trim(product);
    return product;
}

// Divides in place from the top limb down and returns the remainder; the divisor must not be 0.
// The remainder stays below the divisor, so each partial quotient fits in one limb. For 2^32 / 10
// the top limb gives 0 remainder 1, the lower one 429496729 remainder 6.
std::uint32_t divideSmall(Limbs& limbs, std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs[i];
        limbs[i] = std::uint32_t(current / divisor);
        remainder = current % divisor;
    }
    trim(limbs);
    return std::uint32_t(remainder);
}

Limbs shiftBitsLeft(const Limbs& x, int shift, std::size_t size)
{
    Limbs shifted(size, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        shifted[i] |= x[i] << shift;
        // Shifting a 32-bit value by 32 is undefined, hence the test for a shift of 0. The result
        // stays untrimmed because the division indexes its top limb even when that is 0.
        if (shift != 0 && i + 1 < size)
            shifted[i + 1] = x[i] >> (32 - shift);
    }
    return shifted;
}

Limbs shiftBitsRight(const std::uint32_t* x, std::size_t size, int shift)
{
    Limbs shifted(x, x + size);
    if (shift != 0) {
        for (std::size_t i = 0; i < size; ++i)
            shifted[i] = (x[i] >> shift) | (i + 1 < size ? x[i + 1] << (32 - shift) : 0);
    }
    trim(shifted);
    return shifted;
}

// Long division by limbs (Knuth's algorithm D): the divisor is normalised so its
// top bit is set, which keeps each estimated quotient limb at most two too high.
void divideMagnitudes(const Limbs& a, const Limbs& b, Limbs& quotient, Limbs& remainder)
{
    if (compare(a, b) < 0) {
        quotient = { 0 };
        remainder = a;
        return;
    }
    // The estimate below reads the divisor's second limb, so a one-limb divisor has to be handled
    // here.
    if (b.size() == 1) {
        quotient = a;
        remainder = { divideSmall(quotient, b[0]) };
        return;
    }
    const int shift = std::countl_zero(b.back());
    const Limbs v = shiftBitsLeft(b, shift, b.size());
    Limbs u = shiftBitsLeft(a, shift, a.size() + 1);
    const std::size_t n = v.size();
    const std::size_t m = a.size() - n;
    constexpr std::uint64_t base = std::uint64_t(1) << 32;

    quotient.assign(m + 1, 0);
    // Finds one quotient limb per round, highest first, while u shrinks to the remainder. For 2^64
    // / (2^32 + 1) the last round estimates 2^32, lowers it to 2^32 - 1, and leaves the remainder
    // 1.
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t top = (std::uint64_t(u[j + n]) << 32) | u[j + n - 1];
        std::uint64_t estimate = top / v[n - 1];
        std::uint64_t rest = top % v[n - 1];
        // Checks the estimate against the divisor's second limb. The base test comes first so that
        // the product fits in 64 bits; once rest reaches the base, the estimate cannot be too high
        // by this test and shifting rest would overflow.
        while (estimate >= base || estimate * v[n - 2] > ((rest << 32) | u[j + n - 2])) {
            --estimate;
            rest += v[n - 1];
            if (rest >= base)
                break;
        }

        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = estimate * v[i] + carry;
            carry = product >> 32;
            const std::uint64_t d = std::uint64_t(u[i + j]) - std::uint32_t(product) - borrow;
            u[i + j] = std::uint32_t(d);
            borrow = d >> 63;
        }
        const std::uint64_t d = std::uint64_t(u[j + n]) - carry - borrow;
        u[j + n] = std::uint32_t(d);

        // The subtraction went below zero, so the estimate was still one too high. Adding the
        // divisor back once repairs u, and the carry out of the top limb is dropped because it
        // cancels the borrow.
        if (d >> 63) {
            --estimate;
            std::uint64_t sum = 0;
            for (std::size_t i = 0; i < n; ++i) {
                sum += std::uint64_t(u[i + j]) + v[i];
                u[i + j] = std::uint32_t(sum);
                sum >>= 32;
            }
            u[j + n] += std::uint32_t(sum);
        }
        quotient[j] = std::uint32_t(estimate);
    }
    trim(quotient);
    // The remainder is in the low n limbs of u, still scaled by the normalising shift.
    remainder = shiftBitsRight(u.data(), n, shift);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

BigNumber::BigNumber(std::int64_t value)
    : m_negative(value < 0)
{
    // Negating as unsigned also works for the smallest value, -2^63, whose magnitude has no int64
    // form.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    m_limbs = { std::uint32_t(magnitude), std::uint32_t(magnitude >> 32) };
    normalise();
}

BigNumber::BigNumber(Limbs limbs, bool negative)
    : m_limbs(std::move(limbs))
    , m_negative(negative)
{
    normalise();
}

void BigNumber::normalise()
{
    trim(m_limbs);
    if (isZero())
        m_negative = false;
}

// Skips anything before the first minus sign or digit, then accepts digits only: "+-007" gives -7,
// while "12.5" and "--5" give nothing.
std::optional<BigNumber> BigNumber::fromDecimal(QByteArrayView text)
{
    while (text.size() > 1 && text.front() != '-' && !isDigit(text.front()))
        text = text.sliced(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text = text.sliced(1);
    while (text.size() > 1 && text.front() == '0')
        text = text.sliced(1);
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;

    BigNumber number = fromDigits(text, 10, [](char c) { return c - '0'; });
    number.m_negative = negative;
    // Needed after setting the sign, so that "-0" becomes plain zero.
    number.normalise();
    return number;
}

std::optional<BigNumber> BigNumber::fromBits(QByteArrayView bits)
{
    if (!std::all_of(bits.begin(), bits.end(), [](char c) { return c == '0' || c == '1'; }))
        return std::nullopt;
    // The first character is the highest bit, so "101" is 5. Empty input makes no limbs, which the
    // constructor turns into zero.
    Limbs limbs(std::size_t(bits.size() + 31) / 32, 0);
    for (qsizetype i = 0; i < bits.size(); ++i) {
        const qsizetype bit = bits.size() - 1 - i;
        if (bits[i] == '1')
            limbs[std::size_t(bit / 32)] |= std::uint32_t(1) << (bit % 32);
    }
    return BigNumber(std::move(limbs), false);
}

BigNumber BigNumber::fromBytes(QByteArrayView bytes)
{
    Limbs limbs(std::size_t(bytes.size() + 3) / 4, 0);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const qsizetype position = bytes.size() - 1 - i;
        // Bytes are read highest first, so 01 00 is 256. The unsigned cast keeps bytes above 127
        // from spreading sign bits into the rest of the limb.
        limbs[std::size_t(position / 4)] |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * (position % 4));
    }
    return BigNumber(std::move(limbs), false);
}

std::optional<BigNumber> BigNumber::fromHex(QByteArrayView hex)
{
    const std::optional<QByteArray> bytes = hexToBytes(hex);
    if (!bytes)
        return std::nullopt;
    return fromBytes(*bytes);
}

QByteArray BigNumber::toDecimal() const
{
    Limbs rest = m_limbs;
    std::vector<std::uint32_t> chunks;
    do {
        chunks.push_back(kestrova::divideSmall(rest, DecimalChunk));
    } while (!kestrova::isZero(rest));

    QByteArray text = m_negative ? QByteArrayLiteral("-") : QByteArray();
    text += QByteArray::number(chunks.back());
    // Chunks below the top one need their leading zeros: 1000000005 splits into 1 and 5 and has to
    // read "1" followed by "000000005".
    for (std::size_t i = chunks.size() - 1; i-- > 0;)
        text += QByteArray::number(chunks[i]).rightJustified(DecimalChunkDigits, '0');
    return text;
}

QByteArray BigNumber::toBits() const
{
    QByteArray bits;
    bits.reserve(limbCount() * 32);
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        for (int bit = 31; bit >= 0; --bit)
            bits += (m_limbs[i] >> bit) & 1 ? '1' : '0';
    }
    // Drops the zeros that fill up the top limb; the sign is not part of the result.
    const qsizetype firstOne = bits.indexOf('1');
    return firstOne < 0 ? QByteArrayLiteral("0") : bits.mid(firstOne);
}

QByteArray BigNumber::toBytes() const
{
    // Writes whole limbs, highest byte first, so the length is a multiple of four and leading
    // zeros stay: 256 gives 00 00 01 00. The sign is lost, and toHex inherits both properties.
    QByteArray bytes(limbCount() * 4, Qt::Uninitialized);
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const qsizetype end = bytes.size() - 4 * qsizetype(i);
        for (int k = 0; k < 4; ++k)
            bytes[end - 1 - k] = char(m_limbs[i] >> (8 * k));
    }
    return bytes;
}

QByteArray BigNumber::toHex() const
{
    return bytesToHex(toBytes());
}

QByteArray BigNumber::bytesToHex(QByteArrayView bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray hex(bytes.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = std::uint8_t(bytes[i]);
        hex[2 * i] = digits[byte >> 4];
        hex[2 * i + 1] = digits[byte & 0x0F];
    }
    return hex;
}

std::optional<QByteArray> BigNumber::hexToBytes(QByteArrayView hex)
{
    const qsizetype odd = hex.size() % 2;
    QByteArray bytes((hex.size() + odd) / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // An odd length acts as if a 0 stood in front: "ABC" gives the bytes 0A BC. For the first
        // byte high is then -1 and must not be read.
        const qsizetype high = 2 * i - odd;
        const int highDigit = high < 0 ? 0 : hexDigit(hex[high]);
        const int lowDigit = hexDigit(hex[high + 1]);
        if (highDigit < 0 || lowDigit < 0)
            return std::nullopt;
        bytes[i] = char(highDigit << 4 | lowDigit);
    }
    return bytes;
}

BigNumber BigNumber::negated() const
{
    return BigNumber(m_limbs, !m_negative);
}

std::strong_ordering BigNumber::compareMagnitudes(const BigNumber& a, const BigNumber& b)
{
    return compare(a.m_limbs, b.m_limbs);
}

std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b)
{
    if (a.m_negative != b.m_negative)
        return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    // Among negatives the larger magnitude is the smaller number, so the operands swap.
    return a.m_negative ? compare(b.m_limbs, a.m_limbs) : compare(a.m_limbs, b.m_limbs);
}

BigNumber operator+(const BigNumber& a, const BigNumber& b)
{
    if (a.m_negative == b.m_negative)
        return BigNumber(add(a.m_limbs, b.m_limbs), a.m_negative);
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: 5 + -8
    // is -(8 - 5) = -3.
    if (compare(a.m_limbs, b.m_limbs) >= 0)
        return BigNumber(subtract(a.m_limbs, b.m_limbs), a.m_negative);
    return BigNumber(subtract(b.m_limbs, a.m_limbs), b.m_negative);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b)
{
    return a + b.negated();
}

BigNumber operator*(const BigNumber& a, const BigNumber& b)
{
    return BigNumber(multiply(a.m_limbs, b.m_limbs), a.m_negative != b.m_negative);
}

BigNumber BigNumber::multiplySchoolbook(const BigNumber& a, const BigNumber& b)
{
    return BigNumber(kestrova::multiplySchoolbook(a.m_limbs, b.m_limbs), a.m_negative != b.m_negative);
}

BigNumber BigNumber::multiplyKaratsuba(const BigNumber& a, const BigNumber& b)
{
    return BigNumber(kestrova::multiplyKaratsuba(a.m_limbs, b.m_limbs), a.m_negative != b.m_negative);
}

std::optional<BigNumber::Division> BigNumber::divide(const BigNumber& a, const BigNumber& b)
{
    if (b.isZero())
        return std::nullopt;
    Limbs quotient, remainder;
    divideMagnitudes(a.m_limbs, b.m_limbs, quotient, remainder);
    // The quotient rounds toward zero and the remainder takes the sign of a: -7 / 2 gives -3 and
    // -1, so quotient * b + remainder is a again.
    return Division { BigNumber(std::move(quotient), a.m_negative != b.m_negative),
        BigNumber(std::move(remainder), a.m_negative) };
}

BigNumber BigNumber::shiftedLimbsUp(int count) const
{
    if (count <= 0 || isZero())
        return *this;
    // Zero limbs at the low end multiply by 2^32 for each count.
    Limbs limbs(std::size_t(count), 0);
    limbs.insert(limbs.end(), m_limbs.begin(), m_limbs.end());
    return BigNumber(std::move(limbs), m_negative);
}

BigNumber BigNumber::shiftedLimbsDown(int count) const
{
    if (count <= 0)
        return *this;
    if (count >= limbCount())
        return BigNumber();
    // Dropping low limbs rounds the magnitude down, so negative numbers move toward zero.
    return BigNumber(Limbs(m_limbs.begin() + count, m_limbs.end()), m_negative);
}

// Works on the magnitude and keeps the sign, so on a negative number the addend moves it away from
// zero. The carry stays below 2^32 after each limb, so one extra limb is enough.
void BigNumber::multiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : m_limbs) {
        carry += std::uint64_t(limb) * factor;
        limb = std::uint32_t(carry);
        carry >>= 32;
    }
    if (carry != 0)
        m_limbs.push_back(std::uint32_t(carry));
    normalise();
}

// The remainder is that of the magnitude, whatever the sign: -5 divided by 10 leaves zero here,
// without its sign, and returns 5. The divisor must not be 0.
std::uint32_t BigNumber::divideSmall(std::uint32_t divisor)
{
    const std::uint32_t remainder = kestrova::divideSmall(m_limbs, divisor);
    normalise();
    return remainder;
}

} // namespace kestrova
