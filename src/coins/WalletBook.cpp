/*
 * Keeps one coin's wallet and address tables in step with the session's current rows and with the
 * selections of the lists. A ledger's reply goes through readWallets or, once the address table is
 * filled, addressesRead; both find the current row again by its text, store its number in the
 * session and rebuild the model. Row numbers count from 1 and 0 means none, while model positions
 * count from 0, so the code shifts by one wherever the two meet. User choices, QR links and
 * confirmed deletes leave as signals.
 */
#include "coins/WalletBook.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "lists/Columns.h"
#include "lists/ListSupport.h"
#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Views.h"
#include "session/Session.h"
#include "texts/Texts.h"

#include <QScopedValueRollback>

namespace kestrova {

namespace {

namespace wallet = column::kvtWallet;
namespace address = column::kvtAddress;

// The columns a book reads by name stand at the same places in both wallet tables.
static_assert(int(column::kvtWallet::DisplayName) == int(column::coinWallet::DisplayName));
static_assert(int(column::kvtWallet::InternalName) == int(column::coinWallet::InternalName));
static_assert(int(column::kvtWallet::Passphrase) == int(column::coinWallet::Passphrase));
static_assert(int(column::kvtAddress::Address) == int(column::coinAddress::Address));
static_assert(int(column::kvtAddress::Label) == int(column::coinAddress::Label));

} // namespace

WalletBook::Shape WalletBook::shapeOf(Coin coin)
{
    switch (coin) {
    case Coin::Kvt:
        return { coin, KvtLedger::WalletListCount, rows::Kind::KvtWallet, rows::Kind::KvtAddress,
            column::kvtWallet::Count, column::kvtWallet::Balance, "kestrova:" };
    case Coin::Btc:
        return { coin, NodeLedger::WalletListCount, rows::Kind::BtcWallet, rows::Kind::BtcAddress,
            column::coinWallet::Count, column::coinWallet::Balance, "bitcoin:" };
    // Leaves the switch for the return below it, so the function returns a shape for every value.
    case Coin::Pkoin:
        break;
    }
    return { Coin::Pkoin, NodeLedger::WalletListCount, rows::Kind::PkoinWallet, rows::Kind::PkoinAddress,
        column::coinWallet::Count, column::coinWallet::Balance, "pocketcoin:" };
}

WalletBook::WalletBook(
    const Shape& shape, Session& session, Banner& banner, Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_shape(shape)
    , m_session(session)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_wallets(shape.walletColumns, 1000)
    , m_addresses(column::kvtAddress::Count, 10000)
    , m_walletModel(shape.walletRows, m_wallets)
    , m_addressModel(shape.addressRows, m_addresses)
    , m_addressSelection(&m_addressModel)
{
    // Called by the models when they need it, so the row context comes from the session as it is
    // then, not as it was at construction.
    const auto context = [this] { return lists::rowContext(m_session); };
    for (ListModel* model : { &m_walletModel, &m_addressModel }) {
        model->setContextSource(context);
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
    }
    for (int list = 0; list < shape.walletLists; ++list) {
        // Each list has its own selection over the one shared wallet model; the index in this
        // vector is the list number that walletChosen reports.
        m_walletSelections.push_back(std::make_unique<QItemSelectionModel>(&m_walletModel));
        connect(m_walletSelections.back().get(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex& current) {
                // Marking a row from code raises the same signal as a click, so m_marking filters
                // it out. The position sent counts from 0, whereas setCurrentWallet takes a row
                // from 1.
                if (!m_marking && current.isValid() && !m_walletModel.isPlaceholder(current.row()))
                    emit walletChosen(list, current.row());
            });
    }
    // Two empty functions install the table-reading defaults, so both members can be called before
    // a ledger sets its own.
    setAddressRows({}, {});
    // A reset clears the selections, and the views reset theirs after it:
    // the current rows are marked again once every view has.
    connect(
        &m_walletModel, &QAbstractItemModel::modelReset, this, &WalletBook::markLists, Qt::QueuedConnection);
    connect(
        &m_addressModel, &QAbstractItemModel::modelReset, this, [this] { markAddress(currentAddress()); },
        Qt::QueuedConnection);
}

WalletBook::~WalletBook() = default;

int WalletBook::currentWallet() const
{
    return m_session.selectedWallet(m_shape.coin);
}

int WalletBook::currentAddress() const
{
    return m_session.selectedAddress(m_shape.coin);
}

void WalletBook::setCurrentWallet(int row)
{
    // The session is written first because markLists and the listeners of walletsChanged read the
    // current row back from it.
    m_session.setSelectedWallet(m_shape.coin, row);
    markLists();
    emit walletsChanged();
}

void WalletBook::setCurrentAddress(int row)
{
    m_session.setSelectedAddress(m_shape.coin, row);
    // The text is remembered beside the row number, so that addressesRead can find the address
    // after the rows have moved. Row 0 stores an empty text and so forgets the choice.
    m_chosenAddress = addressOfRow(row);
    markAddress(row);
}

WalletBook::ListRead WalletBook::kindOf(QStringView reply)
{
    // A closing brace means at least one record, so this test comes first: [{"a":1}] gives
    // Records, " [] " gives NoRecords and an empty reply gives NotAList.
    if (reply.contains(u'}'))
        return ListRead::Records;
    const QStringView bare = reply.trimmed();
    if (bare == u"[]" || bare == u"null" || reply::isTokenExpired(reply))
        return ListRead::NoRecords;
    return ListRead::NotAList;
}

WalletBook::ListRead WalletBook::readWallets(
    const QString& reply, std::span<const reply::Field> fields, const NumberFormat& format)
{
    const ListRead kind = kindOf(reply);
    if (kind == ListRead::NotAList)
        return kind;
    // Taken before the table is refilled, since afterwards the current row may hold another
    // wallet.
    const QString current = currentWalletInternalName();
    if (kind == ListRead::Records)
        reply::scanRecords(reply, fields, m_wallets, format);
    else
        m_wallets.clear();
    int row = current.isEmpty() ? 0 : rowOfWallet(current);
    // Reached when there was no current wallet or it is gone from the list. With 3 rows, a current
    // row of 5 becomes 3 and 0 becomes 1; an empty table gives 1 as well, which hasWallet then
    // rejects because no row exists.
    if (row == 0)
        row = qBound(1, currentWallet(), qMax(m_wallets.rowCount(), 1));
    // Stored before the rebuild and the signal, so whoever reacts to either already reads the new
    // row.
    m_session.setSelectedWallet(m_shape.coin, row);
    m_walletModel.rebuild();
    emit walletsChanged();
    return kind;
}

void WalletBook::addressesRead(const QString& wallet)
{
    m_addressesWallet = wallet;
    m_addressModel.rebuild();
    // The chosen address is kept even when this list lacks it, so a later read that holds it again
    // makes it current again.
    int row = 0;
    if (!m_chosenAddress.isEmpty()) {
        const int rows = m_addressModel.rowCount();
        for (int candidate = 1; candidate <= rows && row == 0; ++candidate) {
            // Placeholder rows are passed over, as they stand for no address. The loop stops at
            // the first match, so of two equal addresses the upper one wins.
            if (!m_addressModel.isPlaceholder(candidate - 1) && addressOfRow(candidate) == m_chosenAddress)
                row = candidate;
        }
    }
    m_session.setSelectedAddress(m_shape.coin, row);
    markAddress(row);
}

// Gives the first row with that internal name, or 0 when there is none, which callers use as "not
// found".
int WalletBook::rowOfWallet(const QString& internalName) const
{
    const int rows = m_wallets.rowCount();
    for (int row = 1; row <= rows; ++row) {
        if (m_wallets.cell(row, wallet::InternalName) == internalName)
            return row;
    }
    return 0;
}

bool WalletBook::hasWallet() const
{
    // The upper bound matters for an empty table, where the session's current row is still 1.
    return currentWallet() >= 1 && currentWallet() <= m_wallets.rowCount();
}

QString WalletBook::currentWalletName() const
{
    return m_wallets.text(currentWallet(), wallet::DisplayName);
}

QString WalletBook::currentWalletInternalName() const
{
    return hasWallet() ? m_wallets.text(currentWallet(), wallet::InternalName) : QString();
}

QString WalletBook::currentWalletPassphrase() const
{
    return hasWallet() ? m_wallets.text(currentWallet(), wallet::Passphrase) : QStringLiteral("null");
}

QString WalletBook::currentWalletBalance() const
{
    return hasWallet() ? m_wallets.text(currentWallet(), m_shape.balanceColumn) : QString();
}

bool WalletBook::currentWalletEncrypted() const
{
    // Only the literal text "null" means no passphrase; any other cell text, even an empty one,
    // counts as encrypted.
    return hasWallet() && m_wallets.text(currentWallet(), wallet::Passphrase) != QLatin1String("null");
}

WalletTarget WalletBook::currentTarget() const
{
    if (!hasWallet())
        return {};
    return { currentWalletName(), currentWalletInternalName(), currentWalletPassphrase(),
        currentAddressText() };
}

void WalletBook::setBalance(const QString& internalName, const QString& balance)
{
    const int row = internalName.isEmpty() ? 0 : rowOfWallet(internalName);
    // An unknown wallet or an unchanged balance stops here, so repeated reads of the same balance
    // neither restyle the list nor emit walletsChanged.
    if (row == 0 || m_wallets.cell(row, m_shape.balanceColumn) == balance)
        return;
    m_wallets.set(row, m_shape.balanceColumn, balance);
    m_walletModel.restyle();
    emit walletsChanged();
}

void WalletBook::setAddressRows(std::function<QString(int)> address, std::function<QString(int)> label)
{
    // The fallback reads the table at each call, so it follows every refill without being
    // installed again. Passing an empty function later brings it back.
    m_addressOfRow = address
        ? std::move(address)
        : std::function<QString(int)>([this](int row) { return m_addresses.text(row, address::Address); });
    m_labelOfRow = label
        ? std::move(label)
        : std::function<QString(int)>([this](int row) { return m_addresses.text(row, address::Label); });
}

QString WalletBook::addressOfRow(int row) const
{
    // Row 0 is "no address" and must not reach the ledger's function, which is given rows from 1
    // only.
    return row >= 1 ? m_addressOfRow(row) : QString();
}

QString WalletBook::lastCopiedAddress() const
{
    // The copied address is hidden, not dropped, while another wallet is current; it shows again
    // when its own wallet returns.
    return m_lastCopiedWallet == currentWalletInternalName() ? m_lastCopied : QString();
}

void WalletBook::setLastCopiedAddress(const QString& address)
{
    m_lastCopied = address;
    m_lastCopiedWallet = currentWalletInternalName();
}

void WalletBook::markWallet(int list, int row)
{
    // The list number is not checked here, so it has to be below the shape's walletLists.
    QItemSelectionModel& selection = *m_walletSelections[list];
    // setCurrentIndex emits currentRowChanged before it returns, so the flag must cover the call.
    // The rollback puts the former value back on leaving the function.
    const QScopedValueRollback marking(m_marking, true);
    if (row >= 1 && row <= m_walletModel.shownRows())
        selection.setCurrentIndex(m_walletModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        selection.clear();
}

void WalletBook::markAddress(int row)
{
    // No marking flag is needed here, because this class connects nothing to the address
    // selection's changes.
    if (row >= 1 && row <= m_addressModel.rowCount() && !m_addressModel.isPlaceholder(row - 1))
        m_addressSelection.setCurrentIndex(
            m_addressModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        m_addressSelection.clear();
}

void WalletBook::markLists()
{
    for (int list = 0; list < m_shape.walletLists; ++list)
        markWallet(list, currentWallet());
}

void WalletBook::addressChosen(int position)
{
    if (position < 0 || position >= m_addressModel.rowCount() || m_addressModel.isPlaceholder(position))
        return;
    // Must come before the copy, since copyAddress takes its text from the current address.
    setCurrentAddress(position + 1);
    copyAddress();
}

void WalletBook::copy(const QString& text)
{
    lists::copyToClipboard(text);
    m_banner.show(lists::kCopied, 1, 100);
}

void WalletBook::copyAddress()
{
    const QString text = currentAddressText();
    if (text.isEmpty())
        return;
    setLastCopiedAddress(text);
    copy(text);
}

void WalletBook::showAddressQr()
{
    // Without a chosen address the code holds the scheme alone.
    const QString text = currentAddressText();
    const QString label = text.isEmpty() ? QString() : m_labelOfRow(currentAddress());
    // A label stored as the text "null" gives an empty caption. For Bitcoin the text sent is
    // "bitcoin:" followed directly by the address.
    emit qrRequested(
        QLatin1String(m_shape.scheme) + text, label == QLatin1String("null") ? QString() : label);
}

void WalletBook::askDeleteWallet()
{
    if (!hasWallet())
        return;
    // The answer may come after another wallet has become current, so the question and the signal
    // share this one copy.
    const WalletTarget target = currentTarget();
    const QString question
        = texts::tr("Are you sure you want to delete the wallet") + u' ' + target.displayName + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteWalletDialog"),
        [this, target] { emit deleteWalletConfirmed(target); });
}

void WalletBook::askDeleteAddress()
{
    const WalletTarget target = currentTarget();
    // Covers a missing wallet too, since currentTarget is then empty throughout.
    if (target.address.isEmpty())
        return;
    const QString question
        = texts::tr("Are you sure you want to delete the address") + u' ' + target.address + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteAddressDialog"),
        [this, target] { emit deleteAddressConfirmed(target); });
}

} // namespace kestrova
