/*
 * Drives one Bitcoin or Pocketcoin node for the wallet chosen in the wallet book. Choosing a
 * wallet starts a chain that loads it at the node and then reads its outputs, groupings, addresses
 * and history. Each of these reads notes the wallet's name while building its request, parses the
 * reply into a local table, and moves that table into the lists on the user-interface thread if
 * the wallet is still current. The reads ask the book which wallet is meant, so the book's current
 * wallet must be set before a chain starts. Management requests go through the wallet actions,
 * some with hooks that load a wallet first or choose one afterwards.
 */
#include "coins/NodeLedger.h"

#include "coins/Availability.h"
#include "coins/Groupings.h"
#include "coins/NodeHistory.h"
#include "coins/Unspent.h"
#include "coins/WalletBook.h"
#include "coins/WalletLoad.h"
#include "desktop/Notifier.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/Rates.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/Requests.h"
#include "session/Session.h"
#include "texts/Texts.h"
#include "values/LocalTime.h"

#include <QDateTime>

namespace kestrova {

namespace wallet = column::coinWallet;
namespace address = column::coinAddress;

namespace {

// The sub-panels of a coin panel that the ledger opens and closes.
struct CoinViews {
    // The members are references, so the view names must outlive the static sets that viewsOf
    // keeps.
    const QString& createWallet;
    const QString& editWallet;
    const QString& encryptWallet;
    const QString& changePassphrase;
    const QString& createAddress;
};

// Both sets are built on the first call and live until the program ends, so a caller may keep the
// returned reference. A coin other than Pkoin gets the Bitcoin set.
const CoinViews& viewsOf(Coin coin)
{
    static const CoinViews bitcoin { view::BtcCreateWallet, view::BtcEditWallet, view::BtcEncryptWallet,
        view::BtcChangePassphrase, view::BtcCreateAddress };
    static const CoinViews pocketcoin { view::PkoinCreateWallet, view::PkoinEditWallet,
        view::PkoinEncryptWallet, view::PkoinChangePassphrase, view::PkoinCreateAddress };
    return coin == Coin::Pkoin ? pocketcoin : bitcoin;
}

rows::Kind kindOf(Coin coin, rows::Kind bitcoin, rows::Kind pocketcoin)
{
    return coin == Coin::Pkoin ? pocketcoin : bitcoin;
}

// CreateNewAddress picks from this by the index of the address type field, so the order must match
// the field's choices. A further type also needs the upper bound of 2 there raised.
const QString kAddressTypes[]
    = { QStringLiteral("legacy"), QStringLiteral("p2sh-segwit"), QStringLiteral("bech32") };

} // namespace

void coins::loadPocketcoinWallet(Requests& requests, const Session& session, const QString& internalName)
{
    // The builder refers to the caller's arguments instead of copying them, so it must have run
    // before this function returns.
    requests.get([&session, &internalName] {
        return session.url(nodeOp(NodeOp::LoadWallet, Coin::Pkoin), { { "wallet_real_name", internalName } });
    });
}

NodeLedger::NodeLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Notifier& notifier, const Rates& rates, WalletBook& book, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_notifier(notifier)
    , m_rates(rates)
    , m_book(book)
    , m_unspentModel(kindOf(book.coin(), rows::Kind::BtcUnspent, rows::Kind::PkoinUnspent), m_unspent)
    , m_historyModel(kindOf(book.coin(), rows::Kind::BtcHistory, rows::Kind::PkoinHistory), m_history)
    , m_actions(requests, navigator, banner)
{
    // The address model gets a pointer to the groupings table, and the book gets two callbacks
    // that use this ledger. Later reads therefore assign into m_groupings and never replace the
    // object, and the ledger has to live as long as the book uses either.
    book.addressModel().setGroupings(&m_groupings);
    book.setAddressRows(
        [this](int row) { return addressOfRow(row); }, [this](int row) { return labelOfRow(row); });
    // The context is made anew at each call, so a restyle after a price change picks up the new
    // price. A copy taken here once would keep the old one.
    const auto context = [this] {
        rows::Context context = lists::rowContext(m_session);
        context.usdPrice = isPocketcoin() ? m_rates.usdPerPkoin() : m_rates.usdPerBtc();
        return context;
    };
    // The book restyles its own lists for a new theme.
    for (ListModel* model : { &m_unspentModel, &m_historyModel })
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
    // The book's two models take their price from here as well, so all four lists restyle when the
    // rates change.
    for (ListModel* model : { &book.walletModel(), &book.addressModel(), &m_unspentModel, &m_historyModel }) {
        model->setContextSource(context);
        connect(&m_rates, &Rates::changed, model, &ListModel::restyle);
    }
    connect(&book, &WalletBook::walletChosen, this,
        [this](int list, int position) { walletChosen(WalletList(list), position); });
    connect(&book, &WalletBook::deleteWalletConfirmed, this, &NodeLedger::OnDeleteWalletDialog);
    connect(&book, &WalletBook::deleteAddressConfirmed, this, &NodeLedger::OnDeleteAddressDialog);
    connect(&book, &WalletBook::walletsChanged, this,
        [this] { walletName.setText(m_book.hasWallet() ? m_book.currentWalletName() : QString()); });
    // CreateWallet's hook starts this timer. Starting it again while it runs begins the two
    // seconds anew, so two wallets created in quick succession lead to one choice, of the last
    // row.
    m_newestWallet.setInterval(2000);
    m_newestWallet.setSingleShot(true);
    connect(&m_newestWallet, &QTimer::timeout, this, [this] {
        // This has to come before setCurrentWallet: ChangeWallet unloads the wallet in m_loaded,
        // which must be the one current until now and not the new one.
        if (!isPocketcoin())
            m_loaded = m_book.currentWalletInternalName();
        const int newest = m_book.wallets().rowCount();
        if (newest < 1)
            return;
        m_book.setCurrentWallet(newest);
        ChangeWallet(newest);
    });
}

NodeLedger::~NodeLedger() = default;

Coin NodeLedger::coin() const
{
    return m_book.coin();
}

const QString& NodeLedger::panelView() const
{
    return isPocketcoin() ? view::Pocketcoin : view::Bitcoin;
}

bool NodeLedger::isPocketcoin() const
{
    return coin() == Coin::Pkoin;
}

int NodeLedger::addressBoxHeight(int extra) const
{
    // An empty list shows a placeholder row in each part.
    const ListModel& model = m_book.addressModel();
    return rows::coinAddressBoxHeight(coin(), qMax(model.shownRows(), 1), model.groupingRows(), extra);
}

int NodeLedger::unspentBoxHeight(int extra) const
{
    return rows::unspentBoxHeight(m_unspentModel.shownRows(), extra);
}

int NodeLedger::historyBoxHeight(int extra) const
{
    return rows::historyBoxHeight(m_historyModel.shownRows(), extra);
}

// The list shows the address rows (or its placeholder), then the groupings.
QString NodeLedger::addressOfRow(int row) const
{
    const ListModel& model = m_book.addressModel();
    const int position = row - 1;
    // Rows count from 1 and positions from 0. With three addresses, row 3 is position 2 and the
    // third address, while row 4 is position 3 and grouping row 3 - 3 + 1 = 1. With no addresses
    // the placeholder takes row 1, so row 2 is the first grouping.
    const int addressPart = qMax(model.shownRows(), 1);
    if (position < 0)
        return {};
    if (position < addressPart)
        return model.isPlaceholder(position) ? QString() : m_book.addresses().text(row, address::Address);
    return m_groupings.text(position - addressPart + 1, column::grouping::AddressCopy);
}

QString NodeLedger::labelOfRow(int row) const
{
    // This must split the list just as addressOfRow does, or a row would get the label of another
    // entry. With three addresses, row 4 gives grouping row 4 - 3 = 1 in both.
    const int addressPart = qMax(m_book.addressModel().shownRows(), 1);
    return row - 1 < addressPart ? m_book.addresses().text(row, address::Label)
                                 : m_groupings.text(row - addressPart, column::grouping::Label);
}

void NodeLedger::GetWallets()
{
    const QString reply = m_requests.get(
        [this] { return m_session.url(op(NodeOp::Wallets)); }, { .expiryPanel = panelView() });
    // A reply that is not a wallet list changes nothing here, so the figures on screen stay. A
    // list without a current wallet blanks them instead.
    m_requests.onUi([&] {
        if (m_book.readWallets(reply, fields::kCoinWallets, m_session.numbers())
            == WalletBook::ListRead::NotAList)
            return;
        if (m_book.hasWallet())
            ChangeWallet(m_book.currentWallet());
        else
            showNoWallet();
    });
}

// Guards the reads against late replies. If the user picks wallet B while a reply for A is on its
// way, the name noted with the request no longer matches and A's rows are dropped.
bool NodeLedger::isCurrent(const QString& internalName) const
{
    return m_book.currentWalletInternalName() == internalName;
}

void NodeLedger::showNoWallet()
{
    m_book.addresses().clear();
    m_groupings.clear();
    m_unspent.clear();
    m_history.clear();
    // The models show tables that were just emptied, so they are rebuilt after the clearing, not
    // before. The empty name passed to the book next says that the address table belongs to no
    // wallet.
    for (ListModel* model : { &m_unspentModel, &m_historyModel })
        model->rebuild();
    m_book.addressesRead({});
    blankBalances(true);
}

void NodeLedger::blankBalances(bool panels)
{
    for (TextField* field : { &available, &fiat, &pending, &total })
        field->clear();
    if (panels)
        panelAvailable.clear();
}

void NodeLedger::forgetHistory()
{
    m_history.clear();
    m_book.addresses().clear();
    m_groupings.clear();
    m_unspent.clear();
    for (ListModel* model : { &m_historyModel, &m_unspentModel })
        model->rebuild();
    m_book.addressesRead({});
}

void NodeLedger::ChangeWallet(int row)
{
    // A deleted last wallet leaves nothing to load.
    if (row < 1 || row > m_book.wallets().rowCount())
        return;
    // For Bitcoin the wallet asked for last becomes the one to unload: with m_loaded at "a" and a
    // row naming "b", the chain unloads "a" and loads "b". The first choice finds m_loaded empty
    // and unloads nothing, and choosing "a" again unloads and reloads it. For Pocketcoin
    // `previous` stays empty. m_loaded changes before the node has answered.
    const QString next = m_book.wallets().text(row, wallet::InternalName);
    QString previous;
    if (!isPocketcoin()) {
        previous = m_loaded;
        m_loaded = next;
    }
    m_requests.run(walletChain(previous, next));
}

Chain NodeLedger::walletChain(const QString& previous, const QString& next)
{
    // The node reads a wallet once it is loaded; the price needs nothing.
    Chain reads;
    reads.step(QStringLiteral("GetWalletListUnspent"), [this] { GetWalletListUnspent(); })
        .step(QStringLiteral("GetAddressesGrouping"), [this] { GetAddressesGrouping(); })
        .step(QStringLiteral("GetAddresses"), [this] { GetAddresses(); })
        .step(QStringLiteral("GetTransactions"), [this] { GetTransactions(); });
    Chain chain;
    // m_priceStep is looked up when the step runs, not when the chain is built, so it may be set
    // later. Without one the step does nothing.
    const auto price = [this] {
        if (m_priceStep)
            m_priceStep();
    };
    if (!isPocketcoin())
        chain.step(QStringLiteral("GetUSDperBTC"), price);
    // The reads are attached by the step's name, so the two "LoadWallet" strings must stay the
    // same.
    chain
        .stepOrEnd(
            QStringLiteral("LoadWallet"), [this, previous, next] { return loadWallet(previous, next); })
        .after(QStringLiteral("LoadWallet"), reads);
    if (isPocketcoin())
        chain.step(QStringLiteral("GetUSDperPkoin"), price);
    return chain;
}

bool NodeLedger::loadWallet(const QString& previous, const QString& next)
{
    // The unload goes out before the load and its reply is not looked at, so a failed unload does
    // not keep the next wallet from being asked for.
    if (!previous.isEmpty()) {
        m_requests.get([this, previous] {
            return m_session.url(op(NodeOp::UnloadWallet), { { "wallet_real_name", previous } });
        });
    }
    const QString reply = m_requests.get([this, next] {
        return m_session.url(op(NodeOp::LoadWallet), { { "wallet_real_name", next } });
    });
    const coins::LoadReply load = coins::readLoadReply(coin(), reply);
    m_requests.onUi([&] {
        if (load.rescanNotice)
            m_banner.show(load.bannerText, 15, 150);
    });
    // The value comes from the load reply and goes to stepOrEnd, which decides on it whether the
    // chain goes on.
    return load.readOutputs;
}

Chain NodeLedger::addressReads()
{
    Chain chain;
    chain.step(QStringLiteral("GetAddressesGrouping"), [this] { GetAddressesGrouping(); })
        .step(QStringLiteral("GetAddresses"), [this] { GetAddresses(); });
    return chain;
}

void NodeLedger::GetWalletListUnspent()
{
    NumberFormat numbers;
    QString wallet;
    // The builder fills `numbers` and `wallet` together with the URL. The reply is then read in
    // the number format, and credited to the wallet, that held when the request was made, even if
    // the user has changed either since.
    const QString reply = m_requests.get([&] {
        numbers = m_session.numbers();
        wallet = m_book.currentWalletInternalName();
        return m_session.url(op(NodeOp::Unspent), { { "wallet_real_name", wallet } });
    });
    // The parsing fills a local table, so the lists never see one half filled. The table behind
    // the model is touched only in the block run on the user-interface thread.
    TextTable table(column::unspent::Count, 10000);
    const coins::UnspentRead read = coins::readUnspent(reply, table, numbers);
    m_requests.onUi([&] {
        // An unreadable reply leaves the last good figures on screen.
        const auto texts = coins::balanceTexts(coin(), read, m_rates.values(), numbers);
        if (!texts)
            return;
        // The balance is stored under the wallet's own name, so it is right in the wallet list
        // even if another wallet has become current. Only the figures and rows below depend on the
        // current wallet.
        m_book.setBalance(wallet, texts->walletBalance);
        if (!isCurrent(wallet))
            return;
        // Assigning keeps the object the model was built on and replaces only its contents. The
        // model has to be rebuilt afterwards to show the new rows.
        m_unspent = std::move(table);
        m_unspentModel.rebuild();
        available.setText(texts->available);
        panelAvailable.setText(texts->available);
        fiat.setText(texts->fiat);
        pending.setText(texts->pending);
        total.setText(texts->total);
    });
}

void NodeLedger::GetAddressesGrouping()
{
    QString wallet;
    const QString reply = m_requests.get([this, &wallet] {
        wallet = m_book.currentWalletInternalName();
        return m_session.url(op(NodeOp::Groupings), { { "wallet_real_name", wallet } });
    });
    TextTable table(column::grouping::Count, 10000);
    coins::readGroupings(reply, localtime::toUnixSeconds(QDateTime::currentDateTime()), table);
    m_requests.onUi([&] {
        if (!isCurrent(wallet))
            return;
        m_groupings = std::move(table);
        // The addresses may have come first: the list shows both parts.
        if (m_book.hasAddressesOf(wallet))
            m_book.addressesRead(wallet);
    });
}

void NodeLedger::GetAddresses()
{
    NumberFormat numbers;
    QString wallet;
    const QString reply = m_requests.get(
        [&] {
            numbers = m_session.numbers();
            wallet = m_book.currentWalletInternalName();
            return m_session.url(op(NodeOp::Addresses), { { "wallet_real_name", wallet } });
        },
        { .expiryPanel = panelView() });
    TextTable table(column::coinAddress::Count, 10000);
    coins::readAddresses(coin(), reply, table, numbers);
    m_requests.onUi([&] {
        if (!isCurrent(wallet))
            return;
        // The table goes in before the book is told whose addresses it holds. GetAddressesGrouping
        // later relies on that name to decide whether the list can be shown again.
        m_book.addresses() = std::move(table);
        m_book.addressesRead(wallet);
    });
}

void NodeLedger::GetTransactions()
{
    NumberFormat numbers;
    bool filtered = false;
    QString wallet;
    const QString reply = m_requests.get([&] {
        numbers = m_session.numbers();
        // Taken in the builder together with the filter texts, so the flag describes the request
        // that was sent. Editing a filter while the reply is on its way does not turn a filtered
        // list into a whole one.
        filtered = !labelFilter.isEmpty() || !countFilter.isEmpty() || !skipFilter.isEmpty();
        wallet = m_book.currentWalletInternalName();
        return m_session.url(op(NodeOp::Transactions),
            { { "wallet_real_name", wallet }, { "label", labelFilter.text() },
                { "count", countFilter.text() }, { "skip", skipFilter.text() } });
    });
    // Each read fills a table of its own; the list shows the read that ended last.
    TextTable table(column::coinHistory::Count, 10000);
    coins::readHistory(reply, table, numbers);
    m_requests.onUi([&] {
        if (!isCurrent(wallet))
            return;
        m_history = std::move(table);
        m_historyModel.rebuild();
        // The top of a list found by label, count or skip is no news: the
        // notice compares the tops of the whole list only.
        if (filtered)
            return;
        // The earlier top must be fetched before remember replaces it, because both the check for
        // news and the count of incoming rows compare against it.
        const std::optional<QString> previous = m_seen.of(wallet);
        const coins::NewestTransaction newest = coins::checkNewest(previous, m_history, reply);
        m_seen.remember(wallet, newest.remembered);
        if (!newest.isNew)
            return;
        // Only coins that came in are news; the user's own sends are not.
        const notice::Incoming incoming = notice::incomingAbove(m_history, column::coinHistory::Txid,
            column::coinHistory::Amount, previous.value_or(QString()), numbers);
        if (incoming.count > 0)
            m_notifier.notify(notice::kName,
                coins::newTransactionNotice(
                    coin(), m_history, incoming.row, incoming.count - 1, numbers.locale()));
    });
}

void NodeLedger::GetAvailableSt()
{
    const QString reply = m_requests.get([this] { return m_session.url(op(NodeOp::Available)); });
    // An empty or unreadable reply keeps the last amount and its label. The two are set together
    // below, so they do not drift apart.
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] {
        const Reading reading = coins::readAvailability(reply, m_session.numbers());
        if (!reading.ok())
            return;
        m_serviceAvailable = reading.value;
        serviceAvailableText.setText(
            coins::availabilityText(coin(), reading.value, m_rates.values(), m_session.numbers()));
    });
}

void NodeLedger::search()
{
    // Only the history is read again, on a task of its own. The wallet is not loaded first, so
    // this builds on the load done by the wallet chain.
    if (m_book.hasWallet())
        m_requests.start([this] { GetTransactions(); });
}

void NodeLedger::walletChosen(WalletList list, int position)
{
    // Positions count from 0 and the wallet table's rows from 1, so position 0 is row 1. The
    // placeholder of an empty list has no wallet behind it and is ignored.
    if (m_book.walletModel().isPlaceholder(position))
        return;
    const int row = position + 1;
    // The old wallet's figures go from the main panel, and the history the
    // user chose to see is no news; every list marks the new one.
    if (list == MainList) {
        forgetHistory();
        blankBalances(true);
        m_seen.forget(m_book.wallets().text(row, wallet::InternalName));
    }
    // The book must change first: the reads that ChangeWallet starts take the wallet's name from
    // it, and would otherwise ask for the old wallet.
    m_book.setCurrentWallet(row);
    ChangeWallet(row);
}

void NodeLedger::openCreateWallet()
{
    m_actions.open(viewsOf(coin()).createWallet);
}

void NodeLedger::openEditWallet()
{
    if (m_book.hasWallet())
        m_actions.open(viewsOf(coin()).editWallet, m_book.currentTarget());
}

// One button serves two sub-panels: an encrypted wallet gets the change of passphrase, any other
// the encryption.
void NodeLedger::openLockPanel()
{
    if (!m_book.hasWallet())
        return;
    const CoinViews& views = viewsOf(coin());
    m_actions.open(m_book.currentWalletEncrypted() ? views.changePassphrase : views.encryptWallet,
        m_book.currentTarget());
}

void NodeLedger::openCreateAddress()
{
    if (m_book.hasWallet())
        m_actions.open(viewsOf(coin()).createAddress, m_book.currentTarget());
}

void NodeLedger::openExchange()
{
    m_navigator.fadeIn(isPocketcoin() ? view::ExchangePkoinToKvt : view::ExchangeBtcToKvt);
    m_requests.start([this] { GetAvailableSt(); });
}

WalletActions::Hooks NodeLedger::loadFirst() const
{
    if (!isPocketcoin())
        return {};
    // The hook captures the requests and the session themselves, not this ledger, so it does not
    // depend on the ledger when it runs. The second, empty member is the hook for after the
    // request, which OnDeleteWalletDialog fills in.
    Requests& requests = m_requests;
    const Session& session = m_session;
    return { [&requests, &session](const WalletTarget& target) {
                coins::loadPocketcoinWallet(requests, session, target.internalName);
            },
        {} };
}

void NodeLedger::CreateWallet()
{
    // There is no load hook, since the request concerns a wallet that does not exist yet. Without
    // a reply the timer stays off and the current wallet remains chosen.
    WalletActions::Hooks hooks;
    // The new wallet is chosen once the list holds it.
    hooks.after = [this](const std::optional<QString>& reply) {
        if (reply)
            m_newestWallet.start();
    };
    m_actions.confirm(
        Action::CreateWallet, viewsOf(coin()).createWallet,
        [this](const WalletTarget&) {
            return m_session.url(op(NodeOp::CreateWallet),
                { { "wallet_name", forms.walletName.text() },
                    { "passphrase", forms.walletPassphrase.text() } });
        },
        hooks);
}

void NodeLedger::EditWallet()
{
    // Without a target the method ends silently. The name is checked only after that, so the
    // banner appears only when there is a wallet to rename, and an empty name is never sent.
    if (!m_actions.target(viewsOf(coin()).editWallet))
        return;
    if (forms.newWalletName.isEmpty()) {
        m_banner.show(QStringLiteral("Wallet name required..."), 4, 100);
        return;
    }
    m_actions.confirm(Action::RenameWallet, viewsOf(coin()).editWallet, [this](const WalletTarget& target) {
        return m_session.url(op(NodeOp::RenameWallet),
            { { "wallet_name", forms.newWalletName.text() }, { "wallet_real_name", target.internalName } });
    });
}

void NodeLedger::EncryptWallet()
{
    m_actions.confirm(
        Action::EncryptWallet, viewsOf(coin()).encryptWallet,
        [this](const WalletTarget& target) {
            return m_session.url(op(NodeOp::EncryptWallet),
                { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                    { "passphrase", forms.encryptPassphrase.text() } });
        },
        loadFirst());
}

void NodeLedger::ChangePassphrase()
{
    m_actions.confirm(
        Action::ChangePassphrase, viewsOf(coin()).changePassphrase,
        [this](const WalletTarget& target) {
            return m_session.url(op(NodeOp::ChangePassphrase),
                { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                    { "passphrase_old", forms.oldPassphrase.text() },
                    { "passphrase_new", forms.newPassphrase.text() } });
        },
        loadFirst());
}

void NodeLedger::CreateNewAddress()
{
    m_actions.confirm(
        Action::CreateAddress, viewsOf(coin()).createAddress,
        [this](const WalletTarget& target) {
            // The bound keeps the index inside kAddressTypes: -1, which stands for no choice in
            // many index schemes, becomes 0 and gives "legacy", and 5 would become 2 and give
            // "bech32".
            const int type = qBound(0, forms.addressType.index(), 2);
            return m_session.url(op(NodeOp::CreateAddress),
                { { "wallet_name", target.displayName }, { "wallet_real_name", target.internalName },
                    { "label", forms.addressLabel.text() }, { "address_type", kAddressTypes[type] } });
        },
        loadFirst());
}

void NodeLedger::OnDeleteWalletDialog(const WalletTarget& target)
{
    // The hooks start from loadFirst so that the Pocketcoin load is kept, and only the second one
    // is added. It does not look at the reply, so the choice returns to row 1 even when none came.
    WalletActions::Hooks hooks = loadFirst();
    // The list is read again from its first wallet.
    hooks.after = [this](const std::optional<QString>&) { m_book.setCurrentWallet(1); };
    m_actions.run(
        Action::DeleteWallet, target,
        [this](const WalletTarget& target) {
            return m_session.url(op(NodeOp::DeleteWallet),
                { { "wallet_display_name", target.displayName },
                    { "wallet_real_name", target.internalName } });
        },
        hooks);
}

void NodeLedger::OnDeleteAddressDialog(const WalletTarget& target)
{
    // The request names only the address, not its wallet, and no hook loads a wallet before it.
    m_actions.run(Action::DeleteAddress, target, [this](const WalletTarget& target) {
        return m_session.url(op(NodeOp::DeleteAddress), { { "address", target.address } });
    });
}

} // namespace kestrova
