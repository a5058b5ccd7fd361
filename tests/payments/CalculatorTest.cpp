#include "PaymentsFixture.h"

#include "session/Session.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <optional>
#include <vector>

using namespace payments_test;

namespace {

// What a row checks; anything left out is not checked.
struct Expect {
    // Cases fill these fields with designated initialisers, which C++ accepts only in the order of
    // declaration. Moving a field breaks each case that names it together with one it has passed.
    std::optional<QRgb> box {};
    std::optional<const char*> fee {};
    std::optional<const char*> coinFee {};
    // The number behind the fee, apart from the text in the fee field. A withdrawal of 100 has a
    // bank fee of 6 and the field text "6.00".
    std::optional<double> bank {};
    std::optional<double> coinFees {};
    std::optional<double> sent {};
    std::optional<double> total {};
    std::optional<double> received {};
    std::optional<double> usd {};
    std::optional<const char*> info {};
    // When given, the box's six lines, the ones not listed empty.
    std::vector<const char*> lines {};
    std::optional<bool> checkBox {};
    std::optional<bool> confirm {};
    // Percent of the balance, or of what the service has available, taken from the amount without
    // fees: 10 out of 100 is 10, although the total is 10.5. An amount above the limit gives
    // 100.001, just past full.
    std::optional<double> usage {};
    std::optional<int> barWidth {};
    std::optional<QRgb> bar {};
    // The three markers are true when their field needs attention. They are separate from the
    // box's colour: a wrong address sets its marker while the box stays green.
    std::optional<bool> amountMarker {};
    std::optional<bool> destinationMarker {};
    std::optional<bool> holderMarker {};
    std::optional<int> passphraseRow {};
    // Text to be written back into the input field. The view's own value is optional, so a case
    // can require a text here but cannot require that there is none.
    std::optional<const char*> amountText {};
    std::optional<const char*> usdText {};
};

// A null change runs the base input as it stands. The name appears in the trace of a failure.
struct Case {
    const char* name;
    std::function<void(CalculatorInput&)> change;
    Expect expect;
};

using Calculate = std::function<CalculatorView(const CalculatorInput&, const CalculatorContext&)>;

// Compares as std::string, so that a failure prints readable text.
void expectText(const QString& actual, std::optional<const char*> expected, const char* what)
{
    if (expected) {
        EXPECT_EQ(actual.toStdString(), std::string(*expected)) << what;
    }
}

// The tolerance lies below one unit of the eighth decimal, 0.00000001, so a coin amount that is
// off by its last digit still fails.
void expectNumber(double actual, std::optional<double> expected, const char* what)
{
    if (expected) {
        EXPECT_NEAR(actual, *expected, 1e-9) << what;
    }
}

// For values that must match exactly, such as flags, colours and pixel widths.
template <typename T> void expectValue(const T& actual, const std::optional<T>& expected, const char* what)
{
    if (expected) {
        EXPECT_EQ(actual, *expected) << what;
    }
}

void check(const CalculatorView& v, const Expect& e)
{
    // An idle view carries no results to compare. The assertion leaves only check(), so runTable()
    // goes on with the next case.
    ASSERT_FALSE(v.idle);
    if (e.box) {
        EXPECT_EQ(v.box, *e.box) << std::hex << "box " << v.box;
    }
    expectText(v.fee, e.fee, "fee field");
    expectText(v.coinFee, e.coinFee, "coin fee field");
    expectNumber(v.values.bank, e.bank, "bank fee");
    expectNumber(v.values.coinFees, e.coinFees, "coin fees");
    expectNumber(v.values.sent, e.sent, "sent");
    expectNumber(v.values.total, e.total, "total");
    expectNumber(v.values.received, e.received, "received");
    expectNumber(v.values.usd, e.usd, "usd");
    expectText(v.info, e.info, "info line");
    // An empty list means that the lines are not checked. To require that all of them are empty, a
    // case gives one empty string, as the Pocketcoin exchange does.
    if (!e.lines.empty()) {
        for (int i = 0; i < CalculatorView::kLines; ++i) {
            // Lines past the end of the list are expected to be empty, so a leftover line in the
            // box fails even when the listed ones match.
            const std::string expected = i < int(e.lines.size()) ? e.lines[i] : "";
            EXPECT_EQ(v.lines[i].toStdString(), expected) << "line " << i;
        }
    }
    expectValue(v.checkBoxVisible, e.checkBox, "check box");
    expectValue(v.confirmVisible, e.confirm, "confirm button");
    expectNumber(v.usage, e.usage, "usage");
    expectValue(v.barWidth, e.barWidth, "bar width");
    expectValue(v.bar, e.bar, "bar colour");
    expectValue(v.amountMarker, e.amountMarker, "amount marker");
    expectValue(v.destinationMarker, e.destinationMarker, "destination marker");
    expectValue(v.holderMarker, e.holderMarker, "holder marker");
    expectValue(v.passphraseRowHeight, e.passphraseRow, "passphrase row");
    if (e.amountText) {
        // Asserts before the value is read, because reading an empty optional is undefined
        // behaviour.
        ASSERT_TRUE(v.amountText.has_value());
        EXPECT_EQ(v.amountText->toStdString(), std::string(*e.amountText));
    }
    if (e.usdText) {
        ASSERT_TRUE(v.usdText.has_value());
        EXPECT_EQ(v.usdText->toStdString(), std::string(*e.usdText));
    }
}

// The calculator is passed as a function, so those that need a coin are wrapped in a lambda that
// fixes it.
void runTable(const Calculate& calculate, const CalculatorInput& base, const std::vector<Case>& cases,
    const CalculatorContext& cx = context())
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's change from reaching the next, so the order
        // of cases does not matter.
        CalculatorInput input = base;
        if (c.change)
            c.change(input);
        check(calculate(input, cx), c.expect);
    }
}

// Gives an input that can be confirmed once its address suits the panel: the passphrase column
// "null" stands for a wallet without one, and the box is checked. With a field 300 wide, each
// percent of usage is 3 pixels of bar. The service's funds, the fee option, the holder's name and
// the USD amount are left for the tests to set.
CalculatorInput filled(const QString& destination, const char* amount, const char* balance)
{
    CalculatorInput in;
    in.destination = destination;
    in.amount = QLatin1String(amount);
    in.balance = QLatin1String(balance);
    in.passphraseColumn = QStringLiteral("null");
    in.confirmed = true;
    in.fieldWidth = 300;
    return in;
}

// Grey means that the panel still waits for input, green that the amounts work out, and red that
// they are refused or a passphrase or number is missing.
constexpr QRgb kGrey = colour::kBoxEmpty;
constexpr QRgb kGreen = colour::kBoxValid;
constexpr QRgb kRed = colour::kBoxInvalid;
// These repeat the calculators' messages word for word. The last test also looks them up in the
// text table, so a new wording has to be changed in both places.
constexpr const char* kInsufficient = "Insufficient funds or insufficient exchange amount.";
constexpr const char* kEnterData = "Enter required data into the fields...";
constexpr const char* kEnterPassphrase = "Enter passphrase, please";
constexpr const char* kNotANumber = "Enter the amount as a number.";

} // namespace

TEST(Calculator, KvtSend)
{
    CalculatorInput base = filled(kKvtAddress, "10", "100");
    base.option = true; // "Comission paid by sender."
    const std::vector<Case> cases {
        { "10 paid by the sender: the 0.5 minimum", nullptr,
            { .box = kGreen,
                .fee = "0.5",
                .bank = 0.5,
                .sent = 10,
                .total = 10.5,
                .lines = { "Amount = 10 KVT [11.11 USD]", "Bank fee 1% (min 0.50 KVT) = 0.5 KVT [0.56 USD]",
                    "Amount total = 10.5 KVT [11.67 USD]", "Transferred to recipient = 10 KVT [11.11 USD]" },
                .checkBox = true,
                .confirm = true,
                .usage = 10,
                .barWidth = 30,
                .bar = colour::kBarWithin } },
        { "10 paid by the recipient", [](auto& in) { in.option = false; },
            { .box = kGreen,
                .fee = "0.5",
                .sent = 9.5,
                .total = 10,
                .lines = { "Amount = 10 KVT [11.11 USD]", "Bank fee 1% (min 0.50 KVT) = 0.5 KVT [0.56 USD]",
                    "Amount total = 10 KVT [11.11 USD]",
                    "Transferred to recipient = 9.5 KVT [10.56 USD]" } } },
        { "10.006: every figure in cents, as it is sent",
            [](auto& in) { in.amount = QStringLiteral("10.006"); },
            { .box = kGreen,
                .sent = 10.01,
                .total = 10.51,
                .lines = { "Amount = 10.01 KVT [11.12 USD]",
                    "Bank fee 1% (min 0.50 KVT) = 0.5 KVT [0.56 USD]", "Amount total = 10.51 KVT [11.68 USD]",
                    "Transferred to recipient = 10.01 KVT [11.12 USD]" } } },
        { "123.45: 1% in cents",
            [](auto& in) {
                in.amount = QStringLiteral("123.45");
                in.balance = QStringLiteral("200");
            },
            { .box = kGreen, .fee = "1.23", .bank = 1.23, .sent = 123.45, .total = 124.68 } },
        { "above the balance: red bar at full width", [](auto& in) { in.amount = QStringLiteral("150"); },
            { .box = kRed,
                .lines = { kInsufficient },
                .checkBox = false,
                .confirm = false,
                .usage = 100.001,
                .barWidth = 300,
                .bar = colour::kBarOver } },
        { "the recipient's share below zero",
            [](auto& in) {
                in.option = false;
                in.amount = QStringLiteral("0.3");
            },
            { .box = kRed, .lines = { kInsufficient }, .confirm = false } },
        { "encrypted wallet, empty passphrase", [](auto& in) { in.passphraseColumn = QStringLiteral("x9"); },
            { .box = kRed,
                .lines = { kEnterPassphrase },
                .checkBox = false,
                .confirm = false,
                .passphraseRow = 70 } },
        { "encrypted wallet, passphrase typed",
            [](auto& in) {
                in.passphraseColumn = QStringLiteral("x9");
                in.passphrase = QStringLiteral("pw");
            },
            { .box = kGreen, .checkBox = true, .confirm = true, .passphraseRow = 70 } },
        { "a wallet without passphrase collapses the row", nullptr, { .passphraseRow = 0 } },
        { "a comma is written back as the locale's mark",
            [](auto& in) { in.amount = QStringLiteral("12,5"); },
            { .box = kGreen, .sent = 12.5, .amountText = "12.5" } },
        { "letters in the amount", [](auto& in) { in.amount = QStringLiteral("12a"); },
            { .box = kRed,
                .lines = { kNotANumber },
                .checkBox = false,
                .confirm = false,
                .usage = 0,
                .barWidth = 0,
                .amountMarker = true } },
        { "empty amount", [](auto& in) { in.amount.clear(); },
            { .box = kGrey,
                .lines = { kEnterData },
                .checkBox = false,
                .confirm = false,
                .amountMarker = true } },
        { "balance 0: no usage", [](auto& in) { in.balance = QStringLiteral("0"); },
            { .box = kRed, .lines = { kInsufficient }, .usage = 0, .barWidth = 0 } },
        { "balance not loaded", [](auto& in) { in.balance.clear(); },
            { .box = kRed, .lines = { kInsufficient }, .usage = 0 } },
        { "an address of another kind hides and unchecks the check box",
            [](auto& in) { in.destination = kBtcAddress; },
            { .box = kGreen, .checkBox = false, .confirm = false, .destinationMarker = true } },
        { "an empty address does not reset the KVT send", [](auto& in) { in.destination.clear(); },
            { .box = kGreen, .checkBox = false, .confirm = false, .destinationMarker = true } },
        { "unchecked: no confirm button", [](auto& in) { in.confirmed = false; },
            { .box = kGreen, .checkBox = true, .confirm = false } },
    };
    runTable(calculator::kvtSend, base, cases);
}

TEST(Calculator, KvtSendInACommaLocale)
{
    // The amount is typed with a point although the format uses a comma. It must be understood as
    // 12.5 and not 125, then written back as "12,5".
    CalculatorInput in = filled(kKvtAddress, "12.5", "100");
    in.option = true;
    const CalculatorView v = calculator::kvtSend(in, context(commaFormat()));
    ASSERT_TRUE(v.amountText.has_value());
    EXPECT_EQ(*v.amountText, QStringLiteral("12,5"));
    // 12.5 / 0.9 is 13.888..., shown as 13,89. The fee of 1% would be 0.125, so the minimum
    // applies and is shown as "0,5".
    EXPECT_EQ(v.lines[0], QStringLiteral("Amount = 12,5 KVT [13,89 USD]"));
    EXPECT_EQ(v.fee, QStringLiteral("0,5"));
}

TEST(Calculator, BitcoinSend)
{
    // The option stays false, which here adds the fees to the amount. Its sense is the reverse of
    // the KVT send, where true adds the fee.
    const CalculatorInput base = filled(kBtcAddress, "0.005", "0.01");
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::coinSend(Coin::Btc, in, cx);
    };
    // 1% of 0.005 is 0.00005, raised to 0.0001. With the net fee of 0.0001 the fees come to
    // 0.0002, so 0.0052 is taken, or 0.0048 arrives when they are subtracted. At 50000 USD per BTC
    // the amount is 250 USD.
    const std::vector<Case> cases {
        { "0.005, fees added: the 0.0001 minimum", nullptr,
            { .box = kGreen,
                .fee = "0.0001",
                .bank = 0.0001,
                .sent = 0.005,
                .total = 0.0052,
                .lines = { "Amount = 0.005 BTC [250 USD]", "Bitcoin net fee = 0.0001 BTC [5 USD]",
                    "Bank fee 1% (min 0.0001 BTC) = 0.0001 BTC [5 USD]",
                    "Amount total = 0.0052 BTC [260 USD]", "Transferred to recipient = 0.005 BTC [250 USD]" },
                .checkBox = true,
                .confirm = true,
                .usage = 50,
                .barWidth = 150 } },
        { "0.005, fees subtracted", [](auto& in) { in.option = true; },
            { .box = kGreen, .sent = 0.0048, .total = 0.005 } },
        { "1% above the minimum",
            [](auto& in) {
                // 1% of 0.02 is 0.0002, above the minimum, and the net fee brings the total to
                // 0.0203. The balance is raised to cover it.
                in.amount = QStringLiteral("0.02");
                in.balance = QStringLiteral("1");
            },
            { .box = kGreen, .bank = 0.0002, .total = 0.0203 } },
        { "testnet address accepted", [](auto& in) { in.destination = kBtcTestnet; },
            { .checkBox = true, .destinationMarker = false } },
        { "pocketcoin address refused", [](auto& in) { in.destination = kPkoinAddress; },
            { .box = kGreen, .checkBox = false, .confirm = false, .destinationMarker = true } },
        { "subtracting the fees leaves less than nothing",
            [](auto& in) {
                // The fees of 0.0002 are twice the amount, which would leave -0.0001 to send.
                in.option = true;
                in.amount = QStringLiteral("0.0001");
            },
            { .box = kRed, .lines = { kInsufficient }, .confirm = false } },
        { "empty address resets", [](auto& in) { in.destination.clear(); },
            { .box = kGrey, .lines = { kEnterData }, .checkBox = false, .confirm = false } },
        { "above the balance", [](auto& in) { in.amount = QStringLiteral("0.02"); },
            { .box = kRed, .lines = { kInsufficient }, .usage = 100.001, .bar = colour::kBarOver } },
    };
    runTable(calculate, base, cases);
}

TEST(Calculator, PocketcoinSend)
{
    const CalculatorInput base = filled(kPkoinAddress, "1", "100");
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::coinSend(Coin::Pkoin, in, cx);
    };
    // 2.3% of 1 is 0.023, raised to 0.03. For 10 it is 0.23, so the minimum no longer applies. The
    // fee field shows the net fee of 0.000003, not the bank fee. At 0.5 USD per coin that net fee
    // rounds to 0 USD, while the 0.015 USD of the bank fee rounds up to 0.02.
    const std::vector<Case> cases {
        { "1: the 0.03 minimum", nullptr,
            { .box = kGreen,
                .fee = "0.000003",
                .bank = 0.03,
                .sent = 1,
                .total = 1.030003,
                .lines = { "Amount = 1 PKOIN [0.5 USD]", "Pocketcoin net fee = 0.000003 PKOIN [0 USD]",
                    "Bank fee 2.3% (min. 0.03 PKOIN) = 0.03 PKOIN [0.02 USD]",
                    "Amount total = 1.030003 PKOIN [0.52 USD]",
                    "Transferred to recipient = 1 PKOIN [0.5 USD]" },
                .checkBox = true } },
        { "10: 2.3%", [](auto& in) { in.amount = QStringLiteral("10"); },
            { .box = kGreen, .bank = 0.23, .total = 10.230003 } },
        { "bitcoin mainnet address accepted", [](auto& in) { in.destination = kBtcAddress; },
            { .checkBox = true, .destinationMarker = false } },
        { "bitcoin testnet address refused", [](auto& in) { in.destination = kBtcTestnet; },
            { .checkBox = false, .destinationMarker = true } },
    };
    // The address rules are not symmetrical. This panel takes a Bitcoin mainnet address and
    // refuses a testnet one, while the Bitcoin panel takes testnet and refuses a Pocketcoin
    // address.
    runTable(calculate, base, cases);
}

TEST(Calculator, KvtToBitcoinExchange)
{
    CalculatorInput base = filled(kBtcAddress, "100", "1000");
    base.available = 1;
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::kvtToCoin(Coin::Btc, in, cx);
    };
    const std::vector<Case> cases {
        { "100 KVT", nullptr,
            { .box = kGreen,
                .fee = "2.75",
                .coinFee = "0.0002",
                .bank = 2.75,
                .coinFees = 0.0002,
                .sent = 109,
                .total = 111.75,
                .received = 0.0020222,
                // One KVT is 1 / 0.9 USD, so 0.00002 / 0.9 BTC.
                .info = "1 KVT  =  0.00002222 BTC",
                .lines
                = { "Amount = 100 KVT [111.11 USD]", "Bank fee 2.75% (min 0.50 KVT) = 2.75 KVT [3.06 USD]",
                    "Bitcoin net fee = 0.0002 BTC [10.00 USD]",
                    "Transferred from KESTROVA = 111.75 KVT [124.17 USD]",
                    "Transferred to BITCOIN = 100 KVT [111.11 USD]",
                    "Received on BITCOIN = 0.0020222 BTC [101.11 USD]" },
                .checkBox = true,
                .confirm = true } },
        // The rate line stands from the first price on, also when nothing can be confirmed.
        { "the service has too little BTC", [](auto& in) { in.available = 0.0018; },
            { .box = kRed,
                .info = "1 KVT  =  0.00002222 BTC",
                .lines = { kInsufficient },
                .confirm = false } },
        { "nothing left to receive after the fees", [](auto& in) { in.amount = QStringLiteral("1"); },
            { .box = kRed, .lines = { kInsufficient } } },
        { "above the balance", [](auto& in) { in.balance = QStringLiteral("111.7"); },
            { .box = kRed, .lines = { kInsufficient } } },
        { "a negative amount", [](auto& in) { in.amount = QStringLiteral("-5"); },
            { .box = kRed, .lines = { kInsufficient }, .barWidth = 0 } },
        { "empty address resets", [](auto& in) { in.destination.clear(); },
            { .box = kGrey, .lines = { kEnterData } } },
    };
    runTable(calculate, base, cases);
}

TEST(Calculator, KvtToPocketcoinExchange)
{
    CalculatorInput base = filled(kPkoinAddress, "100", "1000");
    base.available = 1000;
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::kvtToCoin(Coin::Pkoin, in, cx);
    };
    // The coin fee also includes the fixed 0.000003. It is worth 3.06 USD, or 2.75 KVT, so the
    // total is 100 + 2.75 + 2.75 = 105.5.
    const std::vector<Case> cases {
        { "100 KVT", nullptr,
            { .box = kGreen,
                .fee = "2.75",
                // 2.75 % of the 222.22 PKOIN that 100 KVT are worth at the rate the info line shows.
                .coinFee = "6.11111411",
                .bank = 2.75,
                .coinFees = 6.11111411,
                .total = 105.5,
                .received = 216.1111081,
                .info = "1 KVT  =  2.22222222 PKOIN",
                .lines
                = { "Amount = 100 KVT [111.11 USD]", "Bank fee 2.75% (min 0.50 KVT) = 2.75 KVT [3.06 USD]",
                    "Pocketcoin net fee = 6.11111411 PKOIN [3.06 USD]",
                    "Transferred from KESTROVA = 105.5 KVT [117.22 USD]",
                    "Transferred to Pocketcoin = 100 KVT [111.11 USD]",
                    "Received on Pocketcoin = 216.1111081 PKOIN [108.06 USD]" },
                .checkBox = true } },
        { "the message goes to the info line", [](auto& in) { in.available = 200; },
            { .box = kRed, .info = kInsufficient, .lines = { "" }, .checkBox = false } },
        { "empty address: the info line says so", [](auto& in) { in.destination.clear(); },
            { .box = kGrey, .info = kEnterData, .lines = { "" } } },
        { "the minimum PKOIN bank fee", [](auto& in) { in.amount = QStringLiteral("0.1"); },
            { .coinFees = 0.010003 } },
    };
    // With 200 available the payout of about 216.11 is refused, and the message goes to the info
    // line while the box stays empty. For 0.1 KVT, 2.75% of 0.2222 PKOIN is about 0.006, raised to
    // 0.01, which with 0.000003 gives 0.010003.
    runTable(calculate, base, cases);
}

TEST(Calculator, BitcoinToKvtExchange)
{
    const CalculatorInput base = filled(kKvtAddress, "0.004", "0.01");
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::coinToKvt(Coin::Btc, in, cx);
    };
    // 0.004 BTC is 200 USD, or 180 KVT. The KVT fee of 2.75% is 4.95, so 175.05 arrives. The coin
    // fee is 2.75% of 0.004, which is 0.00011, plus 0.0001, and it is paid on top: 0.00421 leaves
    // the wallet.
    const std::vector<Case> cases {
        { "0.004 BTC", nullptr,
            { .box = kGreen,
                .fee = "4.95",
                .coinFee = "0.00021",
                .bank = 4.95,
                .coinFees = 0.00021,
                .total = 0.00421,
                .received = 175.05,
                .lines = { "Amount = 0.004 BTC [200 USD]", "Bitcoin net fee = 0.00021 BTC [10.50 USD]",
                    "Bank fee 2.75% (min 0.50 KVT) = 4.95 KVT [5.5 USD]",
                    "Transferred from BITCOIN = 0.00421 BTC [210.5 USD]",
                    "Transferred to KESTROVA = 180 KVT [200 USD]",
                    "Received on KESTROVA = 175.05 KVT [194.5 USD]" },
                .checkBox = true } },
        { "so little that the KVT fee eats it", [](auto& in) { in.amount = QStringLiteral("0.00001"); },
            { .box = kRed, .lines = { kInsufficient }, .checkBox = false } },
        { "a bitcoin address is refused", [](auto& in) { in.destination = kBtcAddress; },
            { .checkBox = false, .destinationMarker = true } },
        { "above the balance", [](auto& in) { in.balance = QStringLiteral("0.0042"); },
            { .box = kRed, .lines = { kInsufficient } } },
    };
    // 0.00001 BTC is worth 0.45 KVT, less than the minimum fee of 0.5. The balance of 0.0042
    // covers the amount but not the total of 0.00421, so it is the total that counts.
    runTable(calculate, base, cases);
}

TEST(Calculator, PocketcoinToKvtExchange)
{
    const CalculatorInput base = filled(kKvtAddress, "100", "1000");
    const auto calculate = [](const CalculatorInput& in, const CalculatorContext& cx) {
        return calculator::coinToKvt(Coin::Pkoin, in, cx);
    };
    // 100 PKOIN is 50 USD, or 45 KVT. The fee of 1.2375 is kept in cents as 1.24, leaving 43.76.
    // Half a PKOIN is worth 0.225 KVT, which the minimum fee of 0.5 uses up.
    const std::vector<Case> cases {
        { "100 PKOIN", nullptr,
            { .box = kGreen,
                .fee = "1.24",
                .coinFee = "2.750003",
                .bank = 1.24,
                .coinFees = 2.750003,
                .total = 102.750003,
                .received = 43.76,
                .lines = { "Amount = 100 PKOIN [50 USD]", "Pocketcoin net fee = 2.750003 PKOIN [1.38 USD]",
                    "Bank fee 2.75% (min 0.50 KVT) = 1.24 KVT [1.38 USD]",
                    "Transferred from POCKETCOIN = 102.750003 PKOIN [51.38 USD]",
                    "Transferred to KESTROVA = 45 KVT [50 USD]",
                    "Received by KESTROVA = 43.76 KVT [48.62 USD]" },
                .checkBox = true } },
        { "nothing to receive", [](auto& in) { in.amount = QStringLiteral("0.5"); },
            { .box = kRed, .lines = { kInsufficient } } },
    };
    runTable(calculate, base, cases);
}

TEST(Calculator, Withdrawal)
{
    CalculatorInput base = filled(kIban, "100", "1000");
    // Set so that the holder marker is off in the base case. A missing name raises the marker but
    // does not hide the check box.
    base.holderName = QStringLiteral("Ann Smith");
    // A USD amount takes precedence over the KVT amount and is multiplied by 0.9: 90 gives 81, and
    // 90.5 gives 81.45. The result is written back to the amount field, which is why those cases
    // check amountText. Messages of this panel go to the info line.
    const std::vector<Case> cases {
        { "100 KVT: 6%, two decimals in the fee field", nullptr,
            { .box = kGreen,
                .fee = "6.00",
                .bank = 6,
                .sent = 100,
                .total = 106,
                .usd = 111.11,
                // 1 CHF is 1 / 0.9 USD.
                .info = "1 KVT = 1 CHF = 1.11 USD",
                .lines = { "Amount = 100 KVT [111.11 USD]", "Bank fee 6% (min 0.5 KVT) = 6 KVT [6.67 USD]",
                    "Amount total = 106 KVT [117.78 USD]",
                    "Transferred to recipient = 100 KVT [111.11 USD]" },
                .checkBox = true,
                .holderMarker = false } },
        { "5 KVT: the 0.5 minimum", [](auto& in) { in.amount = QStringLiteral("5"); },
            { .box = kGreen, .fee = "0.50", .bank = 0.5, .total = 5.5 } },
        { "a USD amount sets the KVT amount", [](auto& in) { in.usdAmount = QStringLiteral("90"); },
            { .box = kGreen, .sent = 81, .amountText = "81" } },
        { "a USD amount with the other mark is written back",
            [](auto& in) { in.usdAmount = QStringLiteral("90,5"); },
            { .box = kGreen, .sent = 81.45, .amountText = "81.45", .usdText = "90.5" } },
        { "a USD amount that is not a number", [](auto& in) { in.usdAmount = QStringLiteral("ninety"); },
            { .box = kRed, .info = kNotANumber, .checkBox = false, .confirm = false, .amountMarker = true } },
        { "no holder's name: marker only", [](auto& in) { in.holderName.clear(); },
            { .box = kGreen, .checkBox = true, .holderMarker = true } },
        { "not an IBAN", [](auto& in) { in.destination = QStringLiteral("DE89 3704"); },
            { .box = kGreen, .checkBox = false, .destinationMarker = true } },
        { "no IBAN resets", [](auto& in) { in.destination.clear(); },
            { .box = kGrey, .info = kEnterData, .lines = { "" } } },
        { "above the balance", [](auto& in) { in.balance = QStringLiteral("105.99"); },
            { .box = kRed, .info = kInsufficient } },
        // 100.004 + 6.00024 is 106.00424, but what is sent is 100 + 6.
        { "the total in cents is weighed against the balance",
            [](auto& in) {
                // Weighed unrounded, the total would exceed the balance of 106 and turn the box
                // red. The case also shows that a total equal to the balance is accepted.
                in.amount = QStringLiteral("100.004");
                in.balance = QStringLiteral("106");
            },
            { .box = kGreen, .bank = 6, .sent = 100, .total = 106 } },
    };
    runTable(calculator::withdrawal, base, cases);
}

TEST(Calculator, BitcoinPurchase)
{
    // The balance is empty because a purchase is not paid from a wallet. The service's available
    // BTC takes its place, for the limit as well as for the bar.
    CalculatorInput base = filled(kBtcAddress, "0.0038", "");
    base.available = 1;
    // 1% of 0.0038 is below the minimum, so the bank fee is 0.0001, and the fee field shows it
    // together with the net fee as 0.0002. The total of 0.004 times 1.0275 is 0.00411 BTC, or
    // 205.5 USD. A usage of 0.38% of 300 pixels is 1.14, cut to 1.
    const std::vector<Case> cases {
        { "0.0038 BTC", nullptr,
            { .box = kGreen,
                .fee = "0.0002",
                .bank = 0.0001,
                .sent = 0.0038,
                .total = 0.004,
                .usd = 205.5,
                .lines = { "Amount = 0.0038 BTC [190 USD]", "Bitcoin net fee = 0.0002 BTC [10 USD]",
                    "Amount total + 2.75% = 0.00411 BTC [205.5 USD]",
                    "Transferred to recipient = 0.0038 BTC [190 USD]" },
                .checkBox = true,
                .usage = 0.38,
                .barWidth = 1 } },
        { "more than the service has", [](auto& in) { in.available = 0.003; },
            { .box = kRed, .lines = { kInsufficient }, .usage = 100.001, .bar = colour::kBarOver } },
        { "empty amount resets", [](auto& in) { in.amount.clear(); },
            { .box = kGrey, .lines = { kEnterData } } },
        { "empty address resets", [](auto& in) { in.destination.clear(); },
            { .box = kGrey, .lines = { kEnterData } } },
        { "no passphrase asked", [](auto& in) { in.passphraseColumn = QStringLiteral("x9"); },
            { .box = kGreen, .checkBox = true, .passphraseRow = 0 } },
    };
    // An encrypted wallet's column makes no difference here: the passphrase row stays at 0 and the
    // box is green with nothing typed.
    runTable(calculator::btcPurchase, base, cases);
}

TEST(Calculator, KvtPurchase)
{
    const CalculatorInput base = filled(kKvtAddress, "100", "");
    // The total of 101 times 1.0275 is 103.7775, shown as 103.78 KVT and 115.31 USD. There is no
    // balance to measure against, so usage and bar stay at 0 without turning the box red.
    const std::vector<Case> cases {
        { "100 KVT", nullptr,
            { .box = kGreen,
                .fee = "1",
                .bank = 1,
                .sent = 100,
                .total = 101,
                .usd = 115.31,
                .lines
                = { "Amount = 100 KVT [111.11 USD]", "Bank fee 1% (min 0.50 KVT) = 1.00 KVT [1.11 USD]",
                    "Amount total + 2.75% = 103.78 KVT [115.31 USD]",
                    "Transferred to recipient = 100.00 KVT [111.11 USD]" },
                .checkBox = true,
                .usage = 0,
                .barWidth = 0 } },
        { "a negative amount", [](auto& in) { in.amount = QStringLiteral("-1"); },
            { .box = kRed, .lines = { kInsufficient } } },
        { "empty amount resets", [](auto& in) { in.amount.clear(); },
            { .box = kGrey, .lines = { kEnterData } } },
    };
    // A negative amount is refused in red, while an empty one only resets the box to grey.
    runTable(calculator::kvtPurchase, base, cases);
}

TEST(Calculator, WaitsForItsRates)
{
    const struct {
        const char* name;
        double kvtRate;
        double usdPerBtc;
        bool pocketcoinRuns;
        bool othersRun;
    } cases[] = {
        { "all rates known", 0.9, 50000, true, true },
        { "R still 0: nothing changes", 0, 50000, false, false },
        { "R infinite: nothing changes", std::numeric_limits<double>::infinity(), 50000, false, false },
        { "R not a number", std::numeric_limits<double>::quiet_NaN(), 50000, false, false },
        { "R below zero", -0.9, 50000, false, false },
        { "USD per BTC still 0: only the Pocketcoin panels", 0.9, 0, true, false },
        { "USD per BTC infinite: only the Pocketcoin panels", 0.9, std::numeric_limits<double>::infinity(),
            true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatorContext cx = context();
        cx.rates.kvtRate = c.kvtRate;
        cx.rates.usdPerBtc = c.usdPerBtc;
        const CalculatorInput in = filled(kKvtAddress, "1", "10");
        for (int m = 0; m < kMemberCount; ++m) {
            const Member member = static_cast<Member>(m);
            const bool pocketcoin
                = member == Member::PkoinSend || member == Member::KvtToPkoin || member == Member::PkoinToKvt;
            EXPECT_EQ(calculator::run(member, in, cx).idle, !(pocketcoin ? c.pocketcoinRuns : c.othersRun))
                << "member " << m;
        }
    }
}

// A prefix the text table does not hold would never be translated.
TEST(Calculator, EveryBoxTextIsInTheTextTable)
{
    // Each input must be one that its panel accepts. The list is kept by hand, so a new panel's
    // texts are looked up only once it has an entry here.
    const struct {
        Member member;
        CalculatorInput input;
    } panels[] = {
        { Member::KvtSend, filled(kKvtAddress, "10", "100") },
        { Member::PkoinSend, filled(kPkoinAddress, "1", "100") },
        { Member::KvtToBtc, filled(kBtcAddress, "100", "1000") },
        { Member::KvtToPkoin, filled(kPkoinAddress, "100", "1000") },
        { Member::PkoinToKvt, filled(kKvtAddress, "100", "1000") },
        { Member::BtcSend, filled(kBtcAddress, "0.005", "0.01") },
        { Member::BtcToKvt, filled(kKvtAddress, "0.004", "0.01") },
        { Member::Withdrawal, filled(kIban, "100", "1000") },
        { Member::BtcPurchase, filled(kBtcAddress, "0.0038", "") },
        { Member::KvtPurchase, filled(kKvtAddress, "100", "") },
    };
    // Taken by value because the input is changed before the run.
    for (auto p : panels) {
        // Enough for the exchanges and the Bitcoin purchase to pay out. Left unset, it could have
        // them refused for lack of funds.
        p.input.available = 1000;
        const CalculatorView view = calculator::run(p.member, p.input, context());
        // A grey or red box holds a message instead of the figures, so the prefixes below would go
        // unchecked while the test passed.
        ASSERT_EQ(view.box, colour::kBoxValid) << "member " << int(p.member);
        for (const QString& line : view.lines) {
            if (line.isEmpty())
                continue;
            // Cuts "Amount = 10 KVT [11.11 USD]" down to "Amount", the part that is translated.
            // Fee limits such as "(min 0.50 KVT)" stand before the equals sign and so belong to
            // the text looked up. A line without the sign is looked up whole.
            const QByteArray prefix = line.left(line.indexOf(QStringLiteral(" = "))).toUtf8();
            EXPECT_TRUE(texts::isKnown(prefix.constData())) << prefix.constData();
        }
    }
    // The valid inputs above never produce these messages, so they are looked up directly.
    for (const char* message : { kInsufficient, kEnterData, kEnterPassphrase, kNotANumber })
        EXPECT_TRUE(texts::isKnown(message)) << message;
}
