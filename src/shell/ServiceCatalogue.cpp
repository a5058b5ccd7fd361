/*
 * Turns an operation and its values into the URL of a GET request. A fixed table gives each
 * operation its request type, its endpoint and an ordered list of parameter tokens; buildUrl finds
 * the row, picks host and port from the context, and expands the tokens one by one. Values passed
 * by the caller come before the sign-in data held in the context. The market operations skip the
 * expansion, since their rows hold a finished path.
 */
#include "shell/ServiceCatalogue.h"

#include <QStringList>
#include <QUrl>
#include <array>

namespace kestrova {

namespace {

// The last column is a small language that buildUrl reads from left to right, so the order of
// tokens is the order in the URL. A plain word is a parameter name, LANG and PLATFORM insert
// context text, a token with `=` is copied as it stands, a leading `&` doubles the separator, and
// a trailing `$` marks an e-mail address. Exactly one space must separate tokens: an empty token
// would add `&=`, and a list continued in a second literal needs the space at the end of the
// first. Types may repeat, as listtransactions does; the endpoint then tells the chains apart.
constexpr std::array kCatalogue {
    CatalogueEntry { Op::Settings, "settings", Endpoint::Main, "LANG" },
    CatalogueEntry { Op::SignIn, "signin", Endpoint::Main, "email passw LANG PLATFORM" },
    CatalogueEntry { Op::Registration, "registration", Endpoint::Main, "name email passw &utime ipserv LANG" },
    CatalogueEntry { Op::SendPass, "sendpass", Endpoint::Main, "email LANG" },
    CatalogueEntry { Op::UpdateUser, "update_user", Endpoint::Main,
        "email passw token LANG new_name new_email$ new_passw iban holders_name" },
    CatalogueEntry { Op::Delete, "delete", Endpoint::Main, "email passw LANG" },

    CatalogueEntry { Op::KvtWallets, "get_kestrova_wallets", Endpoint::Main, "email passw token LANG" },
    CatalogueEntry { Op::KvtAddresses, "get_kestrova_wallet_addresses", Endpoint::Main,
        "email passw LANG token wallet_real_name LANG" },
    CatalogueEntry { Op::KvtCreateWallet, "create_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name passphrase LANG" },
    CatalogueEntry { Op::KvtCreateAddress, "create_new_address_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name label LANG" },
    CatalogueEntry { Op::KvtRenameWallet, "change_wallet_name_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name LANG" },
    CatalogueEntry { Op::KvtEncryptWallet, "encrypt_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name passphrase LANG" },
    CatalogueEntry { Op::KvtChangePassphrase, "change_wallet_pass_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name passphrase_old passphrase_new LANG" },
    CatalogueEntry { Op::KvtDeleteWallet, "delete_wallet_kestrova", Endpoint::Main,
        "email passw token wallet_name wallet_real_name LANG" },
    CatalogueEntry { Op::KvtDeleteAddress, "delete_address_kestrova", Endpoint::Main,
        "email passw token address LANG" },
    CatalogueEntry { Op::KvtTransactions, "listtransactions_kestrova", Endpoint::Main,
        "email passw LANG token wallet_real_name comment utime_from utime_to LANG" },

    CatalogueEntry { Op::BtcTransactions, "listtransactions", Endpoint::Bitcoin,
        "email passw token wallet_real_name label count skip include_watchonly=true LANG" },
    CatalogueEntry { Op::PkoinTransactions, "listtransactions", Endpoint::Pocketcoin,
        "email passw token wallet_real_name label count skip include_watchonly=true LANG" },

    CatalogueEntry { Op::FiatPayments, "getpayment", Endpoint::Main,
        "email passw LANG token comment utime_from utime_to LANG" },
    CatalogueEntry { Op::ScheduledPayments, "getscheduledpayment", Endpoint::Main, "email passw token LANG" },

    CatalogueEntry { Op::BtcWallets, "get_bitcoin_wallets", Endpoint::Bitcoin, "email passw token LANG" },
    CatalogueEntry { Op::PkoinWallets, "get_pocketcoin_wallets", Endpoint::Pocketcoin, "email passw token LANG" },
    CatalogueEntry { Op::BtcLoadWallet, "load_wallet_bitcoin", Endpoint::Bitcoin,
        "email passw token LANG wallet_real_name confirmations=0" },
    CatalogueEntry { Op::BtcUnloadWallet, "unload_wallet_bitcoin", Endpoint::Bitcoin,
        "email passw token LANG wallet_real_name confirmations=0" },
    CatalogueEntry { Op::PkoinLoadWallet, "load_wallet_pocketcoin", Endpoint::Pocketcoin,
        "email passw token LANG wallet_real_name confirmations=0" },

    CatalogueEntry { Op::BtcCreateWallet, "create_wallet_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_name passphrase LANG" },
    CatalogueEntry { Op::PkoinCreateWallet, "create_wallet_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_name passphrase LANG" },
    CatalogueEntry { Op::BtcCreateAddress, "create_new_address_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_name wallet_real_name label address_type LANG" },
    CatalogueEntry { Op::PkoinCreateAddress, "create_new_address_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_name wallet_real_name label address_type LANG" },
    CatalogueEntry { Op::BtcRenameWallet, "change_wallet_name_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_name wallet_real_name LANG" },
    CatalogueEntry { Op::PkoinRenameWallet, "change_wallet_name_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_name wallet_real_name LANG" },
    CatalogueEntry { Op::BtcEncryptWallet, "encrypt_wallet_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_name wallet_real_name passphrase LANG" },
    CatalogueEntry { Op::PkoinEncryptWallet, "encrypt_wallet_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_name wallet_real_name passphrase LANG" },
    CatalogueEntry { Op::BtcChangePassphrase, "change_wallet_pass_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_name wallet_real_name passphrase_old passphrase_new LANG" },
    CatalogueEntry { Op::PkoinChangePassphrase, "change_wallet_pass_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_name wallet_real_name passphrase_old passphrase_new LANG" },
    CatalogueEntry { Op::BtcDeleteWallet, "delete_wallet_bitcoin", Endpoint::Bitcoin,
        "email passw token wallet_display_name wallet_real_name LANG" },
    CatalogueEntry { Op::PkoinDeleteWallet, "delete_wallet_pocketcoin", Endpoint::Pocketcoin,
        "email passw token wallet_display_name wallet_real_name LANG" },
    CatalogueEntry { Op::BtcDeleteAddress, "delete_address_bitcoin", Endpoint::Bitcoin,
        "email passw token address LANG" },
    CatalogueEntry { Op::PkoinDeleteAddress, "delete_address_pocketcoin", Endpoint::Pocketcoin,
        "email passw token address LANG" },
    CatalogueEntry { Op::BtcAddresses, "get_bitcoin_wallet_addresses", Endpoint::Bitcoin,
        "email passw LANG token wallet_real_name LANG" },
    CatalogueEntry { Op::PkoinAddresses, "get_pocketcoin_wallet_addresses", Endpoint::Pocketcoin,
        "email passw LANG token wallet_real_name LANG" },
    CatalogueEntry { Op::BtcGroupings, "listaddressgroupings", Endpoint::Bitcoin,
        "email passw LANG token wallet_real_name LANG" },
    CatalogueEntry { Op::PkoinGroupings, "listaddressgroupings", Endpoint::Pocketcoin,
        "email passw LANG token wallet_real_name LANG" },
    CatalogueEntry { Op::BtcAvailable, "get_bitcoin_available", Endpoint::Bitcoin, "email passw token LANG" },
    CatalogueEntry { Op::PkoinAvailable, "get_pocketcoin_available", Endpoint::Pocketcoin, "email passw token LANG" },
    CatalogueEntry { Op::BtcUnspent, "listunspent", Endpoint::Bitcoin,
        "email passw token LANG wallet_real_name confirmations=0" },
    CatalogueEntry { Op::PkoinUnspent, "listunspent", Endpoint::Pocketcoin,
        "email passw token LANG wallet_real_name confirmations=0" },
    CatalogueEntry { Op::BtcWif, "get_bitcoin_wallet_wif", Endpoint::Bitcoin,
        "email passw token wallet_real_name address passphrase LANG" },
    CatalogueEntry { Op::PkoinWif, "get_pocketcoin_wallet_wif", Endpoint::Pocketcoin,
        "email passw token wallet_real_name address passphrase LANG" },
    CatalogueEntry { Op::BtcDumpWallet, "get_bitcoin_dumpwallet", Endpoint::Bitcoin,
        "email passw token wallet_real_name passphrase LANG" },
    CatalogueEntry { Op::PkoinDumpWallet, "get_pocketcoin_dumpwallet", Endpoint::Pocketcoin,
        "email passw token wallet_real_name passphrase LANG" },
    CatalogueEntry { Op::BtcImportKey, "bitcoin_importprivkey", Endpoint::Bitcoin,
        "email passw token wallet_real_name passphrase wif label LANG" },
    CatalogueEntry { Op::PkoinImportKey, "pocketcoin_importprivkey", Endpoint::Pocketcoin,
        "email passw token wallet_real_name passphrase wif label LANG" },

    CatalogueEntry { Op::KvtSend, "send_raw_transaction_kestrova", Endpoint::Main,
        "email passw token LANG wallet_name wallet_real_name address amount passphrase comment "
        "subtractfeefromamount amount_send fee_bank" },
    CatalogueEntry { Op::BtcSend, "send_raw_transaction_bitcoin", Endpoint::Bitcoin,
        "email passw token LANG wallet_name wallet_real_name address amount passphrase "
        "subtractfeefromamount amount_send fee fee_bank feeprior" },
    CatalogueEntry { Op::PkoinSend, "send_raw_transaction_pocketcoin", Endpoint::Pocketcoin,
        "email passw token LANG wallet_name wallet_real_name address amount passphrase "
        "subtractfeefromamount amount_send fee fee_bank feeprior" },
    CatalogueEntry { Op::Invoice, "invoice", Endpoint::Main,
        "email passw token LANG currency amount amount_currency utime comment" },
    CatalogueEntry { Op::Withdrawal, "withdrawal", Endpoint::Main, "email passw token LANG iban amount name utime" },
    CatalogueEntry { Op::Refresh, "refresh", Endpoint::Main, "email passw token LANG" },

    CatalogueEntry { Op::MarketBtcPrice, nullptr, Endpoint::PriceBtc, "/tobtc?currency=USD&value=1" },
    CatalogueEntry { Op::MarketPkoinPage, nullptr, Endpoint::PricePkoin, "/ru/converter/pkoin/usd" },
    CatalogueEntry { Op::MarketBtcFees, nullptr, Endpoint::FeesBtc, "/mempool/fees" },
};

// The first pair with the name wins. The found flag is needed because a value may be passed and
// yet be empty, which the returned string alone could not tell from a missing one.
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

QString encode(const QString& value)
{
    // Percent-encoding works on the UTF-8 bytes and gives pure ASCII, so the Latin-1 conversion
    // loses nothing. Letters, digits and `-._~` stay; a space becomes %20 and `&` becomes %26, so
    // a value cannot break up the parameter list.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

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
    // Reached only by a value that matches none of the cases.
    return {};
}

} // namespace

// The reference points into the constant table and stays valid for the whole run. The search goes
// by op and not by position, so rows can be reordered freely.
const CatalogueEntry& catalogueEntry(Op op)
{
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.op == op)
            return entry;
    }
    // Every operation passed in must have a row: reaching this point is undefined behaviour, not
    // an error that can be caught. A new Op therefore needs its table row before its first use.
    Q_UNREACHABLE();
}

QString serviceEmail(const QString& email)
{
    QString result = email;
    result.replace(u'@', u'$');
    return result;
}

QString buildUrl(Op op, const RequestContext& context, RequestValues values)
{
    const CatalogueEntry& entry = catalogueEntry(op);
    QString url = QStringLiteral("https://") + origin(entry.endpoint, context);
    // A row without a type holds a complete path with its query: MarketBtcFees gives the fee host
    // followed by `/mempool/fees`. Nothing is encoded, and no closing `&` is added.
    if (entry.type == nullptr)
        return url + QLatin1String(entry.parameters);

    url += QStringLiteral("/?type=") + QLatin1String(entry.type);
    // The tokens below are views into this string, so it has to outlive the loop.
    const QString all = QLatin1String(entry.parameters);
    const auto parameters = QStringView(all).split(u' ');
    for (QStringView parameter : parameters) {
        if (parameter == u"LANG") {
            // Added without a separator or encoding, so the context text must bring its own `&`;
            // otherwise it would run into the value before it. A row that lists LANG twice gets it
            // twice.
            url += context.language;
            continue;
        }
        if (parameter == u"PLATFORM") {
            url += context.platform;
            continue;
        }
        // A fixed pair such as `confirmations=0` goes in unencoded and cannot be overridden
        // through values. The test comes before the name handling, which would otherwise take the
        // whole pair for a name and add a second `=`.
        if (parameter.contains(u'=')) {
            url += u'&' + parameter.toString();
            continue;
        }
        QString prefix = QStringLiteral("&");
        QStringView key = parameter;
        // For `&utime` the name looked up is `utime`, and the URL gets `&&utime=`.
        if (key.startsWith(u'&')) {
            prefix = QStringLiteral("&&");
            key = key.sliced(1);
        }
        // The name email implies the address form without a mark; other address parameters need
        // the `$`, which is cut off before the lookup. So `new_email$` is looked up and sent as
        // new_email.
        bool isEmail = key == u"email";
        if (key.endsWith(u'$')) {
            isEmail = true;
            key.chop(1);
        }
        bool found = false;
        QString value = lookup(values, key, &found);
        // The context fills in only what the caller left out: an e-mail passed as an empty string
        // stays empty. A missing value for any other name is no error, and the parameter is sent
        // with nothing after its `=`.
        if (!found) {
            if (key == u"email")
                value = context.email;
            else if (key == u"passw")
                value = context.password;
            else if (key == u"token")
                value = context.token;
        }
        if (isEmail)
            value = serviceEmail(value);
        url += prefix + key.toString() + u'=' + encode(value);
    }
    // Typed requests end with a separator even when the last token was LANG or a fixed pair.
    return url + u'&';
}

} // namespace kestrova
