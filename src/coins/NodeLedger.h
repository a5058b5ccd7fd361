#pragma once

#include "coins/NewestSeen.h"
#include "coins/WalletActions.h"
#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "net/Chain.h"
#include "net/ServiceCatalogue.h"
#include "session/Forms.h"
#include "values/Field.h"
#include "values/TextTable.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace kestrova {

class Banner;
class Navigator;
class Notifier;
class Rates;
class Requests;
class Session;
class WalletBook;

namespace coins {
// The Pocketcoin node wants a wallet loaded before a request on it: a load
// request for the wallet on the calling task, its reply unread.
void loadPocketcoinWallet(Requests& requests, const Session& session, const QString& internalName);
} // namespace coins

// One coin node's ledger, Bitcoin or Pocketcoin: the wallet chain that loads
// the current wallet of the coin's book and reads its unspent outputs and
// balances, address groupings, addresses and history; the balance card's
// figures, the history filters and the management operations.
class NodeLedger : public QObject {
    Q_OBJECT
public:
    // The three lists that show the coin's wallet table.
    enum WalletList { MainList, SendList, ExchangeList, WalletListCount };

    NodeLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Notifier& notifier,
        const Rates& rates, WalletBook& book, QObject* parent = nullptr);
    ~NodeLedger() override;

    Coin coin() const;
    // The coin panel's view name.
    const QString& panelView() const;
    WalletBook& book() { return m_book; }
    const WalletBook& book() const { return m_book; }

    const TextTable& groupings() const { return m_groupings; }
    const TextTable& unspent() const { return m_unspent; }
    const TextTable& history() const { return m_history; }
    ListModel& unspentModel() { return m_unspentModel; }
    ListModel& historyModel() { return m_historyModel; }
    // The address, unspent-output and history boxes' heights for the rows
    // shown; `extra` as in rows::historyBoxHeight.
    int addressBoxHeight(int extra = 0) const;
    int unspentBoxHeight(int extra = 0) const;
    int historyBoxHeight(int extra = 0) const;
    // The internal name of the Bitcoin wallet last asked to load.
    const QString& loadedWallet() const { return m_loaded; }

    // The current wallet's display name, on the balance card and the boxes.
    TextField walletName;
    // "0.5 BTC" on the balance card, and on the send and exchange sub-panels.
    TextField available;
    TextField panelAvailable;
    // "500 USD  550 KVT", "BTC pending: 0.25 BTC", "BTC total: 0.75 BTC".
    TextField fiat;
    TextField pending;
    TextField total;
    // What the service has for exchange and purchase, and its label text.
    double serviceAvailable() const { return m_serviceAvailable; }
    TextField serviceAvailableText;

    // The history filters: "Find with label", "Count", "Skip".
    TextField labelFilter;
    TextField countFilter;
    TextField skipFilter;

    // The fields of the management sub-panels.
    WalletForms forms;

    // The price step of the chain: the coin's USD price, read on the chain's
    // task (Bitcoin before the load, Pocketcoin after the history).
    void setPriceStep(std::function<void()> step) { m_priceStep = std::move(step); }

    // On the calling background task. The wallet list goes on with the
    // current wallet's chain.
    void GetWallets();
    void GetAvailableSt();
    // The wallet chain: on the user-interface thread, starting its own task.
    void ChangeWallet(int row);
    // The steps ChangeWallet walks: unload `previous` (Bitcoin) and load
    // `next`, then the wallet's reads, the price before or after them. A
    // read of a wallet that is no longer the current one when its answer
    // comes is not shown.
    Chain walletChain(const QString& previous, const QString& next);
    // The current wallet's address groupings and addresses, the Pocketcoin
    // node's load first.
    Chain addressReads();
    // The panel's search button.
    void search();

    // The management actions and the reads that follow them.
    WalletActions& actions() { return m_actions; }
    // A new session: what was seen of each wallet's history is forgotten.
    void forgetNewest() { m_seen.clear(); }

    // A user's choice in a list, by position from 0. Wallet choices arrive
    // through the lists' selection models, and a tap on the wallet already
    // chosen in the main list chooses it again, which reads it again.
    void walletChosen(WalletList list, int position);

    // Toolbar buttons and the sub-panels' confirm buttons. A sub-panel acts
    // on the wallet current when it opened. Opening the exchange reads what
    // the service has available for it.
    void openCreateWallet();
    void openEditWallet();
    void openLockPanel();
    void openCreateAddress();
    void openExchange();
    void CreateWallet();
    void EditWallet();
    void EncryptWallet();
    void ChangePassphrase();
    void CreateNewAddress();
    // OK in the book's delete questions, for what they named.
    void OnDeleteWalletDialog(const WalletTarget& target);
    void OnDeleteAddressDialog(const WalletTarget& target);

private:
    Op op(NodeOp node) const { return nodeOp(node, coin()); }
    bool isPocketcoin() const;
    QString addressOfRow(int row) const;
    QString labelOfRow(int row) const;

    void showNoWallet();
    void blankBalances(bool panels);
    void forgetHistory();

    // Steps of the wallet chain, on its task.
    bool loadWallet(const QString& previous, const QString& next);
    void GetWalletListUnspent();
    void GetAddressesGrouping();
    void GetAddresses();
    void GetTransactions();

    bool isCurrent(const QString& internalName) const;
    // The Pocketcoin node loads a wallet before most requests about it.
    WalletActions::Hooks loadFirst() const;

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Notifier& m_notifier;
    const Rates& m_rates;
    WalletBook& m_book;
    TextTable m_groupings { column::grouping::Count, 10000 };
    TextTable m_unspent { column::unspent::Count, 10000 };
    TextTable m_history { column::coinHistory::Count, 10000 };
    ListModel m_unspentModel;
    ListModel m_historyModel;
    std::function<void()> m_priceStep;
    QTimer m_newestWallet;
    QString m_loaded;
    WalletActions m_actions;
    NewestSeen m_seen;
    double m_serviceAvailable = 0.0;
};

} // namespace kestrova
