#include "payments/PaymentReplies.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;

namespace {

using Next = FlowStep::Next;

// Exactly 64 characters, the only length the tests expect to count as a transaction id; the 63 and
// 65 character strings below probe both sides of that limit.
const QString kTxid = QString(64, u'a');
const QString kSuccess = QStringLiteral("Payment sent (success). Payment ID: 7");
const QString kRefused = QStringLiteral("Insufficient funds");

struct StepCase {
    const char* name;
    std::function<FlowStep()> step;
    Next next;
    bool closePanel;
    bool done;
    // Expected banner: its text contains this, or no banner when null.
    const char* bannerHas;
    int seconds = 0;
    int height = 0;
};

void runSteps(const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FlowStep step = c.step();
        EXPECT_EQ(step.next, c.next);
        EXPECT_EQ(step.closePanel, c.closePanel);
        EXPECT_EQ(step.done, c.done);
        ASSERT_EQ(step.banner.has_value(), c.bannerHas != nullptr);
        if (!step.banner)
            continue;
        EXPECT_TRUE(step.banner->text.contains(QString::fromUtf8(c.bannerHas)))
            << step.banner->text.toStdString();
        EXPECT_EQ(step.banner->seconds, c.seconds);
        EXPECT_EQ(step.banner->height, c.height);
    }
}

} // namespace

TEST(PaymentReplies, TransactionIdIsExactly64Characters)
{
    EXPECT_TRUE(reply::isTransactionId(kTxid));
    EXPECT_FALSE(reply::isTransactionId(QString(63, u'a')));
    EXPECT_FALSE(reply::isTransactionId(QString(65, u'a')));
    EXPECT_FALSE(reply::isTransactionId(QString()));
}

TEST(PaymentReplies, Sends)
{
    runSteps({
        { "KVT: any reply is shown, a refusal done by nothing", [] { return reply::kvtSend(kRefused); },
            Next::End, true, false, "Insufficient funds", 3, 100 },
        { "KVT: the bank's success", [] { return reply::kvtSend(kSuccess); }, Next::End, true, true,
            "success", 3, 100 },
        { "KVT: an empty reply ends quietly", [] { return reply::kvtSend(QString()); }, Next::End, false,
            false, nullptr },
        { "coin: a transaction id", [] { return reply::coinSend(kTxid); }, Next::End, true, true,
            "Successfully!", 3, 100 },
        { "coin: 63 characters are a refusal, shown with the panel open",
            [] { return reply::coinSend(QString(63, u'a')); }, Next::End, false, false, "aaa", 5, 100 },
        { "coin: 65 characters are a refusal", [] { return reply::coinSend(QString(65, u'a')); }, Next::End,
            false, false, "aaa", 5, 100 },
        { "coin: an empty reply ends quietly", [] { return reply::coinSend(QString()); }, Next::End, false,
            false, nullptr },
    });
}

TEST(PaymentReplies, KvtToCoinExchange)
{
    runSteps({
        { "the KVT transfer went through", [] { return reply::exchangeKvtTransfer(kSuccess); }, Next::Request,
            false, false, nullptr },
        { "a refused KVT transfer is shown, the panel stays",
            [] { return reply::exchangeKvtTransfer(kRefused); }, Next::End, false, false,
            "Insufficient funds", 10, 100 },
        { "the coin arrived", [] { return reply::exchangeCoinPayout(kTxid); }, Next::End, true, true,
            "Successfully!", 3, 100 },
        { "the coin step failed: compensate",
            [] { return reply::exchangeCoinPayout(QStringLiteral("{\"error\":\"bad address\"}")); },
            Next::Compensate, false, false, nullptr },
        { "compensated: the coin step's reply for 6 seconds",
            [] { return reply::exchangeCompensation(QStringLiteral("bad address"), kSuccess); }, Next::End,
            true, false, "bad address", 6, 100 },
        { "compensation refused: both replies",
            [] {
                return reply::exchangeCompensation(
                    QStringLiteral("bad address"), QStringLiteral("no credit"));
            },
            Next::End, true, false, "bad address\n\nno credit", 15, 200 },
    });
    const FlowStep stranded = reply::exchangeCompensation(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(stranded.banner->text.startsWith(
        QStringLiteral("The exchange failed and your KVT could not be returned automatically.")));
}

TEST(PaymentReplies, CoinToKvtExchange)
{
    runSteps({
        { "the coin went to the exchange account", [] { return reply::exchangeCoinTransfer(kTxid); },
            Next::Request, false, false, nullptr },
        { "the coin transfer failed: its reply", [] { return reply::exchangeCoinTransfer(kRefused); },
            Next::End, true, false, "Insufficient funds", 3, 100 },
        { "\"succes\" is enough", [] { return reply::exchangeKvtPayout(QStringLiteral("succes")); },
            Next::End, true, true, "Successfully!", 3, 100 },
        { "the KVT delivery failed after the coins moved",
            [] { return reply::exchangeKvtPayout(QStringLiteral("limit reached")); }, Next::End, true, false,
            "Support can see the transfer.\n\nlimit reached", 15, 200 },
    });
}

TEST(PaymentReplies, Withdrawal)
{
    runSteps({
        { "transfer accepted", [] { return reply::withdrawalTransfer(kSuccess); }, Next::Request, false,
            false, nullptr },
        { "transfer refused: shown, the panel stays", [] { return reply::withdrawalTransfer(kRefused); },
            Next::End, false, false, "Insufficient funds", 15, 200 },
        { "the bank's answer", [] { return reply::withdrawalOrder(QStringLiteral("accepted")); }, Next::End,
            true, true, "accepted", 15, 200 },
        { "no answer after the KVT moved", [] { return reply::withdrawalOrder(QString()); }, Next::End, true,
            false, "Support can see the transfer.", 15, 200 },
    });
}

TEST(PaymentReplies, Purchase)
{
    const FlowStep invoice = reply::invoice(QStringLiteral("Invoice No. 5"));
    EXPECT_TRUE(invoice.startPolling);
    EXPECT_TRUE(invoice.closePanel);
    EXPECT_EQ(invoice.banner, (BannerMessage { QStringLiteral("Invoice No. 5"), 15, 200 }));
    // Equality with a default FlowStep covers every compared field at once, so a one-character
    // reply must neither start polling nor show a banner.
    EXPECT_EQ(reply::invoice(QStringLiteral("x")), FlowStep {}) << "one character starts nothing";

    // Empty and single-space replies both count as Waiting, while other unrecognised text such as
    // "busy" is Pending. Only the two paid results carry a banner, and the table checks its
    // presence, not its wording.
    const struct {
        const char* reply;
        PollStep::Result result;
        bool banner;
    } polls[] = {
        { "", PollStep::Result::Waiting, false },
        { " ", PollStep::Result::Waiting, false },
        { "BTC Payment was successful! Invoice No. 5", PollStep::Result::BtcPaid, true },
        { "KVT Payment was successful! Invoice No. 6", PollStep::Result::KvtPaid, true },
        { "busy", PollStep::Result::Pending, false },
    };
    for (const auto& p : polls) {
        const PollStep step = reply::refresh(QString::fromUtf8(p.reply));
        EXPECT_EQ(step.result, p.result) << p.reply;
        EXPECT_EQ(step.banner.has_value(), p.banner) << p.reply;
    }
    EXPECT_EQ(reply::delivery(QStringLiteral("done")), (BannerMessage { QStringLiteral("done"), 5, 100 }));
}
