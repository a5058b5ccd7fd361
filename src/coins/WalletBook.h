#pragma once

#include "lists/ListModel.h"
#include "shell/TextTable.h"

#include <QItemSelectionModel>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kestrova {

class Banner;
class Dialogs;
class ListSync;
class Navigator;
class Session;
enum class Coin;

// One coin's wallets as its lists show them, KVT, Bitcoin or Pocketcoin: the
// wallet and address tables with their list models, the selection of every
// list that shows the wallets, the current wallet and address, marking a row
// without choosing it, copying an address, its QR link and the questions
// before a delete. Each ledger reads into its book and acts on its choices.
class WalletBook : public QObject {
    Q_OBJECT
public:
    // What the coins' books differ in.
    struct Shape {
        Coin coin;
        // The lists that show the wallet table, the main list first.
        int walletLists;
        rows::Kind walletRows;
        rows::Kind addressRows;
        int walletColumns;
        int balanceColumn;
        // "kestrova:", "bitcoin:" or "pocketcoin:", before an address in its QR code.
        const char* scheme;
        // The lists are marked only while this panel shows; none: always.
        QString markedWhileShown;
    };
    static Shape shapeOf(Coin coin);

    WalletBook(const Shape& shape, Session& session, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        ListSync& listSync, QObject* parent = nullptr);
    ~WalletBook() override;

    Coin coin() const { return m_shape.coin; }

    TextTable& wallets() { return m_wallets; }
    const TextTable& wallets() const { return m_wallets; }
    TextTable& addresses() { return m_addresses; }
    const TextTable& addresses() const { return m_addresses; }
    ListModel& walletModel() { return m_walletModel; }
    const ListModel& walletModel() const { return m_walletModel; }
    ListModel& addressModel() { return m_addressModel; }
    const ListModel& addressModel() const { return m_addressModel; }
    QItemSelectionModel& walletSelection(int list) { return *m_walletSelections[list]; }
    QItemSelectionModel& addressSelection() { return m_addressSelection; }

    // The current wallet and address rows, from 1, and what they hold.
    int currentWallet() const;
    int currentAddress() const;
    void setCurrentWallet(int row);
    void setCurrentAddress(int row);
    bool hasWallet() const;
    QString currentWalletName() const;
    QString currentWalletInternalName() const;
    // "null" for no wallet or one without a passphrase.
    QString currentWalletPassphrase() const;
    QString currentWalletBalance() const;
    bool currentWalletEncrypted() const;

    // The address and label of a row of the address list: the address table's
    // columns unless the ledger's list shows more.
    void setAddressRows(std::function<QString(int row)> address, std::function<QString(int row)> label);
    QString currentAddressText() const { return addressOfRow(currentAddress()); }

    // Selects a row in a list without it counting as the user's choice.
    void markWallet(int list, int row);
    void markAddress(int row);
    // The list-sync tick: the current wallet in every list.
    void syncLists();
    void startListSync();

    // A tap on an address row makes it current and copies it.
    void addressChosen(int position);
    void copyAddress();
    void showAddressQr();
    // The address last copied from this coin's list.
    const QString& lastCopiedAddress() const { return m_lastCopied; }
    void setLastCopiedAddress(const QString& address) { m_lastCopied = address; }
    // Puts a text on the clipboard and says "Copied!".
    void copy(const QString& text);

    // The toolbars' delete buttons ask first; OK is said by the signals below.
    void askDeleteWallet();
    void askDeleteAddress();

signals:
    // The user chose a wallet row in one of the lists (not a marking).
    void walletChosen(int list, int position);
    void listsSynced();
    // The QR panel: the scheme and the address, captioned by its label.
    void qrRequested(const QString& text, const QString& caption);
    void deleteWalletConfirmed();
    void deleteAddressConfirmed();

private:
    QString addressOfRow(int row) const;

    Shape m_shape;
    Session& m_session;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    ListSync& m_listSync;
    TextTable m_wallets;
    TextTable m_addresses;
    ListModel m_walletModel;
    ListModel m_addressModel;
    std::vector<std::unique_ptr<QItemSelectionModel>> m_walletSelections;
    QItemSelectionModel m_addressSelection;
    std::function<QString(int)> m_addressOfRow;
    std::function<QString(int)> m_labelOfRow;
    QString m_lastCopied;
    bool m_marking = false;
};

} // namespace kestrova
