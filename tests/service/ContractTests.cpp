// The reply forms the client relies on, read with the client's own rules.
#include "ServiceClient.h"

#include <httplib.h>

#include <QDir>
#include <QFile>

#include <regex>

namespace kestrova::test {
namespace {

// Both tests must hold, so a string of the right length with one non-hex character fails, and so
// does a valid hex string that is too short or too long. Upper and lower case digits are accepted
// alike.
bool isHex(const std::string& text, std::size_t length)
{
    return text.size() == length
        && std::all_of(text.begin(), text.end(), [](char ch) { return std::isxdigit(ch); });
}

// regex_match has to cover the whole text, so a sign, a blank or an eleventh digit fails. The
// tests apply this to times in seconds, which have ten digits for present dates, such as
// 1700000000.
bool isTenDigits(const std::string& text)
{
    return std::regex_match(text, std::regex("[0-9]{10}"));
}
// Accepts "0", "-200.00" and "0.001", but not ".5", "5." or an exponent form such as "2.4E-5". A
// reply that printed small amounts with an exponent would fail here.
bool isDecimal(const std::string& text)
{
    return std::regex_match(text, std::regex("-?[0-9]+(\\.[0-9]+)?"));
}

// Suites are named in lower camel case so that `ctest -R service` selects them.
class serviceContract : public ServiceTest {
protected:
    // One service is shared by the whole suite, so accounts, wallets and settings changed in one
    // test are seen by those that run after it. The first value switches on automatic activation,
    // which lets a registered account sign in at once; serviceAccounts passes false there.
    static void SetUpTestSuite() { startService({ true, 86400, -1, {} }); }
    static void TearDownTestSuite() { stopService(); }
};

TEST_F(serviceContract, SettingsAreReadKeyByKeyInTheClientsOrder)
{
    // This request carries no e-mail, password or token: the settings are readable before sign-in.
    const auto reply = onMain("settings", { { "language", "en" } });
    const std::string site = "https://localhost:" + std::to_string(service().sitePort()) + "/";
    const std::vector<std::pair<std::string, std::string>> expected = { { "support_phone",
                                                                            "+41 44 555 01 23" },
        { "support_email", "support@kestrova.bank" }, { "version_as", "1.33" }, { "version_gp", "1.33" },
        { "video_drv", site + "kestrovabank/instruction/en/default.html" },
        { "video_pas", site + "kestrovabank/instruction/ru/default.html" },
        { "prog_obnov_gp", site + "download/" }, { "prog_obnov_as", site + "download/" }, { "ownsite", site },
        { "dollar", "0.90" }, { "chf", "0.90" }, { "chfauto", "" }, { "request_ids", "Y" } };
    // The position of the last key found. Each key has to lie further on than the one before it,
    // so the table's order is part of the check. Even the first key must be past position 0,
    // because the opening of the reply precedes it.
    std::size_t previous = 0;
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(valueOf(reply, key), value) << key;
        // The quotes belong to the search text: without them, looking for chf could stop inside
        // chfauto.
        const auto at = reply.find("\"" + key + "\"");
        EXPECT_GT(at, previous) << key << " out of order";
        previous = at;
    }
    // The search starts at the first "chf" because earlier values, such as the phone number,
    // contain blanks of their own. From there on no expected value has one, so a blank could come
    // only from the formatting between members.
    EXPECT_EQ(reply.find(' ', reply.find("chf")), std::string::npos) << "no blanks between members";

    // Changes the version on the running service, and the next request has to show it without a
    // restart. Line order matters: the value is put back afterwards because other tests share this
    // service, and the check in between uses EXPECT so that a mismatch does not skip the restore.
    ASSERT_EQ(command({ "set-version", "1.34" }), 0);
    EXPECT_EQ(valueOf(onMain("settings", { { "language", "en" } }), "version_gp"), "1.34");
    ASSERT_EQ(command({ "set-version", "1.33" }), 0);
}

TEST_F(serviceContract, SignInAnswersTheNineKeysWithoutThePassword)
{
    const auto reply = onMain("signin",
        { { "email", "demo@kestrova.bank" }, { "passw", "KestrovaDemo1" }, { "language", "en" },
            { "language", "en" }, { "platform", "MacOS" } });
    EXPECT_TRUE(std::regex_match(valueOf(reply, "id"), std::regex("[0-9]+")));
    EXPECT_EQ(valueOf(reply, "name"), "Demo Client");
    // The service sends the address with "$" in place of "@". Registration below uses the same
    // form in the other direction.
    EXPECT_EQ(valueOf(reply, "email"), "demo$kestrova.bank");
    // The password is answered as eight asterisks whatever was sent, and the search below covers
    // the whole reply, so the real text may not turn up under another key either.
    EXPECT_EQ(valueOf(reply, "passw"), "********");
    EXPECT_EQ(reply.find("KestrovaDemo1"), std::string::npos);
    EXPECT_EQ(valueOf(reply, "language"), "en");
    EXPECT_TRUE(isHex(valueOf(reply, "token"), 32));
    EXPECT_EQ(valueOf(reply, "activ"), "Y");
    // A single blank, not an empty string, stands for a value that has not been set. Once
    // update_user has stored an IBAN and a holder, the same keys carry those.
    EXPECT_EQ(valueOf(reply, "iban"), " ");
    EXPECT_EQ(valueOf(reply, "holders_name"), " ");
}

TEST_F(serviceContract, RefusedSignInIsTheExactText)
{
    // A wrong password, an unknown address, an empty password, an address in the internal domain
    // and a request with no fields at all. They must share one answer, so the text does not reveal
    // which part was wrong.
    const std::vector<Params> attempts = {
        { { "email", "demo@kestrova.bank" }, { "passw", "wrong-password" } },
        { { "email", "nobody@kestrova.bank" }, { "passw", "KestrovaDemo1" } },
        { { "email", "demo@kestrova.bank" }, { "passw", "" } },
        { { "email", "exchange@kestrova.internal" }, { "passw", "!" } },
        {},
    };
    // The sentence is compared character by character, including the spelling "falled". Correcting
    // it in the service would break this test and whatever compares against the same text.
    for (const auto& params : attempts)
        EXPECT_EQ(onMain("signin", with(params, { { "language", "en" } })),
            "Login falled or account is not activated.");
}

TEST_F(serviceContract, EveryListAnswersAHyphenToAnUnknownToken)
{
    // The token has the same shape as a real one, 32 hex digits, so it is refused for being
    // unknown rather than for its form.
    const Params bad = { { "email", "demo@kestrova.bank" }, { "passw", "x" },
        { "token", "0123456789abcdef0123456789abcdef" }, { "language", "en" },
        { "wallet_real_name", "kvt0000000000000000" } };
    // Command names repeat between the coins: listunspent, for one, is served on both the bitcoin
    // and the pocketcoin port. The port therefore has to be part of each entry.
    const std::vector<std::pair<quint16, std::string>> lists = {
        { mainPort(), "get_kestrova_wallets" },
        { mainPort(), "get_kestrova_wallet_addresses" },
        { mainPort(), "listtransactions_kestrova" },
        { mainPort(), "getpayment" },
        { mainPort(), "getscheduledpayment" },
        { portOf("bitcoin"), "get_bitcoin_wallets" },
        { portOf("bitcoin"), "get_bitcoin_wallet_addresses" },
        { portOf("bitcoin"), "listaddressgroupings" },
        { portOf("bitcoin"), "listunspent" },
        { portOf("bitcoin"), "listtransactions" },
        { portOf("pocketcoin"), "get_pocketcoin_wallets" },
        { portOf("pocketcoin"), "get_pocketcoin_wallet_addresses" },
        { portOf("pocketcoin"), "listaddressgroupings" },
        { portOf("pocketcoin"), "listunspent" },
        { portOf("pocketcoin"), "listtransactions" },
    };
    // The reply is the bare hyphen, with no JSON around it, also from commands that otherwise
    // answer in the node's JSON form.
    for (const auto& [port, type] : lists)
        EXPECT_EQ(call(port, type, bad), "-") << type;
}

TEST_F(serviceContract, KvtListsReadByTheRecordScan)
{
    const auto s = demo();
    const auto wallets = kvtWallets(s);
    // ASSERT ends the test here, since the lines below index both wallets.
    ASSERT_EQ(wallets.size(), 2u);
    EXPECT_EQ(wallets[0].at("wallet_display_name"), "Main");
    // An unencrypted wallet is marked by the text "null", not by an empty value. The second wallet
    // shows a marker instead, and that marker must not contain the passphrase itself.
    EXPECT_EQ(wallets[0].at("passphrase"), "null");
    EXPECT_NE(wallets[1].at("passphrase"), "null") << "an encrypted wallet carries a marker";
    EXPECT_EQ(wallets[1].at("passphrase").find("Savings2026"), std::string::npos);
    for (const auto& w : wallets) {
        EXPECT_TRUE(std::regex_match(w.at("id"), std::regex("[0-9]+")));
        // Exactly two decimals and no sign: "200.00" passes, while "200" and "200.0" do not.
        EXPECT_TRUE(std::regex_match(w.at("amount"), std::regex("[0-9]+\\.[0-9]{2}")));
        EXPECT_TRUE(isTenDigits(w.at("utime")));
    }

    const auto main = wallets[0].at("wallet_real_name");
    const auto addresses = onMain("get_kestrova_wallet_addresses",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "wallet_real_name", main }, { "language", "en" } });
    // The field names must match the keys in the reply. The id and utime fields bring delimiters
    // of their own, while the others use the defaults of the scan.
    const auto rows = scanRecords(addresses,
        { { "id", false, ',', "})" }, { "kestrova_address" }, { "wallet_real_name" }, { "label" },
            { "address_type" }, { "utime", false, '"', "," } });
    ASSERT_GE(rows.size(), 2u);
    for (const auto& r : rows) {
        // An address is a three-character prefix followed by 47 characters of Base58Check. The
        // prefix is outside the checksum, so it is cut off before the check; passing the full 50
        // characters would test the wrong text.
        EXPECT_EQ(r.at("kestrova_address").size(), 50u);
        EXPECT_TRUE(base58CheckValid(r.at("kestrova_address").substr(3))) << r.at("kestrova_address");
        EXPECT_EQ(r.at("wallet_real_name"), main);
        EXPECT_TRUE(isTenDigits(r.at("utime")));
    }
    EXPECT_EQ(rows[0].at("label"), "null");

    // The range from 0 to 4000000000 seconds reaches far past the present, so it leaves out none
    // of the demo account's movements. The empty comment is sent as a field of its own.
    const auto history = onMain("listtransactions_kestrova",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "wallet_real_name", main }, { "comment", "" }, { "utime_from", "0" },
            { "utime_to", "4000000000" }, { "language", "en" } });
    const auto moves = scanRecords(history,
        { { "id", false, ',', "})" }, { "tr_type" }, { "payment_id" }, { "status" }, { "address" },
            { "wallet_real_name" }, { "comment" }, { "amount" }, { "bank_fee" }, { "amount_res" },
            { "utime", false, '"', ",", true } });
    ASSERT_GE(moves.size(), 3u);
    for (const auto& m : moves) {
        EXPECT_TRUE(
            isDecimal(m.at("amount")) && isDecimal(m.at("bank_fee")) && isDecimal(m.at("amount_res")));
        // The fixed width also makes the order check below valid: it compares the times as text,
        // which agrees with their numeric order just because both have ten digits.
        EXPECT_TRUE(isTenDigits(m.at("utime")));
    }
    // Newest first; the saving went out with its fee.
    EXPECT_GE(moves[0].at("utime"), moves[1].at("utime"));
    // Amounts are signed and the fee is not. The saving of -200.00 with a fee of 2.00 gives an
    // amount_res of -202.00, so the fee is taken on top of the amount sent.
    const auto saving = std::find_if(
        moves.begin(), moves.end(), [](const Record& m) { return m.at("amount") == "-200.00"; });
    ASSERT_NE(saving, moves.end());
    EXPECT_EQ(saving->at("bank_fee"), "2.00");
    EXPECT_EQ(saving->at("amount_res"), "-202.00");
}

TEST_F(serviceContract, NodeAddressesCarryValidChecksums)
{
    const auto s = demo();
    struct Expect {
        std::string coin, type, prefix;
        std::size_t length;
        int version; // base58 version byte, -1 for bech32
    };
    // Prefix and length follow from the encoding. Version byte 0x00 makes a Base58Check address
    // start with "1", 0x05 with "3" and 0x37 with "P". A bech32 address for a 20-byte hash has 42
    // characters: "bc1", one for the version, 32 for the data and 6 for the checksum.
    const std::vector<Expect> table
        = { { "bitcoin", "bech32", "bc1q", 42, -1 }, { "bitcoin", "p2sh-segwit", "3", 34, 0x05 },
              { "bitcoin", "legacy", "1", 34, 0x00 }, { "pocketcoin", "legacy", "P", 34, 0x37 } };
    for (const auto& e : table) {
        const auto wallet = nodeWallets(s, e.coin).at(0).at("wallet_real_name");
        // Three fresh addresses are made per row of the table, so that the form does not hold for
        // a single key by chance.
        for (int i = 0; i < 3; ++i) {
            const auto reply = call(portOf(e.coin), "create_new_address_" + e.coin,
                with(credentials(s),
                    { { "wallet_name", "x" }, { "wallet_real_name", wallet }, { "label", "check" },
                        { "address_type", e.type } }));
            // Takes what follows the last blank, since the address ends the reply. If there is no
            // blank, rfind gives npos, adding 1 wraps to 0, and the whole reply is used.
            const auto address = reply.substr(reply.rfind(' ') + 1);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that does not scan the rest of the address.
            EXPECT_EQ(address.rfind(e.prefix, 0), 0u) << address;
            EXPECT_EQ(address.size(), e.length) << address;
            std::vector<unsigned char> payload;
            if (e.version < 0) {
                EXPECT_TRUE(bech32Valid(address)) << address;
            } else {
                // The decoded payload begins with the version byte. ASSERT guards the read of that
                // byte, which would throw if decoding had left the payload empty.
                ASSERT_TRUE(base58CheckValid(address, &payload)) << address;
                EXPECT_EQ(payload.at(0), e.version);
            }
        }
        const auto rows = nodeAddresses(s, e.coin, wallet);
        // Asks the service again to see that the new address was stored with its type, label and
        // time. One matching row is enough; the three addresses are not looked up one by one.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Record& r) {
            return r.at("address_type") == e.type && r.at("label") == "check" && isTenDigits(r.at("utime"));
        }));
    }
}

TEST_F(serviceContract, NodeRepliesKeepTheNodesForms)
{
    const auto s = demo();
    for (const std::string coin : { "bitcoin", "pocketcoin" }) {
        const auto port = portOf(coin);
        const auto wallet = nodeWallets(s, coin).at(0).at("wallet_real_name");
        // A successful load is answered with a lone plus sign. The rescan suite below shows the
        // other answer to the same command.
        EXPECT_EQ(call(port, "load_wallet_" + coin,
                      with(credentials(s), { { "wallet_real_name", wallet }, { "confirmations", "0" } })),
            "+");

        // Without the emptiness check the loop below would pass on a wallet that has no outputs,
        // having tested nothing.
        const auto outputs = unspent(s, coin, wallet);
        ASSERT_FALSE(outputs.empty()) << coin;
        for (const auto& o : outputs) {
            EXPECT_TRUE(isHex(o.at("txid"), 64));
            EXPECT_TRUE(isDecimal(o.at("amount")) && isDecimal(o.at("confirmations"))) << o.at("amount");
        }

        const auto history = call(port, "listtransactions",
            with(credentials(s),
                { { "wallet_real_name", wallet }, { "label", "" }, { "count", "" }, { "skip", "" },
                    { "include_watchonly", "true" } }));
        // The node's spelling with the hyphen has to be in the raw reply. It is replaced by an
        // underscore before the scan, because the field list and the lookups below use the
        // underscore form; scanning the raw history would not find that key.
        EXPECT_NE(history.find("\"bip125-replaceable\":"), std::string::npos);
        std::string readable
            = std::regex_replace(history, std::regex("bip125-replaceable"), "bip125_replaceable");
        const auto rows = scanRecords(readable, kNodeHistoryFields);
        ASSERT_FALSE(rows.empty());
        for (const auto& r : rows) {
            EXPECT_TRUE(isHex(r.at("txid"), 64));
            EXPECT_EQ(r.at("wallet_real_name"), wallet);
            EXPECT_FALSE(r.at("comment").empty()) << "\"null\" stands for no comment";
            EXPECT_TRUE(isDecimal(r.at("amount")) && isDecimal(r.at("confirmations")));
            EXPECT_TRUE(r.at("category") == "send" || r.at("category") == "receive");
            EXPECT_TRUE(r.at("bip125_replaceable") == "no" || r.at("bip125_replaceable") == "unknown");
            EXPECT_TRUE(isTenDigits(r.at("time")));
        }
        const auto available = call(port, "get_" + coin + "_available", credentials(s));
        EXPECT_TRUE(isDecimal(available)) << available;

        // An unknown wallet gives the node's error object with result null and code -18, and the
        // id repeats the command name. The text is compared whole, so key order and spacing count.
        EXPECT_EQ(call(port, "listunspent",
                      with(credentials(s), { { "wallet_real_name", "nope" }, { "confirmations", "0" } })),
            "{\"result\":null,\"error\":{\"code\":-18,\"message\":\"Requested wallet does not exist or is "
            "not "
            "loaded\"},\"id\":\"listunspent\"}");
        // An existing wallet without outputs gives an empty array and a null error, unlike the
        // unknown wallet above. The new wallet stays on the shared service, so tests that take
        // their wallet with at(0) depend on new ones not being listed first.
        const auto empty = createNodeWallet(s, coin, "Empty " + coin);
        EXPECT_EQ(call(port, "listunspent",
                      with(credentials(s), { { "wallet_real_name", empty }, { "confirmations", "0" } })),
            "{\"result\":[],\"error\":null,\"id\":\"listunspent\"}");
    }
}

TEST_F(serviceContract, AddressGroupingsSurviveTheClientsPasses)
{
    const auto s = demo();
    const auto wallet = nodeWallets(s, "bitcoin").at(0).at("wallet_real_name");
    const auto reply = call(portOf("bitcoin"), "listaddressgroupings",
        { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
            { "wallet_real_name", wallet }, { "language", "en" } });
    // Three brackets open the list of groups, the first group and its first entry. A wallet
    // without history has none of these and answers "[]", as checked at the end.
    ASSERT_EQ(reply.rfind("[[[", 0), 0u) << reply;
    const auto rows = groupingRows(reply);
    ASSERT_GE(rows.size(), 2u);
    long long sum = 0;
    for (const auto& items : rows) {
        // An entry holds the address and the amount, and may hold a label as a third item.
        ASSERT_GE(items.size(), 2u);
        ASSERT_LE(items.size(), 3u);
        EXPECT_TRUE(bech32Valid(items[0]) || base58CheckValid(items[0])) << items[0];
        EXPECT_TRUE(isDecimal(items[1]));
        // Each amount is rounded to whole units of 1e-8 before it is added, so 0.001 counts as
        // 100000. Adding the doubles first would let their small errors build up, and the sum is
        // compared exactly with the wallet's balance.
        sum += std::llround(std::stod(items[1]) * 1e8);
    }
    EXPECT_EQ(sum, nodeBalanceSats(s, "bitcoin", wallet));

    const auto fresh = createNodeWallet(s, "bitcoin", "No history");
    EXPECT_EQ(call(portOf("bitcoin"), "listaddressgroupings",
                  { { "email", s.email }, { "passw", s.password }, { "language", "en" }, { "token", s.token },
                      { "wallet_real_name", fresh }, { "language", "en" } }),
        "[]");
}

TEST_F(serviceContract, KeyExportAndImportRepliesHaveTheRelayedForm)
{
    const auto s = demo();
    struct Case {
        std::string coin;
        int version;
    };
    // The version byte of an exported private key differs by coin and is not the one its addresses
    // carry: 0x80 against 0x00 for bitcoin.
    for (const auto& c : { Case { "bitcoin", 0x80 }, Case { "pocketcoin", 0x21 } }) {
        const auto port = portOf(c.coin);
        const auto wallet = nodeWallets(s, c.coin).at(0).at("wallet_real_name");
        const auto address = nodeAddresses(s, c.coin, wallet).at(0).at(c.coin + "_address");
        const auto reply = call(port, "get_" + c.coin + "_wallet_wif",
            with(credentials(s),
                { { "wallet_real_name", wallet }, { "address", address }, { "passphrase", "" } }));
        // The reply is a JSON string that itself contains escaped JSON. Its opening, counted with
        // the backslashes, is 15 characters long, which is where the key begins, and it ends with
        // a backslash, an "n" and a quote rather than a real line break.
        ASSERT_EQ(reply.rfind("\"{\\\"result\\\":\\\"", 0), 0u) << reply;
        ASSERT_EQ(reply.substr(reply.size() - 3), "\\n\"");
        // 52 characters is the length of a key in wallet import format with the compression flag.
        // The offset of 15 is valid only after the opening has been checked above.
        const auto wif = reply.substr(15, 52);
        std::vector<unsigned char> payload;
        ASSERT_TRUE(base58CheckValid(wif, &payload)) << wif;
        // The 34 bytes are one version byte, 32 bytes of key and a final 0x01, which says that the
        // key belongs to a compressed public key.
        ASSERT_EQ(payload.size(), 34u);
        EXPECT_EQ(payload.front(), c.version);
        EXPECT_EQ(payload.back(), 0x01);

        const auto target = createNodeWallet(s, c.coin, "Restored " + c.coin);
        const auto ack = call(port, c.coin + "_importprivkey",
            with(credentials(s),
                { { "wallet_real_name", target }, { "passphrase", "" }, { "wif", wif },
                    { "label", "Restored address" } }));
        EXPECT_EQ(ack, "\"{\\\"result\\\":null,\\\"error\\\":null,\\\"id\\\":\\\"importprivkey\\\"}\\n\"");
        // Counts the characters as sent, with the backslashes and the two-character "\n" included:
        // the object escaped this way plus its outer quotes comes to 61.
        EXPECT_EQ(ack.size(), 61u);
        const auto rows = nodeAddresses(s, c.coin, target);
        // The imported address joins the one that the new wallet is listed with from the start.
        ASSERT_EQ(rows.size(), 2u);
        const auto moved = std::find_if(
            rows.begin(), rows.end(), [&](const Record& r) { return r.at(c.coin + "_address") == address; });
        ASSERT_NE(moved, rows.end()) << "the key's address moved to the wallet it was imported into";
        EXPECT_EQ(moved->at("label"), "Restored address");
        // The import moves the address instead of copying it, so the source wallet must no longer
        // list it. This change lasts for the rest of the suite.
        const auto left = nodeAddresses(s, c.coin, wallet);
        EXPECT_TRUE(std::none_of(
            left.begin(), left.end(), [&](const Record& r) { return r.at(c.coin + "_address") == address; }));
    }
}

TEST_F(serviceContract, EncryptedWalletTakesItsMarkerForExportButNotAGuess)
{
    const auto s = demo();
    const auto wallets = nodeWallets(s, "bitcoin");
    const auto cold = std::find_if(wallets.begin(), wallets.end(),
        [](const Record& w) { return w.at("wallet_display_name") == "Cold storage"; });
    ASSERT_NE(cold, wallets.end());
    const auto address
        = nodeAddresses(s, "bitcoin", cold->at("wallet_real_name")).at(0).at("bitcoin_address");
    // Only the passphrase varies between the calls, so a different answer can come only from it.
    auto exportWith = [&](const std::string& passphrase) {
        return call(portOf("bitcoin"), "get_bitcoin_wallet_wif",
            with(credentials(s),
                { { "wallet_real_name", cold->at("wallet_real_name") }, { "address", address },
                    { "passphrase", passphrase } }));
    };
    // The marker from the wallet list is accepted in place of the passphrase, and so is the
    // passphrase itself on the next line. Reading the same 52 characters from both replies shows
    // that they have the same form.
    EXPECT_TRUE(base58CheckValid(exportWith(cold->at("passphrase")).substr(15, 52)));
    EXPECT_TRUE(base58CheckValid(exportWith("ColdVault2026").substr(15, 52)));
    const auto refused = exportWith("guess");
    EXPECT_NE(refused.find("passphrase"), std::string::npos);
    // A mention of the passphrase alone would not prove that no key was sent, so the place where a
    // key would stand is tested as well.
    EXPECT_FALSE(base58CheckValid(refused.substr(15, 52)));

    const auto dump = call(portOf("bitcoin"), "get_bitcoin_dumpwallet",
        with(credentials(s),
            { { "wallet_real_name", cold->at("wallet_real_name") },
                { "passphrase", cold->at("passphrase") } }));
    // A dump names the address belonging to a key in a comment after it; finding it there shows
    // that the marker opened the dump too.
    EXPECT_NE(dump.find("# addr=" + address), std::string::npos);
}

TEST_F(serviceContract, AcceptedSendsAnswerWithTxidOrSuccess)
{
    const auto s = demo();
    const auto btc = nodeWallets(s, "bitcoin").at(0).at("wallet_real_name");
    // The fees are sent in exponent form, and the service has to read them as numbers: 2.4E-5 is
    // 0.000024. On success the reply is the transaction id alone, with no JSON around it.
    const auto txid = call(portOf("bitcoin"), "send_raw_transaction_bitcoin",
        with(credentials(s),
            { { "wallet_name", "Bitcoin main" }, { "wallet_real_name", btc },
                { "address", "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq" }, { "amount", "0.001" },
                { "passphrase", "" }, { "subtractfeefromamount", "False" }, { "amount_send", "0.001" },
                { "fee", "2.4E-5" }, { "fee_bank", "0.0001" }, { "feeprior", "2.4E-5" } }));
    EXPECT_TRUE(isHex(txid, 64)) << txid;

    const auto wallets = kvtWallets(s);
    // Pays from the first wallet to an address of the second, so the test needs no other account.
    // Unlike the bitcoin send, this one answers with a sentence, of which just the word "success"
    // is fixed here.
    const auto reply = onMain("send_raw_transaction_kestrova",
        with(credentials(s),
            { { "wallet_name", "Main" }, { "wallet_real_name", wallets[0].at("wallet_real_name") },
                { "address", firstKvtAddress(s, wallets[1].at("wallet_real_name")) }, { "amount", "10" },
                { "passphrase", "" }, { "comment", "Contract" }, { "subtractfeefromamount", "True" },
                { "amount_send", "10" }, { "fee_bank", "0.5" } }));
    EXPECT_NE(reply.find("success"), std::string::npos) << reply;
}

TEST_F(serviceContract, RegistrationAndProfileUpdate)
{
    const Params form
        = { { "name", "Ada Lovelace" }, { "email", "ada@example.org" }, { "passw", "Analytical1" },
              { "utime", "1700000000" }, { "ipserv", "localhost" }, { "language", "en" } };
    EXPECT_NE(onMain("registration", form), "");
    // The same form is sent a second time, so the refusal rests on the address being taken. This
    // works only after the first registration has gone through.
    EXPECT_NE(onMain("registration", form).find("already exists"), std::string::npos);
    EXPECT_NE(onMain("registration",
                  { { "name", "token holder" }, { "email", "t@example.org" }, { "passw", "Analytical1" } })
                  .find("token"),
        std::string::npos);
    EXPECT_NE(
        onMain("registration", { { "name", "Weak" }, { "email", "weak@example.org" }, { "passw", "a&b" } })
            .find("8 to 64"),
        std::string::npos);

    // The client's own URL form: "&&utime=", the e-mail's "$" and the final "&".
    const auto raw = get(mainPort(),
        "/?type=registration&name=Grace&email=grace%24example.org&passw=Compiler1"
        "&&utime=1700000000&ipserv=localhost&language=en&");
    // The doubled "&&", the trailing "&" and the encoded "$" must not disturb the parsing. Signing
    // in with "@" afterwards shows that the account was stored under the ordinary address.
    EXPECT_EQ(raw, "Registration complete. Your account is active: you can sign in now.");
    EXPECT_EQ(signIn("grace@example.org", "Compiler1").token.size(), 32u);

    auto s = signIn("ada@example.org", "Analytical1");
    ASSERT_TRUE(isHex(s.token, 32));
    EXPECT_EQ(kvtWallets(s).size(), 1u) << "a new account starts with one KVT wallet";
    // The request is authorised with the old e-mail and password while it carries the new ones.
    // After it, s still holds the old values, so the next sign-in spells out the new pair.
    const auto reply = onMain("update_user",
        with(credentials(s),
            { { "new_name", "Ada King" }, { "new_email", "ada.king@example.org" },
                { "new_passw", "Engine1843" }, { "iban", "DE89 3704 0044 0532 0130 00" },
                { "holders_name", "Ada King" } }));
    EXPECT_NE(reply.find("success"), std::string::npos) << reply;
    const auto again = onMain(
        "signin", { { "email", "ada.king@example.org" }, { "passw", "Engine1843" }, { "language", "en" } });
    EXPECT_EQ(valueOf(again, "name"), "Ada King");
    // The IBAN was sent in groups of four and comes back without blanks, as 22 characters.
    EXPECT_EQ(valueOf(again, "iban"), "DE89370400440532013000");
    EXPECT_EQ(valueOf(again, "holders_name"), "Ada King");
    EXPECT_EQ(onMain("update_user",
                  with(credentials(s),
                      { { "new_name", "X" }, { "new_email", "x@example.org" }, { "new_passw", "Whatever1" },
                          { "iban", "DE00 1234" }, { "holders_name", "" } }))
                  .find("success"),
        std::string::npos);
}

// Adds nothing to the base, but the different name makes it a suite of its own for GoogleTest. The
// inherited set-up therefore runs again and these tests get their own service.
class serviceMarket : public serviceContract { };

TEST_F(serviceMarket, PricesAndFeesReadTheWayTheClientReadsThem)
{
    const auto port = service().sitePort();
    const auto btc = get(port, "/tobtc?currency=USD&value=1");
    // The form is checked first because stod throws on text that is not a number. Four zeros after
    // the point also mean a value below 0.0001, that is, a bitcoin price above 10000 dollars.
    ASSERT_TRUE(std::regex_match(btc, std::regex("0\\.0000[0-9]+"))) << btc;
    // The reply gives bitcoin per dollar, so the price is its inverse: 1 / 0.0000102 is about
    // 98039. The tolerance of one percent, 980 here, leaves room for rounding and small price
    // changes.
    EXPECT_NEAR(1.0 / std::stod(btc), 98000, 98000 * 0.01);

    const auto page = get(port, "/ru/converter/pkoin/usd");
    const auto price = scrapePkoinPrice(page);
    ASSERT_TRUE(std::regex_match(price, std::regex("0\\.[0-9]{5}"))) << price;
    // The scraped price must also appear in the sentence on the page, so the scrape cannot have
    // picked up some other number with five decimals.
    EXPECT_NE(page.find("1 Pkoin = $" + price + " USD"), std::string::npos);

    const auto fees = get(port, "/mempool/fees");
    EXPECT_EQ(fees.find('{'), 0u);
    // The first closing brace has to come before "regular", so that member lies outside the nested
    // object. This fixes the order of the members, which a general JSON reader would ignore.
    EXPECT_LT(fees.find('}'), fees.find("\"regular\":")) << "a nested first member comes before regular";
    const auto priority = mempoolPriority(fees);
    ASSERT_TRUE(std::regex_match(priority, std::regex("[0-9]+"))) << priority;
}

TEST_F(serviceMarket, SitePagesInEveryLanguage)
{
    // The percent sign is replaced by the language code, so "news/%/default.html" with "de"
    // becomes "/kestrovabank/news/de/default.html". Four kinds in five languages make 20 pages.
    for (const std::string kind : { "news/%/default.html", "instruction/%/default.html", "oferta/%/index.htm",
             "privacy/%/index.htm" }) {
        for (const std::string lang : { "ru", "uk", "en", "de", "es" }) {
            const std::string path = "/kestrovabank/" + std::regex_replace(kind, std::regex("%"), lang);
            const auto page = get(service().sitePort(), path);
            EXPECT_NE(page.find("<html lang=\"" + lang + "\">"), std::string::npos) << path;
        }
    }
    EXPECT_NE(get(service().sitePort(), "/download/").find("<h1>"), std::string::npos);
    // French is not among the five languages. The request must get a page that says so, not a page
    // in a default language.
    EXPECT_NE(
        get(service().sitePort(), "/kestrovabank/news/fr/default.html").find("Not found"), std::string::npos);
}

// A node wallet rescans for a while after a key import.
class serviceRescan : public ServiceTest {
protected:
    // Ten minutes is far longer than the test needs, so the rescan is still running when the
    // wallet is loaded again.
    static void SetUpTestSuite() { startService({ true, 86400, -1, { "--rescan-seconds", "600" } }); }
    static void TearDownTestSuite() { stopService(); }
};

TEST_F(serviceRescan, LoadingAWalletThatRescansAnswersTheNodesNotice)
{
    const auto s = demo();
    const auto wallet = nodeWallets(s, "pocketcoin").at(0).at("wallet_real_name");
    const auto address = nodeAddresses(s, "pocketcoin", wallet).at(0).at("pocketcoin_address");
    const Params load = with(credentials(s), { { "wallet_real_name", wallet }, { "confirmations", "0" } });
    // The first load must succeed, and the later one uses the same parameters, so the notice can
    // be put down to the import between them.
    ASSERT_EQ(call(portOf("pocketcoin"), "load_wallet_pocketcoin", load), "+");
    const auto wif = call(portOf("pocketcoin"), "get_pocketcoin_wallet_wif",
        with(
            credentials(s), { { "wallet_real_name", wallet }, { "address", address }, { "passphrase", "" } }))
                         .substr(15, 52);
    // The key goes back into the wallet it came from. The reply is not checked; the effect shows
    // in the load that follows.
    call(portOf("pocketcoin"), "pocketcoin_importprivkey",
        with(credentials(s),
            { { "wallet_real_name", wallet }, { "passphrase", "" }, { "wif", wif },
                { "label", "Restored address pocketnet" } }));
    const auto reply = call(portOf("pocketcoin"), "load_wallet_pocketcoin", load);
    EXPECT_NE(reply.find("Wallet already loading"), std::string::npos) << reply;
    // Besides the raw text, the message must be readable by key, as the client would read it from
    // the error.
    EXPECT_EQ(valueOf(reply, "message"), "Wallet already loading.");
}

// Although it is defined after other suites, this test belongs to serviceContract and runs on that
// suite's service.
TEST_F(serviceContract, TlsIsVerifiedAgainstTheServicesOwnCa)
{
    // A failed connection or a rejected certificate gives an empty string. The two successful
    // fetches below come first in the argument: they show that the service is reachable, so the
    // empty result at the end points to the choice of CA.
    auto fetch = [&](const char* host, const std::string& ca) {
        httplib::SSLClient client(host, mainPort());
        client.set_ca_cert_path(ca.c_str());
        client.enable_server_certificate_verification(true);
        auto res = client.Get("/?type=settings&language=en&");
        return res ? res->body : std::string();
    };
    const auto ca = service().caFile().toStdString();
    EXPECT_EQ(ca, QDir(service().dataDir()).absoluteFilePath("ca.pem").toStdString());
    EXPECT_NE(fetch("localhost", ca).find("support_phone"), std::string::npos);
    // The certificate has to cover the IP address as well as the host name, since verification
    // compares it with whatever the client connected to.
    EXPECT_NE(fetch("127.0.0.1", ca).find("support_phone"), std::string::npos);
    EXPECT_EQ(fetch("localhost", "/etc/ssl/certs/ca-certificates.crt"), "")
        << "only the service's CA vouches for it";
}

TEST_F(serviceContract, TextsFollowTheLanguageParameter)
{
    const auto s = demo();
    // German gets the English text here, although the site has German pages. An empty wallet_name
    // is sent, so empty counts as missing.
    const std::vector<std::pair<std::string, std::string>> table = {
        { "en", "The parameter wallet_name is missing." },
        { "ru", "Не указан параметр wallet_name." },
        { "uk", "Не вказано параметр wallet_name." },
        { "de", "The parameter wallet_name is missing." },
    };
    for (const auto& [language, text] : table) {
        const Params params = { { "email", s.email }, { "passw", s.password }, { "token", s.token },
            { "language", language }, { "wallet_name", "" }, { "passphrase", "" }, { "language", language } };
        EXPECT_EQ(onMain("create_wallet_kestrova", params), text) << language;
    }
}

// A service without --auto-activate, whose invoices count as paid at once.
class serviceAccounts : public ServiceTest {
protected:
    static void SetUpTestSuite() { startService({ false, 86400, 0, {} }); }
    static void TearDownTestSuite() { stopService(); }

    static std::string registration(const std::string& email, const std::string& password)
    {
        return onMain("registration",
            { { "name", "New Client" }, { "email", email }, { "passw", password }, { "utime", "1700000000" },
                { "ipserv", "localhost" }, { "language", "en" } });
    }
    static std::string sitePath(const std::string& link)
    {
        const std::string site = "https://localhost:" + std::to_string(service().sitePort());
        return link.rfind(site, 0) == 0 ? link.substr(site.size()) : std::string("/not-on-the-site");
    }
};

TEST_F(serviceAccounts, RegistrationActivatesThroughTheSiteLink)
{
    const auto reply = registration("new.client@example.org", "Fresh1234");
    const auto link = reply.substr(reply.find("https://"));
    ASSERT_EQ(sitePath(link).rfind("/activate?code=", 0), 0u) << reply;
    // Signing in before activation must give the same text as a wrong password. This has to run
    // before the link is opened, because that request activates the account.
    EXPECT_EQ(onMain("signin", { { "email", "new.client@example.org" }, { "passw", "Fresh1234" } }),
        "Login falled or account is not activated.");
    EXPECT_NE(get(service().sitePort(), sitePath(link)).find("is active"), std::string::npos);
    EXPECT_EQ(signIn("new.client@example.org", "Fresh1234").token.size(), 32u);
    EXPECT_NE(get(service().sitePort(), sitePath(link)).find("not valid"), std::string::npos)
        << "the link works once";
}

TEST_F(serviceAccounts, ForgottenPasswordIsReplacedThroughTheMailedLink)
{
    registration("forgetful@example.org", "Remember1");
    // Activates through the command line, so this test does not depend on the link from the
    // registration reply.
    ASSERT_EQ(command({ "activate", "--email", "forgetful@example.org" }), 0);
    const auto known = onMain("sendpass", { { "email", "forgetful@example.org" }, { "language", "en" } });
    EXPECT_EQ(known, onMain("sendpass", { { "email", "stranger@example.org" }, { "language", "en" } }))
        << "the reply does not tell which accounts exist";

    const QDir outbox(service().dataDir() + "/outbox");
    // The file name ends in the address, so the pattern picks out this account's mail from others
    // in the outbox. Exactly one is expected, although two requests were made.
    const auto mails = outbox.entryList({ "*-password-forgetful@example.org.txt" }, QDir::Files);
    ASSERT_EQ(mails.size(), 1);
    QFile mail(outbox.filePath(mails.front()));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const std::string text = mail.readAll().toStdString();
    const auto at = text.find("https://");
    // The link runs to the end of its line in the mail; a line break left on it would become part
    // of the requested path.
    const auto link = text.substr(at, text.find('\n', at) - at);
    // Opening the link is what replaces the password, and the new one is shown on this page, so
    // the page is fetched once and kept.
    const auto page = get(service().sitePort(), sitePath(link));
    // The 6 is the length of "<code>", which moves the start to the first character of the
    // password.
    const auto start = page.find("<code>") + 6;
    const auto password = page.substr(start, page.find("</code>") - start);
    ASSERT_EQ(password.size(), 12u) << page;
    EXPECT_EQ(onMain("signin", { { "email", "forgetful@example.org" }, { "passw", "Remember1" } }),
        "Login falled or account is not activated.");
    EXPECT_EQ(signIn("forgetful@example.org", password).token.size(), 32u);
}

TEST_F(serviceAccounts, AnInvoiceIsPaidAfterTheConfiguredDelay)
{
    registration("shopper@example.org", "Shopping1");
    ASSERT_EQ(command({ "activate", "--email", "shopper@example.org" }), 0);
    const auto s = signIn("shopper@example.org", "Shopping1");
    const auto invoice = onMain("invoice",
        with(credentials(s),
            { { "currency", "KVT" }, { "amount", "10.57" }, { "amount_currency", "10" },
                { "utime", "1700000000" }, { "comment", "" } }));
    // A refusal such as "-" is a single character, so anything longer counts as an invoice.
    ASSERT_GT(invoice.size(), 1u);
    // With the delay set to 0, the first refresh must already report the payment, and the test
    // needs no waiting.
    EXPECT_NE(onMain("refresh", credentials(s)).find("KVT Payment was successful!"), std::string::npos);
}

} // namespace
} // namespace kestrova::test
