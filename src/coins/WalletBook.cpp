#include "coins/WalletBook.h"

#include "coins/KvtLedger.h"
#include "coins/ListSync.h"
#include "coins/NodeLedger.h"
#include "lists/Columns.h"
#include "lists/ListSupport.h"
#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/Navigator.h"
#include "shell/Session.h"
#include "shell/Views.h"
#include "shell/texts/Texts.h"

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
            column::kvtWallet::Count, column::kvtWallet::Balance, "kestrova:", view::Kestrova };
    case Coin::Btc:
        return { coin, NodeLedger::WalletListCount, rows::Kind::BtcWallet, rows::Kind::BtcAddress,
            column::coinWallet::Count, column::coinWallet::Balance, "bitcoin:", {} };
    case Coin::Pkoin:
        break;
    }
    return { Coin::Pkoin, NodeLedger::WalletListCount, rows::Kind::PkoinWallet, rows::Kind::PkoinAddress,
        column::coinWallet::Count, column::coinWallet::Balance, "pocketcoin:", {} };
}

WalletBook::WalletBook(const Shape& shape, Session& session, Navigator& navigator, Banner& banner,
    Dialogs& dialogs, ListSync& listSync, QObject* parent)
    : QObject(parent)
    , m_shape(shape)
    , m_session(session)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_listSync(listSync)
    , m_wallets(shape.walletColumns, 1000)
    , m_addresses(column::kvtAddress::Count, 10000)
    , m_walletModel(shape.walletRows, m_wallets)
    , m_addressModel(shape.addressRows, m_addresses)
    , m_addressSelection(&m_addressModel)
{
    const auto context = [this] { return lists::rowContext(m_session); };
    for (ListModel* model : { &m_walletModel, &m_addressModel }) {
        model->setContextSource(context);
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
    }
    for (int list = 0; list < shape.walletLists; ++list) {
        m_walletSelections.push_back(std::make_unique<QItemSelectionModel>(&m_walletModel));
        connect(m_walletSelections.back().get(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex& current) {
                if (!m_marking && current.isValid() && !m_walletModel.isPlaceholder(current.row()))
                    emit walletChosen(list, current.row());
            });
    }
    setAddressRows({}, {});
    listSync.add(*this);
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
    m_session.setSelectedWallet(m_shape.coin, row);
}

void WalletBook::setCurrentAddress(int row)
{
    m_session.setSelectedAddress(m_shape.coin, row);
}

bool WalletBook::hasWallet() const
{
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
    return m_wallets.text(currentWallet(), wallet::Passphrase) != QLatin1String("null");
}

void WalletBook::setAddressRows(std::function<QString(int)> address, std::function<QString(int)> label)
{
    m_addressOfRow = address
        ? std::move(address)
        : std::function<QString(int)>([this](int row) { return m_addresses.text(row, address::Address); });
    m_labelOfRow = label
        ? std::move(label)
        : std::function<QString(int)>([this](int row) { return m_addresses.text(row, address::Label); });
}

QString WalletBook::addressOfRow(int row) const
{
    return row >= 1 ? m_addressOfRow(row) : QString();
}

void WalletBook::markWallet(int list, int row)
{
    QItemSelectionModel& selection = *m_walletSelections[list];
    const QScopedValueRollback marking(m_marking, true);
    if (row >= 1 && row <= m_walletModel.shownRows())
        selection.setCurrentIndex(m_walletModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        selection.clear();
}

void WalletBook::markAddress(int row)
{
    if (row >= 1 && row <= m_addressModel.rowCount() && !m_addressModel.isPlaceholder(row - 1))
        m_addressSelection.setCurrentIndex(
            m_addressModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        m_addressSelection.clear();
}

void WalletBook::syncLists()
{
    if (!m_shape.markedWhileShown.isEmpty() && !m_navigator.isVisible(m_shape.markedWhileShown))
        return;
    for (int list = 0; list < m_shape.walletLists; ++list)
        markWallet(list, currentWallet());
    emit listsSynced();
}

void WalletBook::startListSync()
{
    m_listSync.start();
}

void WalletBook::addressChosen(int position)
{
    if (m_addressModel.isPlaceholder(position))
        return;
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
    m_lastCopied = text;
    copy(text);
}

void WalletBook::showAddressQr()
{
    const QString text = currentAddressText();
    if (text.isEmpty())
        return;
    const QString label = m_labelOfRow(currentAddress());
    emit qrRequested(
        QLatin1String(m_shape.scheme) + text, label == QLatin1String("null") ? QString() : label);
}

void WalletBook::askDeleteWallet()
{
    if (!hasWallet())
        return;
    const QString question
        = texts::tr("Are you sure you want to delete the wallet") + u' ' + currentWalletName() + u'?';
    m_dialogs.confirm(
        question, QStringLiteral("OnDeleteWalletDialog"), [this] { emit deleteWalletConfirmed(); });
}

void WalletBook::askDeleteAddress()
{
    const QString text = currentAddressText();
    if (text.isEmpty())
        return;
    const QString question = texts::tr("Are you sure you want to delete the address") + u' ' + text + u'?';
    m_dialogs.confirm(
        question, QStringLiteral("OnDeleteAddressDialog"), [this] { emit deleteAddressConfirmed(); });
}

} // namespace kestrova
