#include "coins/KvtLedger.h"

#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/Conversions.h"
#include "money/NumberText.h"
#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/LocalTime.h"
#include "shell/Navigator.h"
#include "shell/Notifier.h"
#include "shell/Requests.h"
#include "shell/Session.h"
#include "shell/texts/Texts.h"

#include <QScopedValueRollback>

namespace kestrova {

namespace wallet = column::kvtWallet;
namespace address = column::kvtAddress;
namespace history = column::kvtHistory;

KvtLedger::KvtLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
    Notifier& notifier, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_notifier(notifier)
    , m_walletModel(rows::Kind::KvtWallet, m_wallets)
    , m_addressModel(rows::Kind::KvtAddress, m_addresses)
    , m_historyModel(rows::Kind::KvtHistory, m_history)
    , m_addressSelection(&m_addressModel)
{
    const auto context = [this] { return lists::rowContext(m_session); };
    for (ListModel* model : { &m_walletModel, &m_addressModel, &m_historyModel }) {
        model->setContextSource(context);
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
    }
    for (int list = 0; list < WalletListCount; ++list) {
        m_walletSelections[list] = std::make_unique<QItemSelectionModel>(&m_walletModel);
        connect(m_walletSelections[list].get(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex& current) {
                if (!m_marking && current.isValid())
                    walletChosen(WalletList(list), current.row());
            });
    }

    // A transaction that only moved to the top under another range or label is not new.
    connect(&range, &DateRange::userChanged, this, &KvtLedger::forgetNewest);
    connect(&labelFilter, &TextField::changed, this, &KvtLedger::forgetNewest);

    m_listSync.setInterval(100);
    m_listSync.setSingleShot(true);
    connect(&m_listSync, &QTimer::timeout, this, &KvtLedger::syncLists);
}

KvtLedger::~KvtLedger() = default;

int KvtLedger::currentWallet() const
{
    return m_session.selectedWallet(Coin::Kvt);
}

int KvtLedger::currentAddress() const
{
    return m_session.selectedAddress(Coin::Kvt);
}

bool KvtLedger::hasWallet() const
{
    return currentWallet() >= 1 && currentWallet() <= m_wallets.rowCount();
}

bool KvtLedger::hasAddress() const
{
    return currentAddress() >= 1 && currentAddress() <= m_addresses.rowCount();
}

QString KvtLedger::walletText(int column) const
{
    return m_wallets.text(currentWallet(), column);
}

QString KvtLedger::currentWalletName() const
{
    return walletText(wallet::DisplayName);
}

QString KvtLedger::currentWalletInternalName() const
{
    return hasWallet() ? walletText(wallet::InternalName) : QString();
}

QString KvtLedger::currentWalletPassphrase() const
{
    return hasWallet() ? walletText(wallet::Passphrase) : QStringLiteral("null");
}

QString KvtLedger::currentWalletBalance() const
{
    return hasWallet() ? walletText(wallet::Balance) : QString();
}

bool KvtLedger::currentWalletEncrypted() const
{
    return walletText(wallet::Passphrase) != QLatin1String("null");
}

QString KvtLedger::currentAddressText() const
{
    return m_addresses.text(currentAddress(), address::Address);
}

QString KvtLedger::availableText(int row) const
{
    const QString balance = m_wallets.text(row, wallet::Balance);
    const NumberFormat& numbers = m_session.numbers();
    const auto value = numbers.read(balance);
    return (value ? number::plain(number::cents(*value), numbers) : balance) + QStringLiteral(" KVT");
}

void KvtLedger::GetWallets()
{
    const QString reply
        = m_requests.get([this] { return m_session.url(Op::KvtWallets); }, { .expiryPanel = view::Kestrova });
    int row = 0;
    m_requests.onUi([&] {
        lists::read(reply, fields::kKvtWallets, m_wallets, m_session.numbers());
        m_walletModel.rebuild();
        // A deleted last wallet leaves the current number past the end.
        const int count = m_wallets.rowCount();
        if (count > 0 && currentWallet() > count)
            m_session.setSelectedWallet(Coin::Kvt, count);
        m_listSync.start();
        emit currentWalletChanged();
        if (count > 0) {
            row = currentWallet();
        } else {
            showNoWallet();
        }
    });
    if (row > 0)
        GetAddresses(row);
}

void KvtLedger::GetAddresses(int row)
{
    const QString reply = m_requests.get(
        [this, row] {
            return m_session.url(
                Op::KvtAddresses, { { "wallet_real_name", m_wallets.text(row, wallet::InternalName) } });
        },
        { .expiryPanel = view::Kestrova });
    m_requests.onUi([&] {
        lists::read(reply, fields::kKvtAddresses, m_addresses, m_session.numbers());
        rebuildAddresses();
    });
    GetTransactions(row);
}

void KvtLedger::GetTransactions(int row)
{
    HistoryRead read;
    const QByteArray reply = m_requests.getBytes([this, row, &read] {
        range.update();
        read = readNow(m_wallets.text(row, wallet::DisplayName), range);
        return m_session.url(Op::KvtTransactions,
            { { "wallet_real_name", m_wallets.text(row, wallet::InternalName) },
                { "comment", labelFilter.text() },
                { "utime_from", QString::number(range.fromSeconds()) },
                { "utime_to", QString::number(range.toSeconds()) } });
    });
    m_requests.onUi([&] {
        lists::read(reply, fields::kKvtHistory, m_history, m_session.numbers());
        m_historyRead = read;
        rebuildHistory();
        checkNewest(reply);
    });
}

void KvtLedger::checkNewest(const QByteArray& reply)
{
    const QString top = m_history.text(1, history::Id);
    if (top.isEmpty()) {
        // Only an empty list tells that the wallet has no transaction; an
        // error text tells nothing.
        if (reply.trimmed() == "[]")
            m_newestId = QString();
        return;
    }
    // The first read of a wallet and the user's own sends raise no notice.
    const std::optional<QString> previous = m_newestId;
    m_newestId = top;
    if (!previous || *previous == top)
        return;
    const notice::Incoming incoming
        = notice::incomingAbove(m_history, history::Id, history::Amount, *previous, m_session.numbers());
    if (incoming.count == 0)
        return;
    const int row = incoming.row;
    const QString amount = m_history.text(row, history::Amount) + QStringLiteral("KVT");
    const QString time = localtime::unixText(m_history.cell(row, history::Time), m_session.numbers().locale());
    m_notifier.notify(
        notice::kName, notice::body(m_history.text(row, history::Address), amount, time, incoming.count - 1));
}

void KvtLedger::refreshKvt()
{
    m_requests.start([this] { GetWallets(); });
}

void KvtLedger::rebuildAddresses()
{
    writeNames();
    // R counts francs per dollar in the payment formulas, so a franc is 1 / R dollars.
    const NumberFormat& numbers = m_session.numbers();
    const double rate = numbers.read(m_session.service.chf).value_or(0.0);
    rateLine.setText(QStringLiteral("1 KVT = 1 CHF = ") + number::plain(convert::usdOfKvt(1.0, rate), numbers)
        + QStringLiteral(" USD"));
    writeAvailable(MainList);
    m_addressModel.rebuild();
    const int count = m_addresses.rowCount();
    if (count > 0 && currentAddress() > count)
        m_session.setSelectedAddress(Coin::Kvt, count);
    markAddress(currentAddress());
    emit boxHeightsChanged();
}

void KvtLedger::rebuildHistory()
{
    writeNames();
    m_historyModel.rebuild();
    emit boxHeightsChanged();
}

void KvtLedger::showNoWallet()
{
    m_addresses.clear();
    m_history.clear();
    m_historyRead.reset();
    rebuildAddresses();
    rebuildHistory();
    for (int list = 0; list < WalletListCount; ++list)
        m_available[list].clear();
    forgetNewest();
}

QString KvtLedger::historyFileName() const
{
    return csv::historyFileName(HistoryKind::Kvt,
        m_historyRead.value_or(readNow(walletName.text(), range)));
}

void KvtLedger::writeNames()
{
    walletName.setText(hasWallet() ? currentWalletName() : QString());
}

void KvtLedger::writeAvailable(WalletList list)
{
    m_available[list].setText(hasWallet() ? availableText(currentWallet()) : QString());
}

void KvtLedger::markWallet(WalletList list, int row)
{
    QItemSelectionModel& selection = *m_walletSelections[list];
    const QScopedValueRollback marking(m_marking, true);
    if (row >= 1 && row <= m_walletModel.shownRows())
        selection.setCurrentIndex(m_walletModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        selection.clear();
}

void KvtLedger::markAddress(int row)
{
    if (row >= 1 && row <= m_addressModel.shownRows())
        m_addressSelection.setCurrentIndex(m_addressModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        m_addressSelection.clear();
}

void KvtLedger::syncLists()
{
    if (m_navigator.isVisible(view::Kestrova)) {
        const int row = currentWallet();
        for (int list = 0; list < WalletListCount; ++list)
            markWallet(WalletList(list), row);
        if (!m_wallets.isEmpty(row, wallet::Balance)) {
            for (int list = 0; list < WalletListCount; ++list)
                writeAvailable(WalletList(list));
        }
    }
    emit listSyncTicked();
}

void KvtLedger::walletChosen(WalletList list, int position)
{
    if (m_walletModel.isPlaceholder(position))
        return;
    const int row = position + 1;
    // A history that only became visible through another wallet holds no news.
    if (row != currentWallet())
        forgetNewest();
    m_session.setSelectedWallet(Coin::Kvt, row);
    switch (list) {
    case MainList:
    case WithdrawalList:
        for (int other = 0; other < WalletListCount; ++other) {
            if (other != list)
                markWallet(WalletList(other), row);
        }
        writeNames();
        for (int other = 0; other < WalletListCount; ++other)
            writeAvailable(WalletList(other));
        break;
    case SendList:
    case ExchangeBtcList:
    case ExchangePkoinList:
        markWallet(MainList, row);
        writeAvailable(list);
        break;
    case WalletListCount:
        break;
    }
    emit currentWalletChanged();
    if (list != MainList)
        return;
    // The new wallet's history is no news.
    forgetNewest();
    m_requests.start([this, row] {
        GetAddresses(row);
        GetTransactions(row);
    });
}

void KvtLedger::addressChosen(int position)
{
    if (m_addressModel.isPlaceholder(position))
        return;
    m_session.setSelectedAddress(Coin::Kvt, position + 1);
    copyAddress();
}

void KvtLedger::copyAddress()
{
    if (!hasAddress())
        return;
    lists::copyToClipboard(currentAddressText());
    m_banner.show(lists::kCopied, 1, 100);
}

void KvtLedger::showAddressQr()
{
    if (!hasAddress())
        return;
    const QString label = m_addresses.text(currentAddress(), address::Label);
    emit qrRequested(QStringLiteral("kestrova:") + currentAddressText(),
        label == QLatin1String("null") ? QString() : label);
}

void KvtLedger::historyRowTapped(int position)
{
    if (m_historyModel.isPlaceholder(position))
        return;
    lists::copyToClipboard(m_history.text(position + 1, history::PaymentId));
    m_banner.show(lists::kCopied, 1, 100);
}

void KvtLedger::search()
{
    if (!hasWallet())
        return;
    forgetNewest();
    const int row = currentWallet();
    m_requests.start([this, row] { GetTransactions(row); });
}

void KvtLedger::runOperation(const QString& subPanel, std::function<QString()> buildUrl)
{
    m_requests.start([this, buildUrl = std::move(buildUrl)] {
        const QString reply = m_requests.get(buildUrl);
        m_requests.onUi([&] {
            m_banner.show(reply, 3, 150);
        });
        refreshKvt();
    });
    if (!subPanel.isEmpty())
        m_navigator.fadeOut(subPanel);
}

void KvtLedger::CreateWallet()
{
    runOperation(view::KvtAddWallet, [this] {
        return m_session.url(Op::KvtCreateWallet,
            { { "wallet_name", forms.walletName.text() }, { "passphrase", forms.walletPassphrase.text() } });
    });
}

void KvtLedger::EditWallet()
{
    runOperation(view::KvtEditWallet, [this] {
        return m_session.url(Op::KvtRenameWallet,
            { { "wallet_name", forms.newWalletName.text() }, { "wallet_real_name", walletText(wallet::InternalName) } });
    });
}

void KvtLedger::EncryptWallet()
{
    runOperation(view::KvtEncryptWallet, [this] {
        return m_session.url(Op::KvtEncryptWallet,
            { { "wallet_name", currentWalletName() }, { "wallet_real_name", walletText(wallet::InternalName) },
                { "passphrase", forms.encryptPassphrase.text() } });
    });
}

void KvtLedger::ChangePassphrase()
{
    runOperation(view::KvtChangePassphrase, [this] {
        return m_session.url(Op::KvtChangePassphrase,
            { { "wallet_name", currentWalletName() }, { "wallet_real_name", walletText(wallet::InternalName) },
                { "passphrase_old", forms.oldPassphrase.text() }, { "passphrase_new", forms.newPassphrase.text() } });
    });
}

void KvtLedger::CreateNewAddressKestrova()
{
    runOperation(view::KvtAddAddress, [this] {
        return m_session.url(Op::KvtCreateAddress,
            { { "wallet_name", currentWalletName() }, { "wallet_real_name", walletText(wallet::InternalName) },
                { "label", forms.addressLabel.text() } });
    });
}

void KvtLedger::askDeleteWallet()
{
    if (!hasWallet())
        return;
    const QString question = texts::tr("Are you sure you want to delete the wallet") + u' ' + currentWalletName() + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteWalletDialog"), [this] { OnDeleteWalletDialog(); });
}

void KvtLedger::askDeleteAddress()
{
    if (!hasAddress())
        return;
    const QString question = texts::tr("Are you sure you want to delete the address") + u' ' + currentAddressText() + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteAddressDialog"), [this] { OnDeleteAddressDialog(); });
}

void KvtLedger::OnDeleteWalletDialog()
{
    runOperation({}, [this] {
        return m_session.url(Op::KvtDeleteWallet,
            { { "wallet_name", currentWalletName() }, { "wallet_real_name", walletText(wallet::InternalName) } });
    });
}

void KvtLedger::OnDeleteAddressDialog()
{
    runOperation({}, [this] { return m_session.url(Op::KvtDeleteAddress, { { "address", currentAddressText() } }); });
}

void KvtLedger::openAddWallet()
{
    m_navigator.fadeIn(view::KvtAddWallet);
}

void KvtLedger::openEditWallet()
{
    if (hasWallet())
        m_navigator.fadeIn(view::KvtEditWallet);
}

void KvtLedger::openLockPanel()
{
    if (hasWallet())
        m_navigator.fadeIn(currentWalletEncrypted() ? view::KvtChangePassphrase : view::KvtEncryptWallet);
}

void KvtLedger::openAddAddress()
{
    if (hasWallet())
        m_navigator.fadeIn(view::KvtAddAddress);
}

void KvtLedger::openDateRange()
{
    m_navigator.fadeIn(view::KvtDateRange);
}

void KvtLedger::openSend()
{
    m_navigator.fadeIn(view::SendKvt);
}

void KvtLedger::openExchangeToBtc()
{
    m_navigator.fadeIn(view::ExchangeKvtToBtc);
    emit exchangeOpened(Coin::Btc);
}

void KvtLedger::openExchangeToPkoin()
{
    m_navigator.fadeIn(view::ExchangeKvtToPkoin);
    emit exchangeOpened(Coin::Pkoin);
}

} // namespace kestrova
