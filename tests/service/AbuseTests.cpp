// The service under abuse: the exchange cannot be drained, fees follow the
// rules, no request exhausts it, slow peers starve nobody, its files stay
// private, sign-in cannot be hammered and it stops at once.
#include "ServiceClient.h"
#include "ServiceDatabase.h"
#include "SigninLimiter.h"

#include "support/HoldingPeers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

namespace kestrova::test {
namespace {

// A TLS connection driven by hand, to send what a client would not and to see
// how the reply arrives.
class RawTls {
public:
    RawTls(quint16 port, const QString& caFile, const std::string& from = "127.0.0.1")
        : m_context(SSL_CTX_new(TLS_client_method()))
        , m_fd(connectFrom(port, from))
    {
        SSL_CTX_load_verify_locations(m_context, caFile.toStdString().c_str(), nullptr);
        SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
        m_ssl = SSL_new(m_context);
        SSL_set_fd(m_ssl, m_fd);
        SSL_set_tlsext_host_name(m_ssl, "localhost");
        SSL_set1_host(m_ssl, "localhost");
        m_ok = m_fd >= 0 && SSL_connect(m_ssl) == 1;
    }
    ~RawTls()
    {
        SSL_free(m_ssl);
        SSL_CTX_free(m_context);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawTls(const RawTls&) = delete;
    RawTls& operator=(const RawTls&) = delete;

    bool ok() const { return m_ok; }
    bool send(const std::string& data)
    {
        // A write to a connection the service closed must fail, not end the tests.
        std::signal(SIGPIPE, SIG_IGN);
        // True means that the TLS layer took the data, not that the service read it. After the
        // peer closes, a write can still succeed once before the failure shows, so callers that
        // wait for a refusal keep sending.
        return SSL_write(m_ssl, data.data(), int(data.size())) > 0;
    }

    // One TLS record's worth, or empty after the time-out or at the end.
    // The service ended the connection within the time.
    bool closedWithin(int timeoutMs)
    {
        pollfd p { m_fd, POLLIN, 0 };
        char buffer[256];
        return ::poll(&p, 1, timeoutMs) > 0 && SSL_read(m_ssl, buffer, sizeof buffer) <= 0;
    }

    // One TLS record's worth, or empty after the time-out or at the end.
    std::string readRecord(int timeoutMs)
    {
        // Bytes already decrypted inside the TLS object no longer make the socket readable.
        // Polling while some are pending could wait out the time-out although data is at hand.
        if (SSL_pending(m_ssl) == 0) {
            pollfd p { m_fd, POLLIN, 0 };
            if (::poll(&p, 1, timeoutMs) <= 0)
                return {};
        }
        char buffer[65536];
        // SSL_read returns data from at most one record, and a record holds up to 16384 plain
        // bytes, so the buffer takes a whole one. Errors and an orderly close both come back as an
        // empty string.
        const int n = SSL_read(m_ssl, buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
    }

private:
    SSL_CTX* m_context;
    SSL* m_ssl = nullptr;
    int m_fd;
    bool m_ok = false;
};

// Another client, on a connection of its own, asks three times: each request
// is answered, however long it had to wait.
void expectOthersAnswered(quint16 port, const QString& caFile)
{
    httplib::SSLClient client("localhost", port);
    client.set_ca_cert_path(caFile.toStdString().c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(20);
    client.set_read_timeout(20);
    for (int i = 0; i < 3; ++i) {
        const auto res = client.Get("/?type=settings&language=en&");
        EXPECT_TRUE(res && res->body.front() == '{') << "request " << i;
    }
}

std::size_t contentLength(const std::string& reply)
{
    // The searched text is 16 characters long, hence the offset to the first digit. A reply
    // without the header counts as length 0.
    const auto at = reply.find("Content-Length: ");
    return at == std::string::npos ? 0 : std::stoul(reply.substr(at + 16));
}

// Formats an amount with two decimals, as in 0.5 to "0.50" and 97.25 to "97.25".
std::string cents(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

class serviceAbuse : public ServiceTest {
protected:
    // The service is started once for the suite, so the tests share its accounts and database.
    // What one test leaves behind is seen by the audits of the others.
    static void SetUpTestSuite() { startService({ true, 86400, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }

    static std::string mainWallet(const Session& s) { return kvtWallets(s).at(0).at("wallet_real_name"); }
};

// A credit in, the largest payout the fee rule allows back out: at no size does
// the exchange pay more than it received, and a credit pays out once.
TEST_F(serviceAbuse, ExchangeCyclePaysBackAtMostTheCredit)
{
    struct Cycle {
        double credit, feeIn;
    };
    for (const Cycle cycle : { Cycle { 0.01, 0.5 }, Cycle { 1, 0.5 }, Cycle { 100, 2.75 } }) {
        SCOPED_TRACE(cycle.credit);
        const auto s = funded("cycle", "kvt", "Main", "200");
        const auto wallet = mainWallet(s);
        const auto own = firstKvtAddress(s, wallet);
        const auto in = sendKvt(s,
            { wallet, "$swapdesk$", cents(cycle.credit), "", "Exchange KVT for BTC. ", "true",
                cents(cycle.credit), cents(cycle.feeIn) });
        ASSERT_NE(in.find("success"), std::string::npos) << in;
        // What leaves the exchange is the sent amount and its 2.75% fee.
        auto payout = [&](double total) { return payOutKvt(s, own, total); };
        EXPECT_EQ(payout(cycle.credit + 0.01).find("success"), std::string::npos)
            << "one cent above the credit";
        const auto back = payout(cycle.credit);
        if (cycle.credit >= 1) {
            EXPECT_NE(back.find("success"), std::string::npos) << back;
        }
        EXPECT_EQ(payout(1).find("success"), std::string::npos) << "the credit is used up";
        EXPECT_LE(std::stod(kvtBalance(s, wallet)), 200 - cycle.feeIn);
    }
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

// Faults no request can make any more, planted in the database: audit names
// each, and is clean once it is gone.
TEST_F(serviceAbuse, AuditFindsAnExchangeThatPaidOutMoreThanItReceived)
{
    const auto s = registerUser("overpaid");
    const std::string user = "(SELECT id FROM users WHERE email='" + s.email + "')";
    const QString email = QString::fromStdString(s.email);
    const std::string credit
        = "INSERT INTO credits(user_id,coin,amount,remaining,fee,fee_paid,returned,purpose,"
          "created,usd,usd_left,usd_per_kvt,usd_per_btc,usd_per_pkoin) VALUES("
        + user;
    struct Planted {
        const char* name;
        std::vector<std::string> rows;
        QStringList found;
    };
    const Planted cases[] = {
        { "a payout without a credit",
            { "INSERT INTO payouts(user_id,coin,amount,usd,rounding_usd,created) VALUES(" + user
                + ",'KVT',1000,11.11,0.005,0)" },
            { QStringLiteral("the exchange paid %1 11.11 USD against 0.00 USD received").arg(email),
                QStringLiteral("the exchange paid out") } },
        { "a withdrawal against an exchange transfer",
            { credit + ",'KVT',1000,0,28,28,0,'exchange',0,11.11,0,0.01111,0,0)",
                "INSERT INTO payouts(user_id,coin,amount,usd,rounding_usd,created,purpose) VALUES(" + user
                    + ",'USD',1111,11.11,0,0,'withdrawal')" },
            { QStringLiteral("the exchange paid %1 11.11 USD of withdrawal payouts against 0.00 USD of "
                             "withdrawal credits")
                    .arg(email) } },
        { "the whole fee given back with a cent",
            { credit + ",'KVT',50000,49999,0,1375,1,'exchange',0,555.56,555.55,0.01111,0,0)" },
            { QStringLiteral(" of %1 gave back 13.75 of its fee of 13.75 with 0.01 of 500.00 KVT returned")
                    .arg(email) } },
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& row : c.rows)
            ASSERT_EQ(sqlCount(service().dataDir(), row), 0);
        QString audit;
        EXPECT_EQ(command({ "audit" }, &audit), 1);
        for (const QString& text : c.found)
            EXPECT_TRUE(audit.contains(text)) << audit.toStdString();
        for (const char* table : { "payouts", "credits" })
            sqlCount(service().dataDir(), std::string("DELETE FROM ") + table + " WHERE user_id=" + user);
        EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
    }
}

// The required fee is the client's formula rounded as the client rounds it;
// one minor unit less is refused with the amount that is due.
TEST_F(serviceAbuse, BankAndNetworkFeesFollowTheRules)
{
    const auto s = funded("payer", "kvt", "Main", "1000");
    ASSERT_EQ(command({ "credit", "--coin", "btc", "--email", QString::fromStdString(s.email), "--wallet",
                  QString::fromStdString(createNodeWallet(s, "bitcoin", "Fees")), "--amount", "1" }),
        0);
    ASSERT_EQ(command({ "credit", "--coin", "pkoin", "--email", QString::fromStdString(s.email), "--wallet",
                  QString::fromStdString(createNodeWallet(s, "pocketcoin", "Fees")), "--amount", "100" }),
        0);
    const auto payee = registerUser("payee");
    const auto to = firstKvtAddress(payee, mainWallet(payee));
    const auto wallet = mainWallet(s);
    const auto btc = nodeWallets(s, "bitcoin").at(0).at("wallet_real_name");
    const auto pkoin = nodeWallets(s, "pocketcoin").at(0).at("wallet_real_name");
    const std::string btcTo = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq";
    const std::string pkoinTo
        = nodeAddresses(payee, "pocketcoin", createNodeWallet(payee, "pocketcoin", "In"))
              .at(0)
              .at("pocketcoin_address");
    // Sending is wrapped in a function, so the table is built first and the requests go out later,
    // one after another in table order.
    struct Case {
        const char* name;
        std::function<std::string()> send;
        std::string expected; // the start of the reply; "txid" for a 64-character one
    };
    auto kvt = [&](std::string address, std::string amount, std::string comment, std::string sent,
                   std::string fee) {
        // The strings are copied into the returned function because the parameters are gone by the
        // time it runs. The session is held by reference and outlives the table.
        return [=, &s] { return sendKvt(s, { wallet, address, amount, "", comment, "True", sent, fee }); };
    };
    auto node = [&](std::string coin, std::string from, std::string address, std::string amount,
                    std::string network, std::string bank) {
        return [=, &s] {
            // The network fee is passed twice, as the fee itself and as the priority fee at the
            // end, with the bank fee between them.
            return sendNode(s, coin, { from, address, amount, "", "False", amount, network, bank, network });
        };
    };
    const std::string bankFeeLow = "The bank fee for this transfer is at least ";
    // The amounts follow from the rates. 1% of 10 KVT is 0.10, below the floor of 0.50; 1% of
    // 123.45 is 1.2345, so 1.23 is due and 1.22 is refused. A withdrawal of 106 owes 6%, or 6.36.
    // For 0.02 BTC into the exchange, 2.75% makes 0.00055. One PKOIN at 2.3% would owe 0.023,
    // below the minimum of 0.03, while ten owe 0.23.
    const std::vector<Case> cases = {
        { "KVT without fee", kvt(to, "10", "", "10", "0"),
            bankFeeLow + "0.50 KVT; the request carries 0.00 KVT." },
        { "KVT 1% rounded down", kvt(to, "123.45", "", "123.45", "1.22"), bankFeeLow + "1.23 KVT" },
        { "KVT 1% as the client rounds it", kvt(to, "123.45", "", "123.45", "1.23"),
            "Payment sent successfully" },
        { "withdrawal without fee", kvt("$swapdesk$", "106", "Withdrawal KVT to IBAN. ", "106", "0"),
            bankFeeLow + "6.36 KVT" },
        { "exchange without fee", kvt("$swapdesk$", "50", "Exchange KVT for BTC. ", "50", "0"), bankFeeLow },
        { "Bitcoin without bank fee", node("bitcoin", btc, btcTo, "0.005", "2.4E-5", "0"),
            bankFeeLow + "0.00010000 BTC" },
        { "Bitcoin without network fee", node("bitcoin", btc, btcTo, "0.005", "0", "0.0001"),
            "The network fee for this transfer is at least " },
        { "Bitcoin by the rules", node("bitcoin", btc, btcTo, "0.005", "2.4E-5", "0.0001"), "txid" },
        { "Bitcoin into the exchange at 1%", node("bitcoin", btc, "$swapdesk$", "0.02", "2.4E-5", "0.0002"),
            bankFeeLow + "0.00055000 BTC" },
        { "Pocketcoin below its minimum", node("pocketcoin", pkoin, pkoinTo, "1", "3E-6", "0.023"),
            bankFeeLow + "0.03000000 PKOIN" },
        { "Pocketcoin at its minimum", node("pocketcoin", pkoin, pkoinTo, "1", "3E-6", "0.03"), "txid" },
        { "Pocketcoin 2.3%", node("pocketcoin", pkoin, pkoinTo, "10", "3E-6", "0.23"), "txid" },
        { "exchange payout without fee",
            [&] {
                // The swap desk is the sender here, so a payout has to carry its bank fee just
                // like a transfer out of a user's own wallet.
                return sendNode(s, "bitcoin",
                    { "$swapdesk$", btcTo, "0.001", "$swapdesk$", "False", "0.001", "2.4E-5", "0",
                        "2.4E-5" });
            },
            bankFeeLow },
    };
    for (const auto& c : cases) {
        const auto reply = c.send();
        // Transaction ids differ from run to run, so just the length is compared. For the other
        // cases rfind with position 0 tests that the reply starts with the expected text.
        if (c.expected == "txid")
            EXPECT_EQ(reply.size(), 64u) << c.name << ": " << reply;
        else
            EXPECT_EQ(reply.rfind(c.expected, 0), 0u) << c.name << ": " << reply;
    }
    // The audit must still agree after this mix of accepted and refused transfers.
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

TEST_F(serviceAbuse, OnlyGetIsServedAndNoBodyIsRead)
{
    RawTls tls(service().sitePort(), service().caFile());
    ASSERT_TRUE(tls.ok());
    // The refusal comes right after the headers; the 400 MB announced are never awaited.
    ASSERT_TRUE(tls.send("POST /nothing HTTP/1.1\r\nHost: localhost\r\nContent-Length: 400000000\r\n\r\n"
        + std::string(4096, 'A')));
    // With only 4096 of the announced bytes sent, a service that waited for the body would give no
    // reply and the read would time out empty.
    const auto reply = tls.readRecord(10000);
    EXPECT_EQ(reply.rfind("HTTP/1.1 405", 0), 0u) << reply;
    EXPECT_EQ(onMain("settings", { { "language", "en" } }).front(), '{') << "still serving";
}

TEST_F(serviceAbuse, ManyRangesGiveOneWholeReply)
{
    httplib::SSLClient client("localhost", service().sitePort());
    client.set_ca_cert_path(service().caFile().toStdString().c_str());
    client.enable_server_certificate_verification(true);
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    // The header ends up with 501 ranges, each asking for the whole page. A server that honoured
    // them would send the page 501 times.
    std::string ranges = "bytes=0-";
    for (int i = 0; i < 500; ++i)
        ranges += ",0-";
    const auto multiplied = client.Get("/", { { "Range", ranges } });
    ASSERT_TRUE(multiplied);
    // Status 200 rather than 206 shows that the header was set aside, and the body must equal that
    // of the plain request.
    EXPECT_EQ(multiplied->status, 200);
    EXPECT_EQ(multiplied->body, page->body);
}

TEST_F(serviceAbuse, RequestLineWithoutEndIsCutOff)
{
    RawTls tls(mainPort(), service().caFile());
    ASSERT_TRUE(tls.ok());
    // The service stops reading after a request's worth and closes the
    // connection long before 64 MB of one line are in.
    bool refused = !tls.send("GET /?type=settings&x=");
    // 8192 rounds of 8192 bytes make the 64 MB. The line never gets its end, so the loop stops
    // early only when a write fails.
    for (int i = 0; i < 8192 && !refused; ++i)
        refused = !tls.send(std::string(8192, 'x'));
    EXPECT_TRUE(refused);
    EXPECT_EQ(onMain("settings", { { "language", "en" } }).front(), '{') << "still serving";
}

TEST_F(serviceAbuse, SlowAndIdlePeersDoNotStarveOthers)
{
    std::vector<int> peers;
    for (int i = 0; i < 70; ++i)
        peers.push_back(connectFrom(mainPort()));
    std::atomic<bool> done { false };
    std::thread slow([&] {
        // One byte of a TLS hello now and then on a few more.
        std::vector<int> slowPeers;
        for (int i = 0; i < 16; ++i)
            slowPeers.push_back(connectFrom(mainPort()));
        while (!done) {
            for (int fd : slowPeers)
                ::send(fd, "\x16", 1, MSG_NOSIGNAL);
            QThread::msleep(500);
        }
        for (int fd : slowPeers)
            ::close(fd);
    });
    QThread::msleep(300);
    expectOthersAnswered(mainPort(), service().caFile());
    done = true;
    slow.join();
    for (int fd : peers)
        ::close(fd);
}

// Kept connections wait between requests without a worker: more of them than
// the port has workers are each answered, stay open for the next request, and
// requests from others are answered beside them and beside slow and silent peers.
TEST_F(serviceAbuse, IdleKeptConnectionsHoldNoWorker)
{
    HoldingPeers peers(mainPort(), service().caFile(), { .silent = 50, .slow = 80, .kept = 100 });
    EXPECT_EQ(peers.keptAnswered(), 100);
    expectOthersAnswered(mainPort(), service().caFile());
    // Longer than a handshake and a request may take: the kept ones are still open.
    QThread::msleep(4500);
    EXPECT_EQ(peers.keptOpen(), 100);
    EXPECT_GT(peers.closedByService(), 0) << "the silent and slow ones were timed from accept";
}

// One address opening silent connections as fast as they are closed holds no
// more than its share of the port and no worker at all; other clients are
// answered, and every silent connection ends in time.
TEST_F(serviceAbuse, OneAddressCannotHoldThePort)
{
    constexpr int kFlood = 150, kPerAddress = 64;
    // At its cap, an address whose connections all have a request under way gets no more.
    std::vector<int> busy;
    for (int i = 0; i < kPerAddress; ++i) {
        busy.push_back(connectFrom(mainPort(), "127.0.0.9"));
        ::send(busy.back(), "\x16", 1, MSG_NOSIGNAL);
    }
    QThread::msleep(200);
    EXPECT_FALSE(RawTls(mainPort(), service().caFile(), "127.0.0.9").ok());
    EXPECT_TRUE(RawTls(mainPort(), service().caFile(), "127.0.0.10").ok());
    for (int fd : busy)
        ::close(fd);

    HoldingPeers flood(mainPort(), service().caFile(), { .silent = kFlood }, kFlood);
    QDeadlineTimer settled(20000);
    while (flood.closedByService() < kFlood - kPerAddress && !settled.hasExpired())
        QThread::msleep(20);
    EXPECT_GE(flood.closedByService(), kFlood - kPerAddress) << "the address's connections over its cap";
    expectOthersAnswered(mainPort(), service().caFile());
    flood.stopReopening();
    QDeadlineTimer ended(20000);
    while (flood.open() > 0 && !ended.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(flood.open(), 0);
}

TEST_F(serviceAbuse, ReplyLeavesInOnePieceAndTheBacklogIsTheSystems)
{
    RawTls tls(mainPort(), service().caFile());
    ASSERT_TRUE(tls.ok());
    for (int i = 0; i < 2; ++i) { // also on a kept-open connection
        ASSERT_TRUE(tls.send("GET /?type=settings&language=en& HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        // Headers and body are separate TLS records but one write: once the
        // first is in, the rest is there without waiting.
        auto reply = tls.readRecord(10000);
        // The body starts 4 characters after this position, behind the blank line, so reply.size()
        // - head - 4 is the number of body bytes received.
        const auto head = reply.find("\r\n\r\n");
        ASSERT_NE(head, std::string::npos) << reply;
        // A time-out of 0 takes just what has already arrived. If the body is late, the read comes
        // back empty, the loop ends and the length comparison fails. The initial "-" merely lets
        // the first round start.
        for (std::string more = "-"; !more.empty() && reply.size() - head - 4 < contentLength(reply);)
            reply += more = tls.readRecord(0);
        EXPECT_EQ(reply.size() - head - 4, contentLength(reply)) << "the body followed the headers at once";
    }

    // pclose is the deleter, so the pipe is closed on each way out, including the skip and a
    // failed assertion.
    std::unique_ptr<FILE, decltype(&pclose)> ss(
        popen(("ss -Hltn sport = :" + std::to_string(mainPort()) + " 2>/dev/null").c_str(), "r"), &pclose);
    char line[256] = {};
    if (!ss || !std::fgets(line, sizeof line, ss.get()))
        GTEST_SKIP() << "ss is not available to read the backlog";
    unsigned receiveQueue = 0, backlog = 0;
    // For a listening socket ss prints the state, the connections waiting to be accepted and the
    // backlog limit. The state is skipped and the two numbers are read.
    ASSERT_EQ(std::sscanf(line, "%*s %u %u", &receiveQueue, &backlog), 2) << line;
    EXPECT_GE(backlog, 128u) << line;
}

// Only the ids of accepted transfers are kept, at most 1000 an account a day:
// a flood of refused requests with fresh ids leaves nothing behind.
TEST_F(serviceAbuse, RequestIdsAreKeptOnlyForAcceptedTransfersAndNotWithoutEnd)
{
    const auto s = funded("flooder", "kvt", "Main", "100");
    const auto payee = registerUser("flooded");
    const auto to = firstKvtAddress(payee, mainWallet(payee));
    const std::string user = "(SELECT id FROM users WHERE email='" + s.email + "')";
    auto kept = [&] {
        return sqlCount(service().dataDir(), "SELECT COUNT(*) FROM request_replies WHERE user_id=" + user);
    };
    const KvtSend tooMuch { mainWallet(s), to, "500", "", "", "True", "500", "5" };
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(sendKvt(s, tooMuch, "flood-" + std::to_string(i)).rfind("Insufficient funds", 0), 0u);
    EXPECT_EQ(kept(), 0);

    const KvtSend one { mainWallet(s), to, "1", "", "", "True", "1", "0.5" };
    const auto first = sendKvt(s, one, "kept-1");
    ASSERT_NE(first.find("success"), std::string::npos) << first;
    EXPECT_EQ(kept(), 1);
    sqlCount(service().dataDir(),
        "INSERT INTO request_replies(user_id,request_id,reply,created,digest) WITH RECURSIVE n(i) AS (SELECT "
        "1 "
        "UNION ALL SELECT i+1 FROM n WHERE i<998) SELECT "
            + user + ",'planted-'||i,'planted',CAST(strftime('%s','now') AS INTEGER),'' FROM n");
    EXPECT_NE(sendKvt(s, one, "kept-1000").find("success"), std::string::npos) << "the thousandth";
    EXPECT_EQ(kept(), 1000);
    EXPECT_EQ(sendKvt(s, one, "kept-1001"),
        "The account has used 1000 request ids within 24 hours, the most it may. Nothing was carried out.");
    EXPECT_EQ(kept(), 1000);
    EXPECT_EQ(sendKvt(s, one, "kept-1"), first) << "a kept id still answers";
    EXPECT_DOUBLE_EQ(std::stod(kvtBalance(s, mainWallet(s))), 97);
    EXPECT_NE(sendKvt(s, one).find("success"), std::string::npos) << "without an id";
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

// A hash made by an older service with 100 PBKDF2-SHA256 iterations.
std::string olderHash(const std::string& secret)
{
    const unsigned char salt[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    unsigned char hash[32];
    if (PKCS5_PBKDF2_HMAC(
            secret.data(), int(secret.size()), salt, sizeof salt, 100, EVP_sha256(), sizeof hash, hash)
        != 1)
        return {};
    return "pbkdf2-sha256$100$"
        + QByteArray(reinterpret_cast<const char*>(salt), sizeof salt).toHex().toStdString() + "$"
        + QByteArray(reinterpret_cast<const char*>(hash), sizeof hash).toHex().toStdString();
}

// A password or passphrase hash of an older service, with fewer iterations,
// is made again with the service's own when the secret is next used; the
// secret still works and a wrong one is still refused.
TEST_F(serviceAbuse, AnOlderHashIsMadeAgainWhenItIsUsed)
{
    const auto s = funded("older", "kvt", "Main", "100");
    const auto sealed = sealedKvtWallet(s, "Sealed", "Sealed-pass1", "10");
    ASSERT_FALSE(sealed.empty());
    const auto own = firstKvtAddress(s, mainWallet(s));
    struct Case {
        const char* name;
        std::string table, column, where; // where the hash is kept
        std::string secret;
        std::function<bool(const std::string& secret)> use;
    };
    const Case cases[] = {
        { "password at sign-in", "users", "pass_hash", "email='" + s.email + "'", s.password,
            [&](const std::string& secret) { return signIn(s.email, secret).token.size() == 32; } },
        { "wallet passphrase at a send", "kvt_wallets", "pass_hash", "real_name='" + sealed + "'",
            "Sealed-pass1",
            [&](const std::string& secret) {
                return sendKvt(s, { sealed, own, "1", secret, "", "True", "1", "0.5" }).find("success")
                    != std::string::npos;
            } },
        { "exchange passphrase at a payout", "settings", "value", "key='exchange_passphrase_hash'",
            "$swapdesk$",
            [&](const std::string& secret) {
                // No credit is open: the payout is refused, but not for the passphrase.
                return sendKvt(s, { "$swapdesk$", own, "1", secret, "", "true", "1", "0.5" })
                    != "The exchange account passphrase is incorrect.";
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hashes = [&](const char* iterations) {
            return sqlCount(service().dataDir(),
                "SELECT COUNT(*) FROM " + c.table + " WHERE " + c.where + " AND " + c.column
                    + " LIKE 'pbkdf2-sha256$" + iterations + "$%'");
        };
        ASSERT_EQ(hashes("1000"), 1) << "made with the service's iterations";
        sqlCount(service().dataDir(),
            "UPDATE " + c.table + " SET " + c.column + "='" + olderHash(c.secret) + "' WHERE " + c.where);
        ASSERT_EQ(hashes("100"), 1);

        EXPECT_TRUE(c.use(c.secret));
        EXPECT_EQ(hashes("1000"), 1);
        EXPECT_TRUE(c.use(c.secret));
        EXPECT_FALSE(c.use("Wrong-guess1"));
    }
    QString audit;
    EXPECT_EQ(command({ "audit" }, &audit), 0) << audit.toStdString();
}

class serviceSignin : public ServiceTest {
protected:
    // The limit is lowered to two failures per account, so the third attempt already meets the
    // lock.
    static void SetUpTestSuite() { startService({ true, 86400, -1, { "--signin-attempts", "2" } }); }
    static void TearDownTestSuite() { stopService(); }
};

const std::string kLimited = "Too many failed sign-in attempts. Please wait 15 minutes and try again.";

TEST_F(serviceSignin, FailuresForOneAccountLockItForAWhile)
{
    const auto s = registerUser("guessed");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(onMain("signin", { { "email", s.email }, { "passw", "Wrong-guess1" } }),
            "Login falled or account is not activated.");
    EXPECT_EQ(onMain("signin", { { "email", s.email }, { "passw", s.password } }), kLimited)
        << "the right password waits too";
    // The demo account signs in from the same address, so the two failures above must not have
    // locked that address.
    EXPECT_EQ(signIn(LocalService::demoEmail().toStdString(), LocalService::demoPassword().toStdString())
                  .token.size(),
        32u)
        << "other accounts still sign in";
}

// Deleting the account and changing the profile check the password too: their
// wrong guesses count toward the same limit.
TEST_F(serviceSignin, WrongPasswordsOfDeleteAndProfileUpdateCount)
{
    struct Case {
        const char* name;
        std::function<std::string(const Session&, const std::string& password)> attempt;
    };
    const Case cases[] = {
        { "delete",
            [](const Session& s, const std::string& password) {
                return onMain("delete", { { "email", s.email }, { "passw", password } });
            } },
        { "update_user",
            [](const Session& s, const std::string& password) {
                return onMain("update_user",
                    { { "email", s.email }, { "passw", password }, { "token", s.token },
                        { "new_name", "Same" }, { "new_email", s.email }, { "new_passw", s.password },
                        { "iban", "" }, { "holders_name", "" } });
            } },
    };
    for (const Case& c : cases) {
        const auto s = registerUser(std::string("guessed-") + c.name);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(c.attempt(s, "Wrong-guess1"), "The password is incorrect.") << c.name;
        EXPECT_EQ(c.attempt(s, s.password), kLimited) << c.name << ": the right password waits too";
        EXPECT_EQ(onMain("signin", { { "email", s.email }, { "passw", s.password } }), kLimited) << c.name;
    }
}

// Every local client signs in from 127.0.0.1: failures from there count
// toward each account's own limit only and lock nobody else out.
TEST_F(serviceSignin, FailuresFromLoopbackLockOnlyTheirOwnAccounts)
{
    for (int i = 0; i < 101; ++i)
        ASSERT_EQ(onMain("signin",
                      { { "email", "nobody" + std::to_string(i) + "@kestrova.test" }, { "passw", "x" } }),
            "Login falled or account is not activated.")
            << "attempt " << i;
    EXPECT_EQ(demo().token.size(), 32u) << "the demo account with its right password";
    onMain("signin", { { "email", "nobody0@kestrova.test" }, { "passw", "x" } });
    EXPECT_EQ(onMain("signin", { { "email", "nobody0@kestrova.test" }, { "passw", "x" } }), kLimited)
        << "an account's own failures still count";
}

// Other addresses are counted, ten times an account's limit here.
TEST(serviceSigninLimiter, CountsEveryAddressButLoopback)
{
    struct Case {
        const char* address;
        bool counted;
    };
    for (const Case c : { Case { "192.0.2.7", true }, Case { "2001:db8::1", true },
             Case { "::ffff:192.0.2.7", true }, Case { "127.0.0.1", false }, Case { "127.1.2.3", false },
             Case { "::1", false }, Case { "::ffff:127.0.0.1", false }, Case { "", false } }) {
        SCOPED_TRACE(c.address);
        service::SigninLimiter limiter(2, 20, 900);
        for (int i = 0; i < 20; ++i)
            limiter.failed("guess" + std::to_string(i) + "@kestrova.test", c.address, 1000);
        EXPECT_EQ(limiter.waitMinutes("demo@kestrova.bank", c.address, 1000), c.counted ? 15 : 0);
        EXPECT_EQ(limiter.waitMinutes("demo@kestrova.bank", "198.51.100.1", 1000), 0) << "another address";
        limiter.failed("guess0@kestrova.test", c.address, 1000);
        EXPECT_EQ(limiter.waitMinutes("guess0@kestrova.test", c.address, 1000), 15) << "its own limit";
    }
}

class serviceKeepAlive : public ServiceTest {
protected:
    static void SetUpTestSuite() { startService({ true, 86400, -1, { "--keep-alive-seconds", "1" } }); }
    static void TearDownTestSuite() { stopService(); }
};

TEST_F(serviceKeepAlive, AnIdleConnectionIsClosedAfterTheKeepAliveTime)
{
    RawTls kept(mainPort(), service().caFile());
    ASSERT_TRUE(kept.ok());
    ASSERT_TRUE(kept.send("GET /?type=settings& HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    const std::string reply = kept.readRecord(10000);
    EXPECT_NE(reply.find("Keep-Alive: timeout=1"), std::string::npos) << reply;
    EXPECT_TRUE(kept.closedWithin(20000));
}

class serviceLifetime : public ServiceTest {
protected:
    // The second value is 1 here instead of the 86400 used by the other suites, so tokens run out
    // while the test waits.
    static void SetUpTestSuite() { startService({ true, 1, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }
};

TEST_F(serviceLifetime, ExpiredTokensAreRemoved)
{
    ASSERT_EQ(demo().token.size(), 32u);
    // Makes sure that a token is stored to begin with; without it, the wait for 0 rows would prove
    // nothing.
    ASSERT_GE(sqlCount(service().dataDir(), "SELECT COUNT(*) FROM tokens"), 1);
    QDeadlineTimer deadline(6000);
    // No request is made while waiting, so the service has to remove the rows by itself. A failed
    // query gives -1 and counts as not yet removed.
    while (sqlCount(service().dataDir(), "SELECT COUNT(*) FROM tokens") != 0 && !deadline.hasExpired())
        QThread::msleep(200);
    EXPECT_EQ(sqlCount(service().dataDir(), "SELECT COUNT(*) FROM tokens"), 0);
}

// Last in its suite: it stops the suite's service.
TEST_F(serviceLifetime, StopsAtOnceWhilePeersIdle)
{
    std::vector<int> idle;
    for (int i = 0; i < 8; ++i)
        idle.push_back(connectFrom(mainPort()));
    RawTls kept(mainPort(), service().caFile());
    ASSERT_TRUE(kept.ok());
    ASSERT_TRUE(kept.send("GET /?type=settings& HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    ASSERT_FALSE(kept.readRecord(10000).empty());
    EXPECT_TRUE(service().stop(5000)) << "idle peers hold the service up";
    for (int fd : idle)
        ::close(fd);
}

// The data folder and its files, made by the first command or the first start.
TEST(serviceFiles, FirstCommandMakesThemOwnerOnlyAndLeavesAnExistingFolderAlone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    auto run = [](const QString& dir, const QStringList& more = {}) {
        QProcess p;
        p.start(QStringLiteral(KESTROVA_SERVICE_BIN),
            QStringList { QStringLiteral("audit"), QStringLiteral("--data-dir"), dir } + more);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    auto mode = [](const QString& path) {
        struct stat st { };
        return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    const QString fresh = root.path() + QStringLiteral("/fresh/bank");
    ASSERT_TRUE(run(fresh));
    EXPECT_EQ(mode(fresh), 0700u);
    EXPECT_EQ(mode(fresh + QStringLiteral("/service.db")), 0600u);
    EXPECT_EQ(sqlCount(fresh,
                  "SELECT COUNT(*) FROM users WHERE system=0 AND pass_hash LIKE 'pbkdf2-sha256$600000$%'"),
        1)
        << "the demo password, with the default iterations";

    const QString shared = root.path() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ::chmod(shared.toLocal8Bit().constData(), 0755);
    ASSERT_TRUE(run(shared, { QStringLiteral("--hash-iterations"), QStringLiteral("1000") }));
    EXPECT_EQ(mode(shared), 0755u);
    EXPECT_EQ(mode(shared + QStringLiteral("/service.db")), 0600u);
}

TEST(serviceFiles, AServerKeyThatDoesNotMatchIsReplaced)
{
    LocalService service;
    // The first run creates the certificate and its key. The service is stopped before the key is
    // overwritten, so that the second start finds the mismatch.
    ASSERT_TRUE(service.start());
    ASSERT_TRUE(service.stop());
    // A valid key of another pair, as a crash between the two writes could leave.
    EVP_PKEY* other = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    FILE* f
        = std::fopen((service.dataDir() + QStringLiteral("/server-key.pem")).toLocal8Bit().constData(), "wb");
    ASSERT_TRUE(f && other);
    PEM_write_PrivateKey(f, other, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    EVP_PKEY_free(other);
    ASSERT_TRUE(service.start()) << "the service starts with a fresh pair";
    // The handshake checks the chain against the CA file, so it succeeds only if the new
    // certificate was issued by that CA.
    RawTls tls(service.mainPort(), service.caFile());
    EXPECT_TRUE(tls.ok()) << "and its certificate still chains to the same CA";
}

} // namespace
} // namespace kestrova::test
