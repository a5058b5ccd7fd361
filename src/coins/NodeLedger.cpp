#include "coins/NodeLedger.h"

#include "ledger/ListSupport.h"
#include "shell/Session.h"
#include "shell/Views.h"

namespace kestrova {

namespace {

rows::Kind kindOf(Coin coin, rows::Kind bitcoin, rows::Kind pocketcoin)
{
    return coin == Coin::Pkoin ? pocketcoin : bitcoin;
}

} // namespace

NodeLedger::NodeLedger(Coin coin, Session& session, Requests& requests, Busy& busy, Navigator& navigator,
    Banner& banner, Dialogs& dialogs, Notifier& notifier, TokenExpiry& expiry, QObject* parent)
    : QObject(parent)
    , m_coin(coin)
    , m_session(session)
    , m_requests(requests)
    , m_busy(busy)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_notifier(notifier)
    , m_expiry(expiry)
    , m_walletModel(kindOf(coin, rows::Kind::BtcWallet, rows::Kind::PkoinWallet), m_wallets)
    , m_addressModel(kindOf(coin, rows::Kind::BtcAddress, rows::Kind::PkoinAddress), m_addresses)
    , m_unspentModel(kindOf(coin, rows::Kind::BtcUnspent, rows::Kind::PkoinUnspent), m_unspent)
    , m_historyModel(kindOf(coin, rows::Kind::BtcHistory, rows::Kind::PkoinHistory), m_history)
    , m_addressSelection(&m_addressModel)
{
    m_addressModel.setGroupings(&m_groupings);
    const auto context = [this] { return lists::rowContext(m_session); };
    for (ListModel* model : { &m_walletModel, &m_addressModel, &m_unspentModel, &m_historyModel }) {
        model->setContextSource(context);
        connect(&m_session, &Session::themeChanged, model, &ListModel::restyle);
    }
    for (auto& selection : m_walletSelections)
        selection = std::make_unique<QItemSelectionModel>(&m_walletModel);
}

NodeLedger::~NodeLedger() = default;

const QString& NodeLedger::panelView() const
{
    return m_coin == Coin::Pkoin ? view::Pocketcoin : view::Bitcoin;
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

} // namespace kestrova
