#pragma once

#include "lists/Columns.h"
#include "lists/HistoryExport.h"
#include "lists/ListModel.h"
#include "shell/DateRange.h"
#include "shell/Field.h"
#include "shell/Forms.h"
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
class Navigator;
class Notifier;
class Requests;
class Session;
enum class Coin;

// The KVT wallets, their addresses and the KVT history: the tables read from
// the service, the lists over them, the current wallet and address, the
// management operations and the labels of the KVT panel.
class KvtLedger : public QObject {
    Q_OBJECT
public:
    // The five lists that show the KVT wallet table.
    enum WalletList { MainList, SendList, ExchangeBtcList, ExchangePkoinList, WithdrawalList, WalletListCount };

    KvtLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        Notifier& notifier, QObject* parent = nullptr);
    ~KvtLedger() override;

    const TextTable& wallets() const { return m_wallets; }
    const TextTable& addresses() const { return m_addresses; }
    const TextTable& history() const { return m_history; }
    ListModel& walletModel() { return m_walletModel; }
    ListModel& addressModel() { return m_addressModel; }
    ListModel& historyModel() { return m_historyModel; }
    QItemSelectionModel& walletSelection(WalletList list) { return *m_walletSelections[list]; }
    QItemSelectionModel& addressSelection() { return m_addressSelection; }

    // The current wallet and address rows (from 1) and what they hold.
    int currentWallet() const;
    int currentAddress() const;
    bool hasWallet() const;
    bool hasAddress() const;
    QString currentWalletName() const;
    QString currentWalletInternalName() const;
    QString currentWalletPassphrase() const;
    QString currentWalletBalance() const;
    bool currentWalletEncrypted() const;
    QString currentAddressText() const;

    // The current wallet's display name, shown on the balance card and in the
    // address and history boxes.
    TextField walletName;
    // "1 KVT = 1 CHF = <rate> USD".
    TextField rateLine;
    // The current wallet's balance beside each of the five lists: "150 KVT".
    TextField& available(WalletList list) { return m_available[list]; }

    // The boxes' heights for the rows shown; `extra` as in rows::historyBoxHeight.
    int addressBoxHeight(int extra = 0) const { return rows::kvtAddressBoxHeight(m_addressModel.shownRows(), extra); }
    int historyBoxHeight(int extra = 0) const { return rows::historyBoxHeight(m_historyModel.shownRows(), extra); }

    // The fields of the management sub-panels.
    WalletForms forms;

    // The history filter: the last 31 days by default, and "Find with label".
    DateRange range { 31 };
    TextField labelFilter;
    // The CSV file name to suggest: the wallet and the range of the read that
    // filled the history table.
    QString historyFileName() const;

    // The chains, on the calling background task: the wallet list goes on
    // with the current wallet's addresses, and an address list with that
    // wallet's history.
    void GetWallets();
    void GetAddresses(int row);
    void GetTransactions(int row);
    // The KVT refresh chain on a task of its own.
    void refreshKvt();

    // Management sub-panels' confirm buttons.
    void CreateWallet();
    void EditWallet();
    void EncryptWallet();
    void ChangePassphrase();
    void CreateNewAddressKestrova();
    // The toolbars' delete buttons ask first; OK runs the handler.
    void askDeleteWallet();
    void askDeleteAddress();
    void OnDeleteWalletDialog();
    void OnDeleteAddressDialog();

    // Toolbars and the balance card.
    void openAddWallet();
    void openEditWallet();
    void openLockPanel();
    void openAddAddress();
    void openDateRange();
    void openSend();
    void openExchangeToBtc();
    void openExchangeToPkoin();
    void copyAddress();
    void showAddressQr();

    // A user's choice in a list, by position from 0. Wallet choices arrive
    // through the lists' selection models, and a tap on the wallet already
    // chosen in the main list chooses it again, which reads it again.
    void walletChosen(WalletList list, int position);
    void addressChosen(int position);
    void historyRowTapped(int position);
    // The history box's search button.
    void search();
    // The list-sync timer's tick, 100 ms after a wallet list read: marks the
    // current wallet in every list.
    void syncLists();
    bool listSyncPending() const { return m_listSync.isActive(); }
    void startListSync() { m_listSync.start(); }

signals:
    // The QR button: "kestrova:" + address, captioned by its label.
    void qrRequested(const QString& text, const QString& caption);
    // The list-sync tick, for the Bitcoin and Pocketcoin lists.
    void listSyncTicked();
    // An exchange sub-panel opened; the service's available amount of that
    // coin is read for it.
    void exchangeOpened(Coin coin);
    void currentWalletChanged();
    void boxHeightsChanged();

private:
    void runOperation(const QString& subPanel, std::function<QString()> buildUrl);
    void markWallet(WalletList list, int row);
    void markAddress(int row);
    void writeNames();
    void writeAvailable(WalletList list);
    QString availableText(int row) const;
    QString walletText(int column) const;
    void rebuildAddresses();
    void rebuildHistory();
    void showNoWallet();
    void checkNewest(const QByteArray& reply);
    void copy(const QString& text);
    void forgetNewest() { m_newestId.reset(); }

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    Notifier& m_notifier;
    QTimer m_listSync;
    TextTable m_wallets { column::kvtWallet::Count, 1000 };
    TextTable m_addresses { column::kvtAddress::Count, 10000 };
    TextTable m_history { column::kvtHistory::Count, 10000 };
    ListModel m_walletModel;
    ListModel m_addressModel;
    ListModel m_historyModel;
    std::array<std::unique_ptr<QItemSelectionModel>, WalletListCount> m_walletSelections;
    QItemSelectionModel m_addressSelection;
    TextField m_available[WalletListCount];
    // The newest transaction id of the last read; none before the first read
    // of a wallet, filter or range, empty after a read of an empty list.
    std::optional<QString> m_newestId;
    std::optional<HistoryRead> m_historyRead;
    bool m_marking = false;
};

} // namespace kestrova
