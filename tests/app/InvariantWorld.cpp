/*
 * Sets up a bundled service, a relay and the real client window, and keeps an independent record
 * of what the client should know by now. The client's requests are watched in its transport, while
 * the bank view asks the service directly as each customer. After each step settle lets the client
 * come to rest, and noteStep then turns the requests and answers seen into stale balances,
 * credits, invoices and deliveries. The invariants compare the client with that record, so settle,
 * noteStep and the checks must run in this order.
 */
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
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <sqlite3.h>

namespace kestrova::test::invariants {

namespace {

// Bounds the client's start and each single wait for its tasks, in milliseconds.
constexpr int kWaitMs = 30000;

} // namespace

// Indexed by the value of Coin, so the words must stay in the order of the enum; the codes in
// credit depend on it too.
const char* coinWord(Coin coin)
{
    static const char* const words[] = { "KVT", "Bitcoin", "Pocketcoin" };
    return words[int(coin)];
}

// How many of the smallest units, in which amounts are kept here, make one coin.
qint64 unitOf(Coin coin)
{
    return coin == Coin::Kvt ? 100 : 100000000;
}

// Pads the fraction to the coin's full number of places: 1205 in KVT gives 12.05, and 150000 in
// Bitcoin gives 0.00150000. Meant for amounts of zero or more.
QString amountText(Coin coin, qint64 amount)
{
    const qint64 unit = unitOf(coin);
    return QStringLiteral("%1.%2")
        .arg(amount / unit)
        .arg(amount % unit, coin == Coin::Kvt ? 2 : 8, 10, QLatin1Char('0'));
}

// The timers were built on the app and the window on its parts, so both must go before it. The
// relay goes after the app, whose connections run through it. m_watch and m_notices point at
// objects handed to the app and must not be used once it is gone.
World::~World()
{
    m_timers.reset();
    m_window.reset();
    m_app.reset();
    m_relay.reset();
}

// Returns false with a text in error as soon as one part does not start; the world must not be
// used then. The service comes first because the relay and the bank view are built on it, and the
// client is pointed at them only once its own startup is complete.
bool World::open(QString& error)
{
    LocalService::Options options;
    // Outputs keep their confirmations for the whole run: a balance changes
    // only when money arrives or leaves.
    options.extraArgs = { QStringLiteral("--block-seconds"), QStringLiteral("3600") };
    // Invoices are paid by a step, not by the clock, so that a sequence runs the same each time.
    options.invoiceDelaySeconds = -1;
    m_service = std::make_unique<LocalService>(options);
    if (!m_service->start()) {
        error = QStringLiteral("the bundled service did not start");
        return false;
    }
    m_relay = std::make_unique<Relay>(*m_service, Relay::Options { .delayMs = 0, .readHttp = true });
    if (!m_relay->start()) {
        error = QStringLiteral("the relay did not start");
        return false;
    }
    // Built on the service itself and not on the relay, so its questions do not show among the
    // requests the client is seen to make.
    m_bank = std::make_unique<BankView>(*m_service);
    m_customers[0] = { LocalService::demoEmail(), LocalService::demoPassword(), {} };
    m_customers[1] = { QStringLiteral("other@example.org"), QStringLiteral("OtherCustomer7"), {} };
    if (!m_bank->signIn(m_customers[0])
        || !m_bank->registerCustomer(QStringLiteral("Other Customer"), m_customers[1])) {
        error = QStringLiteral("the bank view could not sign in");
        return false;
    }

    // The plain pointers are taken before ownership moves into the app, since noteStep needs both
    // objects later to collect what they recorded.
    auto watching = std::make_unique<WatchingTransport>(std::make_unique<CurlTransport>());
    m_watch = watching.get();
    auto recorder = std::make_unique<NoticeRecorder>();
    m_notices = recorder.get();
    m_app = std::make_unique<App>(std::move(watching), std::move(recorder));
    m_app->session().baseFolder = m_folder.path();
    m_app->serviceConfig().setPaths({ m_folder.filePath(QStringLiteral("service.ini")) });
    // As the installed client keeps them: an account's invoices wait while another signs in.
    m_app->keepPurchasesIn(m_folder.filePath(QStringLiteral("data/pending-purchases.json")));
    m_window = std::make_unique<MainWindow>(windowPartsOf(*m_app));
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())
        || !QTest::qWaitFor([this] { return m_app->startup().isComplete(); }, kWaitMs)) {
        error = QStringLiteral("the client did not start");
        return false;
    }
    m_timers = std::make_unique<ClientTimers>(*m_app);
    useLocalService(m_app->session(), *m_service);
    useRelay(m_app->session(), *m_relay);
    m_app->useCaFile(m_service->caFile());
    // A payment that ends, in whatever way, clears the mark its panel's timer tick left, so the
    // next payment starts without it. The app is the context object, so the connection ends with
    // it.
    for (int member = 0; member < kMemberCount; ++member) {
        QObject::connect(&m_app->payments().sheet(Member(member)).inFlight, &FlagField::changed, m_app.get(),
            [this, member](bool inFlight) {
                if (!inFlight)
                    ticked[std::size_t(member)] = false;
            });
    }

    m_app->screens().continueFromWelcome();
    signInAs(0);
    // The requests of signing in are noted here, so that the first check meets a record that
    // already includes them.
    settle();
    noteStep();
    if (m_app->session().token.isEmpty()) {
        error = QStringLiteral("the client did not sign in");
        return false;
    }
    rememberPassphrase(Coin::Kvt, QStringLiteral("Savings"), QStringLiteral("Savings2026"));
    rememberPassphrase(Coin::Btc, QStringLiteral("Cold storage"), QStringLiteral("ColdVault2026"));
    // Marks the records already in the histories as seen without making credits of them. Otherwise
    // the first scan after a step would take old money for new arrivals. Both customers are
    // covered, since a payment can reach either.
    for (int customer = 0; customer < kCustomers; ++customer) {
        for (Coin coin : { Coin::Kvt, Coin::Btc, Coin::Pkoin }) {
            for (const BankWallet& wallet : bankWallets(coin, customer))
                scanArrivals(customer, coin, wallet.internal, false);
        }
    }
    return true;
}

// Fills in the real sign-in form and returns without waiting for the answer, so the caller must
// settle. m_signedIn changes at once, and from then on it decides whose wallets the bank is asked
// for by default and whom answers are credited to.
void World::signInAs(int customer)
{
    QWidget* account = m_window->findChild<QWidget*>(view::Account);
    account->findChild<QLineEdit*>(QStringLiteral("EditEmail"))->setText(m_customers[customer].email);
    account->findChild<QLineEdit*>(QStringLiteral("EditPassword"))->setText(m_customers[customer].password);
    account->findChild<QAbstractButton*>(QStringLiteral("ButtonSignIn"))->click();
    m_signedIn = customer;
}

// Ending a fade or handling events can start new tasks, so one wait is not enough. It returns when
// a round ends with no task active, and gives up silently after 50 rounds.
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
    // The count is read before waiting, so an idle signal that has already passed cannot leave the
    // loop hanging. It is read again after each wake-up because a finished task may have started
    // another; the limit runs across all these waits.
    while (tasks.activeCount() > 0 && limit.isActive())
        loop.exec();
    QCoreApplication::processEvents();
}

// Brings the record up to date with what the client did since the last call. It goes through the
// requests twice: first to drop outdated wallet lists and find the coins paid in, then in their
// order, because a read clears a stale mark only when it comes after the payment.
void World::noteStep()
{
    // A credit counts as fresh only for the step in which the client first listed it.
    for (Credit& credit : credits)
        credit.fresh = false;
    const QList<SeenRequest> requests = m_watch->take();
    QSet<int> paidIn;
    bool payout = false;
    for (const SeenRequest& request : requests) {
        const auto coin = coinOfPort(request.port);
        if (!coin || isRead(request.type))
            continue;
        // A payment may reach a wallet of either customer.
        for (auto& cached : m_bankWallets)
            cached[int(*coin)].reset();
        if (movesMoney(request.type)) {
            paidIn.insert(int(*coin));
            // Money leaving the exchange account may be a delivery, so the invoices are counted
            // again below.
            payout = payout || request.wallet == m_app->session().exchangeAccount;
        }
    }
    bool scanned = false;
    for (const SeenRequest& request : requests) {
        const auto coin = coinOfPort(request.port);
        if (coin && movesMoney(request.type)) {
            // What arrived counts from the first payment on: reads before it could not have seen it.
            if (!std::exchange(scanned, true)) {
                // The credits must exist before the reads that follow are noted: noteRead marks a
                // credit as listed only if it is already in the list.
                for (int customer = 0; customer < kCustomers; ++customer) {
                    for (int paid : std::as_const(paidIn)) {
                        for (const BankWallet& wallet : bankWallets(Coin(paid), customer))
                            scanArrivals(customer, Coin(paid), wallet.internal, true);
                    }
                }
            }
            notePayment(*coin);
        }
        noteRead(request);
    }
    for (const SeenAnswer& answer : m_watch->takeAnswers())
        noteAnswer(answer);
    // Comes after the answers, so that an invoice issued in this same step is already in the list
    // and is counted.
    if (payout)
        countDeliveries();
    // Stays set until audit takes it, even when several steps pass in between.
    m_auditDue = m_auditDue || !paidIn.isEmpty();
    notices = std::exchange(m_notices->bodies, {});
}

// Matches the whole type name. A new kind of payment request must be added here, or it leaves no
// balance stale and no audit due.
bool World::movesMoney(const QString& type)
{
    static const QStringList types { QStringLiteral("send_raw_transaction_kestrova"),
        QStringLiteral("send_raw_transaction_bitcoin"), QStringLiteral("send_raw_transaction_pocketcoin"),
        QStringLiteral("withdrawal") };
    return types.contains(type);
}

// Marks each wallet of the signed-in customer in this coin, not only the paying one. Both marks
// stay until noteRead sees the client fetch the balance again.
void World::notePayment(Coin coin)
{
    m_paidCoins.insert(int(coin));
    for (const BankWallet& wallet : bankWallets(coin)) {
        Track& track = m_tracks[trackKey(coin, wallet.internal)];
        track.balanceStale = true;
        track.paidStale = true;
    }
}

// Hands over the coins paid since the last call, together with the customer signed in now, and
// starts a new empty set.
void World::rereadsRun()
{
    rereads = Rereads { m_signedIn, std::exchange(m_paidCoins, {}) };
}

// Follows an invoice from its issue to the report of its payment, as the client was told. An
// answer that did not arrive is skipped, because the client knows nothing of it.
void World::noteAnswer(const SeenAnswer& answer)
{
    static const QRegularExpression number(QStringLiteral("Invoice No\\. (\\d+)"));
    if (!answer.arrived)
        return;
    const QRegularExpressionMatch match = number.match(answer.reply);
    if (!match.hasMatch())
        return;
    if (answer.request.type == QLatin1String("invoice")) {
        const Coin coin = answer.request.value("currency") == QLatin1String("BTC") ? Coin::Btc : Coin::Kvt;
        // An invoice is kept only together with the purchase filled in for its coin, as
        // countDeliveries later needs the wallet, amount, address and comment to recognise the
        // delivery.
        if (const auto& filled = purchaseFilled[purchaseIndex(coin)])
            invoices.append({ m_signedIn, match.captured(1), coin, *filled });
        return;
    }
    // The reply must name the invoice and say that it was paid; a refresh that still waits for the
    // money changes nothing.
    if (answer.request.type != QLatin1String("refresh")
        || !answer.reply.contains(QLatin1String("Payment was successful!")))
        return;
    for (Invoice& invoice : invoices) {
        if (invoice.customer == m_signedIn && invoice.number == match.captured(1))
            invoice.reported = true;
    }
}

// Finds the records of a wallet not seen before and, with arrivals set, makes a credit of each
// that brings money in. When the history cannot be read nothing is marked, so the next scan still
// finds them.
void World::scanArrivals(int customer, Coin coin, const QString& wallet, bool arrivals)
{
    QList<BankRecord> records;
    if (!m_bank->history(m_customers[customer], coin, wallet, records))
        return;
    QSet<QString>& seen = m_recordsSeen[trackKey(coin, wallet)];
    Track& track = m_tracks[trackKey(coin, wallet)];
    // Oldest first, as they came.
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (seen.contains(record->key))
            continue;
        // Marked before the amount is looked at, so outgoing records and those of the first scan
        // are not considered again.
        seen.insert(record->key);
        if (!arrivals || record->amount <= 0)
            continue;
        // Keeps with the credit whether the client had read this wallet's history before the money
        // came.
        credits.append({ coin, wallet, record->amount, track.historyRead });
        // Only balanceStale is set here. paidStale is kept for payments the client made itself, so
        // that the two causes can be told apart.
        track.balanceStale = true;
    }
}

// The coins a delivery brings show in the history of the wallet they go to:
// KVT with the purchase's comment, coins at its address.
void World::countDeliveries()
{
    QHash<QString, QList<BankRecord>> histories;
    for (Invoice& invoice : invoices) {
        const Purchase& purchase = invoice.purchase;
        const QString key = QString::number(purchase.owner) + u'/' + trackKey(invoice.coin, purchase.wallet);
        // Several invoices may go to the same wallet, so each history is fetched once per call.
        // One that cannot be read counts as empty.
        if (!histories.contains(key)) {
            QList<BankRecord> records;
            if (!m_bank->history(m_customers[purchase.owner], invoice.coin, purchase.wallet, records))
                records.clear();
            histories.insert(key, records);
        }
        int count = 0;
        for (const BankRecord& record : histories[key]) {
            // KVT must match the comment and the exact amount. For the other coins the address
            // decides and the amount may differ by 5 of the smallest units: 99995 matches a
            // purchase of 100000, 99994 does not.
            const bool delivery = invoice.coin == Coin::Kvt
                ? record.comment == purchase.comment && record.amount == purchase.amount
                : record.address == purchase.address && qAbs(record.amount - purchase.amount) <= 5;
            count += record.amount > 0 && delivery ? 1 : 0;
        }
        // The count never goes down, so a delivery once seen stays counted when the history can no
        // longer be read. A value of 2 means the same purchase was delivered twice.
        invoice.deliveries = qMax(invoice.deliveries, count);
    }
}

// Pays through the service's own command, which the client's transport does not see. The audit is
// therefore made due here, whatever the command returned.
bool World::pay(Invoice& invoice)
{
    const int code = m_service->command({ QStringLiteral("pay-invoice"), QStringLiteral("--email"),
        m_customers[invoice.customer].email, QStringLiteral("--id"), invoice.number });
    m_auditDue = true;
    invoice.paid = code == 0;
    return invoice.paid;
}

// Has three answers: true when nothing is left of the invoice's credit, false when some is, and
// empty when there is no credit row or the database could not be read. Only true is remembered, so
// the other two are looked up again on the next call.
std::optional<bool> World::settled(Invoice& invoice)
{
    if (invoice.settled)
        return true;
    sqlite3* db = nullptr;
    const QByteArray path = (m_service->dataDir() + QStringLiteral("/service.db")).toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close(db);
        return std::nullopt;
    }
    // The service may hold a lock on the file at this moment, so the query waits up to five
    // seconds instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    std::optional<bool> found;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT usd_left FROM credits WHERE invoice_id=?", -1, &statement, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int64(statement, 1, invoice.number.toLongLong());
        // The amount is a floating-point number, so a remainder of a billionth or less counts as
        // nothing left.
        if (sqlite3_step(statement) == SQLITE_ROW)
            found = sqlite3_column_double(statement, 0) <= 1e-9;
    }
    // The statement must be finalized before closing, as sqlite3_close refuses a connection that
    // still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    invoice.settled = found.value_or(false);
    return found;
}

// Asks the bank anew each time, as the owner of the purchase and not as the customer signed in.
bool World::destinationHeld(const Invoice& invoice)
{
    return bankAddresses(invoice.coin, invoice.purchase.wallet, invoice.purchase.owner)
        .contains(invoice.purchase.address);
}

// An empty result means either that no audit was due or that it passed. The mark is taken before
// the command runs, so a failing audit is reported once and not repeated until money moves again.
std::optional<QString> World::audit()
{
    if (!std::exchange(m_auditDue, false))
        return std::nullopt;
    QString output;
    const int code = m_service->command({ QStringLiteral("audit") }, &output);
    if (code == 0)
        return std::nullopt;
    return output.trimmed().isEmpty() ? QStringLiteral("the audit ended with %1").arg(code)
                                      : output.trimmed();
}

// Finds an open message box by its object name, so the names must match those the client gives its
// boxes. Hidden boxes can still be children of the window, hence the test for visibility. Returns
// null when none is open.
QMessageBox* World::paymentDialog() const
{
    static const QStringList handlers { QStringLiteral("OnLostAnswerDialog"),
        QStringLiteral("OnRepeatSendDialog"), QStringLiteral("InformationDialog") };
    for (QMessageBox* box : m_window->findChildren<QMessageBox*>()) {
        if (box->isVisible() && handlers.contains(box->objectName()))
            return box;
    }
    return nullptr;
}

void World::rememberPassphrase(Coin coin, const QString& wallet, const QString& passphrase)
{
    m_passphrases.insert(trackKey(coin, wallet), passphrase);
}

// Moves the passphrase to the new name, so that passphraseOf finds it there. A wallet with none
// remembered gets no entry.
void World::renamed(Coin coin, const QString& before, const QString& after)
{
    if (const auto kept = m_passphrases.take(trackKey(coin, before)); !kept.isEmpty())
        m_passphrases.insert(trackKey(coin, after), kept);
}

// Empty when no passphrase was remembered for the wallet.
QString World::passphraseOf(Coin coin, const QString& wallet) const
{
    return m_passphrases.value(trackKey(coin, wallet));
}

// Tells reads from requests that may change something, by opening or by whole name: listunspent
// passes through its opening, signin by name. An unknown type counts as a change, which costs no
// more than asking the bank for the wallet lists again.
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

// Accepts the relay's ports and the service's own, so a request is recognised whichever way it
// went. Requests to other ports give no coin and are left out of the record.
std::optional<Coin> World::coinOfPort(int port) const
{
    if (port == m_relay->mainPort() || port == m_service->mainPort())
        return Coin::Kvt;
    if (port == m_relay->bitcoinPort() || port == m_service->bitcoinPort())
        return Coin::Btc;
    if (port == m_relay->pocketcoinPort() || port == m_service->pocketcoinPort())
        return Coin::Pkoin;
    return std::nullopt;
}

// Puts the coin first, so that wallets of the same name in two coins stay apart: a KVT wallet
// named Savings becomes 0/Savings.
QString World::trackKey(Coin coin, const QString& wallet)
{
    return QString::number(int(coin)) + u'/' + wallet;
}

// Notes what the client learned from a read. Balances and histories are separate: a balance read
// clears the stale marks, while a history read lists credits and leaves the marks alone.
void World::noteRead(const SeenRequest& request)
{
    const auto coin = coinOfPort(request.port);
    if (!coin)
        return;
    if (*coin == Coin::Kvt && request.type == QLatin1String("get_kestrova_wallets")) {
        // The list carries every KVT balance of the customer signed in.
        for (const BankWallet& wallet : bankWallets(Coin::Kvt)) {
            Track& track = m_tracks[trackKey(Coin::Kvt, wallet.internal)];
            track.balanceStale = track.paidStale = false;
        }
        return;
    }
    // Outside KVT the balance comes from the unspent outputs of one wallet, so only that wallet's
    // marks are cleared.
    if (*coin != Coin::Kvt && request.type == QLatin1String("listunspent")) {
        Track& track = m_tracks[trackKey(*coin, request.wallet)];
        track.balanceStale = track.paidStale = false;
        return;
    }
    const bool history = *coin == Coin::Kvt ? request.type == QLatin1String("listtransactions_kestrova")
                                            : request.type == QLatin1String("listtransactions");
    if (!history)
        return;
    m_tracks[trackKey(*coin, request.wallet)].historyRead = true;
    for (Credit& credit : credits) {
        // A credit is listed once. Later reads of the same history pass it by, so it cannot become
        // fresh a second time.
        if (credit.coin == *coin && credit.wallet == request.wallet && !credit.listed) {
            credit.listed = true;
            credit.fresh = credit.announceable;
        }
    }
}

// A negative customer means the one signed in. The list is kept until noteStep or credit drops it,
// and the returned reference holds no longer than that. A failed query is kept as an empty list in
// the same way.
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

// Not cached, unlike the wallets: each call asks the bank.
QStringList World::bankAddresses(Coin coin, const QString& wallet, int customer)
{
    QStringList addresses;
    m_bank->addresses(m_customers[customer < 0 ? m_signedIn : customer], coin, wallet, addresses);
    return addresses;
}

// Lists what the open question could delete for the signed-in customer, as pairs of the bank's
// name and the name displayed. For addresses it covers the wallets of the coin together, and both
// halves are the address itself.
QList<QPair<QString, QString>> World::deletable(const Question& question)
{
    QList<QPair<QString, QString>> items;
    for (const BankWallet& wallet : bankWallets(question.coin)) {
        if (question.wallet) {
            items.append({ wallet.internal, wallet.display });
            continue;
        }
        for (const QString& address : bankAddresses(question.coin, wallet.internal))
            items.append({ address, address });
    }
    return items;
}

// Lets money arrive from outside through a service command. The client's transport sees nothing of
// it, so the steps noteStep takes after a payment are done here: dropping the wallet list, making
// the audit due and scanning for the arrival.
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
    m_auditDue = true;
    scanArrivals(customer, coin, wallet.internal, true);
}

// True after money arrived or a payment was made, until the client reads the balance again. Asking
// about an unknown wallet adds no entry.
bool World::balanceStale(Coin coin, const QString& wallet) const
{
    return m_tracks.value(trackKey(coin, wallet)).balanceStale;
}

// True only after a payment the client made; money that merely arrived does not set it.
bool World::paidStale(Coin coin, const QString& wallet) const
{
    return m_tracks.value(trackKey(coin, wallet)).paidStale;
}

// Empty when no panel is shown and also for the fiat panel, which belongs to no coin; fiatShown
// tells these two cases apart.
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
    return isShown(view::Browser);
}

bool World::isShown(const QString& view) const
{
    return m_app->navigator().isShown(view);
}

} // namespace kestrova::test::invariants
