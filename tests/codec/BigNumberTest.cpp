/*
 * Checks BigNumber's arithmetic and text forms against OpenSSL's BIGNUM. A seeded generator builds
 * each operand in both libraries from the same bytes, each operation is run on both sides, and the
 * results are compared as text. Fixed cases follow for what random operands seldom or never reach:
 * corrections inside division, a zero divisor, malformed texts, leading zeros and the sign of
 * zero.
 */
#include "support/OpenSslOracle.h"

#include "codec/BigNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A limb is 32 bits, so operands reach 800 bytes, or 6,400 bits.
constexpr int MaxLimbs = 200;
constexpr int PairsPerOperation = 120;

// One value held by both libraries; the two members must stay equal for a comparison to mean
// anything.
struct Operand {
    BigNumber number;
    Bn bn;
};

// Random operands of 1 to 200 limbs with a non-zero top limb, built the same way
// for both libraries from one byte string.
class RandomOperands {
public:
    explicit RandomOperands(bool signedOperands)
        : m_signed(signedOperands)
    {
    }

    // Draws the length, then the bytes, then the sign. Changing that order or adding a draw
    // changes all operands that follow.
    Operand next()
    {
        const int limbs = std::uniform_int_distribution<int>(1, MaxLimbs)(m_random);
        QByteArray bytes(limbs * 4, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(m_random());
        // The bytes are big-endian, so the first one is the top of the number. Forcing it above
        // zero keeps the limb count at the length drawn, and means no operand is zero, which the
        // division cases rely on for their divisor.
        if (bytes.front() == 0)
            bytes.front() = 1;
        // The bytes hold only the magnitude, so the sign is applied separately on each side.
        const bool negative = m_signed && (m_random() & 1);
        const BigNumber number = BigNumber::fromBytes(bytes);
        return { negative ? number.negated() : number, bnFromBytes(bytes, negative) };
    }

private:
    // The fixed seed makes a failure repeatable, and gives each new generator the same sequence.
    std::mt19937 m_random { 5489u };
    bool m_signed;
};

// The two overloads bring C++ orderings and OpenSSL's integer results to the same -1, 0 or 1, so
// that both can be compared as text.
int sign(std::strong_ordering order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
int sign(int value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// One operation done by both libraries. Each side returns text, which lets numbers and comparison
// results share one test body.
struct OracleCase {
    const char* name;
    std::function<QByteArray(const BigNumber&, const BigNumber&)> ours;
    std::function<QByteArray(const BIGNUM*, const BIGNUM*, BN_CTX*)> openssl;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of the object's raw bytes.
void PrintTo(const OracleCase& c, std::ostream* out)
{
    *out << c.name;
}

// Gives `compute` a new BIGNUM to write to and returns its text; the number itself is released on
// return.
QByteArray bnResult(const std::function<int(BIGNUM*)>& compute)
{
    const Bn result = newBn();
    compute(result.get());
    return canonicalHex(result.get());
}

// Shared by three cases, so the operator and both named algorithms are held to the same product,
// whatever the operand sizes.
QByteArray bnMultiply(const BIGNUM* a, const BIGNUM* b, BN_CTX* ctx)
{
    return bnResult([&](BIGNUM* r) { return BN_mul(r, a, b, ctx); });
}

const OracleCase OracleCases[] = {
    { "add", [](const BigNumber& a, const BigNumber& b) { return canonicalHex(a + b); },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) {
            return bnResult([&](BIGNUM* r) { return BN_add(r, a, b); });
        } },
    { "subtract", [](const BigNumber& a, const BigNumber& b) { return canonicalHex(a - b); },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) {
            return bnResult([&](BIGNUM* r) { return BN_sub(r, a, b); });
        } },
    { "multiply", [](const BigNumber& a, const BigNumber& b) { return canonicalHex(a * b); }, bnMultiply },
    { "schoolbook",
        [](const BigNumber& a, const BigNumber& b) {
            return canonicalHex(BigNumber::multiplySchoolbook(a, b));
        },
        bnMultiply },
    { "karatsuba",
        [](const BigNumber& a, const BigNumber& b) {
            return canonicalHex(BigNumber::multiplyKaratsuba(a, b));
        },
        bnMultiply },
    { "quotient",
        [](const BigNumber& a, const BigNumber& b) {
            // The dereference relies on the divisor being non-zero, as `divide` gives no value
            // otherwise.
            return canonicalHex(BigNumber::divide(a, b)->quotient);
        },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX* ctx) {
            // BN_div rounds towards zero, so BigNumber must as well: -7 / 2 is -3, not -4.
            return bnResult([&](BIGNUM* r) { return BN_div(r, nullptr, a, b, ctx); });
        } },
    { "remainder",
        [](const BigNumber& a, const BigNumber& b) {
            return canonicalHex(BigNumber::divide(a, b)->remainder);
        },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX* ctx) {
            // The remainder takes the dividend's sign: -7 / 2 leaves -1.
            return bnResult([&](BIGNUM* r) { return BN_div(nullptr, r, a, b, ctx); });
        } },
    { "compare", [](const BigNumber& a, const BigNumber& b) { return QByteArray::number(sign(a <=> b)); },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) { return QByteArray::number(sign(BN_cmp(a, b))); } },
    { "compare magnitudes",
        [](const BigNumber& a, const BigNumber& b) {
            // Signs are ignored here, so -5 ranks above 3.
            return QByteArray::number(sign(BigNumber::compareMagnitudes(a, b)));
        },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) { return QByteArray::number(sign(BN_ucmp(a, b))); } },
    { "shift limbs up",
        [](const BigNumber& a, const BigNumber& b) {
            // The second operand only supplies the distance, 0 to 6 limbs, so a shift by nothing
            // is covered too.
            return canonicalHex(a.shiftedLimbsUp(b.limbCount() % 7));
        },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) {
            // Rounds the byte count up to whole limbs to match `limbCount`: 5 bytes make 2 limbs.
            // OpenSSL shifts by bits, hence the factor 32 below.
            const int limbs = (BN_num_bytes(b) + 3) / 4;
            return bnResult([&](BIGNUM* r) { return BN_lshift(r, a, 32 * (limbs % 7)); });
        } },
    { "shift limbs down",
        [](const BigNumber& a, const BigNumber& b) {
            // The distance is not reduced here, so it often reaches or passes the length of `a`
            // and the result must be zero.
            return canonicalHex(a.shiftedLimbsDown(b.limbCount()));
        },
        [](const BIGNUM* a, const BIGNUM* b, BN_CTX*) {
            const int limbs = (BN_num_bytes(b) + 3) / 4;
            return bnResult([&](BIGNUM* r) { return BN_rshift(r, a, 32 * limbs); });
        } },
};

class BigNumberOracle : public testing::TestWithParam<OracleCase> { };

// Each operation starts a new generator and so sees the same 120 pairs. The first mismatch ends
// the test and prints both operands in hex.
TEST_P(BigNumberOracle, MatchesOpenSslOnRandomSignedOperands)
{
    const OracleCase& operation = GetParam();
    RandomOperands operands(true);
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    for (int i = 0; i < PairsPerOperation; ++i) {
        const Operand a = operands.next();
        const Operand b = operands.next();
        ASSERT_EQ(operation.ours(a.number, b.number), operation.openssl(a.bn.get(), b.bn.get(), ctx.get()))
            << "a = " << canonicalHex(a.number).constData() << "\nb = " << canonicalHex(b.number).constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, BigNumberOracle, testing::ValuesIn(OracleCases),
    [](const testing::TestParamInfo<OracleCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "shift limbs
        // up" becomes "shift_limbs_up".
        QByteArray name(info.param.name);
        return name.replace(' ', '_').toStdString();
    });

TEST(BigNumber, TextFormsMatchOpenSsl)
{
    RandomOperands operands(true);
    for (int i = 0; i < PairsPerOperation; ++i) {
        const Operand a = operands.next();
        // BN_bn2dec allocates the string, so it is copied first and then released with OpenSSL's
        // own free function.
        char* decimal = BN_bn2dec(a.bn.get());
        const QByteArray expectedDecimal(decimal);
        OPENSSL_free(decimal);
        ASSERT_EQ(a.number.toDecimal(), expectedDecimal);
        ASSERT_EQ(BigNumber::fromDecimal(expectedDecimal), a.number);

        // Only the decimal form carries a sign. Bytes, hex and bits hold the magnitude, so reading
        // them back gives the number without its minus.
        const BigNumber magnitude = a.number.isNegative() ? a.number.negated() : a.number;
        // `toBytes` writes whole limbs, so the buffer gets four bytes for each and OpenSSL fills
        // exactly that length.
        QByteArray bytes(a.number.limbCount() * 4, Qt::Uninitialized);
        BN_bn2binpad(a.bn.get(), reinterpret_cast<unsigned char*>(bytes.data()), int(bytes.size()));
        ASSERT_EQ(a.number.toBytes(), bytes);
        ASSERT_EQ(BigNumber::fromBytes(bytes), magnitude);
        ASSERT_EQ(BigNumber::fromHex(a.number.toHex()), magnitude);

        // The bit text has no leading zeros, so its length equals the number's bit count.
        const QByteArray bits = a.number.toBits();
        ASSERT_EQ(bits.size(), BN_num_bits(a.bn.get()));
        ASSERT_EQ(BigNumber::fromBits(bits), magnitude);
    }
}

// Dividends and divisors that make an estimated quotient limb one too high, so the
// divisor has to be added back, and the boundaries of the estimate.
TEST(BigNumber, DivisionEdgesMatchOpenSsl)
{
    // Hex texts, dividend first. Near the end, equal operands must give 1 with remainder 0, and a
    // dividend one below its divisor must give 0 with the whole dividend as remainder.
    const std::pair<const char*, const char*> cases[] = {
        { "FFFFFFFE000000010000000000000002", "FFFFFFFE00000001FFFFFFFF" },
        { "FFFFFFFF8000000080000000FFFFFFFE", "200000000FFFFFFFE" },
        { "800000008000000080000000FFFFFFFE80000000", "8000000000000002FFFFFFFF" },
        { "FFFFFFFE00000001000000008000000000000002", "8000000000000000FFFFFFFE" },
        { "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF" },
        { "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "1" },
        { "100000000000000000000000000000000", "100000001" },
        { "123456789ABCDEF0123456789", "123456789ABCDEF0123456789" },
        { "123456789ABCDEF0123456788", "123456789ABCDEF0123456789" },
        { "0", "7" },
    };
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    for (const auto& [dividend, divisor] : cases) {
        SCOPED_TRACE(std::string(dividend) + " / " + divisor);
        const auto division = BigNumber::divide(*BigNumber::fromHex(dividend), *BigNumber::fromHex(divisor));
        ASSERT_TRUE(division);

        // BN_hex2bn allocates a number when the pointer it is given is null.
        BIGNUM* a = nullptr;
        BIGNUM* b = nullptr;
        BN_hex2bn(&a, dividend);
        BN_hex2bn(&b, divisor);
        // Takes ownership of both parsed numbers, so they are freed at the end of each round; the
        // raw pointers stay usable until then.
        const Bn ownedA(a), ownedB(b), quotient = newBn(), remainder = newBn();
        BN_div(quotient.get(), remainder.get(), a, b, ctx.get());
        EXPECT_EQ(canonicalHex(division->quotient), canonicalHex(quotient.get()));
        EXPECT_EQ(canonicalHex(division->remainder), canonicalHex(remainder.get()));
    }
    // Division by zero is reported by an empty result.
    EXPECT_FALSE(BigNumber::divide(BigNumber(5), BigNumber()));
}

struct DecimalCase {
    const char* text;
    // No value means that the text must be refused.
    std::optional<std::int64_t> value;
};

class BigNumberFromDecimal : public testing::TestWithParam<DecimalCase> { };

TEST_P(BigNumberFromDecimal, ReadsTheNumberAfterTheLeadingText)
{
    const std::optional<BigNumber> number = BigNumber::fromDecimal(GetParam().text);
    // Compares presence first, so the value below is read only when both sides have one.
    ASSERT_EQ(number.has_value(), GetParam().value.has_value());
    if (number) {
        EXPECT_EQ(*number, BigNumber(*GetParam().value));
    }
}

// Text before the digits is skipped, and a minus directly before them counts: "x-12" is -12.
// Anything after the digits refuses the text, as in "12a" or "1 000". Empty text reads as 0, yet
// "x" is refused. 4294967296 is 2^32, the first value that needs a second limb.
INSTANTIATE_TEST_SUITE_P(Texts, BigNumberFromDecimal,
    testing::Values(DecimalCase { "-007", -7 }, DecimalCase { "abc12", 12 }, DecimalCase { "x-12", -12 },
        DecimalCase { "0", 0 }, DecimalCase { "-000", 0 }, DecimalCase { "", 0 },
        DecimalCase { "4294967296", 4294967296 },
        DecimalCase { "-9223372036854775807", -9223372036854775807 }, DecimalCase { "12a", std::nullopt },
        DecimalCase { "x", std::nullopt }, DecimalCase { "--1", std::nullopt },
        DecimalCase { "1 000", std::nullopt }));

// The key string has 38 bytes, which need 10 limbs or 40 bytes. Writing it back therefore puts two
// zero bytes in front, and the hex form has 80 digits starting with 000080. Code that needs the
// original 38 bytes has to drop that padding itself.
TEST(BigNumber, KeyStringKeepsTheTopLimbsZeroBytes)
{
    const QByteArray keyString = QByteArray(1, '\x80') + QByteArray(37, '\x11');
    const BigNumber number = BigNumber::fromBytes(keyString);
    EXPECT_EQ(number.limbCount(), 10);
    EXPECT_EQ(number.toBytes(), QByteArray(2, '\0') + keyString);

    const QByteArray hex = number.toHex();
    EXPECT_EQ(hex.size(), 80);
    EXPECT_TRUE(hex.startsWith("000080"));
    EXPECT_EQ(hex, hex.toUpper());
}

TEST(BigNumber, BitTexts)
{
    EXPECT_EQ(BigNumber().toBits(), "0");
    EXPECT_EQ(BigNumber::fromBits("0000101"), BigNumber(5));
    // A one and 32 zeros make 33 bits, just past one limb, so the limb count must become 2.
    const QByteArray twoToThe32 = QByteArray(1, '1') + QByteArray(32, '0');
    EXPECT_EQ(BigNumber::fromBits(twoToThe32), BigNumber(std::int64_t(1) << 32));
    EXPECT_EQ(BigNumber::fromBits(twoToThe32)->limbCount(), 2);
    EXPECT_FALSE(BigNumber::fromBits("102"));
}

TEST(BigNumber, HexTexts)
{
    // An odd number of digits is read as if a zero stood in front: "abC" becomes 0A BC.
    EXPECT_EQ(BigNumber::hexToBytes("abC"), QByteArray("\x0A\xBC", 2));
    EXPECT_EQ(BigNumber::hexToBytes(""), QByteArray());
    EXPECT_FALSE(BigNumber::hexToBytes("0g"));
    // Byte strings keep their leading zeros in hex, whereas `fromBytes` in the next check drops
    // them: six bytes holding 1 fit one limb.
    EXPECT_EQ(BigNumber::bytesToHex(QByteArray("\x00\xab\x10", 3)), "00AB10");
    EXPECT_EQ(BigNumber::fromBytes(QByteArray("\0\0\0\0\0\x01", 6)).limbCount(), 1);
}

// Reaches zero by subtraction, multiplication, addition and shifting, from negative numbers too,
// since a leftover minus would make equal zeros differ.
TEST(BigNumber, ZeroHasNoSign)
{
    const BigNumber five(5);
    EXPECT_FALSE((five - five).isNegative());
    EXPECT_FALSE((five.negated() * BigNumber()).isNegative());
    EXPECT_EQ(BigNumber(-5) + five, BigNumber());
    EXPECT_EQ(five.negated().shiftedLimbsDown(1), BigNumber());
}

} // namespace
