#pragma once

#include "lists/Columns.h"
#include "lists/HistoryExport.h"
#include "lists/ListModel.h"
#include "shell/Chain.h"
#include "shell/DateRange.h"
#include "shell/Field.h"
#include "shell/Forms.h"
#include "shell/TextTable.h"

#include <QObject>

#include <functional>
#include <optional>

namespace kestrova {

class Banner;
class Navigator;
class Notifier;
class Requests;
class Session;
class WalletBook;
enum class Coin;

// The KVT wallets, their addresses and the KVT history: the wallet chain
// that reads them into the KVT book, the history and its filters, the
// management operations and the labels of the KVT panel.
class KvtLedger : public QObject {
    Q_OBJECT
public:
    // The five lists that show the KVT wallet table.
    enum WalletList {
        MainList,
        SendList,
        ExchangeBtcList,
        ExchangePkoinList,
        WithdrawalList,
        WalletListCount
    };

    KvtLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Notifier& notifier,
        WalletBook& book, QObject* parent = nullptr);
    ~KvtLedger() override;

    WalletBook& book() { return m_book; }
    const WalletBook& book() const { return m_book; }
    const TextTable& history() const { return m_history; }
    ListModel& historyModel() { return m_historyModel; }

    // The current wallet's display name, shown on the balance card and in the
    // address and history boxes.
    TextField walletName;
    // "1 KVT = 1 CHF = <rate> USD".
    TextField rateLine;
    // The current wallet's balance beside each of the five lists: "150 KVT".
    TextField& available(WalletList list) { return m_available[list]; }

    // The boxes' heights for the rows shown; `extra` as in rows::historyBoxHeight.
    int addressBoxHeight(int extra = 0) const;
    int historyBoxHeight(int extra = 0) const
    {
        return rows::historyBoxHeight(m_historyModel.shownRows(), extra);
    }

    // The fields of the management sub-panels.
    WalletForms forms;

    // The history filter: the last 31 days by default, and "Find with label".
    DateRange range { 31 };
    TextField labelFilter;
    // The CSV file name to suggest: the wallet and the range of the read that
    // filled the history table.
    QString historyFileName() const;

    // On the calling background task: the wallet list, then the current
    // wallet's addresses and history (walletChain); a row's addresses, then
    // its history; a row's history.
    void GetWallets();
    void GetAddresses(int row);
    void GetTransactions(int row);
    Chain walletChain();
    Chain currentWalletReads();
    // The KVT refresh chain on a task of its own.
    void refreshKvt();

    // Management sub-panels' confirm buttons.
    void CreateWallet();
    void EditWallet();
    void EncryptWallet();
    void ChangePassphrase();
    void CreateNewAddressKestrova();
    // OK in the book's delete questions.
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

    // A user's choice in a list, by position from 0. Wallet choices arrive
    // through the lists' selection models, and a tap on the wallet already
    // chosen in the main list chooses it again, which reads it again.
    void walletChosen(WalletList list, int position);
    void historyRowTapped(int position);
    // The history box's search button.
    void search();

signals:
    // An exchange sub-panel opened; the service's available amount of that
    // coin is read for it.
    void exchangeOpened(Coin coin);
    void currentWalletChanged();
    void boxHeightsChanged();

private:
    bool readWallets();
    void readAddresses(int row);
    int currentRowOnUi();
    void runOperation(const QString& subPanel, std::function<QString()> buildUrl);
    void writeNames();
    void writeAvailable(WalletList list);
    void writeAllAvailable();
    QString availableText(int row) const;
    void rebuildAddresses();
    void rebuildHistory();
    void showNoWallet();
    void checkNewest(const QByteArray& reply);
    void forgetNewest() { m_newestId.reset(); }

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Notifier& m_notifier;
    WalletBook& m_book;
    TextTable m_history { column::kvtHistory::Count, 10000 };
    ListModel m_historyModel;
    TextField m_available[WalletListCount];
    // The newest transaction id of the last read; none before the first read
    // of a wallet, filter or range, empty after a read of an empty list.
    std::optional<QString> m_newestId;
    std::optional<HistoryRead> m_historyRead;
};

} // namespace kestrova
