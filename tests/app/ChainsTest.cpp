#include "support/ClientFixture.h"

#include "app/Chains.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

class ChainsTest : public test::ClientFixture { };

} // namespace

// The order of every chain, as the client runs it.
TEST_F(ChainsTest, EachChainRunsItsStepsInTheirOrder)
{
    auto client = makeClient();
    const ChainParts parts = client->chainParts();
    const QStringList kvtWallet { "GetWallets", "GetAddresses", "GetTransactions" };
    const QStringList prices { "GetUSDperBTC", "GetUSDperPkoin" };
    const struct {
        const char* name;
        QStringList steps;
        QStringList expected;
    } cases[] = {
        { "KVT panel", chains::kvtPanel(parts).names(),
            QStringList { "pocketcoinFeeStep", "GetBTCNetFee" } + kvtWallet
                + QStringList { "GetScheduledPayments" } + prices },
        { "after a send", chains::afterSend(parts).names(),
            QStringList { "GetBTCNetFee", "pocketcoinFeeStep" } + kvtWallet
                + QStringList { "GetAddresses", "GetTransactions", "GetBTCAvailableSt" } + prices },
        { "fiat panel", chains::fiatPanel(parts).names(), { "GetFiatTransactions", "GetBTCAvailableSt" } },
        { "the chains App runs: KVT panel", client->screens().panelChain(PanelKind::Kestrova).names(),
            chains::kvtPanel(parts).names() },
        { "the chains App runs: after a send", client->payments().afterSendChain().names(),
            chains::afterSend(parts).names() },
        { "the chains App runs: Bitcoin panel", client->screens().panelChain(PanelKind::Bitcoin).names(),
            { "GetWalletsBitcoin" } },
        { "Bitcoin wallet",
            client->bitcoin().walletChain(QStringLiteral("old"), QStringLiteral("new")).names(),
            { "GetUSDperBTC", "LoadWallet", "GetWalletListUnspent", "GetAddressesGrouping", "GetAddresses",
                "GetTransactions" } },
        { "Pocketcoin wallet", client->pocketcoin().walletChain({}, QStringLiteral("new")).names(),
            { "LoadWallet", "GetWalletListUnspent", "GetAddressesGrouping", "GetAddresses", "GetTransactions",
                "GetUSDperPkoin" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.steps, c.expected) << c.name << ": " << c.steps.join(u' ').toStdString();
}
