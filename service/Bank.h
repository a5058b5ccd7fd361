#pragma once

#include "Crypto.h"
#include "Database.h"
#include "FeeRules.h"
#include "Market.h"
#include "Query.h"
#include "SigninLimiter.h"
#include "Texts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kestrova::service {

struct Config {
    std::string dataDir;
    std::string host = "localhost";
    int mainPort = 38006;
    int bitcoinPort = 38005;
    int pocketcoinPort = 38007;
    int sitePort = 38008;
    bool autoActivate = false;
    int tokenTtlSeconds = 86400;
    int invoiceDelaySeconds = 30; // below zero: only the pay-invoice command pays
    int blockSeconds = 60;
    int rescanSeconds = 0; // how long a node wallet rescans after a key import
    int signinAttempts = 10; // failed sign-ins per account in 15 minutes; ten times that per address
    int hashIterations = 600000; // PBKDF2-SHA256 iterations of new password and passphrase hashes
};

enum class Port { Main, Bitcoin, Pocketcoin };

// A refusal: the text goes back to the client as the whole reply.
struct Refused {
    std::string text;
};

inline const char* kExchangeAccount = "$swapdesk$";
// KVT (francs) per US dollar: the client turns USD into KVT by multiplying by it.
inline const char* kDefaultKvtRate = "0.90";
inline const char* kBankFeeAccount = "$bankfees$";

class Bank {
public:
    Bank(Database& db, Config config);

    // One service request; the reply body.
    std::string handle(Port port, const std::string& target, const std::string& peer = {});

    // Site pages that touch accounts.
    std::string activationPage(const std::string& code);
    std::string resetPage(const std::string& code);

    // Commands.
    void credit(Coin coin, const std::string& email, const std::string& wallet, const std::string& amount,
        int confirmations);
    std::int64_t payInvoice(const std::string& email, std::optional<std::int64_t> id);
    void schedule(const std::string& email, const std::string& currency, const std::string& address,
        const std::string& amount, const std::string& description);
    void activate(const std::string& email);
    void pruneTokens();
    std::vector<std::string> audit();

    const Config& config() const { return config_; }
    static std::string demoEmail() { return "demo@kestrova.bank"; }
    static std::string demoPassword() { return "KestrovaDemo1"; }

private:
    struct Ctx {
        const Query& q;
        Lang lang = Lang::En;
        std::int64_t now = 0;
        std::int64_t userId = 0;
        Prices prices;
        Coin coin = Coin::Kvt;
        std::string peer; // the client's network address
        std::string requestId; // a money-moving request's own id, when it sends one
        std::string requestDigest; // what that request asks for, without its credentials
    };
    using Handler = std::string (Bank::*)(Ctx&);
    struct Route {
        Handler handler;
        bool list; // answers "-" to an invalid token
        bool needsToken;
    };

    struct Wallet {
        std::int64_t id = 0, userId = 0, balance = 0; // balance: KVT wallets only
        std::string display, real;
        std::optional<std::string> passHash, marker;
    };
    struct Spend {
        std::int64_t amount = 0, networkFee = 0, bankFee = 0;
    };

    // Parameters.
    std::string text(
        Ctx& c, const char* key, std::size_t maxLength, bool required = true, bool allowComma = true);
    std::int64_t amount(Ctx& c, const char* key, int decimals);
    bool flag(Ctx& c, const char* key);
    std::string email(Ctx& c, const char* key);
    [[noreturn]] void refuse(Ctx& c, Msg msg, std::initializer_list<std::string> args = {});

    // Request ids of the money-moving operations: the first accepted request
    // with an id is carried out and its reply kept with what it moved; a
    // repeat of the same request gets that reply and moves nothing.
    struct Answered {
        std::string text; // the reply kept for the id
    };
    static bool takesRequestId(Handler handler);
    static std::string requestDigest(const Query& q);
    // The kept reply for the request's id, or the refusal of a different
    // request under that id; none when the id is new.
    std::optional<std::string> keptReply(Ctx& c);
    // Keeps the reply under the request's id in the same transaction as what
    // the request moved, then commits. Throws Answered when a request with
    // the same id was answered first, and refuses when the account has kept
    // its most ids of a day: the transaction then moves nothing.
    std::string commitReply(Ctx& c, Database::Transaction& tx, const std::string& reply);

    // Wallets of any coin: the port's coin, KVT on the main port.
    std::optional<Wallet> walletByReal(Coin coin, const std::string& realName);
    Wallet wallet(Ctx& c, const std::string& realName);
    std::int64_t createWallet(Coin coin, std::int64_t userId, const std::string& display,
        const std::string& real, const std::optional<std::string>& passphrase, std::int64_t now);
    bool passphraseOk(const Wallet& w, const std::string& given, bool markerAllowed);
    Wallet unlockWallet(Ctx& c, const std::string& realName, const std::string& passphrase);
    void upgradePassphrase(Ctx& c, Wallet& w, const std::string& passphrase);
    void recheckWallet(Ctx& c, Wallet& w);
    std::string opRenameWallet(Ctx& c);
    std::string opEncryptWallet(Ctx& c);
    std::string opChangePassphrase(Ctx& c);
    std::string opDeleteWallet(Ctx& c);
    std::string opDeleteAddress(Ctx& c);
    std::optional<std::int64_t> ownedNodeWallet(Ctx& c);
    std::string opNodeLoad(Ctx& c);
    std::string opNodeUnload(Ctx& c);

    // Accounts.
    void checkSigninWait(Ctx& c, const std::string& account);
    // The password against the account's hash, or against a hash of no
    // account (as slow) when there is none; counted by the sign-in limits.
    bool passwordMatches(
        Ctx& c, const std::string& account, const std::string* hash, const std::string& password);
    std::string opSettings(Ctx& c);
    std::string opSignin(Ctx& c);
    std::string opRegistration(Ctx& c);
    std::string opSendpass(Ctx& c);
    std::string opUpdateUser(Ctx& c);
    std::string opDelete(Ctx& c);
    bool authenticate(Ctx& c);
    void checkNameAndEmail(Ctx& c, const std::string& name, const std::string& mail);
    void checkPassword(Ctx& c, const std::string& password);
    std::int64_t createUser(const std::string& email, const std::string& name, const std::string& password,
        const std::string& language, bool active, std::int64_t now);

    // KVT ledger.
    std::string opKvtWallets(Ctx& c);
    std::string opKvtAddresses(Ctx& c);
    std::string opKvtCreateWallet(Ctx& c);
    std::string opKvtCreateAddress(Ctx& c);
    std::string opKvtHistory(Ctx& c);
    std::string opKvtSend(Ctx& c);
    std::string addKvtAddress(
        std::int64_t walletId, const std::optional<std::string>& label, std::int64_t now);
    void kvtMove(std::int64_t fromWallet, std::int64_t toWallet, std::int64_t sent, std::int64_t fee,
        const std::string& toAddress, const std::string& fromAddress,
        const std::optional<std::string>& comment, std::int64_t now, const std::string& paymentId);
    void kvtRecord(std::int64_t walletId, const char* type, const std::string& paymentId,
        const std::string& address, const std::optional<std::string>& comment, std::int64_t amount,
        std::int64_t fee, std::int64_t now);
    std::string firstKvtAddress(std::int64_t walletId);

    // Node ledgers.
    std::string opNodeWallets(Ctx& c);
    std::string opNodeCreateWallet(Ctx& c);
    std::string opNodeCreateAddress(Ctx& c);
    std::string opNodeAddresses(Ctx& c);
    std::string opNodeGroupings(Ctx& c);
    std::string opNodeAvailable(Ctx& c);
    std::string opNodeUnspent(Ctx& c);
    std::string opNodeHistory(Ctx& c);
    std::string opNodeWif(Ctx& c);
    std::string opNodeDump(Ctx& c);
    std::string opNodeImport(Ctx& c);
    std::string opNodeSend(Ctx& c);
    std::string storeNodeKey(Coin coin, std::int64_t walletId, const NodeKey& key,
        const std::optional<std::string>& label, std::int64_t now);
    std::string addNodeAddress(Coin coin, std::int64_t walletId, const std::string& type,
        const std::optional<std::string>& label, std::int64_t now);
    std::int64_t nodeBalance(Coin coin, std::int64_t walletId);
    std::string nodeReceive(Coin coin, std::int64_t walletId, const std::string& address, std::int64_t amount,
        const std::optional<std::string>& comment, std::int64_t time, const std::string& txid = {},
        int vout = 0);
    std::string nodePay(Coin coin, const Wallet& from, const std::string& address, const Spend& spend,
        std::int64_t now, const std::optional<std::string>& comment = std::nullopt);
    int confirmations(std::int64_t time, std::int64_t now) const;
    std::string nodeError(const char* method, int code, const std::string& message, bool quoted = false);

    // Exchange, invoices, bank transfers.
    std::string opInvoice(Ctx& c);
    std::string opRefresh(Ctx& c);
    std::string opWithdrawal(Ctx& c);
    std::string opPayments(Ctx& c);
    std::string opScheduled(Ctx& c);
    void exchangePassphrase(Ctx& c, const std::string& given);
    // A payout settles the open credits of one purpose ("exchange",
    // "invoice" or "withdrawal"), or only the credit `only` when given.
    void consumeCredits(Ctx& c, const std::string& coin, std::int64_t minor, const std::string& purpose,
        std::optional<std::int64_t> only = std::nullopt);
    std::int64_t addCredit(std::int64_t userId, const std::string& coin, std::int64_t amount,
        std::int64_t fee, std::optional<std::int64_t> sourceWallet, const std::string& purpose,
        std::int64_t now);
    // Gives `back` of an unused KVT credit to the wallet it came from, with
    // the same share of its fee (at most `maxFee`); the KVT that moved.
    std::int64_t refundCredit(Ctx& c, std::int64_t creditId, std::int64_t back, std::int64_t maxFee,
        std::int64_t walletId, const std::string& paymentId, const std::optional<std::string>& comment);
    // The credit of the paid invoice that a payout of `sent` delivers: the
    // oldest open one of that currency made for that many coins.
    std::optional<std::int64_t> deliveredInvoice(Ctx& c, const std::string& currency, std::int64_t sent);
    void checkBankFee(
        Ctx& c, std::int64_t fee, const FeeRule& rule, double base, int decimals, double slack = 0);
    void checkNetworkFee(Ctx& c, std::int64_t network);
    std::optional<std::string> returnWithdrawalCredit(Ctx& c);
    void settleInvoice(std::int64_t invoiceId, std::int64_t now);
    void settleDueInvoices(std::int64_t userId, std::int64_t now);
    void markScheduledDone(std::int64_t userId, const std::string& currency, const std::string& address,
        std::int64_t amountMinor, int decimals);
    double kvtPerUsd();
    std::int64_t systemUser(const char* key);

    // First start.
    void seed(std::int64_t now);
    void mint(const std::string& coin, std::int64_t amount);
    void addTotal(const std::string& name, std::int64_t amount);

    Database& db_;
    Config config_;
    SigninLimiter signins_;
    std::map<std::string, Route> mainRoutes_, bitcoinRoutes_, pocketcoinRoutes_;
};

std::string coinCode(Coin coin);
bool isValidIban(const std::string& iban);

} // namespace kestrova::service
