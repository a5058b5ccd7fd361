#include "support/SignedInClient.h"

#include "navigation/Views.h"
#include "net/CurlTransport.h"
#include "payments/Payments.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The demo account signed in against the bundled service, with its wallets,
// rates and fees read as the panels' chains read them.
class PaymentServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start());
        client = signedInClient(service, m_dir.path());
    }
    void run(std::function<void()> body)
    {
        client->tasks().start(std::move(body));
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    Payments& payments() { return client->payments(); }
    void fill(Member member, const QString& destination, const QString& amount)
    {
        PaymentSheet& panel = payments().sheet(member);
        panel.destination.setText(destination);
        panel.amount.setText(amount);
        payments().tick();
        ASSERT_TRUE(panel.view().checkBoxVisible) << panel.view().lines[0].toStdString();
        panel.confirmed.setValue(true);
        payments().tick();
        ASSERT_TRUE(panel.view().confirmVisible);
    }
    double kvtBalance(int row) const
    {
        return client->session()
            .numbers()
            .read(client->kvt().book().wallets().text(row, column::kvtWallet::Balance))
            .value_or(-1);
    }

    // Members are destroyed in reverse order, so the client goes before the folder and the service
    // it uses.
    LocalService service { LocalServiceOptions { true, 86400, 3600, {} } };
    QTemporaryDir m_dir;
    std::unique_ptr<App> client;
};

} // namespace

TEST_F(PaymentServiceTest, KvtSendMovesTheMoneyAndTheRefreshShowsIt)
{
    // The Savings wallet's first address receives.
    client->kvt().book().setCurrentWallet(2);
    run([this] { client->kvt().GetAddresses(2); });
    const QString savings = client->kvt().book().addresses().text(1, column::kvtAddress::Address);
    ASSERT_FALSE(savings.isEmpty());
    client->session().setSelectedWallet(Coin::Kvt, 1);
    run([this] { client->kvt().GetWallets(); });
    const double before = kvtBalance(1);

    fill(Member::KvtSend, savings, QStringLiteral("10"));
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_TRUE(client->banner().text().contains(QStringLiteral("success"), Qt::CaseInsensitive))
        << client->banner().text().toStdString();
    ASSERT_TRUE(payments().afterSendPending());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !payments().afterSendPending(); }, 5000));
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    const PaymentValues& sent = payments().sheet(Member::KvtSend).view().values;
    EXPECT_NEAR(kvtBalance(1), before - sent.total, 0.005);
    EXPECT_EQ(service.command({ QStringLiteral("audit") }), 0);
}

TEST_F(PaymentServiceTest, BitcoinPurchaseIsPolledToDelivery)
{
    const QString address = client->bitcoin().book().addresses().text(1, column::coinAddress::Address);
    ASSERT_FALSE(address.isEmpty());
    ASSERT_GT(client->bitcoin().serviceAvailable(), 0.001);
    fill(Member::BtcPurchase, address, QStringLiteral("0.001"));
    payments().confirm(Member::BtcPurchase);
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    ASSERT_TRUE(payments().polling()) << client->banner().text().toStdString();

    // Not paid yet: the poll goes on.
    payments().RefreshPayments();
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_TRUE(payments().polling());

    QString output;
    ASSERT_EQ(
        service.command(
            { QStringLiteral("pay-invoice"), QStringLiteral("--email"), LocalService::demoEmail() }, &output),
        0)
        << output.toStdString();
    payments().RefreshPayments();
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_FALSE(payments().polling());
    EXPECT_TRUE(client->banner().text().contains(QStringLiteral("BTC Payment was successful!")))
        << client->banner().text().toStdString();

    // One second later the coins go out; one more and the delivery's answer shows.
    ASSERT_TRUE(QTest::qWaitFor([this] { return client->navigator().isVisible(view::Fiat); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return client->banner().text().size() == 64; }, 5000))
        << client->banner().text().toStdString();
    EXPECT_EQ(service.command({ QStringLiteral("audit") }), 0);
}
