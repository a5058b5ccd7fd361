#pragma once

#include "ledger/Columns.h"
#include "ledger/ListModel.h"
#include "shell/Forms.h"
#include "shell/ServiceCatalogue.h"
#include "shell/TextTable.h"

#include <QItemSelectionModel>
#include <QObject>

#include <array>
#include <memory>

namespace kestrova {

class Banner;
class Busy;
class Dialogs;
class Navigator;
class Notifier;
class Requests;
class Session;
class TokenExpiry;

// One coin node's ledger, Bitcoin or Pocketcoin: the wallet, address,
// grouping, unspent-output and history tables read through the service, the
// lists over them and the current wallet and address of the coin.
class NodeLedger : public QObject {
    Q_OBJECT
public:
    // The three lists that show the coin's wallet table.
    enum WalletList { MainList, SendList, ExchangeList, WalletListCount };

    NodeLedger(Coin coin, Session& session, Requests& requests, Busy& busy, Navigator& navigator, Banner& banner,
        Dialogs& dialogs, Notifier& notifier, TokenExpiry& expiry, QObject* parent = nullptr);
    ~NodeLedger() override;

    Coin coin() const { return m_coin; }
    // The coin panel's view name.
    const QString& panelView() const;

    const TextTable& wallets() const { return m_wallets; }
    const TextTable& addresses() const { return m_addresses; }
    const TextTable& groupings() const { return m_groupings; }
    const TextTable& unspent() const { return m_unspent; }
    const TextTable& history() const { return m_history; }
    ListModel& walletModel() { return m_walletModel; }
    ListModel& addressModel() { return m_addressModel; }
    ListModel& unspentModel() { return m_unspentModel; }
    ListModel& historyModel() { return m_historyModel; }
    QItemSelectionModel& walletSelection(WalletList list) { return *m_walletSelections[list]; }
    QItemSelectionModel& addressSelection() { return m_addressSelection; }

    // The fields of the management sub-panels.
    WalletForms forms;

    // The current wallet and address rows, from 1.
    int currentWallet() const;
    int currentAddress() const;
    bool hasWallet() const;

private:
    Op op(NodeOp node) const { return nodeOp(node, m_coin); }

    Coin m_coin;
    Session& m_session;
    Requests& m_requests;
    Busy& m_busy;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    Notifier& m_notifier;
    TokenExpiry& m_expiry;
    TextTable m_wallets { column::coinWallet::Count, 1000 };
    TextTable m_addresses { column::coinAddress::Count, 10000 };
    TextTable m_groupings { column::grouping::Count, 10000 };
    TextTable m_unspent { column::unspent::Count, 10000 };
    TextTable m_history { column::coinHistory::Count, 10000 };
    ListModel m_walletModel;
    ListModel m_addressModel;
    ListModel m_unspentModel;
    ListModel m_historyModel;
    std::array<std::unique_ptr<QItemSelectionModel>, WalletListCount> m_walletSelections;
    QItemSelectionModel m_addressSelection;
};

} // namespace kestrova
