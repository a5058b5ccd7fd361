/*
 * Fixes how numbers are read, rounded and written, and how a version label becomes a number. Two
 * formats, one with a decimal point and one with a comma, stand for the locales, and expectBoth()
 * runs a formatting function with each, so a case is written once in its dotted form.
 */
#include "money/NumberText.h"
#include "session/Version.h"
#include "values/NumberFormat.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const NumberFormat kDot(QLocale(QLocale::English, QLocale::UnitedStates));
const NumberFormat kComma(QLocale(QLocale::German, QLocale::Germany));

// The same expectation in both locales: "." is written as the locale's mark.
void expectBoth(const std::function<QString(const NumberFormat&)>& f, const char* dotText)
{
    const QString expected = QLatin1String(dotText);
    EXPECT_EQ(f(kDot), expected);
    QString comma = expected;
    comma.replace(u'.', u',');
    EXPECT_EQ(f(kComma), comma);
}

} // namespace

// fromMark is the mark to be replaced and toMark the one the locale itself uses, so the two
// formats are mirror images.
TEST(NumberFormat, DecimalMarkProbe)
{
    EXPECT_EQ(kDot.fromMark(), u',');
    EXPECT_EQ(kDot.toMark(), u'.');
    EXPECT_EQ(kComma.fromMark(), u'.');
    EXPECT_EQ(kComma.toMark(), u',');
}

TEST(NumberFormat, ReadsEitherMarkInEitherLocale)
{
    // Unreadable or empty text gives no value, not 0, so a caller can tell it from a real zero.
    for (const NumberFormat* format : { &kDot, &kComma }) {
        EXPECT_DOUBLE_EQ(*format->read(QStringLiteral("12.5")), 12.5);
        EXPECT_DOUBLE_EQ(*format->read(QStringLiteral("12,5")), 12.5);
        EXPECT_DOUBLE_EQ(*format->read(QStringLiteral("3E-6")), 3e-6);
        EXPECT_FALSE(format->read(QStringLiteral("abc")).has_value());
        EXPECT_FALSE(format->read(QString()).has_value());
    }
}

TEST(NumberText, AmountTextRule)
{
    // At most eight decimals, without trailing zeros: 1e-8 is still shown, while 4e-9 rounds to 0.
    // The negative -4e-9 must give "0" and not "-0".
    const struct {
        double value;
        const char* text;
    } cases[] = { { 0.5, "0.5" }, { 2, "2" }, { 0, "0" }, { 1e-8, "0.00000001" }, { 4e-9, "0" },
        { -4e-9, "0" }, { 12.34, "12.34" }, { -0.25, "-0.25" }, { 100, "100" } };
    for (const auto& c : cases)
        expectBoth([&](const NumberFormat& f) { return number::amountText(c.value, f); }, c.text);
    // Unlike read(), the text overload turns unreadable input into "0".
    EXPECT_EQ(number::amountText(QStringLiteral("not a number"), kDot), QStringLiteral("0"));
    EXPECT_EQ(number::amountText(QStringLiteral("0,50"), kDot), QStringLiteral("0.5"));
}

TEST(NumberText, PlainNumberText)
{
    // The exponent form begins below 0.0001. The sum 0.1 + 0.2 is slightly above 0.3 in a double
    // and must lose that tail, yet all 15 digits of 98039.2156862745 must survive.
    const struct {
        double value;
        const char* text;
    } cases[] = { { 0.000003, "3E-6" }, { 0.0001, "0.0001" }, { 0.00009, "9E-5" }, { 0.1 + 0.2, "0.3" },
        { 98039.2156862745, "98039.2156862745" }, { 10.5, "10.5" }, { -5.5, "-5.5" }, { 0, "0" },
        { 1.25e-7, "1.25E-7" } };
    for (const auto& c : cases)
        expectBoth([&](const NumberFormat& f) { return number::plain(c.value, f); }, c.text);
}

TEST(NumberText, RoundingsAreHalfToEven)
{
    EXPECT_DOUBLE_EQ(number::cents(1.2345), 1.23);
    // 0.125 and 0.375 are exact in binary and so are true ties: the first goes down to 0.12, the
    // second up to 0.38. Rounding halves upwards would give 0.13.
    EXPECT_DOUBLE_EQ(number::cents(0.125), 0.12);
    EXPECT_DOUBLE_EQ(number::cents(0.375), 0.38);
    EXPECT_DOUBLE_EQ(number::round8(1.234567891), 1.23456789);
    EXPECT_DOUBLE_EQ(number::round7(0.12345678), 0.1234568);
}

TEST(NumberText, FixedAndWireForms)
{
    // fixed() keeps its padding zeros, whereas wire() takes no format and writes a dot, even for a
    // text typed with a comma.
    expectBoth([](const NumberFormat& f) { return number::fixed(6, 2, f); }, "6.00");
    expectBoth([](const NumberFormat& f) { return number::fixed(0.1, 8, f); }, "0.10000000");
    EXPECT_EQ(number::wire(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(number::wire(0.000003), QStringLiteral("3E-6"));
    EXPECT_EQ(number::wire(QStringLiteral("12,5")), QStringLiteral("12.5"));
}

TEST(NumberText, ReplaceAllContinuesAfterTheReplacement)
{
    // Searching the inserted text again would find a new "a" each time and never finish.
    EXPECT_EQ(number::replaceAll(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")),
        QStringLiteral("aaaaaa"));
    EXPECT_EQ(number::replaceAll(QStringLiteral("a@b@c"), QStringLiteral("@"), QStringLiteral("$")),
        QStringLiteral("a$b$c"));
    EXPECT_EQ(
        number::replaceAll(QStringLiteral("1 000"), QStringLiteral(" "), QString()), QStringLiteral("1000"));
}

TEST(Version, LabelGivesTheOwnVersionNumber)
{
    // The first dot stays and the second is dropped, so 1.3.3 reads as 1.33.
    EXPECT_DOUBLE_EQ(versionNumber(QStringLiteral("Kestrova Bank v.1.3.3")), 1.33);
    EXPECT_DOUBLE_EQ(versionNumber(QStringLiteral("Kestrova Bank v.2.0")), 2.0);
}
