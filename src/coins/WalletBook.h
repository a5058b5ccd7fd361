#pragma once

#include "lists/ListModel.h"
#include "net/ReplyReader.h"
#include "values/TextTable.h"

#include <QItemSelectionModel>
#include <QObject>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kestrova {

class Banner;
class Dialogs;
class Session;
enum class Coin;

// What an action acts on, taken when the user is asked: a wallet by its
// names, and an address where the action is about one.
struct WalletTarget {
    QString displayName;
    QString internalName;
    // "null" for a wallet without a passphrase.
    QString passphrase;
    QString address;
    bool operator==(const WalletTarget&) const = default;
};

// One coin's wallets as its lists show them, KVT, Bitcoin or Pocketcoin: the
// wallet and address tables with their list models, the selection of every
// list that shows the wallets, the current wallet and address, copying an
// address, its QR link and the questions before a delete. Each ledger reads
// into its book and acts on its choices. The current wallet and address are
// kept by identity: a list read again keeps them where they still are, and
// every list marks the current wallet whenever it changes.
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
    };
    static Shape shapeOf(Coin coin);

    WalletBook(
        const Shape& shape, Session& session, Banner& banner, Dialogs& dialogs, QObject* parent = nullptr);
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

    // A wallet-list reply into the table and the lists. A reply that is no
    // list (an error text, an empty body) tells nothing and leaves them; one
    // without records ("[]", "null", or the token-expired "-") empties them.
    // The current wallet stays the wallet it was where the list still holds
    // it; otherwise its number stays, within the list.
    enum class ListRead { Records, NoRecords, NotAList };
    static ListRead kindOf(QStringView reply);
    ListRead readWallets(
        const QString& reply, std::span<const reply::Field> fields, const NumberFormat& format);
    // The address table was read again, for `wallet` (none: emptied): the
    // current address is the one the user chose where the list still holds
    // it, else none.
    void addressesRead(const QString& wallet);
    // Whether the address table holds that wallet's addresses.
    bool hasAddressesOf(const QString& wallet) const
    {
        return !wallet.isEmpty() && m_addressesWallet == wallet;
    }

    // The current wallet and address rows, from 1 (0: no address), and what they hold.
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
    // The current wallet and address as a question or sub-panel takes them.
    WalletTarget currentTarget() const;
    // A balance read for a wallet of the table, found by its internal name.
    void setBalance(const QString& internalName, const QString& balance);

    // The address and label of a row of the address list: the address table's
    // columns unless the ledger's list shows more.
    void setAddressRows(std::function<QString(int row)> address, std::function<QString(int row)> label);
    QString currentAddressText() const { return addressOfRow(currentAddress()); }

    // Selects the current rows in every list, without that counting as the user's choice.
    void markLists();

    // A tap on an address row makes it current and copies it.
    void addressChosen(int position);
    void copyAddress();
    void showAddressQr();
    // The address last copied from this coin's list, while its wallet is the current one.
    QString lastCopiedAddress() const;
    void setLastCopiedAddress(const QString& address);
    // Puts a text on the clipboard and says "Copied!".
    void copy(const QString& text);

    // The toolbars' delete buttons ask first, naming the current wallet or
    // address; OK is said by the signals below, with what the question named.
    void askDeleteWallet();
    void askDeleteAddress();

signals:
    // The user chose a wallet row in one of the lists (not a marking).
    void walletChosen(int list, int position);
    // The current wallet, or what the table holds of it, changed.
    void walletsChanged();
    // The QR panel: the scheme and the address, captioned by its label.
    void qrRequested(const QString& text, const QString& caption);
    void deleteWalletConfirmed(const WalletTarget& target);
    void deleteAddressConfirmed(const WalletTarget& target);

private:
    QString addressOfRow(int row) const;
    int rowOfWallet(const QString& internalName) const;
    void markWallet(int list, int row);
    void markAddress(int row);

    Shape m_shape;
    Session& m_session;
    Banner& m_banner;
    Dialogs& m_dialogs;
    TextTable m_wallets;
    TextTable m_addresses;
    ListModel m_walletModel;
    ListModel m_addressModel;
    std::vector<std::unique_ptr<QItemSelectionModel>> m_walletSelections;
    QItemSelectionModel m_addressSelection;
    std::function<QString(int)> m_addressOfRow;
    std::function<QString(int)> m_labelOfRow;
    // The address the user chose, and the wallet of the last copied address.
    QString m_chosenAddress;
    QString m_addressesWallet;
    QString m_lastCopied;
    QString m_lastCopiedWallet;
    bool m_marking = false;
};

} // namespace kestrova
