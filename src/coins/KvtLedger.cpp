#include "coins/KvtLedger.h"

#include "coins/WalletBook.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/Conversions.h"
#include "money/NumberText.h"
#include "shell/Feedback.h"
#include "shell/LocalTime.h"
#include "shell/Navigator.h"
#include "shell/Notifier.h"
#include "shell/Requests.h"
#include "shell/Session.h"
#include "shell/texts/Texts.h"

namespace kestrova {

namespace wallet = column::kvtWallet;
namespace address = column::kvtAddress;
namespace history = column::kvtHistory;

KvtLedger::KvtLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Notifier& notifier, WalletBook& book, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_notifier(notifier)
    , m_book(book)
    , m_historyModel(rows::Kind::KvtHistory, m_history)
{
    m_historyModel.setContextSource([this] { return lists::rowContext(m_session); });
    connect(&m_session, &Session::themeChanged, &m_historyModel, &ListModel::restyle);
    connect(&book, &WalletBook::walletChosen, this,
        [this](int list, int position) { walletChosen(WalletList(list), position); });
    connect(&book, &WalletBook::deleteWalletConfirmed, this, &KvtLedger::OnDeleteWalletDialog);
    connect(&book, &WalletBook::deleteAddressConfirmed, this, &KvtLedger::OnDeleteAddressDialog);
    // The list-sync tick writes the available labels beside the lists too.
    connect(&book, &WalletBook::listsSynced, this, [this] {
        if (!m_book.wallets().isEmpty(m_book.currentWallet(), wallet::Balance))
            writeAllAvailable();
    });

    // A transaction that only moved to the top under another range or label is not new.
    connect(&range, &DateRange::userChanged, this, &KvtLedger::forgetNewest);
    connect(&labelFilter, &TextField::changed, this, &KvtLedger::forgetNewest);
}

KvtLedger::~KvtLedger() = default;

int KvtLedger::addressBoxHeight(int extra) const
{
    return rows::kvtAddressBoxHeight(m_book.addressModel().shownRows(), extra);
}

QString KvtLedger::availableText(int row) const
{
    const QString balance = m_book.wallets().text(row, wallet::Balance);
    const NumberFormat& numbers = m_session.numbers();
    const auto value = numbers.read(balance);
    return (value ? number::plain(number::cents(*value), numbers) : balance) + QStringLiteral(" KVT");
}

void KvtLedger::GetWallets()
{
    walletChain().run();
}

Chain KvtLedger::walletChain()
{
    Chain chain;
    chain.stepOrEnd(QStringLiteral("GetWallets"), [this] { return readWallets(); });
    return chain.then(currentWalletReads());
}

Chain KvtLedger::currentWalletReads()
{
    Chain chain;
    chain.step(QStringLiteral("GetAddresses"), [this] { readAddresses(currentRowOnUi()); })
        .step(QStringLiteral("GetTransactions"), [this] { GetTransactions(currentRowOnUi()); });
    return chain;
}

void KvtLedger::GetAddresses(int row)
{
    readAddresses(row);
    GetTransactions(row);
}

int KvtLedger::currentRowOnUi()
{
    int row = 0;
    m_requests.onUi([this, &row] { row = m_book.currentWallet(); });
    return row;
}

bool KvtLedger::readWallets()
{
    const QString reply
        = m_requests.get([this] { return m_session.url(Op::KvtWallets); }, { .expiryPanel = view::Kestrova });
    bool found = false;
    m_requests.onUi([&] {
        lists::read(reply, fields::kKvtWallets, m_book.wallets(), m_session.numbers());
        m_book.walletModel().rebuild();
        // A deleted last wallet leaves the current number past the end.
        const int count = m_book.wallets().rowCount();
        if (count > 0 && m_book.currentWallet() > count)
            m_book.setCurrentWallet(count);
        m_book.startListSync();
        emit currentWalletChanged();
        found = count > 0;
        if (!found)
            showNoWallet();
    });
    return found;
}

void KvtLedger::readAddresses(int row)
{
    const QString reply = m_requests.get(
        [this, row] {
            return m_session.url(Op::KvtAddresses,
                { { "wallet_real_name", m_book.wallets().text(row, wallet::InternalName) } });
        },
        { .expiryPanel = view::Kestrova });
    m_requests.onUi([&] {
        lists::read(reply, fields::kKvtAddresses, m_book.addresses(), m_session.numbers());
        rebuildAddresses();
    });
}

void KvtLedger::GetTransactions(int row)
{
    HistoryRead read;
    const QByteArray reply = m_requests.getBytes([this, row, &read] {
        range.update();
        read = readNow(m_book.wallets().text(row, wallet::DisplayName), range);
        return m_session.url(Op::KvtTransactions,
            { { "wallet_real_name", m_book.wallets().text(row, wallet::InternalName) },
                { "comment", labelFilter.text() }, { "utime_from", QString::number(range.fromSeconds()) },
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
    const QString time
        = localtime::unixText(m_history.cell(row, history::Time), m_session.numbers().locale());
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
    m_book.addressModel().rebuild();
    const int count = m_book.addresses().rowCount();
    if (count > 0 && m_book.currentAddress() > count)
        m_book.setCurrentAddress(count);
    m_book.markAddress(m_book.currentAddress());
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
    m_book.addresses().clear();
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
    return csv::historyFileName(HistoryKind::Kvt, m_historyRead.value_or(readNow(walletName.text(), range)));
}

void KvtLedger::writeNames()
{
    walletName.setText(m_book.hasWallet() ? m_book.currentWalletName() : QString());
}

void KvtLedger::writeAvailable(WalletList list)
{
    m_available[list].setText(m_book.hasWallet() ? availableText(m_book.currentWallet()) : QString());
}

void KvtLedger::writeAllAvailable()
{
    for (int list = 0; list < WalletListCount; ++list)
        writeAvailable(WalletList(list));
}

void KvtLedger::walletChosen(WalletList list, int position)
{
    if (m_book.walletModel().isPlaceholder(position))
        return;
    const int row = position + 1;
    // A history that only became visible through another wallet holds no news.
    if (row != m_book.currentWallet())
        forgetNewest();
    m_book.setCurrentWallet(row);
    switch (list) {
    case MainList:
    case WithdrawalList:
        for (int other = 0; other < WalletListCount; ++other) {
            if (other != list)
                m_book.markWallet(other, row);
        }
        writeNames();
        writeAllAvailable();
        break;
    case SendList:
    case ExchangeBtcList:
    case ExchangePkoinList:
        m_book.markWallet(MainList, row);
        writeAvailable(list);
        break;
    case WalletListCount:
        break;
    }
    emit currentWalletChanged();
    if (list != MainList)
        return;
    // The new wallet's history is no news; its addresses end with the history,
    // which is then read once more.
    forgetNewest();
    Chain chain = currentWalletReads();
    chain.step(QStringLiteral("GetTransactions"), [this, row] { GetTransactions(row); });
    m_requests.start([chain] { chain.run(); });
}

void KvtLedger::historyRowTapped(int position)
{
    if (m_historyModel.isPlaceholder(position))
        return;
    m_book.copy(m_history.text(position + 1, history::PaymentId));
}

void KvtLedger::search()
{
    if (!m_book.hasWallet())
        return;
    forgetNewest();
    const int row = m_book.currentWallet();
    m_requests.start([this, row] { GetTransactions(row); });
}

void KvtLedger::runOperation(const QString& subPanel, std::function<QString()> buildUrl)
{
    m_requests.start([this, buildUrl = std::move(buildUrl)] {
        const QString reply = m_requests.get(buildUrl);
        m_requests.onUi([&] { m_banner.show(reply, 3, 150); });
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
            { { "wallet_name", forms.newWalletName.text() },
                { "wallet_real_name", m_book.currentWalletInternalName() } });
    });
}

void KvtLedger::EncryptWallet()
{
    runOperation(view::KvtEncryptWallet, [this] {
        return m_session.url(Op::KvtEncryptWallet,
            { { "wallet_name", m_book.currentWalletName() },
                { "wallet_real_name", m_book.currentWalletInternalName() },
                { "passphrase", forms.encryptPassphrase.text() } });
    });
}

void KvtLedger::ChangePassphrase()
{
    runOperation(view::KvtChangePassphrase, [this] {
        return m_session.url(Op::KvtChangePassphrase,
            { { "wallet_name", m_book.currentWalletName() },
                { "wallet_real_name", m_book.currentWalletInternalName() },
                { "passphrase_old", forms.oldPassphrase.text() },
                { "passphrase_new", forms.newPassphrase.text() } });
    });
}

void KvtLedger::CreateNewAddressKestrova()
{
    runOperation(view::KvtAddAddress, [this] {
        return m_session.url(Op::KvtCreateAddress,
            { { "wallet_name", m_book.currentWalletName() },
                { "wallet_real_name", m_book.currentWalletInternalName() },
                { "label", forms.addressLabel.text() } });
    });
}

void KvtLedger::OnDeleteWalletDialog()
{
    runOperation({}, [this] {
        return m_session.url(Op::KvtDeleteWallet,
            { { "wallet_name", m_book.currentWalletName() },
                { "wallet_real_name", m_book.currentWalletInternalName() } });
    });
}

void KvtLedger::OnDeleteAddressDialog()
{
    runOperation({}, [this] {
        return m_session.url(Op::KvtDeleteAddress, { { "address", m_book.currentAddressText() } });
    });
}

void KvtLedger::openAddWallet()
{
    m_navigator.fadeIn(view::KvtAddWallet);
}

void KvtLedger::openEditWallet()
{
    if (m_book.hasWallet())
        m_navigator.fadeIn(view::KvtEditWallet);
}

void KvtLedger::openLockPanel()
{
    if (m_book.hasWallet())
        m_navigator.fadeIn(
            m_book.currentWalletEncrypted() ? view::KvtChangePassphrase : view::KvtEncryptWallet);
}

void KvtLedger::openAddAddress()
{
    if (m_book.hasWallet())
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
