#include "PaymentsFixture.h"

#include "payments/PaymentRequests.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <functional>

using namespace payments_test;

namespace {

// The three ports differ, so a URL also shows where a request goes: KVT transfers, withdrawals,
// invoices and the payment poll use the main port, coin transfers the port of their coin.
RequestContext requestContext()
{
    RequestContext c;
    c.serviceHost = QStringLiteral("bank.example");
    c.mainPort = QStringLiteral("38006");
    c.bitcoinPort = QStringLiteral("38005");
    c.pocketcoinPort = QStringLiteral("38007");
    // Appears in the URLs as ann$mail.example, see kCredentials.
    c.email = QStringLiteral("ann@mail.example");
    c.password = QStringLiteral("secret");
    c.token = QStringLiteral("T0K");
    c.language = QStringLiteral("en");
    return c;
}

// The first text serves as wallet name, real name and address of the exchange account, the second
// as its passphrase. Both are equal here, so only the case with desk2 and pp can tell them apart.
const ExchangeAccount kDesk { QStringLiteral("$swapdesk$"), QStringLiteral("$swapdesk$") };
// The third value is the text "null", not an empty one: with it the typed passphrase stays out of
// the URL. The encrypted wallet further down has "x9" there instead.
const PayingWallet kKvtWallet { QStringLiteral("Main"), QStringLiteral("kvt_1"), QStringLiteral("null") };
const PayingWallet kCoinWallet { QStringLiteral("Savings"), QStringLiteral("btc_7"), QStringLiteral("null") };
// A fixed time, so that the utime parameter of withdrawals and invoices has a known text.
constexpr qint64 kUtime = 1700000000;

// The option decides what amount_send becomes, and KVT and coins differ in it. For KVT, true sends
// the full 10 and false sends 9.5; for coins, true takes the fees out (1 becomes 0.969997) and
// false sends the full 0.005.
PaymentFields fields(const QString& destination, const char* amount, const char* comment, bool option = false)
{
    PaymentFields f;
    f.destination = destination;
    f.amount = QLatin1String(amount);
    // Set in every case, as if left over from an earlier input. It may reach the URL only for a
    // wallet whose passphrase column is not "null".
    f.passphrase = QStringLiteral("stale");
    f.comment = QLatin1String(comment);
    f.option = option;
    f.holderName = QStringLiteral("Ann Smith");
    return f;
}

// The values the panel's calculator computed from the same fields.
PaymentValues computed(
    Member member, const PaymentFields& f, double available = 1000, const NumberFormat& format = dotFormat())
{
    CalculatorInput in;
    in.destination = f.destination;
    in.amount = f.amount;
    in.option = f.option;
    in.balance = QStringLiteral("1000");
    // Fixed, even for the case with an encrypted wallet: there the passphrase is chosen by the
    // request builder from the wallet it is given, not from these values.
    in.passphraseColumn = QStringLiteral("null");
    in.available = available;
    const CalculatorView view = calculator::run(member, in, context(format));
    // Input that the calculator rejects would give meaningless amounts, so it is reported here,
    // ahead of the URL mismatch it causes. ASSERT_EQ cannot be used in a function that returns a
    // value, so the test goes on.
    EXPECT_EQ(view.box, colour::kBoxValid);
    return view.values;
}

// These prefixes repeat the host and ports of requestContext() and have to change together with
// them.
const std::string kMain = "https://bank.example:38006/?type=";
const std::string kBitcoin = "https://bank.example:38005/?type=";
const std::string kPocketcoin = "https://bank.example:38007/?type=";
// Follows the operation name in every URL, before the parameters of the request itself.
const std::string kCredentials = "&email=ann$mail.example&passw=secret&token=T0K&language=en";
// The same texts as the fixture's kKvtAddress, kBtcAddress and kPkoinAddress, built again as
// std::string so that they can be joined to the expected URLs. A change to one set must be made in
// the other.
const std::string kKvt = "kvx" + std::string(47, '7');
const std::string kBtc = "bc1q" + std::string(38, 'q');
const std::string kPkoin = "P" + std::string(33, 'p');

struct UrlCase {
    const char* name;
    // Called by runUrls, not while the table is built. The lambdas capture locals of the test by
    // reference, which works because runUrls returns before those locals go away.
    std::function<QString()> url;
    std::string expected;
};

void runUrls(const std::vector<UrlCase>& cases)
{
    // EXPECT_EQ lets the remaining cases run after a failure, and the name tells which one failed.
    for (const UrlCase& c : cases)
        EXPECT_EQ(c.url().toStdString(), c.expected) << c.name;
}

} // namespace

// Plain sends write the fee option as True or False with a capital; the exchanges, the withdrawal
// transfer and the deliveries below use lower case. KVT URLs carry a comment and fee_bank, coin
// URLs have no comment but add fee and feeprior.
TEST(PaymentRequests, Sends)
{
    const RequestContext cx = requestContext();
    runUrls({
        { "KVT 10 paid by the sender",
            [&] {
                // The space in the comment has to arrive as %20.
                const auto f = fields(kKvtAddress, "10", "Rent May", true);
                return buildUrl(cx, request::sendKvt(kKvtWallet, f, computed(Member::KvtSend, f)));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=" + kKvt
                + "&amount=10&passphrase=&comment=Rent%20May&subtractfeefromamount=True&amount_send=10&fee_"
                  "bank=0.5&" },
        { "KVT 10 paid by the recipient",
            [&] {
                // With the option off the fee comes out of the amount: 10 - 0.5 gives
                // amount_send=9.5, while amount stays 10. An empty comment still leaves its
                // parameter in the URL.
                const auto f = fields(kKvtAddress, "10", "", false);
                return buildUrl(cx, request::sendKvt(kKvtWallet, f, computed(Member::KvtSend, f)));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=" + kKvt
                + "&amount=10&passphrase=&comment=&subtractfeefromamount=False&amount_send=9.5&fee_bank=0."
                  "5&" },
        { "KVT amount typed with a comma, encrypted wallet",
            [&] {
                const auto f = fields(kKvtAddress, "10,5", "", true);
                // Same wallet, but with a passphrase column other than "null", so the typed
                // passphrase is sent.
                const PayingWallet encrypted { kKvtWallet.displayName, kKvtWallet.realName,
                    QStringLiteral("x9") };
                // The comma is only a matter of input: 10,5 is read with the German format and
                // written as 10.5. The 0 passed as available must still give a valid box, so a KVT
                // send may not depend on that figure.
                return buildUrl(
                    cx, request::sendKvt(encrypted, f, computed(Member::KvtSend, f, 0, commaFormat())));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=" + kKvt
                + "&amount=10.5&passphrase=stale&comment=&subtractfeefromamount=True&amount_send=10.5&fee_"
                  "bank=0.5&" },
        { "BTC: no stale passphrase, no comment",
            [&] {
                // The comment is filled in to show that a coin request drops it.
                const auto f = fields(kBtcAddress, "0.005", "not sent");
                return buildUrl(
                    cx, request::sendCoin(Coin::Btc, kCoinWallet, f, computed(Member::BtcSend, f)));
            },
            kBitcoin + "send_raw_transaction_bitcoin" + kCredentials
                + "&wallet_name=Savings&wallet_real_name=btc_7&address=" + kBtc
                + "&amount=0.005&passphrase=&subtractfeefromamount=False&amount_send=0.005&fee=0.0001"
                  "&fee_bank=0.0001&feeprior=0.0001&" },
        { "PKOIN: the network fee as 3E-6",
            [&] {
                // Both fees come out of the amount: 1 - 0.03 - 0.000003 = 0.969997. The network
                // fee is written in exponent form as 3E-6, whereas 0.0001 in the BTC case keeps
                // its plain form.
                const auto f = fields(kPkoinAddress, "1", "", true);
                return buildUrl(
                    cx, request::sendCoin(Coin::Pkoin, kCoinWallet, f, computed(Member::PkoinSend, f)));
            },
            kPocketcoin + "send_raw_transaction_pocketcoin" + kCredentials
                + "&wallet_name=Savings&wallet_real_name=btc_7&address=" + kPkoin
                + "&amount=1&passphrase=&subtractfeefromamount=True&amount_send=0.969997&fee=3E-6&fee_bank=0."
                  "03"
                  "&feeprior=3E-6&" },
    });
}

// An exchange takes two requests: the user's wallet pays KVT to the exchange account, and that
// account pays the coin to the typed address. Here fee is the sum of fee_bank and feeprior, unlike
// in a plain coin send, where fee is the network fee alone.
TEST(PaymentRequests, KvtToCoinExchanges)
{
    const RequestContext cx = requestContext();
    const auto btcFields = fields(kBtcAddress, "100", "note");
    // 100 KVT at R 0.9 are 111.11 USD, or 0.0022222 BTC. Less the fee of 0.0002 (0.0001 for the
    // bank and 0.0001 for the network) this leaves the payout of 0.0020222.
    const PaymentValues btc = computed(Member::KvtToBtc, btcFields, 1);
    const auto pkoinFields = fields(kPkoinAddress, "100", "p");
    // 111.11 USD at 0.5 USD each are 222.2222222 PKOIN. Less 6.11111111 for the bank and 0.000003
    // for the network this leaves 216.1111081.
    const PaymentValues pkoin = computed(Member::KvtToPkoin, pkoinFields);
    // The exchange account pays in both payout cases, and its $ signs go into the URL unescaped.
    const std::string deskPays = "&wallet_name=$swapdesk$&wallet_real_name=$swapdesk$&address=";
    runUrls({
        { "KVT to the exchange account",
            [&] {
                return buildUrl(
                    cx, request::exchangeKvtTransfer(Coin::Btc, kKvtWallet, kDesk, btcFields, btc));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=$swapdesk$&amount=109&passphrase="
                  "&comment=Exchange%20KVT%20for%20BTC.%20note&subtractfeefromamount=true&amount_send=109"
                  "&fee_bank=2.75&" },
        { "BTC from the exchange account",
            [&] { return buildUrl(cx, request::exchangeCoinPayout(Coin::Btc, kDesk, btcFields, btc)); },
            kBitcoin + "send_raw_transaction_bitcoin" + kCredentials + deskPays + kBtc
                + "&amount=0.0020222&passphrase=$swapdesk$&subtractfeefromamount=false&amount_send=0."
                  "0020222"
                  "&fee=0.0002&fee_bank=0.0001&feeprior=0.0001&" },
        { "the compensating request: leading minus, the bare comment",
            [&] {
                // The compensation is derived from the first transfer, not calculated again, so
                // wallet, address and size match it exactly. Amount, amount_send and fee_bank
                // change sign: 109 becomes -109 and 2.75 becomes -2.75. The comment is taken from
                // the fields, without the "Exchange KVT for BTC." prefix.
                const KvtTransfer first
                    = request::exchangeKvtTransfer(Coin::Btc, kKvtWallet, kDesk, btcFields, btc);
                return buildUrl(cx, request::compensation(first, btcFields));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=$swapdesk$&amount=-109&passphrase="
                  "&comment=note&subtractfeefromamount=true&amount_send=-109&fee_bank=-2.75&" },
        { "KVT for PKOIN",
            [&] {
                return buildUrl(
                    cx, request::exchangeKvtTransfer(Coin::Pkoin, kKvtWallet, kDesk, pkoinFields, pkoin));
            },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=$swapdesk$&amount=102.75&passphrase="
                  "&comment=Exchange%20KVT%20for%20PKOIN.%20p&subtractfeefromamount=true&amount_send=102.75"
                  "&fee_bank=2.75&" },
        { "PKOIN from the exchange account",
            [&] { return buildUrl(cx, request::exchangeCoinPayout(Coin::Pkoin, kDesk, pkoinFields, pkoin)); },
            kPocketcoin + "send_raw_transaction_pocketcoin" + kCredentials + deskPays + kPkoin
                + "&amount=216.1111081&passphrase=$swapdesk$&subtractfeefromamount=false"
                  "&amount_send=216.1111081&fee=6.11111411&fee_bank=6.11111111&feeprior=3E-6&" },
        { "the exchange account comes from the settings",
            [&] {
                // Name and passphrase differ here, which shows that desk2 fills both wallet names
                // and pp the passphrase.
                const ExchangeAccount other { QStringLiteral("desk2"), QStringLiteral("pp") };
                return buildUrl(cx, request::exchangeCoinPayout(Coin::Btc, other, btcFields, btc));
            },
            kBitcoin + "send_raw_transaction_bitcoin" + kCredentials
                + "&wallet_name=desk2&wallet_real_name=desk2" + "&address=" + kBtc
                + "&amount=0.0020222&passphrase=pp&subtractfeefromamount=false&amount_send=0.0020222"
                  "&fee=0.0002&fee_bank=0.0001&feeprior=0.0001&" },
    });
}

// The opposite direction: the user's wallet pays the coin to the exchange account, which pays KVT
// to the typed address. The coin URL has no comment, so the typed one travels with the KVT payout,
// after its prefix.
TEST(PaymentRequests, CoinToKvtExchanges)
{
    const RequestContext cx = requestContext();
    const auto btcFields = fields(kKvtAddress, "0.004", "b");
    // 0.004 BTC at 50000 USD and R 0.9 are worth 180 KVT, which the payout splits into 175.05 and
    // a fee_bank of 4.95. On the coin side the fee of 0.00021 is 0.00011 for the bank plus 0.0001
    // for the network.
    const PaymentValues btc = computed(Member::BtcToKvt, btcFields);
    const auto pkoinFields = fields(kKvtAddress, "100", "x");
    // 100 PKOIN at 0.5 USD and R 0.9 are worth 45 KVT: 43.76 paid out and 1.24 as fee_bank. The
    // coin fee is 2.75 + 0.000003 = 2.750003.
    const PaymentValues pkoin = computed(Member::PkoinToKvt, pkoinFields);
    const std::string deskPays = "&wallet_name=$swapdesk$&wallet_real_name=$swapdesk$&address=";
    runUrls({
        { "BTC to the exchange account",
            [&] {
                return buildUrl(
                    cx, request::exchangeCoinTransfer(Coin::Btc, kCoinWallet, kDesk, btcFields, btc));
            },
            kBitcoin + "send_raw_transaction_bitcoin" + kCredentials
                + "&wallet_name=Savings&wallet_real_name=btc_7&address=$swapdesk$&amount=0.004&"
                  "passphrase="
                  "&subtractfeefromamount=false&amount_send=0.004&fee=0.00021&fee_bank=0.00011&feeprior=0."
                  "0001&" },
        { "KVT from the exchange account",
            [&] { return buildUrl(cx, request::exchangeKvtPayout(Coin::Btc, kDesk, btcFields, btc)); },
            kMain + "send_raw_transaction_kestrova" + kCredentials + deskPays + kKvt
                + "&amount=175.05&passphrase=$swapdesk$&comment=Exchange%20BTC%20for%20KVT.%20b"
                  "&subtractfeefromamount=true&amount_send=175.05&fee_bank=4.95&" },
        { "PKOIN to the exchange account",
            [&] {
                return buildUrl(
                    cx, request::exchangeCoinTransfer(Coin::Pkoin, kCoinWallet, kDesk, pkoinFields, pkoin));
            },
            kPocketcoin + "send_raw_transaction_pocketcoin" + kCredentials
                + "&wallet_name=Savings&wallet_real_name=btc_7&address=$swapdesk$&amount=100&passphrase="
                  "&subtractfeefromamount=false&amount_send=100&fee=2.750003&fee_bank=2.75&feeprior=3E-6&" },
        { "KVT to the address of the Pocketcoin panel",
            [&] { return buildUrl(cx, request::exchangeKvtPayout(Coin::Pkoin, kDesk, pkoinFields, pkoin)); },
            kMain + "send_raw_transaction_kestrova" + kCredentials + deskPays + kKvt
                + "&amount=43.76&passphrase=$swapdesk$&comment=Exchange%20PKOIN%20for%20KVT.%20x"
                  "&subtractfeefromamount=true&amount_send=43.76&fee_bank=1.24&" },
    });
}

// A withdrawal pairs a KVT transfer to the exchange account with an order for the bank payment. A
// purchase starts with an invoice, is followed up by the poll and ends with a delivery from the
// exchange account. Invoices go to the main port even for BTC.
TEST(PaymentRequests, WithdrawalAndPurchases)
{
    const RequestContext cx = requestContext();
    const auto withdrawal = fields(kIban, "100", "rent");
    // The transfer takes 100 + 6 = 106 KVT and is the one case that keeps two decimals, as 106.00.
    // The order carries 100 / 0.9 = 111.11 in USD.
    const PaymentValues w = computed(Member::Withdrawal, withdrawal);
    const auto btcFields = fields(kBtcAddress, "0.0038", "first");
    // In the invoice, amount is the sum to pay and amount_currency the 0.0038 BTC bought; the
    // delivery then sends those 0.0038 BTC.
    const PaymentValues btc = computed(Member::BtcPurchase, btcFields, 1);
    const auto kvtFields = fields(kKvtAddress, "100", "first");
    // The delivery passes the typed comment on without a prefix, unlike the exchange payouts.
    const PaymentValues kvt = computed(Member::KvtPurchase, kvtFields);
    runUrls({
        { "100 KVT at R 0.9 to the exchange account: the total with two decimals",
            [&] { return buildUrl(cx, request::withdrawalTransfer(kKvtWallet, kDesk, withdrawal, w)); },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=Main&wallet_real_name=kvt_1&address=$swapdesk$&amount=106.00&passphrase="
                  "&comment=Withdrawal%20KVT%20to%20IBAN.%20rent&subtractfeefromamount=true&amount_send=106."
                  "00"
                  "&fee_bank=6&" },
        { "the withdrawal in USD",
            [&] { return buildUrl(cx, request::withdrawalOrder(withdrawal, w, kUtime)); },
            kMain + "withdrawal" + kCredentials
                + "&iban=DE89370400440532013000&amount=111.11&name=Ann%20Smith&utime=1700000000&" },
        { "BTC invoice", [&] { return buildUrl(cx, request::invoice(Coin::Btc, btcFields, btc, kUtime)); },
            kMain + "invoice" + kCredentials
                + "&currency=BTC&amount=205.5&amount_currency=0.0038&utime=1700000000&comment=first&" },
        { "KVT invoice", [&] { return buildUrl(cx, request::invoice(Coin::Kvt, kvtFields, kvt, kUtime)); },
            kMain + "invoice" + kCredentials
                + "&currency=KVT&amount=115.31&amount_currency=100&utime=1700000000&comment=first&" },
        { "payment poll", [&] { return buildUrl(Op::Refresh, cx); }, kMain + "refresh" + kCredentials + "&" },
        { "BTC delivery", [&] { return buildUrl(cx, request::btcDelivery(kDesk, btcFields, btc)); },
            kBitcoin + "send_raw_transaction_bitcoin" + kCredentials
                + "&wallet_name=$swapdesk$&wallet_real_name=$swapdesk$&address=" + kBtc
                + "&amount=0.0038&passphrase=$swapdesk$&subtractfeefromamount=false&amount_send=0.0038"
                  "&fee=0.0001&fee_bank=0.0001&feeprior=0.0001&" },
        { "KVT delivery", [&] { return buildUrl(cx, request::kvtDelivery(kDesk, kvtFields, kvt)); },
            kMain + "send_raw_transaction_kestrova" + kCredentials
                + "&wallet_name=$swapdesk$&wallet_real_name=$swapdesk$&address=" + kKvt
                + "&amount=100&passphrase=$swapdesk$&comment=first&subtractfeefromamount=true&amount_"
                  "send=100"
                  "&fee_bank=1&" },
    });
}
