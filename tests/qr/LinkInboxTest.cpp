/*
 * Drives a whole client with links handed over from outside and checks where they end up: waiting,
 * in a send panel or as a message in the banner. Texts pass through the same message format a
 * second start of the client would use, then reach the inbox. Sign-in is the turning point: before
 * it a readable link is held back, after it the link is applied at once. The tests set fields to
 * known values first, so that a changed field and an untouched one can be told apart.
 */
#include "qr/LinkInbox.h"

#include "navigation/Views.h"
#include "payments/PaymentSheet.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString BtcAddress = QStringLiteral("1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");
const QString KvtAddress = QStringLiteral("kvx12345678901234567890123456789012345678901234567");

class LinkInboxTest : public test::ClientFixture {
protected:
    void SetUp() override
    {
        // The handler answers whatever it is asked with empty bytes, so the tests depend on no
        // server data.
        m_app = makeClient([](const QString&) { return QByteArray(); });
    }

    void receive(const QStringList& texts)
    {
        // Writing and reading back sends the texts through the real message format, so a fault
        // there would show here too.
        m_app->links().receive(LinkMessage::read(LinkMessage::write(texts)));
    }
    // The signal alone stands for a sign-in; no credentials or server answers are involved.
    void signIn() { emit m_app->account().signedIn(); }
    QString marks(const char* amount) const
    {
        // Amount fields show the marks of the session's number format, so expected amounts are
        // formatted the same way and hold in whatever locale the session uses.
        return m_app->session().numbers().applyMarks(QString::fromLatin1(amount));
    }

    std::unique_ptr<App> m_app;
};

// A link given before anyone signed in waits for the sign-in; then it shows
// its coin panel over the KVT panel the sign-in opened, fills the send panel
// and arms the timer that opens it. The agreement is asked for again.
TEST_F(LinkInboxTest, LinkBeforeSignInIsAppliedAfterIt)
{
    PaymentSheet& send = m_app->payments().sheet(Member::BtcSend);
    // Ticked beforehand, so that the unticked box at the end proves that the link cleared it.
    send.confirmed.setValue(true);
    receive({ QStringLiteral("bitcoin:") + BtcAddress + QStringLiteral("?amount=0.0005&label=Desk") });
    // One link waits and nothing has been written or opened yet.
    EXPECT_EQ(m_app->links().waiting(), 1);
    EXPECT_TRUE(send.destination.text().isEmpty());
    EXPECT_FALSE(m_app->navigator().isVisible(view::Bitcoin));

    // The signal is handled before this call returns, so the checks below need no waiting.
    signIn();
    EXPECT_EQ(m_app->links().waiting(), 0);
    EXPECT_TRUE(m_app->navigator().isShown(view::Bitcoin));
    EXPECT_FALSE(m_app->navigator().isShown(view::Kestrova));
    EXPECT_EQ(send.destination.text(), BtcAddress);
    EXPECT_EQ(send.amount.text(), marks("0.0005"));
    EXPECT_EQ(send.comment.text(), QStringLiteral("Desk"));
    EXPECT_FALSE(send.confirmed.value());
    EXPECT_TRUE(m_app->sendOpener().isPending());
}

struct OutsideCase {
    const char* name;
    QString link;
    // Points at a view constant, so the table can name the panel without copying it.
    const QString* panel;
    Member member;
    QString destination;
    const char* amount; // null: the field keeps what it held
    QString comment;
};

void PrintTo(const OutsideCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinksFromOutside : public LinkInboxTest, public testing::WithParamInterface<OutsideCase> { };

// Signed in, with the fiat panel shown: a link shows its coin's panel at once.
TEST_P(LinksFromOutside, ShowTheirCoinPanelAndFillItsSendPanel)
{
    const OutsideCase& c = GetParam();
    PaymentSheet& sheet = m_app->payments().sheet(c.member);
    // The 7 marks an untouched amount: a link without an amount must leave it standing.
    sheet.amount.setText(QStringLiteral("7"));
    signIn();
    // Opened after the sign-in, which brings up the KVT panel itself; the link then has to switch
    // away from the fiat panel.
    m_app->screens().openPanel(PanelKind::Fiat);
    receive({ c.link });
    EXPECT_TRUE(m_app->navigator().isShown(*c.panel));
    EXPECT_EQ(sheet.destination.text(), c.destination);
    EXPECT_EQ(sheet.amount.text(), c.amount ? marks(c.amount) : QStringLiteral("7"));
    EXPECT_EQ(sheet.comment.text(), c.comment);
    EXPECT_TRUE(m_app->sendOpener().isPending());
}

INSTANTIATE_TEST_SUITE_P(Table, LinksFromOutside,
    testing::Values(OutsideCase { "Bitcoin address link", QStringLiteral("bitcoin:") + BtcAddress,
                        &view::Bitcoin, Member::BtcSend, BtcAddress, nullptr, {} },
        OutsideCase { "Pocketcoin address link with an amount", QStringLiteral("pocketcoin:PAbc?amount=2.5"),
            &view::Pocketcoin, Member::PkoinSend, QStringLiteral("PAbc"), "2.5", {} },
        OutsideCase { "KVT address link", QStringLiteral("kestrova:") + KvtAddress, &view::Kestrova,
            Member::KvtSend, KvtAddress, nullptr, {} },
        OutsideCase { "KVT payment link",
            QStringLiteral("https://pay.kestrova.bank/kvtpayment?address=") + KvtAddress
                + QStringLiteral("&amount=12.5&description=Rent&"),
            &view::Kestrova, Member::KvtSend, KvtAddress, "12.5", QStringLiteral("Rent") }));

// Neither waits: the banner says why at once, before a sign-in as after it.
TEST_F(LinkInboxTest, TextsThatAreNoReadableLinkSayWhyInTheBanner)
{
    receive({ QStringLiteral("hello") });
    EXPECT_EQ(m_app->banner().text(), QStringLiteral("This is not a payment or address link: hello"));
    // An unreadable text is reported and dropped, not kept for the sign-in.
    EXPECT_EQ(m_app->links().waiting(), 0);

    signIn();
    receive({ QStringLiteral("bitcoin:") + BtcAddress + QStringLiteral("?amount=lots") });
    EXPECT_EQ(
        m_app->banner().text(), QStringLiteral("The amount of this payment link is not a number: lots"));
    // The address in this link was fine, yet the bad amount refuses the link as a whole and leaves
    // the send panel empty.
    EXPECT_TRUE(m_app->payments().sheet(Member::BtcSend).destination.text().isEmpty());

    // These bytes bypass write() and lack the NUL that ends a text, so the message is refused
    // before any link is looked at.
    m_app->links().receive(LinkMessage::read(QByteArray("bitcoin:x")));
    EXPECT_EQ(m_app->banner().text(), QStringLiteral("What was handed over is not a list of links."));
}

} // namespace
