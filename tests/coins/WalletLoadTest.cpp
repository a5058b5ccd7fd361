/*
 * Checks how the reply to loading a Bitcoin or Pocketcoin wallet is read: whether it brings up the
 * rescan notice, whether the unspent outputs are read next, and what the banner says. Each row of
 * the table is one reply for one coin, run by a single parameterised test.
 */
#include "coins/WalletLoad.h"
#include "session/Session.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString kRescan = QStringLiteral("Technical work in progress, blockchain rescan. Wait a bit and try "
                                       "again. Sorry for the inconvenience.\r\n");

QString nodeError(int code, const char* message)
{
    // Builds a node's error reply as JSON; the message is inserted without escaping, so it must
    // hold no quotes or backslashes.
    return QStringLiteral(R"({"result":null,"error":{"code":%1,"message":"%2"},"id":"loadwallet"})")
        .arg(code)
        .arg(QLatin1String(message));
}

struct LoadCase {
    const char* name;
    Coin coin;
    QString reply;
    bool notice;
    bool readOutputs;
    // The node's own words, expected after the rescan text when there is a notice and left empty
    // otherwise.
    QString message;
};

class WalletLoad : public testing::TestWithParam<LoadCase> { };

TEST_P(WalletLoad, NoticeAndChain)
{
    const LoadCase& c = GetParam();
    const coins::LoadReply load = coins::readLoadReply(c.coin, c.reply);
    EXPECT_EQ(load.rescanNotice, c.notice);
    EXPECT_EQ(load.readOutputs, c.readOutputs);
    // Without a notice the banner text must be empty, even if the reply was an error.
    EXPECT_EQ(load.bannerText, c.notice ? kRescan + c.message : QString());
}

// Code -4 gives a notice and stops the chain for both coins, while -28 lets it go on and gives a
// notice for Pocketcoin only. The names become test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Replies, WalletLoad,
    testing::Values(LoadCase { "BitcoinLoaded", Coin::Btc, QStringLiteral("+"), false, true, {} },
        LoadCase { "PocketcoinLoaded", Coin::Pkoin, QStringLiteral("+"), false, true, {} },
        LoadCase { "BitcoinRescanning", Coin::Btc, nodeError(-4, "Wallet already loading."), true, false,
            QStringLiteral("Wallet already loading.") },
        LoadCase { "PocketcoinRescanning", Coin::Pkoin, nodeError(-4, "Wallet already loading."), true, false,
            QStringLiteral("Wallet already loading.") },
        LoadCase { "PocketcoinStarting", Coin::Pkoin, nodeError(-28, "Loading block index..."), true, true,
            QStringLiteral("Loading block index...") },
        LoadCase { "BitcoinStartingGoesOnQuietly", Coin::Btc, nodeError(-28, "Loading block index..."), false,
            true, {} },
        // Any other answer still reads the unspent outputs.
        LoadCase { "NotLoaded", Coin::Btc, nodeError(-18, "Requested wallet does not exist or is not loaded"),
            false, true, {} },
        LoadCase { "ServiceText", Coin::Pkoin, QStringLiteral("Wallet not found."), false, true, {} }),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

} // namespace
