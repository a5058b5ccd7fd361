/*
 * Pins the exact text the key and wallet-dump helpers take in and give back. Each reply is built
 * as the service would relay it, mostly by wrapping a node answer with quoted(), and is then
 * handed to the coins functions. Expected results are compared character for character, because
 * key export cuts the key out by position and import compares the whole acknowledgement.
 */
#include "coins/KeyReplies.h"
#include "session/Session.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// A compressed main-network key (the BIP32 test vector 1 master key).
const QString kWif = QStringLiteral("L52XzL2cMkHxqxBXRyEpnPQZGUs3uKiL3R11XbAdHigRzDozKZeW");

// The service relays the node's answer as one more JSON string.
QString quoted(const QString& json)
{
    // Quotes get a backslash, other characters stay as they are, and the closing quote follows a
    // backslash and an n as two plain characters.
    QString text = json;
    text.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return u'"' + text + QStringLiteral("\\n\"");
}

TEST(KeyExport, WifStartsAtTheSixteenthCharacter)
{
    const QString reply = quoted(
        QStringLiteral(R"({"result":")") + kWif + QStringLiteral(R"(","error":null,"id":"dumpprivkey"})"));
    // Fifteen characters come first: the opening quote, the brace, two for the escaped quote, six
    // for result, two for the next quote, the colon and two more for the last quote.
    EXPECT_EQ(reply.indexOf(kWif), 15);
    EXPECT_EQ(coins::wifFromReply(reply), kWif);
    // An uncompressed key is one character shorter: the slice takes one more.
    const QString shorter = kWif.left(51);
    // The slice is 52 characters long, so after 51 of key it also takes the backslash that escapes
    // the closing quote.
    EXPECT_EQ(
        coins::wifFromReply(quoted(QStringLiteral(R"({"result":")") + shorter + QStringLiteral(R"("})"))),
        shorter + u'\\');
    EXPECT_EQ(coins::wifFromReply(QStringLiteral("short")), QString());
}

TEST(KeyImport, OnlyTheExactAcknowledgementIsSuccess)
{
    const QString acknowledged
        = quoted(QStringLiteral(R"({"result":null,"error":null,"id":"importprivkey"})"));
    // The JSON has 49 characters and 8 quotes to escape, and the wrapping adds 4: 49 + 8 + 4 = 61.
    ASSERT_EQ(acknowledged.size(), 61);
    EXPECT_EQ(acknowledged, QStringView(coins::kImportAcknowledged));
    EXPECT_TRUE(coins::isImportAcknowledged(acknowledged));
    EXPECT_EQ(coins::importBannerText(acknowledged),
        QStringLiteral("Address successfully imported! Please wait for the wallet to be rescanned."));

    const QString refused = quoted(QStringLiteral(
        R"({"result":null,"error":{"code":-5,"message":"Invalid private key encoding"},"id":"importprivkey"})"));
    // One refusal and three near misses: a line break too many, the first character lost, and
    // nothing at all.
    for (const QString& reply : { refused, QString(acknowledged + u'\n'), acknowledged.mid(1), QString() }) {
        EXPECT_FALSE(coins::isImportAcknowledged(reply)) << reply.toStdString();
        EXPECT_EQ(coins::importBannerText(reply),
            QStringLiteral("Wait for the address to be imported.\r\n") + reply);
    }
}

TEST(WalletDump, FileTextAndBanner)
{
    EXPECT_EQ(coins::dumpFileName(Coin::Btc), QStringLiteral("wallet_dump.dat"));
    EXPECT_EQ(coins::dumpFileName(Coin::Pkoin), QStringLiteral("wallet_dump_pkoin.dat"));

    // The input has CRLF line ends and no final line break; the saved text must have LF ends and
    // one added at the end.
    const coins::DumpReply dump
        = coins::readDump(QStringLiteral("# Wallet dump\r\n# * Created on 2025\r\n\r\n") + kWif
            + QStringLiteral(" 2025-01-01T00:00:00Z reserve=1 # addr=bc1q\n# End of dump"));
    ASSERT_TRUE(dump.save);
    EXPECT_EQ(dump.fileText,
        QStringLiteral("# Wallet dump\n# * Created on 2025\n\n") + kWif
            + QStringLiteral(" 2025-01-01T00:00:00Z reserve=1 # addr=bc1q\n# End of dump\n"));
    // Text that already ends in a line break gets no further one.
    EXPECT_EQ(coins::readDump(QStringLiteral("# a\n\n")).fileText, QStringLiteral("# a\n\n"));
    EXPECT_EQ(coins::dumpSavedText(QStringLiteral("/home/u/Documents/wallet_dump.dat")),
        QStringLiteral("Wallet dump was copied to clipboard and saved /home/u/Documents/wallet_dump.dat"));
}

// Whatever a reply that is not a dump holds stays off the screen: a dump the
// service wrapped as a node answer would show its keys.
TEST(WalletDump, AnythingButADumpShowsOnlyTheFixedText)
{
    // The dump header sits inside the JSON here, so merely searching the reply for it would
    // wrongly accept this one.
    const QString wrapped = quoted(QStringLiteral(R"({"result":"# Wallet dump\n)") + kWif
        + QStringLiteral(
            R"( 2025-01-01T00:00:00Z reserve=1\n# End of dump","error":null,"id":"dumpwallet"})"));
    const QString refusal = QStringLiteral(
        R"({"result":null,"error":{"code":-14,"message":"Error: The wallet passphrase entered was incorrect."},"id":"dumpwallet"})");
    for (const QString& reply : { QString(), wrapped, refusal, QStringLiteral("Wallet not found.") }) {
        const coins::DumpReply refused = coins::readDump(reply);
        EXPECT_FALSE(refused.save) << reply.toStdString();
        EXPECT_TRUE(refused.fileText.isEmpty());
        EXPECT_EQ(refused.bannerText, QStringLiteral("Wallet dump was not saved.")) << reply.toStdString();
    }
}

} // namespace
