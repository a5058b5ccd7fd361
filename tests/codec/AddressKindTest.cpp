/*
 * Runs the address classifier over a table of texts, each paired with the kind name it must
 * return, or an empty name where no kind fits.
 */
#include "codec/AddressKind.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

struct KindCase {
    const char* text;
    const char* kind;
};

class AddressKindClassify : public testing::TestWithParam<KindCase> { };

TEST_P(AddressKindClassify, GivesTheKindOfTheLastMatchingRule)
{
    EXPECT_EQ(
        AddressKind::classify(QString::fromLatin1(GetParam().text)), QLatin1StringView(GetParam().kind));
}

// Several entries are near misses that pin exact lengths: the 34-character address starting with 1
// is accepted, but not with one character dropped or added. Likewise kvx needs 47 characters after
// it, and 46 give no kind. The IBAN is recognised only without its spaces, so the classifier does
// not strip them.
INSTANTIATE_TEST_SUITE_P(Addresses, AddressKindClassify,
    testing::Values(KindCase { "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo", "btc_mainnet" },
        KindCase { "36j4NfKv6Akva9amjWrLG6MuSQym1GuEmm", "btc_mainnet" },
        KindCase { "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2m", "" },
        KindCase { "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2moo", "" },
        // "bc1q" of 42 is also a Pocketcoin form; the later Bitcoin rule wins.
        KindCase { "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", "btc_mainnet" },
        KindCase { "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", "btc_mainnet" },
        KindCase { "2NC2hEhe28ULKAJkW5MjZ3jtTMJdvXmByvK", "btc_testnet" },
        KindCase { "mzK2FFDEhxqHcmrJw1ysqFkVyhUULo45hZ", "btc_testnet" },
        KindCase { "n4fajahJrAuKbN7uNsKjLjQkz9Qn5ewJXQ", "" },
        KindCase { "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx", "btc_testnet" },
        KindCase { "PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM", "pkoin_mainnet" },
        KindCase { "kvx1234567890123456789012345678901234567890123456", "" },
        KindCase { "kvx12345678901234567890123456789012345678901234567", "kestrova" },
        KindCase { "DE89370400440532013000", "iban" }, KindCase { "DE89 3704 0044 0532 0130 00", "" },
        KindCase { "", "" }));

} // namespace
