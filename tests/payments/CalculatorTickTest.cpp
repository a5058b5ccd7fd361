/*
 * Checks how one CalculatorTick turns the inputs of the payment panels into views, and which views
 * it reports as changed. Each run returns a mask with one bit per Member and leaves the figures
 * and texts to be read through view(). A tick compares with the run before it, so the order of
 * runs inside a test matters, and a test that needs an unspoilt start creates its own tick. Inputs
 * come from everyPanelFilled, in which each panel can be confirmed; a test then changes one thing
 * and looks at the mask or the view.
 */
#include "PaymentsFixture.h"

#include "payments/CalculatorTick.h"

#include <gtest/gtest.h>

using namespace payments_test;

namespace {

// Leaves the agreement ticked, so a panel whose figures hold up goes straight to a visible
// confirm. The available figure stays 0 for the panels that are filled without one.
CalculatorInput panel(
    const QString& destination, const char* amount, const char* balance, double available = 0)
{
    CalculatorInput in;
    in.destination = destination;
    in.amount = QLatin1String(amount);
    in.balance = QLatin1String(balance);
    in.passphraseColumn = QStringLiteral("null");
    in.available = available;
    in.confirmed = true;
    in.fieldWidth = 300;
    return in;
}

// The panels are indexed by the enum's value, so Member has to number them from 0 without gaps.
CalculatorInput& at(TickInput& tick, Member member)
{
    return tick.panels[static_cast<int>(member)];
}

// Just the address of the format is stored in the input, so the format object must outlive each
// run made with it.
TickInput everyPanelFilled(const NumberFormat& format = dotFormat())
{
    TickInput tick;
    tick.rates = rates();
    tick.format = &format;
    tick.language = QStringLiteral("en");
    at(tick, Member::KvtSend) = panel(kKvtAddress, "10", "100");
    // With the option set, the fee of 0.5 is added on top: 10 KVT costs 10.5 and 10 arrives.
    // Without it the fee comes out of the amount, which the fee-only case further down relies on.
    at(tick, Member::KvtSend).option = true;
    at(tick, Member::PkoinSend) = panel(kPkoinAddress, "1", "100");
    at(tick, Member::KvtToBtc) = panel(kBtcAddress, "100", "1000", 1);
    at(tick, Member::KvtToPkoin) = panel(kPkoinAddress, "100", "1000", 1000);
    at(tick, Member::PkoinToKvt) = panel(kKvtAddress, "100", "1000");
    at(tick, Member::BtcSend) = panel(kBtcAddress, "0.005", "0.01");
    at(tick, Member::BtcToKvt) = panel(kKvtAddress, "0.004", "0.01");
    at(tick, Member::Withdrawal) = panel(kIban, "100", "1000");
    at(tick, Member::BtcPurchase) = panel(kBtcAddress, "0.0038", "", 1);
    at(tick, Member::KvtPurchase) = panel(kKvtAddress, "100", "");
    return tick;
}

// One set bit per member: three members would give (1 << 3) - 1 = 7. The shift needs kMemberCount
// to stay below the width of unsigned.
constexpr unsigned kAll = (1u << kMemberCount) - 1;

unsigned bits(std::initializer_list<Member> members)
{
    unsigned result = 0;
    for (Member m : members)
        result |= CalculatorTick::bit(m);
    return result;
}

} // namespace

TEST(CalculatorTick, ReportsOnlyTheViewsThatChanged)
{
    CalculatorTick tick;
    TickInput input = everyPanelFilled();
    // The first run has nothing to compare with, and all views of filled panels differ from the
    // blank ones a new tick holds.
    ASSERT_EQ(tick.run(input), kAll);
    for (int m = 0; m < kMemberCount; ++m)
        EXPECT_EQ(tick.view(static_cast<Member>(m)).box, colour::kBoxValid) << "member " << m;

    EXPECT_EQ(tick.run(input), 0u) << "nothing typed, nothing changes";

    at(input, Member::KvtSend).amount = QStringLiteral("20");
    EXPECT_EQ(tick.run(input), bits({ Member::KvtSend }));
    EXPECT_NEAR(tick.view(Member::KvtSend).values.sent, 20, 1e-9);

    // The Bitcoin network fee enters four calculators; a bit outside these four would mean that a
    // view changes without its figures depending on the fee.
    input.rates.btcNetworkFee = 0.0002;
    EXPECT_EQ(
        tick.run(input), bits({ Member::KvtToBtc, Member::BtcSend, Member::BtcToKvt, Member::BtcPurchase }));
}

TEST(CalculatorTick, PausesWhileTheScanPanelIsShown)
{
    CalculatorTick tick;
    TickInput input = everyPanelFilled();
    tick.run(input);
    at(input, Member::BtcSend).amount = QStringLiteral("0.006");
    input.scanPanelShown = true;
    // A paused run reports nothing and keeps the old figures, here 0.005. The edit is not lost:
    // the first run after the pause picks up 0.006.
    EXPECT_EQ(tick.run(input), 0u);
    EXPECT_NEAR(tick.view(Member::BtcSend).values.amount, 0.005, 1e-12);
    input.scanPanelShown = false;
    EXPECT_EQ(tick.run(input), bits({ Member::BtcSend }));
    EXPECT_NEAR(tick.view(Member::BtcSend).values.amount, 0.006, 1e-12);
}

TEST(CalculatorTick, AnotherDecimalMarkRewritesEveryText)
{
    CalculatorTick tick;
    tick.run(everyPanelFilled());
    const TickInput comma = everyPanelFilled(commaFormat());
    // No number differs between the two inputs, just the format, so the mask shows that texts
    // count as part of a view.
    EXPECT_EQ(tick.run(comma), kAll);
    // 10 KVT plus the fee of 0.5 makes 10.5, and 10.5 / 0.9 = 11.67 USD.
    EXPECT_EQ(tick.view(Member::KvtSend).lines[2].toStdString(), "Amount total = 10,5 KVT [11,67 USD]");
}

// Until the KVT rate is known every calculator rests; those of a coin with a
// network fee show the fee read.
TEST(CalculatorTick, IdleUntilTheKvtRateIsKnown)
{
    CalculatorTick tick;
    TickInput input = everyPanelFilled();
    input.rates.kvtRate = 0;
    // The KVT send, the withdrawal and both purchases are missing from the mask although the run
    // is the first: their resting view equals the one a new tick starts with.
    EXPECT_EQ(tick.run(input),
        bits({ Member::PkoinSend, Member::KvtToBtc, Member::KvtToPkoin, Member::PkoinToKvt, Member::BtcSend,
            Member::BtcToKvt }));
    for (int member = 0; member < kMemberCount; ++member)
        EXPECT_TRUE(tick.view(Member(member)).idle) << member;
    EXPECT_EQ(tick.view(Member::BtcSend).fee, QStringLiteral("0.0001"));
    EXPECT_EQ(tick.view(Member::BtcToKvt).coinFee, QStringLiteral("0.0001"));
    EXPECT_EQ(tick.view(Member::PkoinSend).fee, QStringLiteral("0.000003"));
    EXPECT_EQ(tick.run(input), 0u);
    input.rates.kvtRate = 0.9;
    EXPECT_EQ(tick.run(input), kAll);
}

// Nothing of no amount can be confirmed on any panel, nor a KVT send of which
// nothing reaches the recipient, nor a coin payment while its network fee is
// still unread (zero): that one says what it waits for.
TEST(CalculatorTick, NothingIsConfirmedForNoAmountOrWithoutANetworkFee)
{
    const TickInput filled = everyPanelFilled();
    CalculatorTick ready;
    ready.run(filled);
    // Proves that the unchanged input can be confirmed on each panel; otherwise the EXPECT_FALSE
    // checks below could pass for an unrelated reason.
    for (int m = 0; m < kMemberCount; ++m)
        ASSERT_TRUE(ready.view(Member(m)).confirmVisible) << m;

    for (int m = 0; m < kMemberCount; ++m) {
        for (const char* amount : { "0", "0.00" }) {
            TickInput input = filled;
            at(input, Member(m)).amount = QLatin1String(amount);
            // A new tick for each amount, so that no view is left over from the case before.
            CalculatorTick tick;
            tick.run(input);
            EXPECT_FALSE(tick.view(Member(m)).confirmVisible) << m << ' ' << amount;
            EXPECT_FALSE(tick.view(Member(m)).checkBoxVisible) << m << ' ' << amount;
        }
    }
    TickInput feeOnly = filled;
    // The fee of 0.5 is taken out of the amount here: 0.5 - 0.5 = 0 reaches the recipient.
    at(feeOnly, Member::KvtSend).amount = QStringLiteral("0.5");
    at(feeOnly, Member::KvtSend).option = false;
    CalculatorTick tick;
    tick.run(feeOnly);
    EXPECT_FALSE(tick.view(Member::KvtSend).confirmVisible) << "0.5 KVT of fee for nothing";

    const QString waiting = QStringLiteral("Waiting for the network fee...");
    // A pointer to member lets one loop zero either network fee and then visit the panels that
    // depend on it.
    const struct {
        double RateValues::*fee;
        std::initializer_list<Member> members;
    } coins[] = {
        { &RateValues::btcNetworkFee,
            { Member::BtcSend, Member::KvtToBtc, Member::BtcToKvt, Member::BtcPurchase } },
        { &RateValues::pkoinNetworkFee, { Member::PkoinSend, Member::KvtToPkoin, Member::PkoinToKvt } },
    };
    for (const auto& c : coins) {
        TickInput input = filled;
        input.rates.*c.fee = 0.0;
        CalculatorTick tick;
        tick.run(input);
        for (Member m : c.members) {
            const CalculatorView& view = tick.view(m);
            EXPECT_FALSE(view.confirmVisible) << int(m);
            // Some panels say it in their first line and others in the info text, so either place
            // counts.
            EXPECT_TRUE(view.lines[0] == waiting || view.info == waiting) << int(m);
        }
        // A KVT send uses neither coin's network fee, so it stays confirmable while one is
        // missing.
        EXPECT_TRUE(tick.view(Member::KvtSend).confirmVisible);
    }
}
