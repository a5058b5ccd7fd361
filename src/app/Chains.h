#pragma once

#include "net/Chain.h"
#include "net/Rereads.h"

namespace kestrova {

class FiatLedger;
class KvtLedger;
class Market;
class NodeLedger;

// The chains that cross subsystems, each in the order it runs: what opening
// the KVT and fiat panels reads, and what each action reads again when it
// ends (rereadsAfter).
struct ChainParts {
    Market& market;
    KvtLedger& kvt;
    FiatLedger& fiat;
    NodeLedger& bitcoin;
    NodeLedger& pocketcoin;
};

namespace chains {

Chain kvtPanel(const ChainParts& parts);
Chain fiatPanel(const ChainParts& parts);
// The Bitcoin or Pocketcoin panel: the coin's wallet list, which goes on with
// the current wallet's chain.
Chain nodePanel(NodeLedger& ledger);
// What an action about `coin` reads again when it ends (rereadsAfter).
Chain rereads(const ChainParts& parts, Action action, Coin coin);

} // namespace chains
} // namespace kestrova
