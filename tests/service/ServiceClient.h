#pragma once

#include "support/LocalService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrova::test {

using Params = std::vector<std::pair<std::string, std::string>>;
using Record = std::map<std::string, std::string>;

// How the client reads one field of a list record.
struct Field {
    Field(std::string k, bool q = true, char e = '"', std::string r = {}, bool ten = false)
        : key(std::move(k))
        , quoted(q)
        , end(e)
        , removed(std::move(r))
        , tenCharacters(ten)
    {
    }
    std::string key;
    bool quoted = true;
    char end = '"';
    std::string removed; // characters dropped from the value
    bool tenCharacters = false;
};

// The client's reading rules, applied to replies as the client applies them.
std::string valueOf(const std::string& reply, const std::string& key);
std::vector<Record> scanRecords(const std::string& reply, const std::vector<Field>& fields);
std::vector<std::vector<std::string>> groupingRows(const std::string& reply);
std::string scrapePkoinPrice(const std::string& page);
std::string mempoolPriority(const std::string& reply);

// Independent checks of what the service generates.
bool base58CheckValid(const std::string& text, std::vector<unsigned char>* payload = nullptr);
bool bech32Valid(const std::string& text);
std::string percentEncode(const std::string& text);

// A service started once per test suite, and the requests a client sends.
class ServiceTest : public ::testing::Test {
public:
    struct Session {
        std::string email, password, token;
    };

protected:
    static void startService(LocalService::Options options = {});
    static void stopService();
    static LocalService& service() { return *service_; }

    static std::string get(quint16 port, const std::string& target);
    // "/?type=<type>&k=v...&" with every value percent-encoded and "$" for "@" in e-mails.
    static std::string call(quint16 port, const std::string& type, const Params& params);
    static std::string onMain(const std::string& type, const Params& params)
    {
        return call(mainPort(), type, params);
    }
    static quint16 mainPort() { return service_->mainPort(); }
    static quint16 portOf(const std::string& coin); // "bitcoin" or "pocketcoin"

    static Session signIn(const std::string& email, const std::string& password);
    static Session demo();
    static Session registerUser(const std::string& name); // a new active account
    // A new account whose wallet the operator's credit command has filled.
    static Session funded(const std::string& name, const char* coin, const char* wallet, const char* amount);
    static Params credentials(const Session& s);
    static Params with(Params base, const Params& more);

    static std::vector<Record> kvtWallets(const Session& s);
    static std::vector<Record> nodeWallets(const Session& s, const std::string& coin);
    static std::vector<Record> nodeAddresses(
        const Session& s, const std::string& coin, const std::string& wallet);
    static std::vector<Record> unspent(const Session& s, const std::string& coin, const std::string& wallet);
    static std::string kvtBalance(const Session& s, const std::string& realName);
    static long long nodeBalanceSats(const Session& s, const std::string& coin, const std::string& wallet);
    static std::string firstKvtAddress(const Session& s, const std::string& realName);
    static std::string createNodeWallet(const Session& s, const std::string& coin, const std::string& name,
        const std::string& passphrase = {});
    // A new KVT wallet with a passphrase that the operator's credit command
    // has filled; its internal name.
    static std::string sealedKvtWallet(
        const Session& s, const std::string& name, const std::string& passphrase, const char* amount);
    struct KvtSend {
        std::string wallet, address, amount, passphrase, comment, subtract, amountSend, feeBank;
    };
    struct NodeSend {
        std::string wallet, address, amount, passphrase, subtract, amountSend, fee, feeBank, feePrior;
    };
    // Wallet "$swapdesk$" makes the exchange account pay, as the client's exchange flows do. A request
    // id, when given (even an empty one), goes last.
    using RequestId = std::optional<std::string>;
    static std::string sendKvt(const Session& s, const KvtSend& send, const RequestId& requestId = {});
    static std::string sendNode(
        const Session& s, const std::string& coin, const NodeSend& send, const RequestId& requestId = {});
    static Params withRequestId(Params params, const RequestId& requestId);
    // The exchange account pays `total` KVT to `address`, the payout and its
    // 2.75% fee (at least 0.50) as a coin to KVT exchange pays them.
    static std::string payOutKvt(const Session& s, const std::string& address, double total);
    static int command(const QStringList& args, QString* output = nullptr)
    {
        return service_->command(args, output);
    }

private:
    static std::unique_ptr<LocalService> service_;
};

extern const std::vector<Field> kKvtWalletFields;
extern const std::vector<Field> kNodeWalletFields;
extern const std::vector<Field> kUnspentFields;
extern const std::vector<Field> kNodeHistoryFields;

} // namespace kestrova::test
