/*
 * Checks which texts IbanCheck::isIban accepts, first with built texts and then with a file of
 * real examples. The parameterized cases fill the account part with zeros, which isolates the
 * country code and the total length. The file test reads a country and an IBAN from each line and
 * expects a refusal just for the countries it names as unlisted.
 */
#include "support/TestData.h"

#include "codec/IbanCheck.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

struct IbanCase {
    QString text;
    bool isIban;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IbanCase.
void PrintTo(const IbanCase& c, std::ostream* out)
{
    *out << '"' << c.text.toStdString() << '"';
}

class IbanCheckShape : public testing::TestWithParam<IbanCase> { };

TEST_P(IbanCheckShape, NeedsAKnownCountryAndItsExactLength)
{
    EXPECT_EQ(IbanCheck::isIban(GetParam().text), GetParam().isIban);
}

// Lengths count the two letters: "DE" and 20 zeros make 22 characters and pass, while 21 or 23
// fail. Blanks and small letters are refused, not normalized.
INSTANTIATE_TEST_SUITE_P(Texts, IbanCheckShape,
    testing::Values(IbanCase { "DE" + QString(20, u'0'), true }, IbanCase { "DE" + QString(19, u'0'), false },
        IbanCase { "DE" + QString(21, u'0'), false }, IbanCase { "DE89 3704 0044 0532 0130 00", false },
        IbanCase { "de" + QString(20, u'0'), false }, IbanCase { "UA" + QString(27, u'0'), true },
        IbanCase { "NO" + QString(13, u'0'), true }, IbanCase { "XX" + QString(13, u'0'), false },
        IbanCase { "LC" + QString(30, u'0'), true }, IbanCase { "AL" + QString(26, u'0'), true },
        IbanCase { "D", false }, IbanCase { "", false }));

// Outside examples: every example of a listed country has that country's length,
// so each must pass; examples of unlisted countries must fail.
TEST(IbanCheck, PublishedExamples)
{
    const QStringList unlisted
        = { "AX", "CF", "CG", "DJ", "GA", "GQ", "GW", "HN", "KM", "MA", "NE", "NI", "TD", "TG" };
    const QStringList lines = QString::fromLatin1(readTestData(QStringLiteral("iban-examples.txt")))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 150);
    QSet<QString> listedCountries;
    for (const QString& line : lines) {
        const QString country = line.section(u' ', 0, 0);
        const QString iban = line.section(u' ', 1, 1);
        SCOPED_TRACE(iban.toStdString());
        EXPECT_EQ(IbanCheck::isIban(iban), !unlisted.contains(country));
        if (!unlisted.contains(country))
            listedCountries.insert(country);
    }
    // A set counts a country once, however many examples it has.
    EXPECT_EQ(listedCountries.size(), 102);
}

} // namespace
