/*
 * Pins down the exact request addresses made from an operation, a RequestContext and optional
 * named values. buildUrl() takes host, port, account and language from the context, puts the given
 * values into the operation's own parameters and escapes what would alter the request. The other
 * tests cover the catalogue around it: which operations may be repeated, how an entry is found
 * again from its URL, and how nodeOp() picks the operation for a coin. Most expectations are full
 * texts or fixed beginnings and endings, so a change in parameter order shows up as a failure.
 */
#include "net/ServiceCatalogue.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// Returns a new copy on each call, so a test may change its own without touching the others. The
// platform is left unset, which is why the expected sign-in address has no platform part. The
// password holds the characters that need escaping: "pa&ss#w=rd+ %" must arrive as
// pa%26ss%23w%3Drd%2B%20%25.
RequestContext context()
{
    RequestContext c;
    c.serviceHost = QStringLiteral("bank.example");
    c.mainPort = QStringLiteral("38006");
    c.bitcoinPort = QStringLiteral("38005");
    c.pocketcoinPort = QStringLiteral("38007");
    c.priceBtcHost = QStringLiteral("prices.example:8443");
    c.pricePkoinHost = QStringLiteral("converter.example");
    c.feesBtcHost = QStringLiteral("fees.example");
    c.email = QStringLiteral("ann@mail.example");
    c.password = QStringLiteral("pa&ss#w=rd+ %");
    c.token = QStringLiteral("T0K");
    c.language = QStringLiteral("en");
    return c;
}

// The values are given by parameter name; where a parameter of the operation gets neither a value
// nor one from the context, the expected address still carries it, empty.
struct UrlCase {
    const char* name;
    Op op;
    std::vector<std::pair<const char*, QString>> values;
    const char* expected;
};

// The number of values is only known at run time, but an initializer list has its length fixed in
// the source, hence one branch for each count. A case with three values would lose its third in
// the default branch, so it needs a branch of its own.
QString build(Op op, const RequestContext& c, const std::vector<std::pair<const char*, QString>>& values)
{
    // RequestValues is an initializer list; the cases hold at most two values.
    switch (values.size()) {
    case 0:
        return buildUrl(op, c);
    case 1:
        return buildUrl(op, c, { values[0] });
    default:
        return buildUrl(op, c, { values[0], values[1] });
    }
}

} // namespace

TEST(Catalogue, UrlForms)
{
    // The e-mail goes out with $ in place of @, both from the context and as a given value, and a
    // given e-mail replaces the context's, as in the registration case. Repeated or doubled parts,
    // such as the second language or the two ampersands before utime, belong to the expected form
    // and must not be tidied away. The three market addresses carry neither account data nor a
    // closing ampersand.
    const std::vector<UrlCase> cases {
        { "settings: language only, final &", Op::Settings, {},
            "https://bank.example:38006/?type=settings&language=en&" },
        { "sign-in: e-mail with $, password percent-encoded, empty platform", Op::SignIn, {},
            "https://bank.example:38006/?type=signin&email=ann$mail.example&passw=pa%26ss%23w%3Drd%2B%20%25"
            "&language=en&" },
        { "bitcoin balance on the bitcoin port", Op::BtcAvailable, {},
            "https://bank.example:38005/?type=get_bitcoin_available&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&token=T0K&language=en&" },
        { "addresses carry the language twice", Op::KvtAddresses,
            { { "wallet_real_name", QStringLiteral("w 1") } },
            "https://bank.example:38006/?type=get_kestrova_wallet_addresses&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&language=en&token=T0K&wallet_real_name=w%201&language=en&" },
        { "registration: own e-mail and the two ampersands before utime", Op::Registration,
            { { "email", QStringLiteral("new@x.example") }, { "utime", QStringLiteral("1700000000") } },
            "https://bank.example:38006/?type=registration&name=&email=new$x.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&&utime=1700000000&ipserv=&language=en&" },
        { "pocketcoin history: fixed include_watchonly", Op::PkoinTransactions,
            { { "count", QStringLiteral("5") } },
            "https://bank.example:38007/?type=listtransactions&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&token=T0K&wallet_real_name=&label=&count=5&skip="
            "&include_watchonly=true&language=en&" },
        { "profile: the new e-mail gets $ too", Op::UpdateUser,
            { { "new_email", QStringLiteral("b@c.example") } },
            "https://bank.example:38006/?type=update_user&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&token=T0K&language=en&new_name=&new_email=b$c.example&new_"
            "passw="
            "&iban=&holders_name=&" },
        { "unload carries confirmations=0", Op::BtcUnloadWallet,
            { { "wallet_real_name", QStringLiteral("a/b?c") } },
            "https://bank.example:38005/?type=unload_wallet_bitcoin&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&token=T0K&language=en&wallet_real_name=a/"
            "b?c&confirmations=0&" },
        { "exchange account name is encoded", Op::KvtSend, { { "address", QStringLiteral("$swapdesk$") } },
            "https://bank.example:38006/?type=send_raw_transaction_kestrova&email=ann$mail.example"
            "&passw=pa%26ss%23w%3Drd%2B%20%25&token=T0K&language=en&wallet_name=&wallet_real_name="
            "&address=$swapdesk$&amount=&passphrase=&comment=&subtractfeefromamount=&amount_send=&fee_bank="
            "&" },
        { "BTC price endpoint", Op::MarketBtcPrice, {},
            "https://prices.example:8443/tobtc?currency=USD&value=1" },
        { "PKOIN converter page", Op::MarketPkoinPage, {},
            "https://converter.example/ru/converter/pkoin/usd" },
        { "mempool fees", Op::MarketBtcFees, {}, "https://fees.example/mempool/fees" },
    };
    for (const UrlCase& c : cases)
        EXPECT_EQ(build(c.op, context(), c.values).toStdString(), std::string(c.expected)) << c.name;
}

// The service reads requests without unescaping: a value goes out as typed,
// except what would end or change the request or may not stand in a request line.
TEST(Catalogue, ValuesAreEscapedOnlyWhereTheyWouldChangeTheRequest)
{
    // In a label the @ stays as typed; the change to $ seen for e-mails does not apply here. The
    // percent sign must itself be escaped, or "100%" would look like the start of an escape.
    // Cyrillic letters take two UTF-8 bytes each, so the six letters of the sample become twelve
    // escapes.
    const struct {
        const char* name;
        QString label;
        const char* sent;
    } cases[] = {
        { "$ and other marks go as typed", QStringLiteral("a$b!c'd(e)*,;:@/?[]~"), "a$b!c'd(e)*,;:@/?[]~" },
        { "& would start a parameter", QStringLiteral("rent&type=delete"), "rent%26type%3Ddelete" },
        { "space", QStringLiteral("my rent"), "my%20rent" },
        { "# would end the request", QStringLiteral("no#5"), "no%235" },
        { "= and +", QStringLiteral("a=b+c"), "a%3Db%2Bc" },
        { "% itself", QStringLiteral("100%"), "100%25" },
        { "Cyrillic as percent-encoded UTF-8", QStringLiteral("Аренда"),
            "%D0%90%D1%80%D0%B5%D0%BD%D0%B4%D0%B0" },
        { "line break and other controls", QStringLiteral("a\nb\tc\x7f"), "a%0Ab%09c%7F" },
    };
    for (const auto& c : cases) {
        const QString url = buildUrl(Op::BtcTransactions, context(), { { "label", c.label } });
        // Looking for the value between "&label=" and "&count=" proves that it ends where it
        // should: "rent&type=delete" has to stay within the one parameter and leave nothing behind
        // it.
        EXPECT_TRUE(
            url.contains(QStringLiteral("&label=") + QLatin1String(c.sent) + QStringLiteral("&count=")))
            << c.name << ": " << url.toStdString();
    }
}

TEST(Catalogue, ARequestIdGoesLastAndOnlyWithAValue)
{
    // This is the exception to sending empty parameters: utime goes out empty, but request_id
    // appears only when it has a value.
    const QString with = buildUrl(Op::Withdrawal, context(), { { "request_id", QStringLiteral("4f1c") } });
    EXPECT_TRUE(with.endsWith(QStringLiteral("&utime=&request_id=4f1c&"))) << with.toStdString();
    // A null and an empty QString are different in Qt, yet both must count as no id.
    for (const QString& none : { QString(), QStringLiteral("") }) {
        const QString without = buildUrl(Op::BtcSend, context(), { { "request_id", none } });
        EXPECT_TRUE(without.endsWith(QStringLiteral("&feeprior=&"))) << without.toStdString();
    }
    EXPECT_FALSE(buildUrl(Op::KvtSend, context()).contains(QStringLiteral("request_id")));
}

TEST(Catalogue, OnlyRequestsThatReadMayBeSentTwiceByTheTransport)
{
    // Requests that send money or create something must not be repeated, since a second delivery
    // could carry out the action twice. Loading a wallet counts as repeatable, Refresh does not. A
    // new operation that changes something belongs in this table with false.
    const struct {
        Op op;
        bool repeatable;
    } cases[] = {
        { Op::Settings, true },
        { Op::KvtWallets, true },
        { Op::BtcLoadWallet, true },
        { Op::MarketBtcFees, true },
        { Op::KvtSend, false },
        { Op::BtcSend, false },
        { Op::PkoinSend, false },
        { Op::Withdrawal, false },
        { Op::Invoice, false },
        { Op::Refresh, false },
        { Op::KvtCreateWallet, false },
        { Op::PkoinImportKey, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogueEntry(c.op).repeatable, c.repeatable) << catalogueEntry(c.op).type.toStdString();
        // The lookup starts from a finished URL, as it would where only the address is at hand.
        // What is compared is the entry's repeatable value, not whether it is the same entry.
        const CatalogueEntry* found = catalogueEntryOfUrl(buildUrl(c.op, context()));
        // Entries with an empty type, such as the market requests, cannot be found from their URL,
        // so nullptr is the right answer for them. In the other branch the null check comes first
        // and keeps the member from being read through a null pointer.
        if (catalogueEntry(c.op).type.isEmpty())
            EXPECT_EQ(found, nullptr);
        else
            ASSERT_TRUE(found != nullptr && found->repeatable == c.repeatable)
                << catalogueEntry(c.op).type.toStdString();
    }
}

TEST(Catalogue, LanguageIsOneValueAndThePlatformFragmentIsInsertedWhole)
{
    RequestContext c = context();
    // The platform is a ready-made piece of the query whose own & must survive, while the same
    // character in the language is part of a value and becomes %26. Escaping both or neither would
    // break one of them.
    c.platform = QStringLiteral("&platform=MacOS");
    c.language = QStringLiteral("xx&odd");
    EXPECT_TRUE(buildUrl(Op::SignIn, c).endsWith(QStringLiteral("&language=xx%26odd&platform=MacOS&")));
}

TEST(Catalogue, NodeRequestsOfBothCoins)
{
    // The type names follow no single pattern: the coin stands in the middle, at the end or at the
    // start, and listunspent does not name it at all. There only the port, 38005 or 38007, tells
    // the coins apart, so names cannot be derived from one another.
    const struct {
        NodeOp op;
        Coin coin;
        const char* start;
    } cases[] = {
        { NodeOp::Wallets, Coin::Btc, "https://bank.example:38005/?type=get_bitcoin_wallets&" },
        { NodeOp::Wallets, Coin::Pkoin, "https://bank.example:38007/?type=get_pocketcoin_wallets&" },
        { NodeOp::UnloadWallet, Coin::Btc, "https://bank.example:38005/?type=unload_wallet_bitcoin&" },
        { NodeOp::CreateWallet, Coin::Pkoin, "https://bank.example:38007/?type=create_wallet_pocketcoin&" },
        { NodeOp::ImportKey, Coin::Btc, "https://bank.example:38005/?type=bitcoin_importprivkey&" },
        { NodeOp::ImportKey, Coin::Pkoin, "https://bank.example:38007/?type=pocketcoin_importprivkey&" },
        { NodeOp::Unspent, Coin::Pkoin, "https://bank.example:38007/?type=listunspent&" },
        { NodeOp::Groupings, Coin::Btc, "https://bank.example:38005/?type=listaddressgroupings&" },
        { NodeOp::Send, Coin::Pkoin, "https://bank.example:38007/?type=send_raw_transaction_pocketcoin&" },
        { NodeOp::Wif, Coin::Btc, "https://bank.example:38005/?type=get_bitcoin_wallet_wif&" },
        { NodeOp::DumpWallet, Coin::Pkoin, "https://bank.example:38007/?type=get_pocketcoin_dumpwallet&" },
    };
    for (const auto& c : cases) {
        const QString url = buildUrl(nodeOp(c.op, c.coin), context());
        EXPECT_TRUE(url.startsWith(QLatin1String(c.start))) << url.toStdString();
    }
    EXPECT_EQ(nodeOp(NodeOp::Transactions, Coin::Pkoin), Op::PkoinTransactions);
    EXPECT_EQ(nodeOp(NodeOp::LoadWallet, Coin::Btc), Op::BtcLoadWallet);
}

TEST(Catalogue, AValueForAParameterTheRequestLacksIsRefused)
{
    // "wallet_realname" is a misspelling: sent empty it would name no wallet.
    const auto misspelt = [] {
        return buildUrl(Op::KvtAddresses, context(), { { "wallet_realname", QStringLiteral("kvt_5_1") } });
    };
#ifdef QT_NO_DEBUG
    // With QT_NO_DEBUG defined the call returns an empty address; without it the process has to
    // end. EXPECT_DEATH runs the call in a child process, and its empty pattern accepts any
    // output.
    EXPECT_TRUE(misspelt().isEmpty());
#else
    EXPECT_DEATH(misspelt(), "");
#endif
    // The same call with the right name must work, which ties the refusal to the name alone.
    EXPECT_FALSE(buildUrl(Op::KvtAddresses, context(), { { "wallet_real_name", QStringLiteral("kvt_5_1") } })
                     .isEmpty());
}

TEST(Catalogue, EveryServiceUrlEndsWithOneAmpersand)
{
    // Relies on the order of the Op enum: the service's operations have to lie between Settings
    // and Refresh, and one placed outside is not checked here. The market operations must stay
    // outside, because their addresses do not end with an ampersand. A doubled ampersand is
    // refused only at the end, so the one inside the registration request passes.
    for (int i = int(Op::Settings); i <= int(Op::Refresh); ++i) {
        const QString url = buildUrl(Op(i), context());
        EXPECT_TRUE(url.endsWith(u'&')) << url.toStdString();
        EXPECT_FALSE(url.endsWith(QStringLiteral("&&"))) << url.toStdString();
    }
}

TEST(Catalogue, GetAsksTheServiceInRussianUkrainianOrEnglish)
{
    // German and Spanish are sent as English. The swap is not made for just any other code: the
    // test with "xx&odd" above expects that value to go out, merely escaped.
    const struct {
        const char* code;
        const char* sent;
    } cases[] = {
        { "de", "&language=en" },
        { "es", "&language=en" },
        { "ru", "&language=ru" },
        { "uk", "&language=uk" },
        { "en", "&language=en" },
    };
    for (const auto& c : cases) {
        RequestContext ctx = context();
        ctx.language = QLatin1String(c.code);
        const QString sent = buildUrl(Op::KvtAddresses, ctx);
        // KvtAddresses is used because it carries the language twice; a count of 2 shows that both
        // places got the same code.
        EXPECT_EQ(sent.count(QLatin1String(c.sent)), 2) << c.code;
    }
}
