#include "support/OpenSslOracle.h"
#include "support/TestData.h"

#include "codec/Base58.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Numbers carry no leading zero bytes, so vectors with them check only that
// decoding gives the number of the non-zero part.
TEST(Base58, PublishedVectors)
{
    const QJsonArray vectors = readJsonArray(QStringLiteral("base58_encode_decode.json"));
    ASSERT_EQ(vectors.size(), 21);
    for (const QJsonValue& vector : vectors) {
        const QByteArray hex = vector[0].toString().toLatin1();
        const QByteArray text = vector[1].toString().toLatin1();
        SCOPED_TRACE(text.toStdString());
        const BigNumber number = *BigNumber::fromHex(hex);
        EXPECT_EQ(Base58::decode(text), number);
        if (!hex.isEmpty() && !hex.startsWith("00")) {
            EXPECT_EQ(Base58::encode(number), text);
        }
    }
}

TEST(Base58, SmallNumbers)
{
    EXPECT_EQ(Base58::encode(BigNumber(57)), "z");
    EXPECT_EQ(Base58::encode(BigNumber(58)), "21");
    EXPECT_EQ(Base58::encode(BigNumber()), "1");
    EXPECT_EQ(Base58::decode("21"), BigNumber(58));
    EXPECT_EQ(Base58::decode("11"), BigNumber());
    EXPECT_EQ(Base58::decode(""), BigNumber());
}

// The chunked fast path must agree with digit-by-digit reading at every length
// around the chunk size.
TEST(Base58, RoundTripMatchesOpenSsl)
{
    QByteArray bytes;
    for (int length = 1; length <= 70; ++length) {
        bytes += char(0x9D * length + 7);
        const QByteArray expected = base58Of(bytes);
        const BigNumber number = BigNumber::fromBytes(bytes);
        ASSERT_EQ(Base58::encode(number), expected);
        ASSERT_EQ(Base58::decode(expected), number);
    }
}

// A character outside the alphabet is the digit -1: it subtracts its place value.
TEST(Base58, UnknownCharacterSubtractsItsPlaceValue)
{
    EXPECT_EQ(Base58::decode("0"), BigNumber(-1));
    EXPECT_EQ(Base58::decode("2l"), BigNumber(58 - 1));
    EXPECT_EQ(Base58::decode("I11"), BigNumber(-58 * 58));
    EXPECT_EQ(Base58::decode("zzzzzzO"), Base58::decode("zzzzzz1") - BigNumber(1));
}

} // namespace
