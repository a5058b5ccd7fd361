/*
 * Reads the KVT wallets, then the current wallet's addresses and history, into the book, the
 * history table and the labels. A read notes its wallet while the URL is built, waits for the
 * reply, and stores it in an onUi lambda only if that wallet is still the current one. A stored
 * history read ends in checkNewest, which compares the top row with what m_seen holds for the
 * wallet and may raise a notice. The management actions only supply functions that build a URL for
 * a target. Table rows count from 1, list positions from 0.
 */
#include "coins/KvtLedger.h"

#include "coins/NodeHistory.h"
#include "coins/WalletBook.h"
#include "desktop/Notifier.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/Conversions.h"
#include "money/NumberText.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/Requests.h"
#include "session/Session.h"
#include "texts/Texts.h"
#include "values/LocalTime.h"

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
    , m_actions(requests, navigator, banner)
{
    m_historyModel.setContextSource([this] { return lists::rowContext(m_session); });
    connect(&m_session, &Session::themeChanged, &m_historyModel, &ListModel::restyle);
    connect(&book, &WalletBook::walletChosen, this,
        [this](int list, int position) { walletChosen(WalletList(list), position); });
    connect(&book, &WalletBook::deleteWalletConfirmed, this, &KvtLedger::OnDeleteWalletDialog);
    connect(&book, &WalletBook::deleteAddressConfirmed, this, &KvtLedger::OnDeleteAddressDialog);
    connect(&book, &WalletBook::walletsChanged, this, &KvtLedger::writeShown);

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
    m_requests.run(walletChain());
}

Chain KvtLedger::walletChain()
{
    Chain chain;
    // Without a wallet readWallets gives false and the chain ends here, since the later reads need
    // a current wallet.
    chain.stepOrEnd(QStringLiteral("GetWallets"), [this] { return readWallets(); });
    return chain.after(QStringLiteral("GetWallets"), currentWalletReads());
}

Chain KvtLedger::currentWalletReads()
{
    Chain chain;
    // The row is looked up when the step runs, not when the chain is built, so a wallet chosen in
    // between is the one read.
    chain.step(QStringLiteral("GetAddresses"), [this] { readAddresses(currentRowOnUi()); })
        .step(QStringLiteral("GetTransactions"), [this] { GetTransactions(currentRowOnUi()); });
    return chain;
}

Chain KvtLedger::addressReads()
{
    Chain chain;
    chain.step(QStringLiteral("GetAddresses"), [this] { readAddresses(currentRowOnUi()); });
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
    // The lambda writes to a local through a reference, so this relies on onUi finishing it before
    // returning.
    m_requests.onUi([this, &row] { row = m_book.currentWallet(); });
    return row;
}

bool KvtLedger::isCurrent(const QString& internalName) const
{
    // The internal name is compared and not the row, because a new wallet list can put another
    // wallet in the same row.
    return m_book.currentWalletInternalName() == internalName;
}

bool KvtLedger::readWallets()
{
    const QString reply
        = m_requests.get([this] { return m_session.url(Op::KvtWallets); }, { .expiryPanel = view::Kestrova });
    bool found = false;
    m_requests.onUi([&] {
        // A reply that is no list returns before showNoWallet, so the history stays on screen,
        // while a list that leaves no wallet clears it.
        const WalletBook::ListRead read = m_book.readWallets(reply, fields::kKvtWallets, m_session.numbers());
        if (read == WalletBook::ListRead::NotAList)
            return;
        found = m_book.hasWallet();
        if (!found)
            showNoWallet();
    });
    return found;
}

void KvtLedger::readAddresses(int row)
{
    QString wallet;
    const QString reply = m_requests.get(
        [this, row, &wallet] {
            // Taken in the same lambda as the URL, so the name checked after the reply is the one
            // that was asked for.
            wallet = m_book.wallets().text(row, wallet::InternalName);
            return m_session.url(Op::KvtAddresses, { { "wallet_real_name", wallet } });
        },
        { .expiryPanel = view::Kestrova });
    m_requests.onUi([&] {
        if (!isCurrent(wallet))
            return;
        lists::read(reply, fields::kKvtAddresses, m_book.addresses(), m_session.numbers());
        // Addresses are only added here, so those of wallets read earlier stay in the set until
        // forgetNewest. This row counts addresses and hides the wallet row of the parameter.
        for (int row = 1; row <= m_book.addresses().rowCount(); ++row)
            m_ownAddresses.insert(m_book.addresses().text(row, address::Address));
        rebuildAddresses(wallet);
    });
}

void KvtLedger::GetTransactions(int row)
{
    HistoryRead read;
    QString wallet;
    const QByteArray reply = m_requests.getBytes([this, row, &read, &wallet] {
        // The range is brought up to date first, so the snapshot in read and the seconds in the
        // URL describe the same span.
        range.update();
        wallet = m_book.wallets().text(row, wallet::InternalName);
        read = readNow(m_book.wallets().text(row, wallet::DisplayName), range);
        return m_session.url(Op::KvtTransactions,
            { { "wallet_real_name", wallet }, { "comment", labelFilter.text() },
                { "utime_from", QString::number(range.fromSeconds()) },
                { "utime_to", QString::number(range.toSeconds()) } });
    });
    m_requests.onUi([&] {
        if (!isCurrent(wallet))
            return;
        // The table is filled before checkNewest, which looks at its first row. m_historyRead is
        // set together with the table, so the suggested file name still matches the rows shown
        // when a late reply is dropped.
        lists::read(reply, fields::kKvtHistory, m_history, m_session.numbers());
        m_historyRead = read;
        rebuildHistory();
        checkNewest(wallet, reply);
    });
}

void KvtLedger::checkNewest(const QString& wallet, const QByteArray& reply)
{
    // The first read of a wallet and the user's own sends raise no notice.
    const std::optional<QString> previous = m_seen.of(wallet);
    // Only the bare reply [] tells that the wallet has no transactions; an empty table after
    // another reply, such as an error, keeps the remembered id.
    const coins::NewestTransaction newest
        = coins::newestAfterRead(previous, m_history.text(1, history::Id), reply.trimmed() == "[]");
    // Stored before the early returns, so a new top row that raises no notice does not count as
    // new again on the next read.
    m_seen.remember(wallet, newest.remembered);
    if (!newest.isNew)
        return;
    // isNew implies that previous holds a value; an empty one means the wallet was last known to
    // have no transactions.
    const notice::Incoming incoming = notice::incomingAbove(
        m_history, history::Id, history::Amount, previous.value_or(QString()), m_session.numbers());
    if (incoming.count == 0)
        return;
    const int row = incoming.row;
    const QString amount = m_history.text(row, history::Amount) + QStringLiteral("KVT");
    const QString time
        = localtime::unixText(m_history.cell(row, history::Time), m_session.numbers().locale());
    // The notice describes one row and counts the others: with 3 incoming transactions it gets 2
    // as the number of further ones.
    m_notifier.notify(
        notice::kName, notice::body(m_history.text(row, history::Address), amount, time, incoming.count - 1));
}

void KvtLedger::refreshKvt()
{
    m_requests.start([this] { GetWallets(); });
}

void KvtLedger::rebuildAddresses(const QString& wallet)
{
    // R counts francs per dollar in the payment formulas, so a franc is 1 / R dollars.
    const NumberFormat& numbers = m_session.numbers();
    const double rate = numbers.read(m_session.service.chf).value_or(0.0);
    rateLine.setText(QStringLiteral("1 KVT = 1 CHF = ") + number::plain(convert::usdOfKvt(1.0, rate), numbers)
        + QStringLiteral(" USD"));
    m_book.addressesRead(wallet);
    emit boxHeightsChanged();
}

void KvtLedger::rebuildHistory()
{
    m_historyModel.rebuild();
    emit boxHeightsChanged();
}

void KvtLedger::showNoWallet()
{
    m_book.addresses().clear();
    m_history.clear();
    m_historyRead.reset();
    rebuildAddresses({});
    rebuildHistory();
}

QString KvtLedger::historyFileName() const
{
    // The label and range at hand serve only while no history read is stored: before the first
    // one, or after showNoWallet.
    return csv::historyFileName(HistoryKind::Kvt, m_historyRead.value_or(readNow(walletName.text(), range)));
}

void KvtLedger::writeShown()
{
    const bool known = m_book.hasWallet();
    walletName.setText(known ? m_book.currentWalletName() : QString());
    // An empty balance cell leaves the labels blank, where availableText would still add the unit.
    const bool balanced = known && !m_book.wallets().isEmpty(m_book.currentWallet(), wallet::Balance);
    const QString available = balanced ? availableText(m_book.currentWallet()) : QString();
    for (TextField& field : m_available)
        field.setText(available);
}

void KvtLedger::walletChosen(WalletList list, int position)
{
    if (m_book.walletModel().isPlaceholder(position))
        return;
    // Position 0 is table row 1, so the third entry, position 2, is row 3.
    const int row = position + 1;
    // Every list marks it, and the labels follow the book.
    m_book.setCurrentWallet(row);
    // A choice in one of the other lists only sets the current wallet; the main list also reads
    // its addresses and history.
    if (list != MainList)
        return;
    // The history the user chose to see is no news; its addresses end with
    // the history, which is then read once more.
    m_seen.forget(m_book.currentWalletInternalName());
    // The first history read stored after the forget is silent and remembers its top row; the next
    // compares with it, so only what arrived in between can raise a notice. The last step keeps
    // this row, while the steps before it look up the current one.
    Chain chain = currentWalletReads();
    chain.step(QStringLiteral("GetTransactions"), [this, row] { GetTransactions(row); });
    m_requests.run(chain);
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
    // Rows that appear through another filter are not news, so the next history read of each
    // wallet has to count as its first.
    forgetNewest();
    const int row = m_book.currentWallet();
    m_requests.start([this, row] { GetTransactions(row); });
}

void KvtLedger::CreateWallet()
{
    // The target stays unnamed because a new wallet comes from the form alone. The form fields are
    // read when the lambda is called, as in the actions below.
    m_actions.confirm(Action::CreateWallet, view::KvtAddWallet, [this](const WalletTarget&) {
        return m_session.url(Op::KvtCreateWallet,
            { { "wallet_name", forms.walletName.text() }, { "passphrase", forms.walletPassphrase.text() } });
    });
}

void KvtLedger::EditWallet()
{
    m_actions.confirm(Action::RenameWallet, view::KvtEditWallet, [this](const WalletTarget& target) {
        return m_session.url(Op::KvtRenameWallet,
            { { "wallet_name", forms.newWalletName.text() }, { "wallet_real_name", target.internalName } });
    });
}

void KvtLedger::EncryptWallet()
{
    m_actions.confirm(Action::EncryptWallet, view::KvtEncryptWallet, [this](const WalletTarget& target) {
        return m_session.url(Op::KvtEncryptWallet,
            { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                { "passphrase", forms.encryptPassphrase.text() } });
    });
}

void KvtLedger::ChangePassphrase()
{
    m_actions.confirm(
        Action::ChangePassphrase, view::KvtChangePassphrase, [this](const WalletTarget& target) {
            return m_session.url(Op::KvtChangePassphrase,
                { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                    { "passphrase_old", forms.oldPassphrase.text() },
                    { "passphrase_new", forms.newPassphrase.text() } });
        });
}

void KvtLedger::CreateNewAddressKestrova()
{
    m_actions.confirm(Action::CreateAddress, view::KvtAddAddress, [this](const WalletTarget& target) {
        return m_session.url(Op::KvtCreateAddress,
            { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                { "label", forms.addressLabel.text() } });
    });
}

void KvtLedger::OnDeleteWalletDialog(const WalletTarget& target)
{
    // The book's question was already answered, so this goes to run instead of confirm, for the
    // wallet the question named rather than the current one.
    m_actions.run(Action::DeleteWallet, target, [this](const WalletTarget& target) {
        return m_session.url(Op::KvtDeleteWallet,
            { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName } });
    });
}

void KvtLedger::OnDeleteAddressDialog(const WalletTarget& target)
{
    // The address alone tells what to delete; no wallet name is sent.
    m_actions.run(Action::DeleteAddress, target, [this](const WalletTarget& target) {
        return m_session.url(Op::KvtDeleteAddress, { { "address", target.address } });
    });
}

void KvtLedger::openAddWallet()
{
    // Needs no wallet, so it opens even when the book has none; the three methods below do nothing
    // then.
    m_actions.open(view::KvtAddWallet);
}

void KvtLedger::openEditWallet()
{
    if (m_book.hasWallet())
        m_actions.open(view::KvtEditWallet, m_book.currentTarget());
}

void KvtLedger::openLockPanel()
{
    if (m_book.hasWallet())
        m_actions.open(m_book.currentWalletEncrypted() ? view::KvtChangePassphrase : view::KvtEncryptWallet,
            m_book.currentTarget());
}

void KvtLedger::openAddAddress()
{
    if (m_book.hasWallet())
        m_actions.open(view::KvtAddAddress, m_book.currentTarget());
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
