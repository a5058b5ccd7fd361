/*
 * Checks which payment panel a code fills and whether that panel then comes into view. Each case
 * sets up the open panels, writes known values into every payment panel, lets one code in by scan
 * or from outside, and compares all panels before and after. Scans go straight to a ScanApplier,
 * while outside links take the way through the inbox. The send opener's timer is part of the
 * result: some cases need it to run out before the filled panel shows.
 */
#include "qr/ScanApplier.h"

#include "account/Account.h"
#include "navigation/Navigator.h"
#include "navigation/SendOpener.h"
#include "navigation/Views.h"
#include "payments/PaymentSheet.h"
#include "payments/Payments.h"
#include "qr/LinkInbox.h"
#include "qr/ScanTarget.h"
#include "screens/Screens.h"
#include "support/ClientFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace kestrova;

namespace {

const QString Kvt = QStringLiteral("kvx12345678901234567890123456789012345678901234567");
const QString Btc = QStringLiteral("1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");
const QString Pkoin = QStringLiteral("PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM");
const QString Iban = QStringLiteral("DE33100205000001194700");

const QString KvtPayment = QStringLiteral("https://pay.kestrova.bank/kvtpayment?address=") + Kvt
    + QStringLiteral("&amount=12.5&description=Rent&");
const QString BtcPayment = QStringLiteral("https://pay.kestrova.bank/btcpayment?address=") + Btc
    + QStringLiteral("&amount=0.001&description=Shop&");
const QString KvtLink = QStringLiteral("kestrova:") + Kvt;
// Carries an amount and a label, so cases can tell whether the target panel takes the amount: the
// Bitcoin send does, while the exchange and the purchase keep theirs.
const QString BtcLink = QStringLiteral("bitcoin:") + Btc + QStringLiteral("?amount=0.002&label=Desk");
const QString PkoinLink = QStringLiteral("pocketcoin:") + Pkoin + QStringLiteral("?amount=2.5");
// Has no amount, so the withdrawal's amount has to stay as it was.
const QString Epc = QStringLiteral("BCD\n002\n1\nSCT\n\nJürgen Müller\n") + Iban + u'\n';

using Source = ScanApplier::Source;

struct ApplyCase {
    const char* name;
    Source source;
    QString text;
    PanelKind shown; // before the code comes
    // Null when just the coin or fiat panel is shown.
    const QString* open; // the payment panel open over it, whose scan button was pressed
    // The view of the panel that gets filled. The navigator knows panels by view and the payments
    // know them by member, so a case names both and they must match.
    const QString* filled;
    Member member; // the filled panel's
    QString destination;
    const char* amount; // null: the amount stays
    bool armed; // the timer that opens a send panel
    bool seen; // the filled panel shows, at once or when the timer has opened it
};

void PrintTo(const ApplyCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every field a code can write, of one payment panel.
struct Fields {
    QString destination;
    QString amount;
    QString comment;
    QString holder;
    bool confirmed;
    // Compares all five fields, so a single check per panel shows whether anything in it was
    // written.
    bool operator==(const Fields&) const = default;
};

// Prints the fields in a failed comparison, so the message shows which one differs.
void PrintTo(const Fields& f, std::ostream* out)
{
    *out << (QStringList { f.destination, f.amount, f.comment, f.holder }.join(u'|')).toStdString()
         << (f.confirmed ? " ticked" : " unticked");
}

class CodesFillOnePanel : public test::ClientFixture, public testing::WithParamInterface<ApplyCase> {
protected:
    void SetUp() override
    {
        m_app = makeClient([](const QString&) { return QByteArray(); });
        // Signed in from the start, as a link from outside would otherwise wait in the inbox.
        emit m_app->account().signedIn();
    }

    // Takes a copy of every payment panel's fields, to be compared before and after a code.
    std::array<Fields, kMemberCount> fields()
    {
        std::array<Fields, kMemberCount> all;
        // Member(i) relies on the members being numbered from 0 to kMemberCount - 1, and the
        // result is indexed the same way.
        for (int i = 0; i < kMemberCount; ++i) {
            const PaymentSheet& sheet = m_app->payments().sheet(Member(i));
            all[i] = { sheet.destination.text(), sheet.amount.text(), sheet.comment.text(),
                sheet.holder.text(), sheet.confirmed.value() };
        }
        return all;
    }

    std::unique_ptr<App> m_app;
};

// A code, scanned or handed over, fills the one payment panel the user comes
// back to: the one open under the scan panel, or the one its timer opens, or
// else its own send panel. Every other panel keeps what it held, and the
// filled one asks for the agreement again.
TEST_P(CodesFillOnePanel, AndLeaveEveryOtherAsItWas)
{
    const ApplyCase& c = GetParam();
    Navigator& navigator = m_app->navigator();
    // The views are opened in the order a user would do it: the main panel, the payment panel over
    // it, then the scan panel on top.
    m_app->screens().openPanel(c.shown);
    if (c.open)
        navigator.fadeIn(*c.open);
    if (c.source == Source::Scan)
        navigator.fadeIn(view::ScanQrCode);
    // Ends running fades at once, so that the code meets settled views and not half-open ones.
    navigator.finishFades();
    QCoreApplication::processEvents();
    // Stops a timer that the setup may have left running, so a pending one later can only come
    // from the code.
    m_app->sendOpener().cancel();
    for (int i = 0; i < kMemberCount; ++i) {
        PaymentSheet& sheet = m_app->payments().sheet(Member(i));
        // The number makes the text differ from panel to panel, so a value that lands in the wrong
        // panel shows up.
        sheet.destination.setText(QStringLiteral("held %1").arg(i));
        // The 7 stands for an amount left alone, expected again where a case gives none.
        sheet.amount.setText(QStringLiteral("7"));
        sheet.comment.setText(QStringLiteral("note %1").arg(i));
        sheet.holder.setText(QStringLiteral("holder %1").arg(i));
        // Ticked in all panels: the filled one must lose its tick and the others must keep theirs.
        sheet.confirmed.setValue(true);
    }
    // Taken after the values are written and before the code comes in, so every difference is the
    // code's doing.
    const auto before = fields();

    if (c.source == Source::Outside) {
        // Goes through the message format and the inbox, which applies the link at once because
        // the client is signed in.
        m_app->links().receive(LinkMessage::read(LinkMessage::write({ c.text })));
    } else {
        // Built from the client's own parts, so it acts on the same panels and timer that the
        // checks look at.
        ScanApplier applier(
            m_app->payments(), m_app->screens(), m_app->sendOpener(), navigator, m_app->banner());
        applier.apply(ScanReading::read(c.text, m_app->session().numbers()), Source::Scan);
    }

    const auto after = fields();
    for (int i = 0; i < kMemberCount; ++i) {
        // The filled panel is left out here and checked field by field below.
        if (Member(i) != c.member) {
            EXPECT_EQ(after[i], before[i]) << "panel " << i << " was written";
        }
    }
    const Fields& filled = after[int(c.member)];
    EXPECT_EQ(filled.destination, c.destination);
    // The field shows the amount with the session's marks, so the plain number from the table is
    // formatted before comparing.
    EXPECT_EQ(filled.amount,
        c.amount ? m_app->session().numbers().applyMarks(QString::fromLatin1(c.amount))
                 : QStringLiteral("7"));
    EXPECT_FALSE(filled.confirmed);
    // Checked before the test waits below, since the timer is no longer pending once it has run
    // out.
    EXPECT_EQ(m_app->sendOpener().isPending(), c.armed);
    // Applying a scanned code closes the scan panel; in the outside cases it was never open.
    EXPECT_FALSE(navigator.isShown(view::ScanQrCode));

    // A payment panel counts as seen only together with its coin panel, since it could be open
    // under a coin panel that is not shown.
    const auto seen = [&] {
        return navigator.isShown(*c.filled) && navigator.isShown(ScanTarget::coinPanelOf(*c.filled));
    };
    // Waits up to 5000 ms for the timer, and only if it is armed and the panel is not in view yet.
    // A panel that was already open needs no wait.
    if (c.armed && !seen()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_app->sendOpener().isPending(); }, 5000));
        // The timer starts a fade; finishing it settles the views before the last check.
        navigator.finishFades();
    }
    // Armed does not imply seen. A Bitcoin address scanned in the Pocketcoin send fills the
    // Bitcoin send and arms the timer, yet the filled panel is still not in view afterwards.
    EXPECT_EQ(seen(), c.seen);
}

// A payment link goes to its coin's send panel and arms the timer even if that panel is open. A
// scanned address fills the open panel if it takes that coin, so the KVT purchase keeps a KVT
// address. In the Bitcoin send the same address leads to the Bitcoin to KVT exchange. In the KVT
// to Bitcoin exchange it fills the KVT send, which stays closed with no timer armed.
INSTANTIATE_TEST_SUITE_P(Readings, CodesFillOnePanel,
    testing::Values(ApplyCase { "KVT payment link from outside", Source::Outside, KvtPayment, PanelKind::Fiat,
                        nullptr, &view::SendKvt, Member::KvtSend, Kvt, "12.5", true, true },
        ApplyCase { "Bitcoin payment link from outside", Source::Outside, BtcPayment, PanelKind::Fiat,
            nullptr, &view::SendBtc, Member::BtcSend, Btc, "0.001", true, true },
        ApplyCase { "KVT address link from outside", Source::Outside, KvtLink, PanelKind::Fiat, nullptr,
            &view::SendKvt, Member::KvtSend, Kvt, nullptr, true, true },
        // The purchase panel went with the fiat panel, so the send panel opens.
        ApplyCase { "KVT address link from outside over the KVT purchase", Source::Outside, KvtLink,
            PanelKind::Fiat, &view::BuyKvt, &view::SendKvt, Member::KvtSend, Kvt, nullptr, true, true },
        ApplyCase { "Bitcoin address link from outside", Source::Outside, BtcLink, PanelKind::Kestrova,
            &view::ExchangeKvtToBtc, &view::SendBtc, Member::BtcSend, Btc, "0.002", true, true },
        ApplyCase { "Pocketcoin address link from outside", Source::Outside, PkoinLink, PanelKind::Kestrova,
            nullptr, &view::SendPkoin, Member::PkoinSend, Pkoin, "2.5", true, true },
        ApplyCase { "bank-transfer code from outside", Source::Outside, Epc, PanelKind::Kestrova, nullptr,
            &view::Withdrawal, Member::Withdrawal, Iban, nullptr, false, false },
        ApplyCase { "KVT payment link scanned in the KVT purchase", Source::Scan, KvtPayment, PanelKind::Fiat,
            &view::BuyKvt, &view::SendKvt, Member::KvtSend, Kvt, "12.5", true, true },
        ApplyCase { "Bitcoin payment link scanned in the Bitcoin send", Source::Scan, BtcPayment,
            PanelKind::Bitcoin, &view::SendBtc, &view::SendBtc, Member::BtcSend, Btc, "0.001", true, true },
        ApplyCase { "KVT address link scanned in the KVT send", Source::Scan, KvtLink, PanelKind::Kestrova,
            &view::SendKvt, &view::SendKvt, Member::KvtSend, Kvt, nullptr, false, true },
        ApplyCase { "KVT address link scanned in the KVT purchase", Source::Scan, KvtLink, PanelKind::Fiat,
            &view::BuyKvt, &view::BuyKvt, Member::KvtPurchase, Kvt, nullptr, false, true },
        ApplyCase { "KVT address link scanned in the Bitcoin to KVT exchange", Source::Scan, KvtLink,
            PanelKind::Bitcoin, &view::ExchangeBtcToKvt, &view::ExchangeBtcToKvt, Member::BtcToKvt, Kvt,
            nullptr, true, true },
        ApplyCase { "KVT address link scanned in the Bitcoin send opens the exchange", Source::Scan, KvtLink,
            PanelKind::Bitcoin, &view::SendBtc, &view::ExchangeBtcToKvt, Member::BtcToKvt, Kvt, nullptr, true,
            true },
        ApplyCase { "KVT address link scanned in the Pocketcoin panel opens the exchange", Source::Scan,
            KvtLink, PanelKind::Pocketcoin, nullptr, &view::ExchangePkoinToKvt, Member::PkoinToKvt, Kvt,
            nullptr, true, true },
        ApplyCase { "KVT address link scanned in the KVT to Bitcoin exchange", Source::Scan, KvtLink,
            PanelKind::Kestrova, &view::ExchangeKvtToBtc, &view::SendKvt, Member::KvtSend, Kvt, nullptr,
            false, false },
        ApplyCase { "Bitcoin address link scanned in the KVT to Bitcoin exchange", Source::Scan, BtcLink,
            PanelKind::Kestrova, &view::ExchangeKvtToBtc, &view::ExchangeKvtToBtc, Member::KvtToBtc, Btc,
            nullptr, true, true },
        ApplyCase { "Bitcoin address link scanned in the Bitcoin purchase", Source::Scan, BtcLink,
            PanelKind::Fiat, &view::BuyBtc, &view::BuyBtc, Member::BtcPurchase, Btc, nullptr, false, true },
        ApplyCase { "Bitcoin address link scanned in the Bitcoin panel", Source::Scan, BtcLink,
            PanelKind::Bitcoin, nullptr, &view::SendBtc, Member::BtcSend, Btc, "0.002", true, true },
        ApplyCase { "Bitcoin address link scanned in the Pocketcoin send", Source::Scan, BtcLink,
            PanelKind::Pocketcoin, &view::SendPkoin, &view::SendBtc, Member::BtcSend, Btc, "0.002", true,
            false },
        ApplyCase { "Pocketcoin address link scanned in the KVT to Pocketcoin exchange", Source::Scan,
            PkoinLink, PanelKind::Kestrova, &view::ExchangeKvtToPkoin, &view::ExchangeKvtToPkoin,
            Member::KvtToPkoin, Pkoin, nullptr, true, true },
        ApplyCase { "Pocketcoin address link scanned in the Pocketcoin send", Source::Scan, PkoinLink,
            PanelKind::Pocketcoin, &view::SendPkoin, &view::SendPkoin, Member::PkoinSend, Pkoin, "2.5", false,
            true },
        ApplyCase { "Pocketcoin address link scanned in the Pocketcoin to KVT exchange", Source::Scan,
            PkoinLink, PanelKind::Pocketcoin, &view::ExchangePkoinToKvt, &view::SendPkoin, Member::PkoinSend,
            Pkoin, "2.5", false, false },
        ApplyCase { "bank-transfer code scanned in the withdrawal", Source::Scan, Epc, PanelKind::Fiat,
            &view::Withdrawal, &view::Withdrawal, Member::Withdrawal, Iban, nullptr, false, true },
        ApplyCase { "bank-transfer code scanned in the KVT send", Source::Scan, Epc, PanelKind::Kestrova,
            &view::SendKvt, &view::Withdrawal, Member::Withdrawal, Iban, nullptr, false, false }));

} // namespace
