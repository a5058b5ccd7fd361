#include "coins/NodeLedger.h"

#include "coins/Availability.h"
#include "coins/Groupings.h"
#include "coins/KeyPhrase.h"
#include "coins/KeyReplies.h"
#include "coins/NodeHistory.h"
#include "coins/Unspent.h"
#include "coins/WalletLoad.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "money/Rates.h"
#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/LocalTime.h"
#include "shell/Navigator.h"
#include "shell/Notifier.h"
#include "shell/Requests.h"
#include "shell/Session.h"
#include "shell/texts/Texts.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QScopedValueRollback>

namespace kestrova {

namespace wallet = column::coinWallet;
namespace address = column::coinAddress;

namespace {

// The sub-panels of a coin panel that the ledger opens and closes.
struct CoinViews {
    const QString& createWallet;
    const QString& editWallet;
    const QString& encryptWallet;
    const QString& changePassphrase;
    const QString& createAddress;
    const QString& keys;
    const char* scheme;
    const char* importLabel;
};

const CoinViews& viewsOf(Coin coin)
{
    static const CoinViews bitcoin { view::BtcCreateWallet, view::BtcEditWallet, view::BtcEncryptWallet,
        view::BtcChangePassphrase, view::BtcCreateAddress, view::BtcKeys, "bitcoin:", "Restored address" };
    static const CoinViews pocketcoin { view::PkoinCreateWallet, view::PkoinEditWallet, view::PkoinEncryptWallet,
        view::PkoinChangePassphrase, view::PkoinCreateAddress, view::PkoinKeys, "pocketcoin:",
        "Restored address pocketnet" };
    return coin == Coin::Pkoin ? pocketcoin : bitcoin;
}

rows::Kind kindOf(Coin coin, rows::Kind bitcoin, rows::Kind pocketcoin)
{
    return coin == Coin::Pkoin ? pocketcoin : bitcoin;
}

const QString kAddressTypes[] = { QStringLiteral("legacy"), QStringLiteral("p2sh-segwit"), QStringLiteral("bech32") };

// The dump holds private keys: it leaves the clipboard after a minute.
constexpr int kDumpClipboardMs = 60 * 1000;

} // namespace

NodeLedger::NodeLedger(Coin coin, Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Dialogs& dialogs, Notifier& notifier, const Rates& rates, KeyPhrase& keys, QObject* parent)
    : QObject(parent)
    , m_coin(coin)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_notifier(notifier)
    , m_rates(rates)
    , m_keys(keys)
    , m_walletModel(kindOf(coin, rows::Kind::BtcWallet, rows::Kind::PkoinWallet), m_wallets)
    , m_addressModel(kindOf(coin, rows::Kind::BtcAddress, rows::Kind::PkoinAddress), m_addresses)
    , m_unspentModel(kindOf(coin, rows::Kind::BtcUnspent, rows::Kind::PkoinUnspent), m_unspent)
    , m_historyModel(kindOf(coin, rows::Kind::BtcHistory, rows::Kind::PkoinHistory), m_history)
    , m_addressSelection(&m_addressModel)
{
    m_addressModel.setGroupings(&m_groupings);
    const auto context = [this] {
        rows::Context context = lists::rowContext(m_session);
        context.usdPrice = isPocketcoin() ? m_rates.usdPerPkoin() : m_rates.usdPerBtc();
        return context;
    };
    for (ListModel* model : { &m_walletModel, &m_addressModel, &m_unspentModel, &m_historyModel }) {
        model->setContextSource(context);
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
        connect(&m_rates, &Rates::changed, model, &ListModel::restyle);
    }
    for (int list = 0; list < WalletListCount; ++list) {
        m_walletSelections[list] = std::make_unique<QItemSelectionModel>(&m_walletModel);
        connect(m_walletSelections[list].get(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex& current) {
                if (!m_marking && current.isValid())
                    walletChosen(WalletList(list), current.row());
            });
    }
    m_newestWallet.setInterval(2000);
    m_newestWallet.setSingleShot(true);
    connect(&m_newestWallet, &QTimer::timeout, this, [this] {
        if (!isPocketcoin())
            m_loaded = currentInternalName();
        const int newest = m_wallets.rowCount();
        if (newest < 1)
            return;
        m_session.setSelectedWallet(m_coin, newest);
        markWallet(MainList, newest);
        ChangeWallet(newest);
    });
}

NodeLedger::~NodeLedger() = default;

const QString& NodeLedger::panelView() const
{
    return isPocketcoin() ? view::Pocketcoin : view::Bitcoin;
}

bool NodeLedger::isPocketcoin() const
{
    return m_coin == Coin::Pkoin;
}

int NodeLedger::addressBoxHeight(int extra) const
{
    // Either part of the list shows one row, its placeholder, when empty.
    return rows::coinAddressBoxHeight(
        m_coin, qMax(m_addressModel.shownRows(), 1), qMax(m_addressModel.shownGroupings(), 1), extra);
}

int NodeLedger::unspentBoxHeight(int extra) const
{
    return rows::unspentBoxHeight(m_unspentModel.shownRows(), extra);
}

int NodeLedger::historyBoxHeight(int extra) const
{
    return rows::historyBoxHeight(m_historyModel.shownRows(), extra);
}

int NodeLedger::currentWallet() const
{
    return m_session.selectedWallet(m_coin);
}

int NodeLedger::currentAddress() const
{
    return m_session.selectedAddress(m_coin);
}

bool NodeLedger::hasWallet() const
{
    return currentWallet() >= 1 && currentWallet() <= m_wallets.rowCount();
}

QString NodeLedger::walletText(int row, int column) const
{
    return m_wallets.text(row, column);
}

QString NodeLedger::currentWalletName() const
{
    return walletText(currentWallet(), wallet::DisplayName);
}

QString NodeLedger::currentWalletPassphrase() const
{
    return hasWallet() ? walletText(currentWallet(), wallet::Passphrase) : QStringLiteral("null");
}

QString NodeLedger::currentWalletBalance() const
{
    return hasWallet() ? walletText(currentWallet(), wallet::Balance) : QString();
}

bool NodeLedger::currentWalletEncrypted() const
{
    return walletText(currentWallet(), wallet::Passphrase) != QLatin1String("null");
}

QString NodeLedger::addressOfRow(int row) const
{
    // The list shows the address rows (or its placeholder), then the groupings.
    const int position = row - 1;
    const int addressPart = qMax(m_addressModel.shownRows(), 1);
    if (position < 0)
        return {};
    if (position < addressPart)
        return m_addressModel.isPlaceholder(position) ? QString() : m_addresses.text(row, address::Address);
    return m_groupings.text(position - addressPart + 1, column::grouping::AddressCopy);
}

void NodeLedger::GetWallets()
{
    const QString reply
        = m_requests.get([this] { return m_session.url(op(NodeOp::Wallets)); }, { .expiryPanel = panelView() });
    int row = 0;
    m_requests.onUi([&] {
        if (!reply.contains(u'}')) {
            // Only a reply without records tells that no wallet is left; an error text tells nothing.
            const QString bare = reply.trimmed();
            if (bare.isEmpty() || bare == QLatin1String("null") || bare == QLatin1String("[]")) {
                m_wallets.clear();
                m_walletModel.rebuild();
                showNoWallet();
            }
            return;
        }
        lists::read(reply, fields::kCoinWallets, m_wallets, m_session.numbers());
        m_walletModel.rebuild();
        const int count = m_wallets.rowCount();
        if (count > 0 && currentWallet() > count)
            m_session.setSelectedWallet(m_coin, count);
        if (count > 0)
            row = currentWallet();
        else
            showNoWallet();
    });
    if (row > 0)
        m_requests.onUi([&] { ChangeWallet(row); });
}

void NodeLedger::showNoWallet()
{
    m_addresses.clear();
    m_groupings.clear();
    m_unspent.clear();
    m_history.clear();
    for (ListModel* model : { &m_addressModel, &m_unspentModel, &m_historyModel })
        model->rebuild();
    walletName.clear();
    blankBalances(true);
    m_newestId.reset();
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
    m_newestId.reset();
    m_history.clear();
    m_addresses.clear();
    m_groupings.clear();
    m_unspent.clear();
    for (ListModel* model : { &m_historyModel, &m_addressModel, &m_unspentModel })
        model->rebuild();
}

void NodeLedger::ChangeWallet(int row)
{
    // A deleted last wallet leaves nothing to load.
    if (row < 1 || row > m_wallets.rowCount())
        return;
    markWallet(SendList, row);
    markWallet(ExchangeList, row);
    const QString next = walletText(row, wallet::InternalName);
    walletName.setText(walletText(row, wallet::DisplayName));
    emit currentWalletChanged();
    QString previous;
    if (!isPocketcoin()) {
        previous = m_loaded;
        m_loaded = next;
    }
    m_requests.start([this, previous, next] {
        if (!isPocketcoin() && m_priceStep)
            m_priceStep();
        loadWallet(previous, next);
        if (isPocketcoin() && m_priceStep)
            m_priceStep();
    });
}

void NodeLedger::loadWallet(const QString& previous, const QString& next)
{
    if (!previous.isEmpty()) {
        m_requests.get([this, previous] {
            return m_session.url(op(NodeOp::UnloadWallet), { { "wallet_real_name", previous } });
        });
    }
    const QString reply = m_requests.get(
        [this, next] { return m_session.url(op(NodeOp::LoadWallet), { { "wallet_real_name", next } }); });
    const coins::LoadReply load = coins::readLoadReply(m_coin, reply);
    m_requests.onUi([&] {
        if (load.rescanNotice)
            m_banner.show(load.bannerText, 15, 150);
    });
    if (load.readOutputs)
        GetWalletListUnspent();
}

void NodeLedger::pocketcoinLoadStep()
{
    m_requests.get([this] {
        return m_session.url(nodeOp(NodeOp::LoadWallet, Coin::Pkoin), { { "wallet_real_name", currentInternalName() } });
    });
}

void NodeLedger::GetWalletListUnspent()
{
    NumberFormat numbers;
    int row = 0;
    const QString reply = m_requests.get([&] {
        numbers = m_session.numbers();
        row = currentWallet();
        return m_session.url(op(NodeOp::Unspent), { { "wallet_real_name", currentInternalName() } });
    });
    TextTable table(column::unspent::Count, 10000);
    const coins::UnspentRead read = coins::readUnspent(reply, table, numbers);
    m_requests.onUi([&] {
        // An unreadable reply leaves the last good figures on screen.
        const auto texts = coins::balanceTexts(m_coin, read, m_rates.values(), numbers);
        if (!texts)
            return;
        m_unspent = std::move(table);
        m_unspentModel.rebuild();
        available.setText(texts->available);
        panelAvailable.setText(texts->available);
        fiat.setText(texts->fiat);
        pending.setText(texts->pending);
        total.setText(texts->total);
        if (row >= 1 && row <= m_wallets.rowCount()) {
            m_wallets.set(row, wallet::Balance, texts->walletBalance);
            m_walletModel.restyle();
        }
    });
    GetAddressesGrouping();
}

void NodeLedger::GetAddressesGrouping()
{
    const QString reply = m_requests.get(
        [this] { return m_session.url(op(NodeOp::Groupings), { { "wallet_real_name", currentInternalName() } }); });
    TextTable table(column::grouping::Count, 10000);
    coins::readGroupings(reply, localtime::toUnixSeconds(QDateTime::currentDateTime()), table);
    m_requests.onUi([&] {
        m_groupings = std::move(table);
    });
    GetAddresses();
}

void NodeLedger::GetAddresses()
{
    NumberFormat numbers;
    const QString reply = m_requests.get(
        [&] {
            numbers = m_session.numbers();
            return m_session.url(op(NodeOp::Addresses), { { "wallet_real_name", currentInternalName() } });
        },
        { .expiryPanel = panelView() });
    TextTable table(column::coinAddress::Count, 10000);
    coins::readAddresses(m_coin, reply, table, numbers);
    m_requests.onUi([&] {
        m_addresses = std::move(table);
        m_addressModel.rebuild();
        const int rows = m_addressModel.rowCount();
        if (currentAddress() > rows)
            m_session.setSelectedAddress(m_coin, qMax(rows, 1));
        markAddress(currentAddress());
    });
    GetTransactions();
}

void NodeLedger::GetTransactions()
{
    NumberFormat numbers;
    bool filtered = false;
    const QString reply = m_requests.get([&] {
        numbers = m_session.numbers();
        filtered = !labelFilter.isEmpty() || !countFilter.isEmpty() || !skipFilter.isEmpty();
        return m_session.url(op(NodeOp::Transactions),
            { { "wallet_real_name", currentInternalName() }, { "label", labelFilter.text() },
                { "count", countFilter.text() }, { "skip", skipFilter.text() } });
    });
    // Each read fills a table of its own; the list shows the read that ended last.
    TextTable table(column::coinHistory::Count, 10000);
    coins::readHistory(reply, table, numbers);
    m_requests.onUi([&] {
        m_history = std::move(table);
        m_historyModel.rebuild();
        emit listSyncWanted();
        // The top of a list found by label, count or skip is no news: the
        // notice compares the tops of the whole list only.
        if (filtered)
            return;
        const std::optional<QString> previous = m_newestId;
        const coins::NewestTransaction newest = coins::checkNewest(m_newestId, m_history, reply);
        m_newestId = newest.remembered;
        if (!newest.isNew)
            return;
        // Only coins that came in are news; the user's own sends are not.
        const notice::Incoming incoming = notice::incomingAbove(
            m_history, column::coinHistory::Txid, column::coinHistory::Amount, previous.value_or(QString()), numbers);
        if (incoming.count > 0)
            m_notifier.notify(notice::kName,
                coins::newTransactionNotice(m_coin, m_history, incoming.row, incoming.count - 1, numbers.locale()));
    });
}

void NodeLedger::GetAvailableSt()
{
    const QString reply = m_requests.get([this] { return m_session.url(op(NodeOp::Available)); });
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] {
        const Reading reading = coins::readAvailability(reply, m_session.numbers());
        if (!reading.ok())
            return;
        m_serviceAvailable = reading.value;
        serviceAvailableText.setText(
            coins::availabilityText(m_coin, reading.value, m_rates.values(), m_session.numbers()));
    });
}

void NodeLedger::search()
{
    if (hasWallet())
        m_requests.start([this] { GetTransactions(); });
}

void NodeLedger::markWallet(WalletList list, int row)
{
    QItemSelectionModel& selection = *m_walletSelections[list];
    const QScopedValueRollback marking(m_marking, true);
    if (row >= 1 && row <= m_walletModel.shownRows())
        selection.setCurrentIndex(m_walletModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        selection.clear();
}

void NodeLedger::markAddress(int row)
{
    if (row >= 1 && row <= m_addressModel.rowCount() && !m_addressModel.isPlaceholder(row - 1))
        m_addressSelection.setCurrentIndex(m_addressModel.index(row - 1), QItemSelectionModel::ClearAndSelect);
    else
        m_addressSelection.clear();
}

void NodeLedger::syncLists()
{
    if (!hasWallet())
        return;
    for (int list = 0; list < WalletListCount; ++list)
        markWallet(WalletList(list), currentWallet());
}

void NodeLedger::walletChosen(WalletList list, int position)
{
    if (m_walletModel.isPlaceholder(position))
        return;
    const int row = position + 1;
    if (list == MainList) {
        // The new wallet's history is no news, and the old wallet's figures go.
        forgetHistory();
        blankBalances(true);
    } else {
        markWallet(MainList, row);
    }
    m_session.setSelectedWallet(m_coin, row);
    ChangeWallet(row);
}

void NodeLedger::addressChosen(int position)
{
    if (m_addressModel.isPlaceholder(position))
        return;
    m_session.setSelectedAddress(m_coin, position + 1);
    copyAddress();
}

void NodeLedger::copyAddress()
{
    const QString text = addressOfRow(currentAddress());
    if (text.isEmpty())
        return;
    lists::copyToClipboard(text);
    m_lastCopied = text;
    m_banner.show(lists::kCopied, 1, 100);
}

void NodeLedger::showAddressQr()
{
    const QString text = addressOfRow(currentAddress());
    if (text.isEmpty())
        return;
    const int row = currentAddress();
    const int addressPart = qMax(m_addressModel.shownRows(), 1);
    const QString label = row - 1 < addressPart ? m_addresses.text(row, address::Label)
                                                : m_groupings.text(row - addressPart, column::grouping::Label);
    emit qrRequested(QLatin1String(viewsOf(m_coin).scheme) + text,
        label == QLatin1String("null") ? QString() : label);
}

void NodeLedger::openLockPanel()
{
    if (!hasWallet())
        return;
    const CoinViews& views = viewsOf(m_coin);
    m_navigator.fadeIn(currentWalletEncrypted() ? views.changePassphrase : views.encryptWallet);
}

void NodeLedger::openExchange()
{
    m_navigator.fadeIn(isPocketcoin() ? view::ExchangePkoinToKvt : view::ExchangeBtcToKvt);
    m_requests.start([this] { GetAvailableSt(); });
}

void NodeLedger::reloadCurrent()
{
    m_requests.onUi([this] { ChangeWallet(currentWallet()); });
}

void NodeLedger::runOperation(const QString& subPanel, bool loadStepFirst, std::function<QString()> buildUrl,
    std::function<void(const QString& reply)> after)
{
    m_requests.start([this, loadStepFirst, buildUrl = std::move(buildUrl), after = std::move(after)] {
        if (loadStepFirst)
            pocketcoinLoadStep();
        const QString reply = m_requests.get(buildUrl);
        m_requests.onUi([&] {
            m_banner.show(reply, 3, 150);
        });
        after(reply);
    });
    if (!subPanel.isEmpty())
        m_navigator.fadeOut(subPanel);
}

void NodeLedger::CreateWallet()
{
    runOperation(
        viewsOf(m_coin).createWallet, false,
        [this] {
            return m_session.url(op(NodeOp::CreateWallet),
                { { "wallet_name", forms.walletName.text() }, { "passphrase", forms.walletPassphrase.text() } });
        },
        [this](const QString&) {
            m_requests.onUi([this] { m_newestWallet.start(); });
            GetWallets();
        });
}

void NodeLedger::EditWallet()
{
    if (forms.newWalletName.isEmpty()) {
        m_banner.show(QStringLiteral("Wallet name required..."), 4, 100);
        return;
    }
    runOperation(
        viewsOf(m_coin).editWallet, false,
        [this] {
            return m_session.url(op(NodeOp::RenameWallet),
                { { "wallet_name", forms.newWalletName.text() }, { "wallet_real_name", currentInternalName() } });
        },
        [this](const QString&) { reloadCurrent(); });
}

void NodeLedger::EncryptWallet()
{
    runOperation(
        viewsOf(m_coin).encryptWallet, isPocketcoin(),
        [this] {
            return m_session.url(op(NodeOp::EncryptWallet),
                { { "wallet_name", currentWalletName() }, { "wallet_real_name", currentInternalName() },
                    { "passphrase", forms.encryptPassphrase.text() } });
        },
        [this](const QString&) { reloadCurrent(); });
}

void NodeLedger::ChangePassphrase()
{
    runOperation(
        viewsOf(m_coin).changePassphrase, isPocketcoin(),
        [this] {
            return m_session.url(op(NodeOp::ChangePassphrase),
                { { "wallet_name", currentWalletName() }, { "wallet_real_name", currentInternalName() },
                    { "passphrase_old", forms.oldPassphrase.text() },
                    { "passphrase_new", forms.newPassphrase.text() } });
        },
        [this](const QString&) { reloadCurrent(); });
}

void NodeLedger::CreateNewAddress()
{
    runOperation(
        viewsOf(m_coin).createAddress, isPocketcoin(),
        [this] {
            const int type = qBound(0, forms.addressType.index(), 2);
            return m_session.url(op(NodeOp::CreateAddress),
                { { "wallet_name", currentWalletName() }, { "wallet_real_name", currentInternalName() },
                    { "label", forms.addressLabel.text() }, { "address_type", kAddressTypes[type] } });
        },
        [this](const QString&) { reloadCurrent(); });
}

void NodeLedger::askDeleteWallet()
{
    if (!hasWallet())
        return;
    const QString question = texts::tr("Are you sure you want to delete the wallet") + u' ' + currentWalletName() + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteWalletDialog"), [this] { OnDeleteWalletDialog(); });
}

void NodeLedger::askDeleteAddress()
{
    const QString text = addressOfRow(currentAddress());
    if (text.isEmpty())
        return;
    const QString question = texts::tr("Are you sure you want to delete the address") + u' ' + text + u'?';
    m_dialogs.confirm(question, QStringLiteral("OnDeleteAddressDialog"), [this] { OnDeleteAddressDialog(); });
}

void NodeLedger::OnDeleteWalletDialog()
{
    runOperation(
        {}, isPocketcoin(),
        [this] {
            return m_session.url(op(NodeOp::DeleteWallet),
                { { "wallet_display_name", currentWalletName() }, { "wallet_real_name", currentInternalName() } });
        },
        [this](const QString& reply) {
            m_requests.onUi([this] { m_session.setSelectedWallet(m_coin, 1); });
            GetWallets();
            if (!reply.contains(QLatin1String("not possible")))
                reloadCurrent();
        });
}

void NodeLedger::OnDeleteAddressDialog()
{
    runOperation(
        {}, false,
        [this] { return m_session.url(op(NodeOp::DeleteAddress), { { "address", addressOfRow(currentAddress()) } }); },
        [this](const QString&) { reloadCurrent(); });
}

void NodeLedger::openKeys()
{
    phraseText.clear();
    wifText.clear();
    m_navigator.fadeIn(viewsOf(m_coin).keys);
    GetWif();
}

void NodeLedger::GetWif()
{
    if (hasWallet())
        m_requests.start([this] { GetAddressWIF(); });
}

void NodeLedger::GetAddressWIF()
{
    if (isPocketcoin())
        pocketcoinLoadStep();
    const QString reply = m_requests.get([this] {
        if (m_lastCopied.isEmpty())
            m_lastCopied = m_addresses.text(1, address::Address);
        return m_session.url(op(NodeOp::Wif),
            { { "wallet_real_name", currentInternalName() }, { "address", m_lastCopied },
                { "passphrase", walletText(currentWallet(), wallet::Passphrase) } });
    });
    if (reply.isEmpty())
        return;
    m_requests.onUi([&] {
        const QString wif = coins::wifFromReply(reply);
        const KeyPhrase::Result phrase
            = m_keys.wifToPhrase(wif, isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin);
        phraseText.setText(phrase.ok() ? phrase.text : phrase.error);
        wifText.setText(wif);
        keyQrText.setText(wif);
    });
}

void NodeLedger::phraseToWif()
{
    const KeyPhrase::Result result = m_keys.phraseToWif(phraseText.text(),
        isPocketcoin() ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin, m_addresses.text(1, address::Address));
    if (!result.ok()) {
        m_banner.show(result.error, 4, 100);
        return;
    }
    wifText.setText(result.text);
    keyQrText.setText(result.text);
}

void NodeLedger::askImport()
{
    if (!hasWallet())
        return;
    m_dialogs.confirm(texts::tr("Are you sure about the operation? There is a risk of lost coins. The operation will "
                                "take a long time. If you do not see your coins within 24 hours, please contact "
                                "support."),
        QStringLiteral("OnImportDialog"), [this] {
            m_requests.start([this] { ImportPrivKey(); });
        });
}

void NodeLedger::ImportPrivKey()
{
    const QString reply = m_requests.get([this] {
        return m_session.url(op(NodeOp::ImportKey),
            { { "wallet_real_name", currentInternalName() },
                { "passphrase", walletText(currentWallet(), wallet::Passphrase) }, { "wif", wifText.text() },
                { "label", QLatin1String(viewsOf(m_coin).importLabel) } });
    });
    m_requests.onUi([&] {
        m_banner.show(coins::importBannerText(reply), 10, 150);
    });
}

void NodeLedger::dumpWallet()
{
    if (hasWallet())
        m_requests.start([this] { DumpWallet(); });
}

QString NodeLedger::dumpPath() const
{
    return m_session.baseFolder + u'/' + coins::dumpFileName(m_coin);
}

void NodeLedger::DumpWallet()
{
    if (isPocketcoin())
        pocketcoinLoadStep();
    const QString reply = m_requests.get([this] {
        return m_session.url(op(NodeOp::DumpWallet),
            { { "wallet_real_name", currentInternalName() },
                { "passphrase", walletText(currentWallet(), wallet::Passphrase) } });
    });
    m_requests.onUi([&] {
        const coins::DumpReply dump = coins::readDump(reply);
        if (dump.save)
            saveDump(dump.fileText);
        else
            m_banner.show(dump.bannerText, 3, 150);
    });
}

void NodeLedger::saveDump(const QString& text)
{
    // Private keys: the file is the owner's alone and replaces an older dump whole.
    const QString path = dumpPath();
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(text.toUtf8()) >= 0
        && file.commit();
    if (!saved) {
        m_banner.show(QStringLiteral("Wallet dump was not saved.") + QStringLiteral("\r\n") + path, 10, 150);
        return;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            auto* data = new QMimeData;
            data->setText(text);
            // Clipboard managers keep no history of what carries this mark.
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
            clipboard->setMimeData(data);
            QTimer::singleShot(kDumpClipboardMs, this, [text] {
                QClipboard* board = QGuiApplication::clipboard();
                if (board != nullptr && board->text() == text)
                    board->clear();
            });
        }
    }
    m_banner.show(coins::dumpSavedText(path), 10, 150);
}

} // namespace kestrova
