/*
 * Describes the service's requests as rows of text and turns them into URLs. Two constant tables,
 * one for single requests and one for those the coin nodes answer, are merged on first use into an
 * array indexed by Op. buildUrl() walks an entry's parameter words in order and fills them from
 * the caller's values or the session context; catalogueEntryOfUrl() goes the other way, from a
 * finished URL to its entry, so that the sender can see whether the request may be repeated. A
 * row's words also decide which values buildUrl() accepts.
 */
#include "net/ServiceCatalogue.h"

#include <QLoggingCategory>

#include <array>
#include <vector>

Q_LOGGING_CATEGORY(lcCatalogue, "kestrova.catalogue")

namespace kestrova {

namespace {

// Whether the transport may send a request again on its own: a request that
// only reads, or loads a node wallet, may; one that changes anything may not.
enum Effect : bool { Changes = false, Reads = true };

struct MainRow {
    Op op;
    // Null for a public page: buildUrl() then appends `parameters` to the host as the whole path
    // and query.
    const char* type;
    Endpoint endpoint;
    // Words parted by exactly one space, sent in this order; a second space would make an empty
    // word and put "&=" into the URL. LANG and PLATFORM come from the context, a word with "="
    // goes out as written, a leading "&" doubles the separator, a trailing "$" marks an e-mail
    // address and a trailing "?" a value left out when empty. A word listed twice, as LANG is in
    // some rows, is sent twice.
    const char* parameters;
    Effect effect;
};

// Where a row's words run over two literals, the language joins them as they are, so the space
// before the first closing quote is needed to keep the words apart.
constexpr MainRow kMainRows[] = {
    { Op::Settings, "settings", Endpoint::Main, "LANG", Reads },
    { Op::SignIn, "signin", Endpoint::Main, "email passw LANG PLATFORM", Reads },
    { Op::Registration, "registration", Endpoint::Main, "name email passw &utime ipserv LANG", Changes },
    { Op::SendPass, "sendpass", Endpoint::Main, "email LANG", Changes },
    { Op::UpdateUser, "update_user", Endpoint::Main,
        "email passw token LANG new_name new_email$ new_passw iban holders_name", Changes },
    { Op::Delete, "delete", Endpoint::Main, "email passw LANG", Changes },

    { Op::KvtWallets, "get_kestrova_wallets", Endpoint::Main, "email passw token LANG", Reads },
    { Op::KvtAddresses, "get_kestrova_wallet_addresses", Endpoint::Main,
        "email passw LANG token wallet_real_name LANG", Reads },
    { Op::KvtCreateWallet, "create_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name passphrase LANG", Changes },
    { Op::KvtCreateAddress, "create_new_address_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name label LANG", Changes },
    { Op::KvtRenameWallet, "change_wallet_name_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name LANG", Changes },
    { Op::KvtEncryptWallet, "encrypt_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name passphrase LANG", Changes },
    { Op::KvtChangePassphrase, "change_wallet_pass_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name passphrase_old passphrase_new LANG", Changes },
    { Op::KvtDeleteWallet, "delete_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name LANG", Changes },
    { Op::KvtDeleteAddress, "delete_address_kestrova", Endpoint::Main, "email passw token address LANG",
        Changes },
    { Op::KvtTransactions, "listtransactions_kestrova", Endpoint::Main,
        "email passw LANG token wallet_real_name comment utime_from utime_to LANG", Reads },

    { Op::FiatPayments, "getpayment", Endpoint::Main,
        "email passw LANG token comment utime_from utime_to LANG", Reads },
    { Op::ScheduledPayments, "getscheduledpayment", Endpoint::Main, "email passw token LANG", Reads },

    { Op::KvtSend, "send_raw_transaction_kestrova", Endpoint::Main,
        "email passw token LANG wallet_name wallet_real_name address amount passphrase comment "
        "subtractfeefromamount amount_send fee_bank request_id?",
        Changes },
    { Op::Invoice, "invoice", Endpoint::Main,
        "email passw token LANG currency amount amount_currency utime comment", Changes },
    { Op::Withdrawal, "withdrawal", Endpoint::Main,
        "email passw token LANG iban amount name utime request_id?", Changes },
    // It marks the payment it reports as reported.
    { Op::Refresh, "refresh", Endpoint::Main, "email passw token LANG", Changes },

    { Op::MarketBtcPrice, nullptr, Endpoint::PriceBtc, "/tobtc?currency=USD&value=1", Reads },
    { Op::MarketPkoinPage, nullptr, Endpoint::PricePkoin, "/ru/converter/pkoin/usd", Reads },
    { Op::MarketBtcFees, nullptr, Endpoint::FeesBtc, "/mempool/fees", Reads },
};

// A request both coin nodes answer; "%1" in the type stands for the coin's word.
struct NodeRow {
    NodeOp node;
    Op bitcoin;
    Op pocketcoin;
    const char* type;
    const char* parameters;
    Effect effect;
};

// Marks a coin that has no such request, as Pkoin for UnloadWallet; catalogue() makes no entry for
// it and nodeOp() asserts against it.
constexpr Op kNone = Op(-1);

constexpr NodeRow kNodeRows[] = {
    { NodeOp::Transactions, Op::BtcTransactions, Op::PkoinTransactions, "listtransactions",
        "email passw token wallet_real_name label count skip include_watchonly=true LANG", Reads },
    { NodeOp::Wallets, Op::BtcWallets, Op::PkoinWallets, "get_%1_wallets", "email passw token LANG", Reads },
    { NodeOp::LoadWallet, Op::BtcLoadWallet, Op::PkoinLoadWallet, "load_wallet_%1",
        "email passw token LANG wallet_real_name confirmations=0", Reads },
    { NodeOp::UnloadWallet, Op::BtcUnloadWallet, kNone, "unload_wallet_%1",
        "email passw token LANG wallet_real_name confirmations=0", Reads },
    { NodeOp::CreateWallet, Op::BtcCreateWallet, Op::PkoinCreateWallet, "create_wallet_%1",
        "email passw token wallet_name passphrase LANG", Changes },
    { NodeOp::CreateAddress, Op::BtcCreateAddress, Op::PkoinCreateAddress, "create_new_address_%1",
        "email passw token wallet_name wallet_real_name label address_type LANG", Changes },
    { NodeOp::RenameWallet, Op::BtcRenameWallet, Op::PkoinRenameWallet, "change_wallet_name_%1",
        "email passw token wallet_name wallet_real_name LANG", Changes },
    { NodeOp::EncryptWallet, Op::BtcEncryptWallet, Op::PkoinEncryptWallet, "encrypt_wallet_%1",
        "email passw token wallet_name wallet_real_name passphrase LANG", Changes },
    { NodeOp::ChangePassphrase, Op::BtcChangePassphrase, Op::PkoinChangePassphrase, "change_wallet_pass_%1",
        "email passw token wallet_name wallet_real_name passphrase_old passphrase_new LANG", Changes },
    { NodeOp::DeleteWallet, Op::BtcDeleteWallet, Op::PkoinDeleteWallet, "delete_wallet_%1",
        "email passw token wallet_display_name wallet_real_name LANG", Changes },
    { NodeOp::DeleteAddress, Op::BtcDeleteAddress, Op::PkoinDeleteAddress, "delete_address_%1",
        "email passw token address LANG", Changes },
    { NodeOp::Addresses, Op::BtcAddresses, Op::PkoinAddresses, "get_%1_wallet_addresses",
        "email passw LANG token wallet_real_name LANG", Reads },
    { NodeOp::Groupings, Op::BtcGroupings, Op::PkoinGroupings, "listaddressgroupings",
        "email passw LANG token wallet_real_name LANG", Reads },
    { NodeOp::Available, Op::BtcAvailable, Op::PkoinAvailable, "get_%1_available", "email passw token LANG",
        Reads },
    { NodeOp::Unspent, Op::BtcUnspent, Op::PkoinUnspent, "listunspent",
        "email passw token LANG wallet_real_name confirmations=0", Reads },
    { NodeOp::Wif, Op::BtcWif, Op::PkoinWif, "get_%1_wallet_wif",
        "email passw token wallet_real_name address passphrase LANG", Reads },
    { NodeOp::DumpWallet, Op::BtcDumpWallet, Op::PkoinDumpWallet, "get_%1_dumpwallet",
        "email passw token wallet_real_name passphrase LANG", Reads },
    { NodeOp::ImportKey, Op::BtcImportKey, Op::PkoinImportKey, "%1_importprivkey",
        "email passw token wallet_real_name passphrase wif label LANG", Changes },
    { NodeOp::Send, Op::BtcSend, Op::PkoinSend, "send_raw_transaction_%1",
        "email passw token LANG wallet_name wallet_real_name address amount passphrase "
        "subtractfeefromamount amount_send fee fee_bank feeprior request_id?",
        Changes },
};

// What tells one coin node's requests from the other's.
struct NodeCoin {
    Coin coin;
    const char* word;
    Endpoint endpoint;
};

constexpr NodeCoin kNodeCoins[] = {
    { Coin::Btc, "bitcoin", Endpoint::Bitcoin },
    { Coin::Pkoin, "pocketcoin", Endpoint::Pocketcoin },
};

// Holds only while MarketBtcFees is the last Op: one added behind it would index past the end of
// the array.
constexpr int kOpCount = int(Op::MarketBtcFees) + 1;

const std::array<CatalogueEntry, kOpCount>& catalogue()
{
    // C++ lets one thread run this initialisation while others wait, and the table is constant
    // afterwards, so the user-interface thread and the tasks can share references into it.
    static const auto table = [] {
        std::array<CatalogueEntry, kOpCount> entries {};
        for (const MainRow& row : kMainRows) {
            entries[int(row.op)] = { row.op, row.type ? QString::fromLatin1(row.type) : QString(),
                row.endpoint, QString::fromLatin1(row.parameters), row.effect == Reads };
        }
        for (const NodeRow& row : kNodeRows) {
            for (const NodeCoin& coin : kNodeCoins) {
                const Op op = coin.coin == Coin::Btc ? row.bitcoin : row.pocketcoin;
                if (op == kNone)
                    continue;
                // "get_%1_wallets" becomes get_bitcoin_wallets and get_pocketcoin_wallets. A type
                // without "%1" stays the same for both coins: listunspent gives two entries that
                // differ in Op and endpoint.
                QString type = QString::fromLatin1(row.type);
                type.replace(QLatin1String("%1"), QLatin1String(coin.word));
                entries[int(op)]
                    = { op, type, coin.endpoint, QString::fromLatin1(row.parameters), row.effect == Reads };
            }
        }
        return entries;
    }();
    return table;
}

// `found` tells a value given as empty from one not given: an empty email from the caller is sent
// empty, while a missing one is filled from the context. Of two values with the same name the
// first counts.
QString lookup(RequestValues values, QStringView key, bool* found)
{
    for (const auto& [name, value] : values) {
        if (key == QLatin1String(name)) {
            *found = true;
            return value;
        }
    }
    *found = false;
    return {};
}

// The value keys of a row's parameters, without the "&", "$" and "?" marks.
QStringView parameterKey(QStringView parameter)
{
    // "&utime" gives utime, "new_email$" gives new_email and "request_id?" gives request_id. One
    // end mark at most is taken off, so "$" and "?" cannot be combined on a word.
    if (parameter.startsWith(u'&'))
        parameter = parameter.sliced(1);
    if (parameter.endsWith(u'$') || parameter.endsWith(u'?'))
        parameter.chop(1);
    return parameter;
}

bool hasParameter(const CatalogueEntry& entry, QLatin1String key)
{
    // Words with "=" are fixed text, so a caller's value for one, such as confirmations, is turned
    // down.
    for (QStringView parameter : QStringView(entry.parameters).split(u' ')) {
        if (!parameter.contains(u'=') && parameterKey(parameter) == key)
            return true;
    }
    return false;
}

// The service reads requests without unescaping, so a value goes out as it
// is, except what would end or change the request or may not stand in a
// request line.
QString encode(const QString& value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = value.toUtf8();
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Without this cast, bytes from 0x80 up would be negative where char is signed, and so
        // would the index into kHex. A space, 0x20, splits into 2 and 0 and gives "%20"; "é" is
        // the two bytes C3 A9 and gives "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool escaped
            = byte <= 0x20 || byte >= 0x7F || c == '&' || c == '#' || c == '%' || c == '+' || c == '=';
        if (escaped) {
            out += u'%';
            out += QLatin1Char(kHex[byte >> 4]);
            out += QLatin1Char(kHex[byte & 0x0F]);
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

// The service's endpoints share one host and differ by port; the price and fee hosts are used as
// they stand, with no port added.
QString origin(Endpoint endpoint, const RequestContext& context)
{
    switch (endpoint) {
    case Endpoint::Main:
        return context.serviceHost + u':' + context.mainPort;
    case Endpoint::Bitcoin:
        return context.serviceHost + u':' + context.bitcoinPort;
    case Endpoint::Pocketcoin:
        return context.serviceHost + u':' + context.pocketcoinPort;
    case Endpoint::PriceBtc:
        return context.priceBtcHost;
    case Endpoint::PricePkoin:
        return context.pricePkoinHost;
    case Endpoint::FeesBtc:
        return context.feesBtcHost;
    }
    return {};
}

} // namespace

QString endpointUrl(Endpoint endpoint, const RequestContext& context)
{
    return QStringLiteral("https://") + origin(endpoint, context) + u'/';
}

// `coin` has to be Btc or Pkoin, as the rows have no column for Kvt, and UnloadWallet goes with
// Btc only; the assertion checks both.
Op nodeOp(NodeOp op, Coin coin)
{
    for (const NodeRow& row : kNodeRows) {
        if (row.node == op) {
            const Op result = coin == Coin::Pkoin ? row.pocketcoin : row.bitcoin;
            Q_ASSERT(result != kNone && coin != Coin::Kvt);
            return result;
        }
    }
    Q_UNREACHABLE();
}

const CatalogueEntry& catalogueEntry(Op op)
{
    // at() checks the index, so kNone, which converts to a huge number, throws std::out_of_range
    // instead of reading outside the array.
    return catalogue().at(std::size_t(op));
}

// Takes the text between "/?type=" and the next "&" or the end, so "/?type=invoice&email=" gives
// invoice; a URL without that mark gives null. For a type both nodes share, such as listunspent,
// the entry with the lower Op is returned whatever the port. Its `type` and `repeatable` hold for
// both, as they come from one row, but `op` and `endpoint` may be the other coin's.
const CatalogueEntry* catalogueEntryOfUrl(const QString& url)
{
    static const QString kTypeMark = QStringLiteral("/?type=");
    const qsizetype mark = url.indexOf(kTypeMark);
    if (mark < 0)
        return nullptr;
    const qsizetype from = mark + kTypeMark.size();
    const QStringView type = QStringView(url).sliced(
        from, url.indexOf(u'&', from) < 0 ? url.size() - from : url.indexOf(u'&', from) - from);
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

QString tickerOf(Coin coin)
{
    switch (coin) {
    case Coin::Kvt:
        return QStringLiteral("KVT");
    case Coin::Btc:
        return QStringLiteral("BTC");
    case Coin::Pkoin:
        return QStringLiteral("PKOIN");
    }
    return {};
}

QString serviceEmail(const QString& email)
{
    QString result = email;
    result.replace(u'@', u'$');
    return result;
}

QString serviceLanguage(const QString& code)
{
    // Just these two codes are replaced; any other goes through unchanged.
    if (code == QLatin1String("de") || code == QLatin1String("es"))
        return QStringLiteral("en");
    return code;
}

QString buildUrl(Op op, const RequestContext& context, RequestValues values)
{
    const CatalogueEntry& entry = catalogueEntry(op);
    // Checked before anything is built: a misspelt name would otherwise be dropped in silence, and
    // the parameter meant would go out without its value. A debug build stops at the assertion, a
    // release build returns an empty URL.
    for (const auto& value : values) {
        if (!hasParameter(entry, QLatin1String(value.first))) {
            qCCritical(lcCatalogue) << "request" << entry.type << "has no parameter" << value.first;
            Q_ASSERT_X(false, "buildUrl", "a value for a parameter the request does not have");
            return {};
        }
    }
    QString url = QStringLiteral("https://") + origin(entry.endpoint, context);
    if (entry.type.isEmpty())
        return url + entry.parameters;

    url += QStringLiteral("/?type=") + entry.type;
    for (QStringView parameter : QStringView(entry.parameters).split(u' ')) {
        if (parameter == u"LANG") {
            url += QStringLiteral("&language=") + encode(serviceLanguage(context.language));
            continue;
        }
        if (parameter == u"PLATFORM") {
            // Added as it stands, without a separator, a name or escaping, so the context's text
            // has to bring what it needs of them.
            url += context.platform;
            continue;
        }
        if (parameter.contains(u'=')) {
            url += u'&' + parameter.toString();
            continue;
        }
        // "&utime" with the value 5 goes out as "&&utime=5". A word without a "?" is sent even
        // when it has no value: "label" then becomes "&label=".
        const QString prefix = parameter.startsWith(u'&') ? QStringLiteral("&&") : QStringLiteral("&");
        const QStringView key = parameterKey(parameter);
        const bool isEmail = key == u"email" || parameter.endsWith(u'$');
        bool found = false;
        QString value = lookup(values, key, &found);
        // The caller's value comes first, so a request can carry other credentials than the
        // session's. These three names alone fall back on the context.
        if (!found) {
            if (key == u"email")
                value = context.email;
            else if (key == u"passw")
                value = context.password;
            else if (key == u"token")
                value = context.token;
        }
        // Comes after the lookup, so it covers a caller's address and the context's alike; the "$"
        // it puts in passes encode() unchanged.
        if (isEmail)
            value = serviceEmail(value);
        // An optional parameter is left out while it has no value.
        if (parameter.endsWith(u'?') && value.isEmpty())
            continue;
        url += prefix + key.toString() + u'=' + encode(value);
    }
    return url + u'&';
}

} // namespace kestrova
