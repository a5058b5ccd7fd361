/*
 * Checks the captions of ten payment forms, one test per form. The body walks the form's rows,
 * requires an amount row captioned exactly with the case's coin, and checks the hint for the same
 * coin if the form has one.
 */
#include "ui/PaymentPanel.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrova;

namespace {

struct FormCase {
    const char* name;
    const PaymentForm& (*form)();
    // The coin the amount field is read in: the coin of the paying wallet.
    std::string coin;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its output instead of
// the struct's raw bytes.
void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name;
}

class PaymentForms : public testing::TestWithParam<FormCase> { };

TEST_P(PaymentForms, AmountCaptionAndHintNameTheCoinOfTheField)
{
    const FormCase& c = GetParam();
    const PaymentRow* amount = nullptr;
    const PaymentRow* hint = nullptr;
    for (const PaymentRow& row : c.form().rows) {
        // The first amount row counts, while of several hints the last one wins.
        if (row.kind == PaymentRow::Amount && amount == nullptr)
            amount = &row;
        if (row.kind == PaymentRow::Hint)
            hint = &row;
    }
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(std::string(amount->text), "Amount [" + c.coin + "]");
    if (hint != nullptr) {
        // The spaces are part of the match: " in KVT " is found, but a hint that ends in "in KVT"
        // fails.
        EXPECT_NE(std::string(hint->text).find(" in " + c.coin + " "), std::string::npos) << hint->text;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PaymentForms,
    testing::Values(FormCase { "send KVT", &payment::sendKvt, "KVT" },
        FormCase { "KVT to BTC", &payment::exchangeKvtToBtc, "KVT" },
        FormCase { "KVT to PKOIN", &payment::exchangeKvtToPkoin, "KVT" },
        FormCase { "send BTC", &payment::sendBtc, "BTC" },
        FormCase { "BTC to KVT", &payment::exchangeBtcToKvt, "BTC" },
        FormCase { "send PKOIN", &payment::sendPkoin, "PKOIN" },
        FormCase { "PKOIN to KVT", &payment::exchangePkoinToKvt, "PKOIN" },
        FormCase { "buy KVT", &payment::buyKvt, "KVT" }, FormCase { "buy BTC", &payment::buyBtc, "BTC" },
        FormCase { "withdrawal", &payment::withdrawal, "KVT" }));

} // namespace
