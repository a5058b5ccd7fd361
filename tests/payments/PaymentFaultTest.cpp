// The payment flows against the bundled service through the relay, which
// loses the answer to one step after the service has carried it out.
#include "support/ServiceSuite.h"
#include "support/SignedInClient.h"

#include "navigation/Dialogs.h"
#include "navigation/Views.h"
#include "payments/LostAnswers.h"
#include "payments/Payments.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

struct FaultCase {
    const char* name;
    Member member;
    int step; // the step whose answer is lost
    const char* lost; // its operation
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class PaymentFaultTest : public ServiceSuite, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override
    {
        m_relay = std::make_unique<Relay>(*s_service, Relay::Options { .delayMs = 0, .readHttp = true });
        ASSERT_TRUE(m_relay->start());
        client = signedInClient(*s_service, m_dir.path(), m_relay.get());
    }
    void run(std::function<void()> body)
    {
        client->requests().start(std::move(body));
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    Payments& payments() { return client->payments(); }
    QString destination(Member member)
    {
        switch (member) {
        case Member::KvtSend:
        case Member::BtcToKvt:
        case Member::PkoinToKvt: {
            run([this] { client->kvt().GetAddresses(2); });
            const QString savings = client->kvt().book().addresses().text(1, column::kvtAddress::Address);
            client->session().setSelectedWallet(Coin::Kvt, 1);
            run([this] { client->kvt().GetWallets(); });
            return savings;
        }
        case Member::BtcSend:
        case Member::KvtToBtc:
            return QStringLiteral("bc1q") + QString(38, u'q');
        case Member::PkoinSend:
        case Member::KvtToPkoin:
            return QStringLiteral("P") + QString(33, u'p');
        case Member::Withdrawal:
            return QStringLiteral("DE89370400440532013000");
        default:
            return {};
        }
    }
    // An amount of its own for each case, so that no case looks like a repeat of one before.
    QString amount(Member member, int step)
    {
        switch (member) {
        case Member::BtcSend:
        case Member::BtcToKvt:
            return QStringLiteral("0.00%1").arg(11 + step);
        case Member::PkoinSend:
        case Member::PkoinToKvt:
            return QString::number(5 + step);
        default:
            return QString::number(20 + step);
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<App> client;
};

} // namespace

// The answer to step N of each flow is lost after the service carried the step
// out: the flow ends, the user is told what moved and what is in doubt, the
// wallets involved are read again, the confirm button comes back, and every
// ledger of the service still adds up, with nothing moved twice.
TEST_P(PaymentFaultTest, ALostAnswerIsToldAndNothingMovesTwice)
{
    const FaultCase& c = GetParam();
    PaymentSheet& panel = payments().sheet(c.member);
    panel.destination.setText(destination(c.member));
    panel.amount.setText(amount(c.member, c.step));
    panel.holder.setText(QStringLiteral("Ann Example"));
    payments().tick();
    ASSERT_TRUE(panel.view().checkBoxVisible) << panel.view().lines[0].toStdString();
    panel.confirmed.setValue(true);
    payments().tick();
    ASSERT_TRUE(panel.view().confirmVisible);

    // A notice, or a question offering to try again where the bank reads request ids.
    QStringList told;
    QObject::connect(&client->dialogs(), &Dialogs::informationShown, client.get(),
        [&told](int, const QString& text) { told << text; });
    QObject::connect(&client->dialogs(), &Dialogs::confirmationAsked, client.get(),
        [&told](int, const QString& text, const QString&) { told << text; });
    m_relay->command(QStringLiteral("reset"));
    m_relay->loseAnswer(QLatin1String(c.lost));
    payments().confirm(c.member);
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    QCoreApplication::processEvents();

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(
        told.first(), lost::message(c.member, c.step, panel.view().values, client->session().numbers()));
    EXPECT_FALSE(panel.inFlight.value());
    EXPECT_FALSE(client->busy().isOn());
    EXPECT_FALSE(client->waitHolds().isHeld());
    // The wallets are read again: a coin at once, KVT by the after-send refresh.
    if (payments().afterSendPending()) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !payments().afterSendPending(); }, 5000));
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    const QStringList sent = m_relay->requests();
    EXPECT_EQ(sent.count(QLatin1String(c.lost)), 1) << sent.join(u' ').toStdString();
    const QStringList reads = sent.mid(sent.lastIndexOf(QLatin1String(c.lost)) + 1);
    EXPECT_TRUE(reads.contains(QStringLiteral("get_kestrova_wallets"))
        || reads.contains(QStringLiteral("listunspent")))
        << reads.join(u' ').toStdString();
    EXPECT_EQ(s_service->command({ QStringLiteral("audit") }), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PaymentFaultTest,
    ::testing::Values(FaultCase { "KVT send", Member::KvtSend, 0, "send_raw_transaction_kestrova" },
        FaultCase { "Bitcoin send", Member::BtcSend, 0, "send_raw_transaction_bitcoin" },
        FaultCase { "Pocketcoin send", Member::PkoinSend, 0, "send_raw_transaction_pocketcoin" },
        FaultCase { "KVT to BTC, transfer", Member::KvtToBtc, 0, "send_raw_transaction_kestrova" },
        FaultCase { "KVT to BTC, payout", Member::KvtToBtc, 1, "send_raw_transaction_bitcoin" },
        FaultCase { "KVT to PKOIN, transfer", Member::KvtToPkoin, 0, "send_raw_transaction_kestrova" },
        FaultCase { "KVT to PKOIN, payout", Member::KvtToPkoin, 1, "send_raw_transaction_pocketcoin" },
        FaultCase { "BTC to KVT, transfer", Member::BtcToKvt, 0, "send_raw_transaction_bitcoin" },
        FaultCase { "BTC to KVT, payout", Member::BtcToKvt, 1, "send_raw_transaction_kestrova" },
        FaultCase { "PKOIN to KVT, transfer", Member::PkoinToKvt, 0, "send_raw_transaction_pocketcoin" },
        FaultCase { "PKOIN to KVT, payout", Member::PkoinToKvt, 1, "send_raw_transaction_kestrova" },
        FaultCase { "withdrawal, transfer", Member::Withdrawal, 0, "send_raw_transaction_kestrova" },
        FaultCase { "withdrawal, order", Member::Withdrawal, 1, "withdrawal" }));
