#include "ServiceClient.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kestrova::test {

std::unique_ptr<LocalService> ServiceTest::service_;

const std::vector<Field> kKvtWalletFields = {
    { "id", false, ',', "})" },
    { "userid", false, ',', "})" },
    { "wallet_display_name" },
    { "wallet_real_name" },
    { "passphrase" },
    { "amount" },
    { "utime", false, '"', "," },
};
const std::vector<Field> kNodeWalletFields = {
    { "id", false, ',', "})" },
    { "userid", false, ',', "})" },
    { "wallet_display_name" },
    { "wallet_real_name" },
    { "passphrase" },
    { "utime", false, '"', "," },
};
const std::vector<Field> kUnspentFields = {
    { "txid", true, '"', "})" },
    { "address" },
    { "amount", false, '"', "," },
    { "confirmations", false, '"', "," },
};
const std::vector<Field> kNodeHistoryFields = {
    { "txid", true, '"', "})" },
    { "label" },
    { "confirmations", false, ',' },
    { "address" },
    { "wallet_real_name" },
    { "comment" },
    { "amount", false, ',' },
    { "category" },
    { "bip125_replaceable" },
    { "time", false, '"', ",", true },
};

namespace {

void removeAll(std::string& text, const std::string& what)
{
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
        text.erase(pos, what.size());
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::vector<unsigned char> sha256(const unsigned char* data, std::size_t size)
{
    std::vector<unsigned char> out(32);
    unsigned int len = 0;
    EVP_Digest(data, size, out.data(), &len, EVP_sha256(), nullptr);
    return out;
}

} // namespace

std::string valueOf(const std::string& reply, const std::string& key)
{
    const auto pos = reply.find(key);
    if (pos == std::string::npos || pos + key.size() + 3 > reply.size())
        return {};
    const auto start = pos + key.size() + 3;
    const auto end = reply.find('"', start);
    return reply.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<Record> scanRecords(const std::string& reply, const std::vector<Field>& fields)
{
    std::vector<Record> rows;
    if (reply.find('}') == std::string::npos)
        return rows;
    std::string rest = reply;
    do {
        const auto cut = rest.find('}');
        const std::string record = rest.substr(0, cut);
        Record row;
        for (const auto& f : fields) {
            const std::string pattern = "\"" + f.key + "\":" + (f.quoted ? "\"" : "");
            const auto at = record.find(pattern);
            std::string value;
            if (at != std::string::npos) {
                const auto start = at + pattern.size();
                const auto end = f.tenCharacters ? start + 10 : record.find(f.end, start);
                value = record.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (f.key == "amount")
                    removeAll(value, "--");
                for (char ch : f.removed)
                    removeAll(value, std::string(1, ch));
            }
            row[f.key] = value;
        }
        rows.push_back(row);
        if (cut == std::string::npos)
            break;
        rest = rest.substr(cut + 1);
    } while (rest.find('{') != std::string::npos);
    return rows;
}

std::vector<std::vector<std::string>> groupingRows(const std::string& reply)
{
    std::string text = reply;
    replaceAll(text, "[[[", "[");
    replaceAll(text, "]]]", "]");
    replaceAll(text, "[[", "[");
    replaceAll(text, "]]", "]");
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(']', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (piece.size() > 2) {
            removeAll(piece, ",[");
            removeAll(piece, "[");
            removeAll(piece, "\"");
            std::vector<std::string> items;
            std::size_t from = 0;
            for (auto comma = piece.find(',');; comma = piece.find(',', from)) {
                items.push_back(
                    piece.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
            rows.push_back(items);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return rows;
}

std::string scrapePkoinPrice(const std::string& page)
{
    auto at = page.find("1 Pkoin =");
    std::string window = page.substr(at == std::string::npos ? 0 : at, 30);
    for (const char* r : { "1 Pkoin = ", "$", "USD", "United States", "  ", " " })
        removeAll(window, r);
    if (!window.empty())
        window.pop_back();
    return window;
}

std::string mempoolPriority(const std::string& reply)
{
    std::string rest = reply, priority;
    do {
        const auto at = rest.find("\"priority\":");
        if (at != std::string::npos) {
            const auto start = at + std::strlen("\"priority\":");
            priority = rest.substr(start, rest.find('}', start) - start);
            removeAll(priority, "}");
            removeAll(priority, ")");
        }
        const auto cut = rest.find('}');
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    } while (rest.find('{') != std::string::npos);
    return priority;
}

bool base58CheckValid(const std::string& text, std::vector<unsigned char>* payload)
{
    static const std::string alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    std::vector<unsigned char> bytes; // big-endian
    for (char ch : text) {
        auto digit = alphabet.find(ch);
        if (digit == std::string::npos)
            return false;
        int carry = static_cast<int>(digit);
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
            carry += *it * 58;
            *it = static_cast<unsigned char>(carry & 0xff);
            carry >>= 8;
        }
        while (carry) {
            bytes.insert(bytes.begin(), static_cast<unsigned char>(carry & 0xff));
            carry >>= 8;
        }
    }
    for (std::size_t i = 0; i < text.size() && text[i] == '1'; ++i)
        bytes.insert(bytes.begin(), 0);
    if (bytes.size() < 5)
        return false;
    const auto first = sha256(bytes.data(), bytes.size() - 4);
    const auto check = sha256(first.data(), first.size());
    if (!std::equal(check.begin(), check.begin() + 4, bytes.end() - 4))
        return false;
    if (payload)
        payload->assign(bytes.begin(), bytes.end() - 4);
    return true;
}

bool bech32Valid(const std::string& text)
{
    static const std::string charset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
    const auto sep = text.rfind('1');
    if (sep == std::string::npos || sep == 0)
        return false;
    std::vector<unsigned> values;
    for (std::size_t i = 0; i < sep; ++i)
        values.push_back(static_cast<unsigned char>(text[i]) >> 5);
    values.push_back(0);
    for (std::size_t i = 0; i < sep; ++i)
        values.push_back(static_cast<unsigned char>(text[i]) & 31);
    for (std::size_t i = sep + 1; i < text.size(); ++i) {
        auto d = charset.find(text[i]);
        if (d == std::string::npos)
            return false;
        values.push_back(static_cast<unsigned>(d));
    }
    unsigned chk = 1;
    const unsigned gen[5] = { 0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3 };
    for (unsigned v : values) {
        const unsigned top = chk >> 25;
        chk = ((chk & 0x1ffffff) << 5) ^ v;
        for (int i = 0; i < 5; ++i)
            if ((top >> i) & 1)
                chk ^= gen[i];
    }
    return chk == 1;
}

std::string percentEncode(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void ServiceTest::startService(LocalService::Options options)
{
    service_ = std::make_unique<LocalService>(std::move(options));
    ASSERT_TRUE(service_->start()) << "the service did not start";
}

void ServiceTest::stopService()
{
    service_.reset();
}

ServiceTest::Session ServiceTest::funded(
    const std::string& name, const char* coin, const char* wallet, const char* amount)
{
    auto s = registerUser(name);
    EXPECT_EQ(command({ "credit", "--coin", coin, "--email", QString::fromStdString(s.email), "--wallet",
                  wallet, "--amount", amount }),
        0);
    return s;
}

std::string ServiceTest::get(quint16 port, const std::string& target)
{
    httplib::SSLClient client("localhost", port);
    client.set_ca_cert_path(service_->caFile().toStdString().c_str());
    client.enable_server_certificate_verification(true);
    client.set_url_encode(false);
    client.set_read_timeout(30);
    auto res = client.Get(target.c_str());
    return res ? res->body : std::string("<transport failure>");
}

std::string ServiceTest::call(quint16 port, const std::string& type, const Params& params)
{
    std::string target = "/?type=" + type;
    for (const auto& [key, value] : params) {
        std::string v = value;
        if (key == "email" || key == "new_email")
            std::replace(v.begin(), v.end(), '@', '$');
        target += "&" + key + "=" + percentEncode(v);
    }
    return get(port, target + "&");
}

quint16 ServiceTest::portOf(const std::string& coin)
{
    return coin == "bitcoin" ? service_->bitcoinPort() : service_->pocketcoinPort();
}

ServiceTest::Session ServiceTest::signIn(const std::string& email, const std::string& password)
{
    const auto reply = onMain("signin",
        { { "email", email }, { "passw", password }, { "language", "en" }, { "platform", "MacOS" } });
    return { email, password, valueOf(reply, "token") };
}

ServiceTest::Session ServiceTest::demo()
{
    return signIn(LocalService::demoEmail().toStdString(), LocalService::demoPassword().toStdString());
}

ServiceTest::Session ServiceTest::registerUser(const std::string& name)
{
    static int counter = 0;
    const std::string email = name + std::to_string(++counter) + "@example.org";
    const std::string password = "Pass" + std::to_string(counter) + "word";
    onMain("registration",
        { { "name", name }, { "email", email }, { "passw", password }, { "utime", "1700000000" },
            { "ipserv", "localhost" }, { "language", "en" } });
    return signIn(email, password);
}

Params ServiceTest::credentials(const Session& s)
{
    return { { "email", s.email }, { "passw", s.password }, { "token", s.token }, { "language", "en" } };
}

Params ServiceTest::with(Params base, const Params& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

std::vector<Record> ServiceTest::kvtWallets(const Session& s)
{
    return scanRecords(onMain("get_kestrova_wallets", credentials(s)), kKvtWalletFields);
}

std::vector<Record> ServiceTest::nodeWallets(const Session& s, const std::string& coin)
{
    return scanRecords(call(portOf(coin), "get_" + coin + "_wallets", credentials(s)), kNodeWalletFields);
}

std::vector<Record> ServiceTest::nodeAddresses(
    const Session& s, const std::string& coin, const std::string& wallet)
{
    const auto reply = call(portOf(coin), "get_" + coin + "_wallet_addresses",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "wallet_real_name", wallet }, { "language", "en" } });
    return scanRecords(reply,
        { { "id", false, ',', "})" }, { coin + "_address" }, { "wallet_display_name" },
            { "wallet_real_name" }, { "label" }, { "address_type" }, { "utime", false, '"', "," } });
}

std::vector<Record> ServiceTest::unspent(const Session& s, const std::string& coin, const std::string& wallet)
{
    const auto reply = call(portOf(coin), "listunspent",
        with(credentials(s), { { "wallet_real_name", wallet }, { "confirmations", "0" } }));
    if (reply == "{\"result\":[],\"error\":null,\"id\":\"listunspent\"}")
        return {};
    return scanRecords(reply, kUnspentFields);
}

std::string ServiceTest::kvtBalance(const Session& s, const std::string& realName)
{
    for (const auto& w : kvtWallets(s))
        if (w.at("wallet_real_name") == realName)
            return w.at("amount");
    return "<no wallet>";
}

long long ServiceTest::nodeBalanceSats(const Session& s, const std::string& coin, const std::string& wallet)
{
    long long sum = 0;
    for (const auto& r : unspent(s, coin, wallet))
        sum += std::llround(std::stod(r.at("amount")) * 1e8);
    return sum;
}

std::string ServiceTest::firstKvtAddress(const Session& s, const std::string& realName)
{
    const auto reply = onMain("get_kestrova_wallet_addresses",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "wallet_real_name", realName }, { "language", "en" } });
    return valueOf(reply, "kestrova_address");
}

std::string ServiceTest::createNodeWallet(
    const Session& s, const std::string& coin, const std::string& name, const std::string& passphrase)
{
    call(portOf(coin), "create_wallet_" + coin,
        with(credentials(s), { { "wallet_name", name }, { "passphrase", passphrase } }));
    for (const auto& w : nodeWallets(s, coin))
        if (w.at("wallet_display_name") == name)
            return w.at("wallet_real_name");
    return {};
}

std::string ServiceTest::sealedKvtWallet(
    const Session& s, const std::string& name, const std::string& passphrase, const char* amount)
{
    EXPECT_NE(onMain("create_wallet_kestrova",
                  with(credentials(s), { { "wallet_name", name }, { "passphrase", passphrase } }))
                  .find(name),
        std::string::npos);
    EXPECT_EQ(command({ "credit", "--coin", "kvt", "--email", QString::fromStdString(s.email), "--wallet",
                  QString::fromStdString(name), "--amount", amount }),
        0);
    for (const auto& w : kvtWallets(s))
        if (w.at("wallet_display_name") == name)
            return w.at("wallet_real_name");
    return {};
}

Params ServiceTest::withRequestId(Params params, const RequestId& requestId)
{
    if (requestId)
        params.emplace_back("request_id", *requestId);
    return params;
}

std::string ServiceTest::sendKvt(const Session& s, const KvtSend& k, const RequestId& requestId)
{
    return onMain("send_raw_transaction_kestrova",
        withRequestId(
            with(credentials(s),
                { { "wallet_name", k.wallet }, { "wallet_real_name", k.wallet }, { "address", k.address },
                    { "amount", k.amount }, { "passphrase", k.passphrase }, { "comment", k.comment },
                    { "subtractfeefromamount", k.subtract }, { "amount_send", k.amountSend },
                    { "fee_bank", k.feeBank } }),
            requestId));
}

std::string ServiceTest::sendNode(
    const Session& s, const std::string& coin, const NodeSend& n, const RequestId& requestId)
{
    return call(portOf(coin), "send_raw_transaction_" + coin,
        withRequestId(
            with(credentials(s),
                { { "wallet_name", n.wallet }, { "wallet_real_name", n.wallet }, { "address", n.address },
                    { "amount", n.amount }, { "passphrase", n.passphrase },
                    { "subtractfeefromamount", n.subtract }, { "amount_send", n.amountSend },
                    { "fee", n.fee }, { "fee_bank", n.feeBank }, { "feeprior", n.feePrior } }),
            requestId));
}

std::string ServiceTest::payOutKvt(const Session& s, const std::string& address, double total)
{
    const double fee = std::max(0.5, std::nearbyint(total * 2.75) / 100);
    if (total - fee <= 0)
        return "no payout the fee rule allows";
    auto text = [](double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", v);
        return std::string(buffer);
    };
    return sendKvt(s,
        { "$swapdesk$", address, text(total - fee), "$swapdesk$", "", "true", text(total - fee), text(fee) });
}

} // namespace kestrova::test
