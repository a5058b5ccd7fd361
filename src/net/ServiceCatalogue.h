#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

namespace kestrova {

enum class Coin { Kvt = 0, Btc = 1, Pkoin = 2 };

// "KVT", "BTC" or "PKOIN".
QString tickerOf(Coin coin);

// Every request the client sends. The service's own `type` names are in the
// catalogue table; Btc/Pkoin variants come from one node description each.
enum class Op {
    Settings,
    SignIn,
    Registration,
    SendPass,
    UpdateUser,
    Delete,
    KvtWallets,
    KvtAddresses,
    KvtCreateWallet,
    KvtCreateAddress,
    KvtRenameWallet,
    KvtEncryptWallet,
    KvtChangePassphrase,
    KvtDeleteWallet,
    KvtDeleteAddress,
    KvtTransactions,
    BtcTransactions,
    PkoinTransactions,
    FiatPayments,
    ScheduledPayments,
    BtcWallets,
    PkoinWallets,
    BtcLoadWallet,
    BtcUnloadWallet,
    PkoinLoadWallet,
    BtcCreateWallet,
    PkoinCreateWallet,
    BtcCreateAddress,
    PkoinCreateAddress,
    BtcRenameWallet,
    PkoinRenameWallet,
    BtcEncryptWallet,
    PkoinEncryptWallet,
    BtcChangePassphrase,
    PkoinChangePassphrase,
    BtcDeleteWallet,
    PkoinDeleteWallet,
    BtcDeleteAddress,
    PkoinDeleteAddress,
    BtcAddresses,
    PkoinAddresses,
    BtcGroupings,
    PkoinGroupings,
    BtcAvailable,
    PkoinAvailable,
    BtcUnspent,
    PkoinUnspent,
    BtcWif,
    PkoinWif,
    BtcDumpWallet,
    PkoinDumpWallet,
    BtcImportKey,
    PkoinImportKey,
    KvtSend,
    BtcSend,
    PkoinSend,
    Invoice,
    Withdrawal,
    Refresh,
    MarketBtcPrice,
    MarketPkoinPage,
    MarketBtcFees,
};

// The requests that Bitcoin and Pocketcoin share in shape, named without the coin.
enum class NodeOp {
    Transactions,
    Wallets,
    LoadWallet,
    UnloadWallet,
    CreateWallet,
    CreateAddress,
    RenameWallet,
    EncryptWallet,
    ChangePassphrase,
    DeleteWallet,
    DeleteAddress,
    Addresses,
    Groupings,
    Available,
    Unspent,
    Wif,
    DumpWallet,
    ImportKey,
    Send,
};

// The coin's request of a node operation. Only Bitcoin unloads a wallet.
Op nodeOp(NodeOp op, Coin coin);

enum class Endpoint { Main, Bitcoin, Pocketcoin, PriceBtc, PricePkoin, FeesBtc };

// Where requests go and the values every request shares. The e-mail and the
// password are those of the log-in fields at the moment the URL is built.
struct RequestContext {
    QString serviceHost;
    QString mainPort;
    QString bitcoinPort;
    QString pocketcoinPort;
    QString priceBtcHost;
    QString pricePkoinHost;
    QString feesBtcHost;
    QString email;
    QString password;
    QString token;
    QString language; // the interface language's code, such as "en"
    QString platform; // empty, or "&platform=MacOS"
};

using RequestValues = std::initializer_list<std::pair<const char*, QString>>;

struct CatalogueEntry {
    Op op;
    QString type; // empty for the market sources
    Endpoint endpoint;
    // Parameters in URL order. email/passw/token default to the context;
    // LANG and PLATFORM insert the context's language and platform; "&utime"
    // is written with two ampersands; "key=value" is fixed; a key ending in
    // "$" carries an e-mail ("@" sent as "$"); one ending in "?" is left out
    // while it has no value. Market entries hold a fixed path.
    QString parameters;
    // Only reads (or loads a node wallet): the transport may send it again.
    bool repeatable = true;
};

const CatalogueEntry& catalogueEntry(Op op);
// The entry of a URL the catalogue built, by its type; none for the market sources.
const CatalogueEntry* catalogueEntryOfUrl(const QString& url);

// The one place where request URLs are made. A value whose key the request
// does not have is a programming error: it asserts in debug builds and gives
// an empty URL, which no transport sends.
QString buildUrl(Op op, const RequestContext& context, RequestValues values = {});

// The root of an endpoint's place, where a warm-up opens the connection that
// the endpoint's requests then reuse.
QString endpointUrl(Endpoint endpoint, const RequestContext& context);

// "@" is sent as "$" in e-mail values; the service relies on it.
QString serviceEmail(const QString& email);

// The service is only ever asked for Russian, Ukrainian or English texts.
QString serviceLanguage(const QString& code);

} // namespace kestrova
