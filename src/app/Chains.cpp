/*
 * Builds chains by appending named steps with step() and splicing in whole chains with part().
 * Each step wraps one subsystem call in a lambda holding a reference, so the subsystems have to
 * outlive the chains built from them. The order of the calls here is the order of the reads, and a
 * panel's chain and an action's rereads share the helper groups where their orders agree.
 */
#include "app/Chains.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "fiat/FiatLedger.h"
#include "payments/Market.h"

namespace kestrova::chains {

namespace {

Chain prices(Market& market)
{
    Chain chain;
    chain.step(QStringLiteral("GetUSDperBTC"), [&market] { market.GetUSDperBTC(); })
        .step(QStringLiteral("GetUSDperPkoin"), [&market] { market.GetUSDperPkoin(); });
    return chain;
}

// Bitcoin's fee first, then Pocketcoin's. kvtPanel lists the same two steps the other way round,
// so using this group there would change its order.
Chain fees(Market& market)
{
    Chain chain;
    chain.step(QStringLiteral("GetBTCNetFee"), [&market] { market.GetBTCNetFee(); })
        .step(QStringLiteral("pocketcoinFeeStep"), [&market] { market.pocketcoinFeeStep(); });
    return chain;
}

Chain bitcoinAvailable(NodeLedger& bitcoin)
{
    Chain chain;
    chain.step(QStringLiteral("GetBTCAvailableSt"), [&bitcoin] { bitcoin.GetAvailableSt(); });
    return chain;
}

} // namespace

Chain kvtPanel(const ChainParts& parts)
{
    Market& market = parts.market;
    FiatLedger& fiat = parts.fiat;
    Chain chain;
    chain.step(QStringLiteral("pocketcoinFeeStep"), [&market] { market.pocketcoinFeeStep(); })
        .step(QStringLiteral("GetBTCNetFee"), [&market] { market.GetBTCNetFee(); })
        .part(parts.kvt.walletChain())
        .step(QStringLiteral("GetScheduledPayments"), [&fiat] { fiat.GetScheduledPayments(); })
        .part(prices(market));
    return chain;
}

Chain fiatPanel(const ChainParts& parts)
{
    FiatLedger& fiat = parts.fiat;
    Chain chain;
    chain.step(QStringLiteral("GetFiatTransactions"), [&fiat] { fiat.GetFiatTransactions(); })
        .part(bitcoinAvailable(parts.bitcoin));
    return chain;
}

Chain nodePanel(NodeLedger& ledger)
{
    Chain chain;
    // Only the step's name depends on the coin, the call is the same; any coin but Btc gets the
    // Pocketcoin name.
    chain.step(ledger.coin() == Coin::Btc ? QStringLiteral("GetWalletsBitcoin")
                                          : QStringLiteral("GetWalletsPocketcoin"),
        [&ledger] { ledger.GetWallets(); });
    return chain;
}

Chain rereads(const ChainParts& parts, Action action, Coin coin)
{
    Chain chain;
    for (const Reread& reread : rereadsAfter(action)) {
        // A reread that names its own coin keeps it; one without takes the coin of the action.
        const Coin read = reread.coin.value_or(coin);
        // Kvt lands on the bitcoin ledger here. The wallet and address cases test for Kvt before
        // they use it; ServiceAvailable does not, so for Kvt it reads Bitcoin's availability.
        NodeLedger& node = read == Coin::Pkoin ? parts.pocketcoin : parts.bitcoin;
        switch (reread.read) {
        case Read::WalletList:
            chain.part(read == Coin::Kvt ? parts.kvt.walletChain() : nodePanel(node));
            break;
        case Read::Addresses:
            chain.part(read == Coin::Kvt ? parts.kvt.addressReads() : node.addressReads());
            break;
        case Read::ServiceAvailable:
            chain.step(read == Coin::Pkoin ? QStringLiteral("GetPKOINAvailableSt")
                                           : QStringLiteral("GetBTCAvailableSt"),
                [&node] { node.GetAvailableSt(); });
            break;
        case Read::Market:
            chain.part(fees(parts.market)).part(prices(parts.market));
            break;
        case Read::FiatHistory:
            // The capture binds to the ledger itself, so the step does not depend on how long the
            // caller's ChainParts lives.
            chain.step(
                QStringLiteral("GetFiatTransactions"), [&fiat = parts.fiat] { fiat.GetFiatTransactions(); });
            break;
        }
    }
    return chain;
}

} // namespace kestrova::chains
