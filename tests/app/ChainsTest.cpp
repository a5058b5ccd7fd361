/*
 * Pins down which steps the client's chains consist of, in what order they stand and which step
 * waits for which. The chains are built from the parts of a real client and compared by step name;
 * none of them is run, so no replies are needed. Beside the functions in chains, the tests ask the
 * objects that use them, such as the screens, the ledgers and the payments, so that a table and
 * its user cannot drift apart. Changing a chain on purpose means changing the expected lists here
 * with it.
 */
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
    // Shared pieces of the expected lists, joined with + below. The KVT panel comes to 2 + 3 + 1 +
    // 2 = 8 steps, with the three wallet reads standing between the fees and the scheduled
    // payments.
    const QStringList kvtWallet { "GetWallets", "GetAddresses", "GetTransactions" };
    const QStringList prices { "GetUSDperBTC", "GetUSDperPkoin" };
    // Order counts in the comparison. The two wallet chains differ in where the price stands:
    // first for Bitcoin, last for Pocketcoin. The rows that ask the screens check which chain is
    // really installed for a panel, so a correct builder that is not wired up would still fail.
    const struct {
        const char* name;
        QStringList steps;
        QStringList expected;
    } cases[] = {
        { "KVT panel", chains::kvtPanel(parts).names(),
            QStringList { "pocketcoinFeeStep", "GetBTCNetFee" } + kvtWallet
                + QStringList { "GetScheduledPayments" } + prices },
        { "fiat panel", chains::fiatPanel(parts).names(), { "GetFiatTransactions", "GetBTCAvailableSt" } },
        { "the chains App runs: KVT panel", client->screens().panelChain(PanelKind::Kestrova).names(),
            chains::kvtPanel(parts).names() },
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
    // The steps found are joined into the message, so a failure shows the whole chain on one line.
    for (const auto& c : cases)
        EXPECT_EQ(c.steps, c.expected) << c.name << ": " << c.steps.join(u' ').toStdString();
}

// What each step needs: the rest goes out together.
TEST_F(ChainsTest, EachStepNeedsOnlyWhatItReads)
{
    auto client = makeClient();
    const ChainParts parts = client->chainParts();
    using Graph = QList<std::pair<QString, QStringList>>;
    // The names of the steps that others wait for. The KVT addresses and transactions need the
    // wallet list, while four reads of a node wallet need the wallet to be loaded first.
    const QStringList wallets { "GetWallets" };
    const QStringList loaded { "LoadWallet" };
    // A graph lists each step with the names it waits for, and an empty list means it may start at
    // once. In the KVT panel six of the eight steps start together and two wait for GetWallets; in
    // either node wallet two of six start at once and four wait for LoadWallet. A dependency too
    // many fails here just like a missing one, as it would slow the chain down.
    const struct {
        const char* name;
        Graph graph;
        Graph expected;
    } cases[] = {
        { "KVT panel", chains::kvtPanel(parts).graph(),
            { { "pocketcoinFeeStep", {} }, { "GetBTCNetFee", {} }, { "GetWallets", {} },
                { "GetAddresses", wallets }, { "GetTransactions", wallets }, { "GetScheduledPayments", {} },
                { "GetUSDperBTC", {} }, { "GetUSDperPkoin", {} } } },
        { "fiat panel", chains::fiatPanel(parts).graph(),
            { { "GetFiatTransactions", {} }, { "GetBTCAvailableSt", {} } } },
        { "Bitcoin wallet",
            client->bitcoin().walletChain(QStringLiteral("old"), QStringLiteral("new")).graph(),
            { { "GetUSDperBTC", {} }, { "LoadWallet", {} }, { "GetWalletListUnspent", loaded },
                { "GetAddressesGrouping", loaded }, { "GetAddresses", loaded },
                { "GetTransactions", loaded } } },
        { "Pocketcoin wallet", client->pocketcoin().walletChain({}, QStringLiteral("new")).graph(),
            { { "LoadWallet", {} }, { "GetWalletListUnspent", loaded }, { "GetAddressesGrouping", loaded },
                { "GetAddresses", loaded }, { "GetTransactions", loaded }, { "GetUSDperPkoin", {} } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.graph, c.expected) << c.name;
}

// What each action reads again when it ends, for each coin.
TEST_F(ChainsTest, EachActionReadsAgainWhatItChanged)
{
    auto client = makeClient();
    const ChainParts parts = client->chainParts();
    const QStringList kvtWallets { "GetWallets", "GetAddresses", "GetTransactions" };
    const QStringList kvtAddresses { "GetAddresses" };
    // For the two node coins a changed address calls for the grouping as well as the list, and the
    // grouping stands first; KVT makes do with the list.
    const QStringList nodeAddresses { "GetAddressesGrouping", "GetAddresses" };
    // Six of the actions concern whole wallets or are a plain refresh, and start from the wallet
    // list; the two address actions read addresses alone. For the node coins the wallet list is a
    // single step here, while KVT names its addresses and transactions too.
    const struct {
        Action action;
        QStringList kvt;
        QStringList bitcoin;
        QStringList pocketcoin;
    } cases[] = {
        { Action::CreateWallet, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
        { Action::RenameWallet, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
        { Action::EncryptWallet, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
        { Action::ChangePassphrase, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
        { Action::DeleteWallet, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
        { Action::CreateAddress, kvtAddresses, nodeAddresses, nodeAddresses },
        { Action::DeleteAddress, kvtAddresses, nodeAddresses, nodeAddresses },
        { Action::Refresh, kvtWallets, { "GetWalletsBitcoin" }, { "GetWalletsPocketcoin" } },
    };
    for (const auto& c : cases) {
        const char* name = actionName(c.action);
        EXPECT_EQ(chains::rereads(parts, c.action, Coin::Kvt).names(), c.kvt) << name;
        EXPECT_EQ(chains::rereads(parts, c.action, Coin::Btc).names(), c.bitcoin) << name;
        EXPECT_EQ(chains::rereads(parts, c.action, Coin::Pkoin).names(), c.pocketcoin) << name;
        // The ledgers run the reads of the table.
        EXPECT_EQ(client->kvt().actions().rereads(c.action).names(), c.kvt) << name;
        EXPECT_EQ(client->bitcoin().actions().rereads(c.action).names(), c.bitcoin) << name;
        EXPECT_EQ(client->pocketcoin().actions().rereads(c.action).names(), c.pocketcoin) << name;
    }
}

// What each money flow reads again when it ends, done, refused or with an
// answer lost: the wallets it left and reached, what the exchange has left,
// and the fees and prices.
TEST_F(ChainsTest, EachMoneyFlowReadsAgainTheWalletsItMoved)
{
    auto client = makeClient();
    const ChainParts parts = client->chainParts();
    const QStringList kvt { "GetWallets", "GetAddresses", "GetTransactions" };
    // The fees and prices that follow each money flow. The two fee steps stand the other way round
    // than in the KVT panel, so the lists cannot be shared.
    const QStringList market { "GetBTCNetFee", "pocketcoinFeeStep", "GetUSDperBTC", "GetUSDperPkoin" };
    const QStringList bitcoin { "GetWalletsBitcoin" };
    const QStringList pocketcoin { "GetWalletsPocketcoin" };
    const QStringList btcAvailable { "GetBTCAvailableSt" };
    const QStringList pkoinAvailable { "GetPKOINAvailableSt" };
    // An exchange reads the wallets of both sides and what is left of the coin, the same in either
    // direction: KvtToBtc gives 3 + 1 + 1 + 4 = 9 steps. BtcPurchase leaves the KVT wallets out,
    // and KvtPurchase reads no remaining amount.
    const struct {
        Member member;
        QStringList reads;
    } cases[] = {
        { Member::KvtSend, kvt + market },
        { Member::BtcSend, bitcoin + market },
        { Member::PkoinSend, pocketcoin + market },
        { Member::KvtToBtc, kvt + bitcoin + btcAvailable + market },
        { Member::KvtToPkoin, kvt + pocketcoin + pkoinAvailable + market },
        { Member::BtcToKvt, kvt + bitcoin + btcAvailable + market },
        { Member::PkoinToKvt, kvt + pocketcoin + pkoinAvailable + market },
        { Member::Withdrawal, kvt + QStringList { "GetFiatTransactions" } + market },
        { Member::BtcPurchase, bitcoin + btcAvailable + market },
        { Member::KvtPurchase, kvt + market },
    };
    for (const auto& c : cases) {
        const Action action = Payments::actionOf(c.member);
        // Coin::Kvt is passed for all the flows, even for BtcSend, which still has to read the
        // Bitcoin wallets. For a money flow the action alone therefore decides what is read.
        EXPECT_EQ(chains::rereads(parts, action, Coin::Kvt).names(), c.reads) << actionName(action);
        EXPECT_EQ(client->payments().rereads(action).names(), c.reads) << actionName(action);
    }
}
