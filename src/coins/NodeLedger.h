#pragma once

#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "shell/Field.h"
#include "shell/Forms.h"
#include "shell/ServiceCatalogue.h"
#include "shell/TextTable.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kestrova {

class Banner;
class Dialogs;
class KeyPhrase;
class Navigator;
class Notifier;
class Rates;
class Requests;
class Session;

// One coin node's ledger, Bitcoin or Pocketcoin: the wallet, address,
// grouping, unspent-output and history tables read through the service, the
// lists over them, the current wallet and address, the wallet chain that
// loads a wallet and reads its balances, addresses and history, the
// management operations and the key panel.
class NodeLedger : public QObject {
    Q_OBJECT
public:
    // The three lists that show the coin's wallet table.
    enum WalletList { MainList, SendList, ExchangeList, WalletListCount };

    NodeLedger(Coin coin, Session& session, Requests& requests, Navigator& navigator, Banner& banner,
        Dialogs& dialogs, Notifier& notifier, const Rates& rates, KeyPhrase& keys, QObject* parent = nullptr);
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
    // The address, unspent-output and history boxes' heights for the rows
    // shown; `extra` as in rows::historyBoxHeight.
    int addressBoxHeight(int extra = 0) const;
    int unspentBoxHeight(int extra = 0) const;
    int historyBoxHeight(int extra = 0) const;

    // The current wallet and address rows, from 1.
    int currentWallet() const;
    int currentAddress() const;
    bool hasWallet() const;
    QString currentWalletName() const;
    QString currentWalletInternalName() const { return hasWallet() ? currentInternalName() : QString(); }
    QString currentWalletPassphrase() const;
    QString currentWalletBalance() const;
    bool currentWalletEncrypted() const;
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

    // The key panel: the phrase, the WIF and the text its QR area shows.
    TextField phraseText;
    TextField wifText;
    TextField keyQrText;

    // The price step of the chain: the coin's USD price, read on the chain's
    // task (Bitcoin before the load, Pocketcoin after the history).
    void setPriceStep(std::function<void()> step) { m_priceStep = std::move(step); }

    // On the calling background task.
    void GetWallets();
    void GetAvailableSt();
    // The wallet chain: on the user-interface thread, starting its own task.
    void ChangeWallet(int row);
    // The panel's search button.
    void search();
    // The list-sync tick: marks the current wallet in the three lists.
    void syncLists();

    // A user's choice in a list, by position from 0. Wallet choices arrive
    // through the lists' selection models, and a tap on the wallet already
    // chosen in the main list chooses it again, which reads it again.
    void walletChosen(WalletList list, int position);
    void addressChosen(int position);
    void copyAddress();
    void showAddressQr();
    // The address last copied from this coin's list.
    const QString& lastCopiedAddress() const { return m_lastCopied; }

    // Toolbar buttons and the sub-panels' confirm buttons. Opening the
    // exchange reads what the service has available for it.
    void openLockPanel();
    void openExchange();
    void CreateWallet();
    void EditWallet();
    void EncryptWallet();
    void ChangePassphrase();
    void CreateNewAddress();
    void askDeleteWallet();
    void askDeleteAddress();
    void OnDeleteWalletDialog();
    void OnDeleteAddressDialog();

    // The key panel: opening runs the export; the buttons.
    void openKeys();
    void GetWif();
    void phraseToWif();
    void askImport();
    void dumpWallet();
    // Where the wallet dump is written.
    QString dumpPath() const;

signals:
    // The QR panel: "bitcoin:" or "pocketcoin:" + address, captioned by its label.
    void qrRequested(const QString& text, const QString& caption);
    // A history read ended: the current wallets are marked in every list.
    void listSyncWanted();
    void currentWalletChanged();

private:
    Op op(NodeOp node) const { return nodeOp(node, m_coin); }
    QString walletText(int row, int column) const;
    QString addressOfRow(int row) const;
    QString currentInternalName() const { return walletText(currentWallet(), column::coinWallet::InternalName); }
    bool isPocketcoin() const;

    void markWallet(WalletList list, int row);
    void markAddress(int row);
    void showNoWallet();
    void blankBalances(bool panels);
    void forgetHistory();

    // Steps of the wallet chain, on its task.
    void loadWallet(const QString& previous, const QString& next);
    void pocketcoinLoadStep();
    void GetWalletListUnspent();
    void GetAddressesGrouping();
    void GetAddresses();
    void GetTransactions();
    void GetAddressWIF();
    void ImportPrivKey();
    void DumpWallet();
    void saveDump(const QString& text);

    // A management request on its own task: the reply in the banner, then the reload.
    void runOperation(const QString& subPanel, bool loadStepFirst, std::function<QString()> buildUrl,
        std::function<void(const QString& reply)> after);
    void reloadCurrent();

    Coin m_coin;
    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    Notifier& m_notifier;
    const Rates& m_rates;
    KeyPhrase& m_keys;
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
    std::function<void()> m_priceStep;
    QTimer m_newestWallet;
    QString m_loaded;
    QString m_lastCopied;
    std::optional<QString> m_newestId;
    double m_serviceAvailable = 0.0;
    bool m_marking = false;
};

} // namespace kestrova
