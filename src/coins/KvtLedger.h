#pragma once

#include "coins/NewestSeen.h"
#include "coins/WalletActions.h"
#include "lists/Columns.h"
#include "lists/HistoryExport.h"
#include "lists/ListModel.h"
#include "net/Chain.h"
#include "session/Forms.h"
#include "values/DateRange.h"
#include "values/Field.h"
#include "values/TextTable.h"

#include <QObject>
#include <QSet>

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
    // its history; a row's history. A read of a wallet that is no longer
    // the current one when its answer comes is not shown.
    void GetWallets();
    void GetAddresses(int row);
    void GetTransactions(int row);
    Chain walletChain();
    Chain currentWalletReads();
    // The current wallet's addresses alone.
    Chain addressReads();
    // The KVT refresh chain on a task of its own.
    void refreshKvt();

    // The management actions and the reads that follow them.
    WalletActions& actions() { return m_actions; }
    // A new session: what was seen of each wallet's history is forgotten.
    void forgetNewest()
    {
        m_seen.clear();
        m_ownAddresses.clear();
    }
    // Whether the text is an address the bank listed for one of the user's
    // wallets in this session.
    bool isOwnAddress(const QString& address) const { return m_ownAddresses.contains(address); }

    // Management sub-panels' confirm buttons.
    void CreateWallet();
    void EditWallet();
    void EncryptWallet();
    void ChangePassphrase();
    void CreateNewAddressKestrova();
    // OK in the book's delete questions, for what they named.
    void OnDeleteWalletDialog(const WalletTarget& target);
    void OnDeleteAddressDialog(const WalletTarget& target);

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
    // chosen in the main list chooses it again, which reads it again. Every
    // list then marks the wallet, and the labels show it.
    void walletChosen(WalletList list, int position);
    void historyRowTapped(int position);
    // The history box's search button.
    void search();

signals:
    // An exchange sub-panel opened; the service's available amount of that
    // coin is read for it.
    void exchangeOpened(Coin coin);
    void boxHeightsChanged();

private:
    bool readWallets();
    void readAddresses(int row);
    int currentRowOnUi();
    bool isCurrent(const QString& internalName) const;
    // The name labels and the available labels, from the book.
    void writeShown();
    QString availableText(int row) const;
    void rebuildAddresses(const QString& wallet);
    void rebuildHistory();
    void showNoWallet();
    void checkNewest(const QString& wallet, const QByteArray& reply);

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Notifier& m_notifier;
    WalletBook& m_book;
    TextTable m_history { column::kvtHistory::Count, 10000 };
    ListModel m_historyModel;
    TextField m_available[WalletListCount];
    WalletActions m_actions;
    NewestSeen m_seen;
    QSet<QString> m_ownAddresses;
    std::optional<HistoryRead> m_historyRead;
};

} // namespace kestrova
