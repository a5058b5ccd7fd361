/*
 * Checks how replies of the price and fee services become a Reading, which holds either a value or
 * a status such as Empty or Unreadable, and how prices and fees are written for the user. Tables
 * of ReadCase feed the parameterised suites, and each reply is read once with a point format and
 * once with a comma format, with the same result expected. The plain tests then carry values
 * through Rates into finished lines of text.
 */
#include "payments/MarketData.h"
#include "money/Rates.h"
#include "session/Session.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kestrova;

namespace {

const NumberFormat kDot(QLocale::c());
const NumberFormat kComma(QLocale(QLocale::German, QLocale::Germany));

struct ReadCase {
    const char* name;
    QString reply;
    std::optional<double> value; // nothing: unreadable
};

// A case without a value expects Unreadable and not just any failure; Empty is checked by the
// plain tests. A failed ASSERT leaves this helper alone, so the caller's loop still tries the
// other format.
void expectReading(const Reading& reading, const ReadCase& c)
{
    if (c.value) {
        ASSERT_TRUE(reading.ok());
        EXPECT_DOUBLE_EQ(reading.value, *c.value);
    } else {
        EXPECT_EQ(reading.status, Reading::Unreadable);
    }
}

// GoogleTest accepts letters and digits in these names and wants them unique within a suite, which
// is why the cases are named in one word.
std::string caseName(const testing::TestParamInfo<ReadCase>& info)
{
    return info.param.name;
}

class BtcPrice : public testing::TestWithParam<ReadCase> { };

TEST_P(BtcPrice, ReadsInEitherLocale)
{
    for (const NumberFormat* format : { &kDot, &kComma })
        expectReading(market::readBtcPerUsd(GetParam().reply, *format), GetParam());
}

// Both marks are accepted whatever the format: "0,0000102" gives 0.0000102 with the point format
// too.
INSTANTIATE_TEST_SUITE_P(Replies, BtcPrice,
    testing::Values(ReadCase { "Point", QStringLiteral("0.0000102"), 0.0000102 },
        ReadCase { "Comma", QStringLiteral("0,0000102"), 0.0000102 },
        ReadCase { "AsTheServiceWritesIt", QStringLiteral("0.0000102041"), 0.0000102041 },
        ReadCase { "ErrorText", QStringLiteral("Only USD is supported."), std::nullopt },
        // Its inverse is the price: zero would make it infinite.
        ReadCase { "Zero", QStringLiteral("0"), std::nullopt },
        ReadCase { "Negative", QStringLiteral("-0.00001"), std::nullopt }),
    caseName);

// Shares its name with the parameterised suite without clashing, because that one is registered as
// Replies/BtcPrice.
TEST(BtcPrice, PriceLines)
{
    const Reading reading = market::readBtcPerUsd(QStringLiteral("0.0000102"), kDot);
    Rates rates;
    rates.setBtcPerUsd(reading.value);
    rates.setKvtRate(1.1);
    // 1 / 0.0000102 = 98039.2157, which the lines below show rounded to two decimals.
    EXPECT_NEAR(rates.usdPerBtc(), 98039.2156862745, 1e-9);
    EXPECT_EQ(market::priceLine(Coin::Btc, rates.values(), kDot), QStringLiteral("1 BTC  =  98039.22 USD"));
    EXPECT_EQ(market::priceLine(Coin::Btc, rates.values(), kComma), QStringLiteral("1 BTC  =  98039,22 USD"));
    // R is francs per dollar: 1 KVT is 1 / 1.1 USD.
    EXPECT_EQ(market::kvtPriceLine(rates.values(), kDot), QStringLiteral("1 KVT  =  0.00000927 BTC"));
    // A KVT rate of zero would mean a division by zero in 1 / rate; the line shows 0 instead.
    rates.setKvtRate(0.0);
    EXPECT_EQ(market::kvtPriceLine(rates.values(), kDot), QStringLiteral("1 KVT  =  0 BTC"));
    EXPECT_EQ(market::readBtcPerUsd(QString(), kDot).status, Reading::Empty);
}

// The window of 30 characters from "1 Pkoin =" as the bundled service pads it.
QString page(const QString& rate)
{
    // A rate of "0.43120" makes 11 + 7 + 4 = 22 characters, so 7 blanks fill the line up to 29 and
    // the "<" of the closing tag is the 30th, which the reading drops. The rate may have at most
    // 14 characters, or the line outgrows the window.
    QString line = QStringLiteral("1 Pkoin = $") + rate + QStringLiteral(" USD");
    line += QString(29 - line.size(), u' ');
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"ru\"><head><title>PKOIN / USD converter</title></head>"
               "<body><p class=\"rate\">")
        + line + QStringLiteral("</p><p>Indicative rate.</p></body></html>\n");
}

class PkoinPage : public testing::TestWithParam<ReadCase> { };

TEST_P(PkoinPage, ThirtyCharacterWindow)
{
    for (const NumberFormat* format : { &kDot, &kComma })
        expectReading(market::readUsdPerPkoin(GetParam().reply, *format), GetParam());
}

// The window counts exactly. In ShortPadding the text has 22 characters and 6 blanks, so "</"
// takes places 29 and 30; dropping the last one leaves "<" behind the number. CountryName ends its
// 29 characters just before "<" and can therefore be read.
INSTANTIATE_TEST_SUITE_P(Pages, PkoinPage,
    testing::Values(
        ReadCase { "SevenBlanksAndOneCharacter", QStringLiteral("1 Pkoin = $0.43120 USD       <"), 0.4312 },
        ReadCase { "TheServicesPage", page(QStringLiteral("0.43120")), 0.4312 },
        ReadCase { "CommaMark", page(QStringLiteral("0,43120")), 0.4312 },
        ReadCase { "CountryName", QStringLiteral("1 Pkoin = 0.5 United States  <b>"), 0.5 },
        // Two characters after the number: only the last one is dropped.
        ReadCase { "ShortPadding", QStringLiteral("1 Pkoin = $0.43120 USD      </p>"), std::nullopt },
        // No marker: the page's first 30 characters are taken.
        ReadCase { "NoMarkerNumberFirst",
            QStringLiteral("0.45 USD") + QString(21, u' ') + QStringLiteral("<html>"), 0.45 },
        ReadCase {
            "NoMarker", QStringLiteral("<html><body>Service unavailable</body></html>"), std::nullopt }),
    caseName);

TEST(PkoinPrice, StartValueAndEmptyPage)
{
    EXPECT_EQ(market::readUsdPerPkoin(QString(), kDot).status, Reading::Empty);
    // A new Rates already carries a Pkoin price, so the line can be shown before any page has been
    // read.
    EXPECT_EQ(market::priceLine(Coin::Pkoin, Rates().values(), kDot), QStringLiteral("1 PKOIN  =  0.43 USD"));
}

class MempoolFees : public testing::TestWithParam<ReadCase> { };

TEST_P(MempoolFees, PriorityRateForThreeHundredVirtualBytes)
{
    for (const NumberFormat* format : { &kDot, &kComma })
        expectReading(market::readBtcNetworkFee(GetParam().reply, *format), GetParam());
}

// The fee is priority × 300 bytes × 1e-8 BTC per satoshi: a priority of 7 gives 2100 satoshi, or
// 0.000021 BTC. The "regular" member does not enter the result but must still be a number. In the
// last case 1e307 × 300 is beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Replies, MempoolFees,
    testing::Values(
        ReadCase { "NestedObjectFirst",
            QStringLiteral(R"({"fastestFee":{"satPerVbyte":9,"blocks":1},"regular":5,"priority":7})"),
            7 * 300 * 1e-8 },
        ReadCase { "Flat", QStringLiteral(R"({"regular":3,"priority":4})"), 4 * 300 * 1e-8 },
        ReadCase {
            "DecimalRate", QStringLiteral(R"({"a":{"b":1},"regular":2,"priority":2.5})"), 2.5 * 300 * 1e-8 },
        // The priority text then runs into the members that follow.
        ReadCase { "PriorityBeforeTheNestedObject",
            QStringLiteral(R"({"regular":5,"priority":7,"fastestFee":{"satPerVbyte":9,"blocks":1}})"),
            std::nullopt },
        ReadCase { "RegularNotANumber", QStringLiteral(R"({"x":{"y":1},"regular":"low","priority":7})"),
            std::nullopt },
        ReadCase { "NoPriority", QStringLiteral(R"({"x":{"y":1},"regular":5})"), std::nullopt },
        // A "{" after the last "}" (a cut-off reply) once made the reading loop forever.
        ReadCase { "OpeningBraceAfterTheLastClosingOne",
            QStringLiteral(R"({"x":{"y":1},"regular":5,"priority":7}{"regular":)"), std::nullopt },
        // Once an infinite fee.
        ReadCase { "RateTooLargeForAFee", QStringLiteral(R"({"x":{"y":1},"regular":5,"priority":1e307})"),
            std::nullopt }),
    caseName);

TEST(NetworkFees, FieldTexts)
{
    const Reading fee = market::readBtcNetworkFee(
        QStringLiteral(R"({"fastestFee":{"satPerVbyte":9},"regular":5,"priority":7})"), kDot);
    ASSERT_TRUE(fee.ok());
    EXPECT_EQ(market::feeText(fee.value, kDot), QStringLiteral("0.000021"));
    EXPECT_EQ(market::feeText(market::pocketcoinNetworkFee(), kComma), QStringLiteral("0,000003"));
    // A reply without any JSON object counts as Empty, whereas the BTC price reading calls an
    // error sentence Unreadable.
    EXPECT_EQ(market::readBtcNetworkFee(QStringLiteral("Too many requests"), kDot).status, Reading::Empty);
}

} // namespace
