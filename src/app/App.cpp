#include "app/App.h"

#include "desktop/DBusNotifier.h"
#include "lists/ListSupport.h"
#include "net/CurlTransport.h"
#include "values/LocalTime.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcApp, "kestrova.settings")

namespace kestrova {

App::App(std::unique_ptr<Transport> transport, std::unique_ptr<Notifier> notifier, QObject* parent)
    : QObject(parent)
    , m_transport(std::move(transport))
    , m_notifier(std::move(notifier))
{
    if (!m_transport)
        m_transport = std::make_unique<CurlTransport>();
    if (!m_notifier)
        m_notifier = std::make_unique<DBusNotifier>();
    m_tasks = std::make_unique<Tasks>(*m_transport);
    m_requests
        = std::make_unique<Requests>(m_session, *m_tasks, m_busy, m_waitHolds, m_connectionNotice, m_expiry);

    m_session.baseFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    m_serviceInfo = std::make_unique<ServiceInfo>(m_session, *m_requests);
    m_market = std::make_unique<Market>(m_session, *m_requests, m_rates);
    m_screens
        = std::make_unique<Screens>(m_session, m_navigator, *m_requests, m_banner, m_dialogs, m_settings);
    m_appearance = std::make_unique<Appearance>(m_session, m_settings, *m_screens);
    m_account = std::make_unique<Account>(
        m_session, *m_requests, m_navigator, m_banner, m_dialogs, m_forms, m_settings, *m_serviceInfo);
    for (Coin coin : { Coin::Kvt, Coin::Btc, Coin::Pkoin }) {
        m_books[int(coin)]
            = std::make_unique<WalletBook>(WalletBook::shapeOf(coin), m_session, m_banner, m_dialogs);
    }
    m_kvt = std::make_unique<KvtLedger>(
        m_session, *m_requests, m_navigator, m_banner, *m_notifier, book(Coin::Kvt));
    m_fiat = std::make_unique<FiatLedger>(m_session, *m_requests, m_navigator, m_banner, m_forms, m_opener);
    for (auto [ledger, keys, coin] : { std::tuple { &m_bitcoin, &m_bitcoinKeys, Coin::Btc },
             std::tuple { &m_pocketcoin, &m_pocketcoinKeys, Coin::Pkoin } }) {
        *ledger = std::make_unique<NodeLedger>(
            m_session, *m_requests, m_navigator, m_banner, *m_notifier, m_rates, book(coin));
        *keys = std::make_unique<KeyPanel>(
            m_session, *m_requests, m_navigator, m_banner, m_dialogs, m_keys, book(coin));
    }
    m_purchases = std::make_unique<PurchaseBook>();
    m_payments = std::make_unique<Payments>(m_session, *m_requests, m_navigator, m_banner, m_dialogs, m_forms,
        m_rates, walletAccess(), *m_purchases, m_journal);
    m_scanner = std::make_unique<QrScanner>(QrScanner::onTasks(*m_tasks), m_session.numbers());
    m_scanApplier = std::make_unique<ScanApplier>(*m_payments, *m_screens, m_opener, m_navigator, m_banner);
    m_links = std::make_unique<LinkInbox>(m_session, *m_screens, *m_scanApplier, m_banner);
    connectSubsystems();
    connectIdleLock();
}

WalletAccess App::walletAccess()
{
    WalletAccess access;
    access.current = [this](Coin coin) -> PayingWallet {
        const WalletBook& wallets = book(coin);
        return { wallets.currentWalletName(), wallets.currentWalletInternalName(),
            wallets.currentWalletPassphrase() };
    };
    access.balance = [this](Coin coin) { return book(coin).currentWalletBalance(); };
    access.serviceAvailable = [this](Coin coin) { return nodeLedger(coin).serviceAvailable(); };
    access.recentSend = [this](Coin coin, const QString& address, double amount) -> std::optional<QDateTime> {
        const qint64 now = localtime::toUnixSeconds(QDateTime::currentDateTime());
        const auto time = coin == Coin::Kvt
            ? lists::recentSend(m_kvt->history(),
                { column::kvtHistory::Address, column::kvtHistory::Amount, column::kvtHistory::Time },
                address, amount, now, m_session.numbers())
            : lists::recentSend(nodeLedger(coin).history(),
                { column::coinHistory::Address, column::coinHistory::Amount, column::coinHistory::Time },
                address, amount, now, m_session.numbers());
        if (!time)
            return std::nullopt;
        return localtime::fromUnixSeconds(*time);
    };
    // Exchanges and withdrawals are told by their fixed comment openings in the KVT history.
    access.recentTransfer = [this](Coin, const QString& opening, double amount) -> std::optional<QDateTime> {
        namespace h = column::kvtHistory;
        const qint64 now = localtime::toUnixSeconds(QDateTime::currentDateTime());
        const auto time = lists::recentTransfer(m_kvt->history(), h::Comment,
            { h::Address, h::Amount, h::Time }, opening, amount, now, m_session.numbers());
        if (!time)
            return std::nullopt;
        return localtime::fromUnixSeconds(*time);
    };
    return access;
}

App::~App()
{
    // Has to run in the destructor body: the members are still whole here, while afterwards they
    // are destroyed from m_links backwards, and tasks use them.
    m_tasks->shutdown();
}

void App::connectSubsystems()
{
    Screens& screens = *m_screens;
    connect(&m_startup, &Startup::defaultsApplied, this, [this, &screens] {
        m_appearance->applyLanguage();
        m_appearance->applyPalette();
        m_kvt->range.reset();
        m_fiat->range.reset();
        m_banner.startTimer();
        screens.startRefreshTimer();
        m_payments->startTicking();
    });
    connect(&m_settings, &SettingsFile::loaded, m_appearance.get(), [this] {
        m_appearance->applyLanguage();
        m_appearance->applyPalette();
    });
    connect(&m_serviceConfig, &ServiceConfig::caFileRead, this, &App::useCaFile);
    connect(m_serviceInfo.get(), &ServiceInfo::kvtRateRead, &m_rates, &Rates::setKvtRate);

    // What was seen of the last session's wallets tells nothing of this one's.
    connect(m_account.get(), &Account::signedIn, this, [this] {
        m_kvt->forgetNewest();
        m_bitcoin->forgetNewest();
        m_pocketcoin->forgetNewest();
    });
    connect(m_account.get(), &Account::signedIn, &screens, &Screens::RectKestrovaVisible);
    connect(m_account.get(), &Account::signedIn, this,
        [this] { m_payments->resumePurchases(m_session.loginEmail.text()); });
    // After the KVT panel opened, so that a link's own panel is the one shown.
    connect(m_account.get(), &Account::signedIn, this, [this] { m_links->signedIn(); });
    connect(m_account.get(), &Account::registered, m_appearance.get(), &Appearance::afterRegistration);

    screens.setPanelChain(PanelKind::Kestrova, chains::kvtPanel(chainParts()));
    screens.setPanelChain(PanelKind::Fiat, chains::fiatPanel(chainParts()));
    m_payments->setRereads(
        [this](Action action) { return chains::rereads(chainParts(), action, Coin::Kvt); });
    m_bitcoin->setPriceStep([this] { m_market->GetUSDperBTC(); });
    m_pocketcoin->setPriceStep([this] { m_market->GetUSDperPkoin(); });
    m_kvt->actions().setRereads(
        [this](Action action) { return chains::rereads(chainParts(), action, Coin::Kvt); });
    for (auto [kind, node] : { std::pair { PanelKind::Bitcoin, m_bitcoin.get() },
             std::pair { PanelKind::Pocketcoin, m_pocketcoin.get() } }) {
        screens.setPanelChain(kind, chains::nodePanel(*node));
        const Coin coin = node->coin();
        node->actions().setRereads(
            [this, coin](Action action) { return chains::rereads(chainParts(), action, coin); });
        screens.setRefresh(
            kind, [this, coin] { m_requests->run(chains::rereads(chainParts(), Action::Refresh, coin)); });
    }
    for (const auto& wallets : m_books)
        connect(wallets.get(), &WalletBook::qrRequested, &m_qr, &QrDisplay::ShowQR);
    connect(m_scanner.get(), &QrScanner::codeRead, this,
        [this](const QString&, const QList<ScanReading>& readings) { m_scanApplier->apply(readings); });
    connect(m_payments.get(), &Payments::fiatPanelWanted, &screens, &Screens::RectFiatVisible);
    screens.setFlowsUnderWay([this] { return m_payments->flowsUnderWay(); });
    connect(m_payments.get(), &Payments::settingsSaveWanted, &m_settings, &SettingsFile::saveSettings);
    connect(m_kvt.get(), &KvtLedger::exchangeOpened, this,
        [this](Coin coin) { m_requests->start([this, coin] { nodeLedger(coin).GetAvailableSt(); }); });
    connect(m_fiat.get(), &FiatLedger::buyKvtOpened, this, &App::offerBuyKvtAddress);
    connect(m_fiat.get(), &FiatLedger::openPanelRequested, &screens, [&screens](const QString& panel) {
        for (PanelKind kind :
            { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat }) {
            if (Screens::panelView(kind) == panel)
                screens.openPanel(kind);
        }
    });
}

void App::connectIdleLock()
{
    IdleLock& idle = m_idle;
    idle.setFlowsUnderWay([this] { return m_payments->flowsUnderWay(); });
    connect(
        &m_settings, &SettingsFile::loaded, &idle, [this] { m_idle.setMinutes(m_settings.lockMinutes()); });
    connect(m_account.get(), &Account::signedIn, &idle, &IdleLock::signedIn);
    // The log-in panel shown again (a token that expired, the lock itself) ends the session.
    connect(&m_navigator, &Navigator::viewChanged, &idle, [this](const QString& name) {
        if (name == view::Account && m_navigator.isShown(name))
            m_idle.signedOut();
    });
    connect(m_payments.get(), &Payments::flowEnded, &idle, &IdleLock::flowEnded);

    connect(&idle, &IdleLock::locked, m_account.get(), &Account::signOut);
    connect(&idle, &IdleLock::locked, m_payments.get(), &Payments::endSession);
    for (KeyPanel* keys : { m_bitcoinKeys.get(), m_pocketcoinKeys.get() })
        connect(&idle, &IdleLock::locked, keys, &KeyPanel::clearKey);
    connect(&idle, &IdleLock::locked, this, [this] {
        for (WalletForms* forms : { &m_kvt->forms, &m_bitcoin->forms, &m_pocketcoin->forms })
            forms->clearPassphrases();
        m_opener.cancel();
    });
    connect(&idle, &IdleLock::locked, m_screens.get(), &Screens::returnToLogIn);
    connect(&idle, &IdleLock::locked, &m_banner, [this] { m_banner.show(m_idle.message(), 10, 100); });
}

void App::offerBuyKvtAddress()
{
    QString& offered = m_forms.buyKvtAddressOffered;
    if (offered.isEmpty() || !m_forms.buyKvtAddress.isEmpty())
        return;
    if (m_kvt->isOwnAddress(offered)) {
        m_forms.buyKvtAddress.setText(offered);
    } else {
        qCWarning(lcApp,
            "The Buy KVT address of the settings file is no address of this account's wallets; "
            "it is not filled in.");
    }
    offered.clear();
}

void App::keepPurchasesIn(const QString& path)
{
    *m_purchases = PurchaseBook(path);
    m_journal = FlowJournal(QFileInfo(path).absolutePath() + QStringLiteral("/payments-under-way.json"));
}

// Runs when the settings file yields a certificate path. The transport takes the session's
// timeouts here too, so they must be in the session before the signal comes.
void App::useCaFile(const QString& path)
{
    m_transport->setTimeouts(m_session.connectTimeoutSeconds, m_session.requestTimeoutSeconds);
    m_session.caFile = path;
    m_transport->setExtraCaFile(path);
}

} // namespace kestrova
