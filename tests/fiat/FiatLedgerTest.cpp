/*
 * Checks the card payment history, the scheduled payments that prefill a coin's send form, and the
 * prefilled destination for buying KVT. Service replies are prepared as JSON, the ledger reads
 * them, and the tests compare the requests, the shared forms, the panels and the banner. A
 * scheduled payment takes two steps: the ledger fills the form and asks for the coin's panel, and
 * once that panel is shown the send form opens after a delay.
 */
#include "support/LedgerFixture.h"

#include "navigation/Views.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QString fiatRecord(int id, const char* cost, const char* commission)
{
    // The single arg(id) replaces each %1, so id 2 also gives "TX-2" and "Q-2". The two texts are
    // then filled in together, so a percent sign in the first cannot be taken for a place for the
    // second.
    return QStringLiteral(
        R"({"id":%1,"cost":"%2","sender_commission":"%3","description":"Card top-up","transaction_id":"TX-%1",)"
        R"("bot":"kestrova_bot","quittance":"Q-%1","sender_card_mask2":"4111 **** **** 1111","to_card":"KESTROVA",)"
        R"("utime":"1765700400"})")
        .arg(id)
        .arg(QString::fromLatin1(cost), QString::fromLatin1(commission));
}

QString scheduled(const char* currency, const char* amount, const char* address = "bc1qscheduled")
{
    // The id is 3 in every record, so payments differ only by address, amount and currency.
    return QStringLiteral(
        R"({"id":3,"address":"%1","amount":"%2","description":"Invoice 42","currency":"%3"})")
        .arg(QString::fromLatin1(address), QString::fromLatin1(amount), QString::fromLatin1(currency));
}

class FiatLedgerTest : public LedgerTest { };

} // namespace

TEST_F(FiatLedgerTest, BankingHistoryAsksForTheWholeToDay)
{
    // Kept so that the test can show that moving the fiat range leaves this one alone.
    const QDateTime kvtFrom = kvt().range.from.value();
    // Setting the end moves the start with it: from 12 September to 14 December is 18 + 31 + 30 +
    // 14 = 93 days.
    fiat().range.to.setValue(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    EXPECT_EQ(fiat().range.from.value(), QDateTime(QDate(2026, 9, 12), QTime(0, 0))); // 93 days before
    EXPECT_EQ(kvt().range.from.value(), kvtFrom); // the KVT range is its own
    fiat().labelFilter().setText(QStringLiteral("top-up"));
    answer(QStringLiteral("getpayment"),
        u'[' + fiatRecord(1, "-20", " ") + u',' + fiatRecord(2, "100", "1.5") + u']');
    fiat().search();
    ASSERT_TRUE(client->tasks().waitForIdle());

    const auto queries = sent();
    ASSERT_EQ(types(queries), QStringList({ "getpayment" }));
    // Midnight UTC of the given date. The form holds local times, but the request is expected to
    // carry the same calendar date in UTC, whatever zone the test runs in.
    const auto seconds = [](QDate day) {
        return QString::number(QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
    };
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("utime_from")), seconds(QDate(2026, 9, 12)));
    // The end sent is midnight of the 15th, one day after the chosen date, so that payments made
    // during the 14th are included.
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("utime_to")), seconds(QDate(2026, 12, 15)));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("comment")), QStringLiteral("top-up"));

    EXPECT_EQ(fiat().history().rowCount(), 2);
    // Rows count from 1 here, so row 2 is the second record, the one with the commission.
    EXPECT_EQ(fiat().history().text(2, column::fiat::Commission), QStringLiteral("1.5"));
    EXPECT_EQ(fiat().history().text(1, column::fiat::Time), QStringLiteral("1765700400"));
    EXPECT_EQ(fiat().historyModel().rowCount(), 2);
    EXPECT_FALSE(client->busy().isOn());

    answer(QStringLiteral("getpayment"), QStringLiteral("[]"));
    fiat().search();
    ASSERT_TRUE(client->tasks().waitForIdle());
    // With an empty answer the model shows a placeholder in its first row.
    EXPECT_TRUE(fiat().historyModel().isPlaceholder(0));
}

TEST_F(FiatLedgerTest, ScheduledPaymentFillsAndOpensTheSendFormOfItsCoin)
{
    struct Case {
        QString reply;
        QString panel; // empty: nothing opens
        QString sendPanel;
        // Points into the client's shared forms, and is null in the cases where no form is filled.
        const TextField* amount;
        const char* expectedAmount;
    };
    SharedForms& forms = client->forms();
    // A decimal comma is turned into a point, so "0,5" is entered as "0.5". The reply may be one
    // object or a list; of the list with KVT 1 and BTC 2 the last entry is used. A currency
    // without a send form and an empty list open nothing.
    const Case cases[] = {
        { scheduled("BTC", "0,5"), view::Bitcoin, view::SendBtc, &forms.sendBtcAmount, "0.5" },
        { scheduled("KVT", "12,75", "kvxscheduled"), view::Kestrova, view::SendKvt, &forms.sendKvtAmount,
            "12.75" },
        { u'[' + scheduled("KVT", "1") + u',' + scheduled("BTC", "2") + u']', view::Bitcoin, view::SendBtc,
            &forms.sendBtcAmount, "2" },
        { scheduled("EUR", "9"), QString(), QString(), nullptr, nullptr },
        { QStringLiteral("[]"), QString(), QString(), nullptr, nullptr },
    };
    for (const Case& c : cases) {
        Navigator& navigator = client->navigator();
        // The panels left open by the previous case are closed, so that the next payment meets a
        // closed form.
        for (const QString& name : { view::Kestrova, view::Bitcoin, view::SendBtc, view::SendKvt })
            navigator.hide(name);
        // A new spy for each case starts its count at zero.
        QSignalSpy opened(&fiat(), &FiatLedger::openPanelRequested);
        answer(QStringLiteral("getscheduledpayment"), c.reply);
        run([this] { fiat().GetScheduledPayments(); });
        EXPECT_FALSE(client->busy().isOn());
        if (c.panel.isEmpty()) {
            EXPECT_EQ(opened.count(), 0) << c.reply.toStdString();
            EXPECT_FALSE(client->sendOpener().isPending());
            continue;
        }
        ASSERT_EQ(opened.count(), 1);
        EXPECT_EQ(opened.first().first().toString(), c.panel);
        EXPECT_EQ(c.amount->text(), QString::fromLatin1(c.expectedAmount));
        // The navigation opens the panel; two seconds later the send form follows.
        navigator.show(c.panel);
        // Showing the coin's panel must not bring up the send form at once; the wait that follows
        // allows 3 seconds for the delay of two.
        EXPECT_FALSE(navigator.isVisible(c.sendPanel));
        EXPECT_TRUE(QTest::qWaitFor([&] { return navigator.isVisible(c.sendPanel); }, 3000));
    }
    // The same payment read again does not reopen its form.
    answer(QStringLiteral("getscheduledpayment"), scheduled("KVT", "3", "kvxscheduled"));
    // This amount and address have not been read before, so the payment counts as new and an
    // opening is pending.
    run([this] { fiat().GetScheduledPayments(); });
    EXPECT_TRUE(client->sendOpener().isPending());
    // Clears the first opening, so that a pending one after the second read could only come from
    // that read.
    client->sendOpener().cancel();
    run([this] { fiat().GetScheduledPayments(); });
    EXPECT_FALSE(client->sendOpener().isPending());

    EXPECT_EQ(forms.sendKvtAddress.text(), QStringLiteral("kvxscheduled"));
    EXPECT_EQ(forms.sendKvtComment.text(), QStringLiteral("Invoice 42"));
    // Still the address from the earlier BTC payment: a KVT payment leaves the Bitcoin form as it
    // was.
    EXPECT_EQ(forms.sendBtcAddress.text(), QStringLiteral("bc1qscheduled"));
}

// A send form the user is filling is theirs: a scheduled payment found by a
// refresh fills only a closed or still empty form, and otherwise says that
// it waits, without moving to another panel.
TEST_F(FiatLedgerTest, ScheduledPaymentLeavesAFormBeingFilled)
{
    SharedForms& forms = client->forms();
    Navigator& navigator = client->navigator();
    const struct {
        const char* name;
        const char* currency;
        QString sendPanel;
        TextField* address;
        TextField* amount;
        bool open;
        const char* typed; // in the amount field before the read
        // Whether the payment is expected to replace what the form holds.
        bool fills;
    } cases[] = {
        { "KVT, closed", "KVT", view::SendKvt, &forms.sendKvtAddress, &forms.sendKvtAmount, false, "5",
            true },
        { "KVT, open and empty", "KVT", view::SendKvt, &forms.sendKvtAddress, &forms.sendKvtAmount, true, "",
            true },
        { "KVT, open and filled", "KVT", view::SendKvt, &forms.sendKvtAddress, &forms.sendKvtAmount, true,
            "5", false },
        { "BTC, open and filled", "BTC", view::SendBtc, &forms.sendBtcAddress, &forms.sendBtcAmount, true,
            "0.1", false },
    };
    int payment = 0;
    for (const auto& c : cases) {
        for (const QString& name : { view::Kestrova, view::Bitcoin, view::SendBtc, view::SendKvt })
            navigator.hide(name);
        // Shows whether the banner was left alone, as it must be when the form is filled.
        client->banner().show(QStringLiteral("before"), 1, 100);
        // The address is emptied in every case, so the amount alone makes a form count as being
        // filled.
        c.address->clear();
        c.amount->setText(QLatin1String(c.typed));
        if (c.open)
            navigator.show(c.sendPanel);
        QSignalSpy opened(&fiat(), &FiatLedger::openPanelRequested);
        // A payment of its own each time, so that it is new.
        const QString amount = QString::number(++payment);
        answer(QStringLiteral("getscheduledpayment"), scheduled(c.currency, qPrintable(amount)));
        run([this] { fiat().GetScheduledPayments(); });
        // Stops an opening that a filled form has started, which could otherwise show the send
        // form during a later case.
        client->sendOpener().cancel();
        EXPECT_EQ(c.amount->text(), c.fills ? amount : QLatin1String(c.typed)) << c.name;
        // The request to open the coin's panel goes together with the filling; a payment that only
        // waits must not move the user.
        EXPECT_EQ(opened.count(), c.fills ? 1 : 0) << c.name;
        EXPECT_EQ(client->banner().text(),
            c.fills ? QStringLiteral("before") : QStringLiteral("A scheduled payment is waiting: Invoice 42"))
            << c.name;
    }
}

// The Buy KVT destination the synced settings file offers (`fn`) is filled
// in only when it is an address of the user's own wallets: whoever can write
// that folder would otherwise choose where bought KVT go.
TEST_F(FiatLedgerTest, TheSettingsFileChoosesNoDestinationOfBoughtKvt)
{
    // The wallets have to be loaded first, because the offered address is compared with the
    // addresses they hold.
    answerAll(replies::kWallets, replies::addresses(), QStringLiteral("[]"));
    run([this] { kvt().GetWallets(); });
    const struct {
        const char* name;
        QString offered;
        QString typed;
        // What the field must hold after opening; empty means that the offer was not used.
        QString filled;
    } cases[] = {
        { "an own address", replies::address('B'), {}, replies::address('B') },
        { "someone else's", replies::address('Z'), {}, {} },
        { "what the user typed stays", replies::address('B'), replies::address('A'), replies::address('A') },
    };
    for (const auto& c : cases) {
        SharedForms& forms = client->forms();
        forms.buyKvtAddressOffered = c.offered;
        // Also clears what the previous case filled in. Otherwise the own address from the first
        // case would stand as typed text in the second.
        forms.buyKvtAddress.setText(c.typed);
        // The offer is looked at when the panel opens, so both the offer and the typed text must
        // be in place before this call.
        fiat().openBuyKvt();
        EXPECT_EQ(forms.buyKvtAddress.text(), c.filled) << c.name;
    }
}
