#include "InvariantWorld.h"

#include "support/ServiceSession.h"

#include "account/Account.h"
#include "app/WindowPartsOf.h"
#include "navigation/Navigator.h"
#include "net/CurlTransport.h"
#include "net/Tasks.h"
#include "screens/Screens.h"
#include "session/Startup.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>

namespace kestrova::test::invariants {

namespace {

constexpr int kWaitMs = 30000;

} // namespace

const char* coinWord(Coin coin)
{
    static const char* const words[] = { "KVT", "Bitcoin", "Pocketcoin" };
    return words[int(coin)];
}

qint64 unitOf(Coin coin)
{
    return coin == Coin::Kvt ? 100 : 100000000;
}

QString amountText(Coin coin, qint64 amount)
{
    const qint64 unit = unitOf(coin);
    return QStringLiteral("%1.%2")
        .arg(amount / unit)
        .arg(amount % unit, coin == Coin::Kvt ? 2 : 8, 10, QLatin1Char('0'));
}

World::~World()
{
    m_timers.reset();
    m_window.reset();
    m_app.reset();
}

bool World::open(QString& error)
{
    LocalService::Options options;
    // Outputs keep their confirmations for the whole run: a balance changes
    // only when money arrives.
    options.extraArgs = { QStringLiteral("--block-seconds"), QStringLiteral("3600") };
    m_service = std::make_unique<LocalService>(options);
    if (!m_service->start()) {
        error = QStringLiteral("the bundled service did not start");
        return false;
    }
    m_bank = std::make_unique<BankView>(*m_service);
    m_customers[0] = { LocalService::demoEmail(), LocalService::demoPassword(), {} };
    m_customers[1] = { QStringLiteral("other@example.org"), QStringLiteral("OtherCustomer7"), {} };
    if (!m_bank->signIn(m_customers[0])
        || !m_bank->registerCustomer(QStringLiteral("Other Customer"), m_customers[1])) {
        error = QStringLiteral("the bank view could not sign in");
        return false;
    }

    auto watching = std::make_unique<WatchingTransport>(std::make_unique<CurlTransport>());
    m_watch = watching.get();
    auto recorder = std::make_unique<NoticeRecorder>();
    m_notices = recorder.get();
    m_app = std::make_unique<App>(std::move(watching), std::move(recorder));
    m_app->session().baseFolder = m_folder.path();
    m_app->serviceConfig().setPaths({ m_folder.filePath(QStringLiteral("service.ini")) });
    m_window = std::make_unique<MainWindow>(windowPartsOf(*m_app));
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())
        || !QTest::qWaitFor([this] { return m_app->startup().isComplete(); }, kWaitMs)) {
        error = QStringLiteral("the client did not start");
        return false;
    }
    m_timers = std::make_unique<ClientTimers>(*m_app);
    useLocalService(m_app->session(), *m_service);
    m_app->useCaFile(m_service->caFile());

    m_app->screens().continueFromWelcome();
    signInAs(0);
    settle();
    noteStep();
    if (m_app->session().token.isEmpty()) {
        error = QStringLiteral("the client did not sign in");
        return false;
    }
    return true;
}

void World::signInAs(int customer)
{
    QWidget* account = m_window->findChild<QWidget*>(view::Account);
    account->findChild<QLineEdit*>(QStringLiteral("EditEmail"))->setText(m_customers[customer].email);
    account->findChild<QLineEdit*>(QStringLiteral("EditPassword"))->setText(m_customers[customer].password);
    account->findChild<QAbstractButton*>(QStringLiteral("ButtonSignIn"))->click();
    m_signedIn = customer;
}

void World::settle()
{
    for (int round = 0; round < 50; ++round) {
        waitForTasks();
        m_app->navigator().finishFades();
        QCoreApplication::processEvents();
        if (m_app->tasks().activeCount() == 0)
            return;
    }
}

// Tasks::waitForIdle polls every millisecond, and each hand-over of a chain
// waits for a poll; the idle signal ends the wait as soon as the last task does.
void World::waitForTasks()
{
    Tasks& tasks = m_app->tasks();
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&tasks, &Tasks::idle, &loop, &QEventLoop::quit);
    limit.start(kWaitMs);
    while (tasks.activeCount() > 0 && limit.isActive())
        loop.exec();
    QCoreApplication::processEvents();
}

void World::noteStep()
{
    for (Credit& credit : credits)
        credit.fresh = false;
    const QList<SeenRequest> requests = m_watch->take();
    for (const SeenRequest& request : requests) {
        const auto coin = coinOfPort(request.port);
        if (coin && !isRead(request.type))
            m_bankWallets[m_signedIn][int(*coin)].reset();
    }
    for (const SeenRequest& request : requests)
        noteRead(request);
    notices = std::exchange(m_notices->bodies, {});
}

bool World::isRead(const QString& type)
{
    static const QStringList openings { QStringLiteral("get_"), QStringLiteral("list"),
        QStringLiteral("load_wallet_"), QStringLiteral("unload_wallet_") };
    static const QStringList reads { QStringLiteral("settings"), QStringLiteral("signin"),
        QStringLiteral("getpayment"), QStringLiteral("getscheduledpayment") };
    if (reads.contains(type))
        return true;
    return std::any_of(
        openings.begin(), openings.end(), [&](const QString& opening) { return type.startsWith(opening); });
}

std::optional<Coin> World::coinOfPort(int port) const
{
    if (port == m_service->mainPort())
        return Coin::Kvt;
    if (port == m_service->bitcoinPort())
        return Coin::Btc;
    if (port == m_service->pocketcoinPort())
        return Coin::Pkoin;
    return std::nullopt;
}

QString World::trackKey(Coin coin, const QString& wallet)
{
    return QString::number(int(coin)) + u'/' + wallet;
}

void World::noteRead(const SeenRequest& request)
{
    const auto coin = coinOfPort(request.port);
    if (!coin)
        return;
    if (*coin == Coin::Kvt && request.type == QLatin1String("get_kestrova_wallets")) {
        // The list carries every KVT balance of the customer signed in.
        for (const BankWallet& wallet : bankWallets(Coin::Kvt))
            m_tracks[trackKey(Coin::Kvt, wallet.internal)].balanceStale = false;
        return;
    }
    if (*coin != Coin::Kvt && request.type == QLatin1String("listunspent")) {
        m_tracks[trackKey(*coin, request.wallet)].balanceStale = false;
        return;
    }
    const bool history = *coin == Coin::Kvt ? request.type == QLatin1String("listtransactions_kestrova")
                                            : request.type == QLatin1String("listtransactions");
    if (!history)
        return;
    m_tracks[trackKey(*coin, request.wallet)].historyRead = true;
    for (Credit& credit : credits) {
        if (credit.coin == *coin && credit.wallet == request.wallet && !credit.listed) {
            credit.listed = true;
            credit.fresh = credit.announceable;
        }
    }
}

const QList<BankWallet>& World::bankWallets(Coin coin, int customer)
{
    const int who = customer < 0 ? m_signedIn : customer;
    auto& cached = m_bankWallets[who][int(coin)];
    if (!cached) {
        QList<BankWallet> wallets;
        if (!m_bank->wallets(m_customers[who], coin, wallets))
            wallets.clear();
        cached = wallets;
    }
    return *cached;
}

QList<QPair<QString, QString>> World::deletable(const Question& question)
{
    QList<QPair<QString, QString>> items;
    for (const BankWallet& wallet : bankWallets(question.coin)) {
        if (question.wallet) {
            items.append({ wallet.internal, wallet.display });
            continue;
        }
        QStringList addresses;
        m_bank->addresses(m_customers[m_signedIn], question.coin, wallet.internal, addresses);
        for (const QString& address : std::as_const(addresses))
            items.append({ address, address });
    }
    return items;
}

void World::credit(Coin coin, int customer, const BankWallet& wallet, qint64 amount)
{
    static const char* const codes[] = { "kvt", "btc", "pkoin" };
    QString output;
    m_service->command({ QStringLiteral("credit"), QStringLiteral("--coin"), QLatin1String(codes[int(coin)]),
                           QStringLiteral("--email"), m_customers[customer].email, QStringLiteral("--wallet"),
                           wallet.internal, QStringLiteral("--amount"), amountText(coin, amount),
                           QStringLiteral("--hash-iterations"), QStringLiteral("1000") },
        &output);
    m_bankWallets[customer][int(coin)].reset();
    Track& track = m_tracks[trackKey(coin, wallet.internal)];
    track.balanceStale = true;
    credits.append({ coin, wallet.internal, amount, track.historyRead });
}

bool World::balanceStale(Coin coin, const QString& wallet) const
{
    return m_tracks.value(trackKey(coin, wallet)).balanceStale;
}

std::optional<Coin> World::coinShown() const
{
    const auto panel = m_app->screens().shownPanel();
    if (!panel || *panel == PanelKind::Fiat)
        return std::nullopt;
    return *panel == PanelKind::Kestrova ? Coin::Kvt : *panel == PanelKind::Bitcoin ? Coin::Btc : Coin::Pkoin;
}

bool World::fiatShown() const
{
    return m_app->screens().shownPanel() == PanelKind::Fiat;
}

bool World::browserShown() const
{
    return m_app->navigator().isShown(view::Browser);
}

} // namespace kestrova::test::invariants
