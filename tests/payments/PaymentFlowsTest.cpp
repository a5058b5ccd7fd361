#include "LedgerFixture.h"

#include "payments/Payments.h"
#include "shell/LocalTime.h"
#include "shell/Views.h"

#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QString kTxid = QString(64, u'a');
const QString kBtcAddress = QStringLiteral("bc1q") + QString(38, u'q');

// The payment panels over a fake service, with the KVT and Bitcoin wallets
// read and the rates known.
class PaymentFlowsTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        Rates& rates = client->rates();
        rates.setKvtRate(0.9);
        rates.setBtcPerUsd(0.00002);
        rates.setUsdPerPkoin(0.5);
        rates.setBtcNetworkFee(0.0001);
        rates.setPkoinNetworkFee(0.000003);
        answerAll(replies::kWallets, replies::addresses(), QStringLiteral("[]"));
        run([this] { kvt().GetWallets(); });
        answer(QStringLiteral("get_bitcoin_wallets"),
            QStringLiteral(R"([{"id":1,"userid":5,"wallet_display_name":"Bitcoin main","wallet_real_name":"btc_5_1",)"
                           R"("passphrase":"null","utime":1765700000}])"));
        answer(QStringLiteral("load_wallet_bitcoin"), QStringLiteral("+"));
        answer(QStringLiteral("listunspent"),
            QStringLiteral(R"({"result":[{"txid":"t1","address":"bc1qx","amount":0.5,"confirmations":9}],)"
                           R"("error":null,"id":"listunspent"})"));
        run([this] { client->bitcoin().GetWallets(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
        sent();
    }
    Payments& payments() { return client->payments(); }
    PaymentSheet& sheet(Member member) { return payments().sheet(member); }
    // Fills a panel and ticks its calculator until the confirm button may be pressed.
    void fill(Member member, const QString& destination, const QString& amount)
    {
        PaymentSheet& panel = sheet(member);
        panel.destination.setText(destination);
        panel.amount.setText(amount);
        payments().tick();
        ASSERT_TRUE(panel.view().checkBoxVisible) << panel.view().lines[0].toStdString();
        panel.confirmed.setValue(true);
        payments().tick();
        ASSERT_TRUE(panel.view().confirmVisible);
    }
    QString value(const QUrlQuery& query, const char* key)
    {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }
};

} // namespace

TEST_F(PaymentFlowsTest, KvtSendOfTenSendsTheFiguresAndArmsTheRefresh)
{
    client->navigator().show(view::SendKvt);
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    payments().confirm(Member::KvtSend);
    // A second press while the first send runs sends nothing more.
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "wallet_real_name"), QStringLiteral("kvt_5_1"));
    EXPECT_EQ(value(queries[0], "address"), replies::address('D'));
    EXPECT_EQ(value(queries[0], "amount"), QStringLiteral("10"));
    EXPECT_EQ(value(queries[0], "subtractfeefromamount"), QStringLiteral("True"));
    EXPECT_EQ(value(queries[0], "passphrase"), QString());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Transaction success"));
    EXPECT_TRUE(payments().afterSendPending());
    client->navigator().finishFades();
    EXPECT_FALSE(client->navigator().isVisible(view::SendKvt));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet(Member::KvtSend).inFlight.value());
}

TEST_F(PaymentFlowsTest, AConfirmRightAfterTheLastEditSendsWhatTheFieldsHold)
{
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    PaymentSheet& panel = sheet(Member::KvtSend);
    panel.destination.setText(replies::address('D'));
    panel.amount.setText(QStringLiteral("10"));
    payments().tick();
    ASSERT_TRUE(panel.view().checkBoxVisible);
    // Ticked, edited and confirmed within one calculator period.
    panel.confirmed.setValue(true);
    panel.amount.setText(QStringLiteral("7"));
    payments().confirm(Member::KvtSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "amount"), QStringLiteral("7"));
}

TEST_F(PaymentFlowsTest, BitcoinSendWithATransactionIdReloadsTheWallet)
{
    answer(QStringLiteral("send_raw_transaction_bitcoin"), kTxid);
    fill(Member::BtcSend, kBtcAddress, QStringLiteral("0.005"));
    payments().confirm(Member::BtcSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    QStringList sentTypes = types(sent());
    sentTypes.removeAll(QString());
    ASSERT_GE(sentTypes.size(), 3);
    EXPECT_EQ(sentTypes.mid(0, 3),
        QStringList({ "send_raw_transaction_bitcoin", "unload_wallet_bitcoin", "load_wallet_bitcoin" }));
    EXPECT_EQ(client->banner().text(), QStringLiteral("Successfully!"));

    // A refusal is shown, the panel stays open.
    client->navigator().show(view::SendBtc);
    answer(QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("Insufficient funds"));
    payments().confirm(Member::BtcSend);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(client->banner().text(), QStringLiteral("Insufficient funds"));
    EXPECT_TRUE(client->navigator().isShown(view::SendBtc));
    EXPECT_FALSE(client->busy().isOn());
}

TEST_F(PaymentFlowsTest, AFailedCoinStepOfAKvtExchangeIsCompensatedAndShown)
{
    answer(QStringLiteral("get_bitcoin_available"), QStringLiteral("2"));
    run([this] { client->bitcoin().GetAvailableSt(); });
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    answer(QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("Exchange reserve too low"));
    sent();
    fill(Member::KvtToBtc, kBtcAddress, QStringLiteral("100"));
    payments().confirm(Member::KvtToBtc);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova", "send_raw_transaction_bitcoin",
                                  "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "address"), QStringLiteral("$swapdesk$"));
    // The compensating request gives the same figures back with a leading "-".
    EXPECT_EQ(value(queries[2], "amount"), u'-' + value(queries[0], "amount"));
    EXPECT_EQ(value(queries[2], "fee_bank"), u'-' + value(queries[0], "fee_bank"));
    EXPECT_EQ(client->banner().text(), QStringLiteral("Exchange reserve too low"));
}

TEST_F(PaymentFlowsTest, TheExchangeAccountIsASetting)
{
    client->session().exchangeAccount = QStringLiteral("desk-2");
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("refused"));
    fill(Member::Withdrawal, QStringLiteral("DE89370400440532013000"), QStringLiteral("100"));
    sheet(Member::Withdrawal).holder.setText(QStringLiteral("Ann Example"));
    payments().tick();
    sheet(Member::Withdrawal).confirmed.setValue(true);
    payments().tick();
    payments().confirm(Member::Withdrawal);
    ASSERT_TRUE(client->tasks().waitForIdle());
    const QList<QUrlQuery> queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "send_raw_transaction_kestrova" }));
    EXPECT_EQ(value(queries[0], "address"), QStringLiteral("desk-2"));
    // A refused transfer is shown and nothing more is sent.
    EXPECT_EQ(client->banner().text(), QStringLiteral("refused"));
}

TEST_F(PaymentFlowsTest, ARepeatedSendAsksOnceMore)
{
    answer(QStringLiteral("listtransactions_kestrova"),
        replies::history({ QStringLiteral(R"({"id":7,"tr_type":"send","payment_id":"P","status":"completed",)"
                                          R"("address":"%1","wallet_real_name":"kvt_5_1","comment":"null",)"
                                          R"("amount":"-10","bank_fee":"0.5","amount_res":"-10.5","utime":%2})")
                               .arg(replies::address('D'))
                               .arg(localtime::toUnixSeconds(QDateTime::currentDateTime()) - 3600) }));
    run([this] { kvt().GetTransactions(1); });
    answer(QStringLiteral("send_raw_transaction_kestrova"), QStringLiteral("Transaction success"));
    sent();
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("10"));
    payments().confirm(Member::KvtSend);
    EXPECT_TRUE(client->dialogs().hasPending());
    EXPECT_TRUE(sent().isEmpty());
    client->dialogs().answer(client->dialogs().lastId(), true);
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(types(sent()), QStringList({ "send_raw_transaction_kestrova" }));

    // Another amount goes at once.
    fill(Member::KvtSend, replies::address('D'), QStringLiteral("11"));
    payments().confirm(Member::KvtSend);
    EXPECT_FALSE(client->dialogs().hasPending());
    ASSERT_TRUE(client->tasks().waitForIdle());
}

TEST_F(PaymentFlowsTest, TheTickRestsWhileTheScanPanelIsShown)
{
    PaymentSheet& panel = sheet(Member::KvtSend);
    panel.destination.setText(replies::address('D'));
    client->navigator().show(view::ScanQrCode);
    panel.amount.setText(QStringLiteral("10"));
    payments().tick();
    EXPECT_FALSE(panel.view().checkBoxVisible);
    client->navigator().hide(view::ScanQrCode);
    payments().tick();
    EXPECT_TRUE(panel.view().checkBoxVisible);
}
