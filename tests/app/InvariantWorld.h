#pragma once

#include "support/BankView.h"
#include "support/ClientTimers.h"
#include "support/LocalService.h"
#include "support/Relay.h"
#include "support/WatchingTransport.h"

#include "app/App.h"
#include "desktop/Notifier.h"
#include "payments/Calculator.h"
#include "ui/MainWindow.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <optional>

class QMessageBox;

namespace kestrova::test::invariants {

// "KVT", "Bitcoin", "Pocketcoin".
const char* coinWord(Coin coin);
// A coin's smallest unit in the coin: 100 cents, 100,000,000 satoshis.
qint64 unitOf(Coin coin);
// Cents or satoshis as the service writes them: "1.37", "0.00010037".
QString amountText(Coin coin, qint64 amount);

// Every notice the client raises, in order.
class NoticeRecorder : public Notifier {
public:
    void notify(const QString&, const QString& body) override { bodies.append(body); }
    QStringList bodies;
};

// A fresh bundled service with the demo customer and a second one, and the
// real client, behind the relay, signed in as the demo customer with its
// window on the offscreen platform; what the harness knows besides: which
// reads the client made, which money arrived and whether the client has read
// it since, which invoices the bank gave and which it was paid.
class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // False with the reason when the service or the client would not start.
    bool open(QString& error);

    // Runs the client until it rests: no task left, fades ended and the
    // list-sync tick, which follows a read at once, fired.
    void settle();
    // After a step has settled: takes the requests the client made (the bank
    // view reads again what a request other than a read may have changed)
    // and the notices it raised.
    void noteStep();

    App& app() { return *m_app; }
    MainWindow& window() { return *m_window; }
    const MainWindow& window() const { return *m_window; }
    ClientTimers& timers() { return *m_timers; }
    const ClientTimers& timers() const { return *m_timers; }
    // Between the client and the service; the bank view reads the service itself.
    Relay& relay() { return *m_relay; }

    // The customers: 0 the demo customer, 1 the other one.
    static constexpr int kCustomers = 2;
    int signedIn() const { return m_signedIn; }
    // The log-in panel's fields and its sign-in button.
    void signInAs(int customer);

    // The service's wallets of a customer (the signed-in one by default), read
    // again after a step that may have changed them.
    const QList<BankWallet>& bankWallets(Coin coin, int customer = -1);
    QStringList bankAddresses(Coin coin, const QString& wallet, int customer = -1);

    // A counter for names the steps give (wallets "W7", labels "L8").
    int next() { return ++m_serial; }

    // The passphrases the steps gave, by coin and the wallet's display name.
    void rememberPassphrase(Coin coin, const QString& wallet, const QString& passphrase);
    void renamed(Coin coin, const QString& before, const QString& after);
    QString passphraseOf(Coin coin, const QString& wallet) const;

    // The coin of the coin panel shown, none for the fiat panel or none shown.
    std::optional<Coin> coinShown() const;
    bool fiatShown() const;
    bool browserShown() const;
    bool isShown(const QString& view) const;

    // A question the window asks (a confirmation dialog), open until answered.
    struct Question {
        Coin coin;
        bool wallet;
        QString handler;
        // What the question names (a wallet's display name or an address)
        // and what that is to the service (the wallet's internal name).
        QString target;
        QString targetId;
    };
    std::optional<Question> question;
    // After OK to a delete question: the service's wallets (internal and
    // display names) or addresses before.
    struct Removal {
        Question question;
        QList<QPair<QString, QString>> before;
    };
    std::optional<Removal> removal;
    // What a delete question may remove, as the service holds it now: each
    // wallet of the coin (internal and display name) or each address of its
    // wallets (the address twice).
    QList<QPair<QString, QString>> deletable(const Question& question);

    // Money that reached a wallet through the service's `credit` command.
    struct Credit {
        Coin coin;
        QString wallet;
        // Cents or satoshis.
        qint64 amount;
        // The client had read the wallet's history before it came: only then
        // may a later read announce it.
        bool announceable;
        // A history read of its wallet during the last step was the first
        // to list it: a notice of that step may name it.
        bool fresh = false;
        bool listed = false;
        bool announced = false;
    };
    QList<Credit> credits;
    void credit(Coin coin, int customer, const BankWallet& wallet, qint64 amount);
    // A credit came, or a payment went out, since the client last read the wallet's balance.
    bool balanceStale(Coin coin, const QString& wallet) const;
    // A payment went out since.
    bool paidStale(Coin coin, const QString& wallet) const;
    // The notices of the last step.
    QStringList notices;

    // A dialog of the payments the window shows (a lost answer, a repeated
    // payment, a notice), open until answered.
    QMessageBox* paymentDialog() const;

    // Whether the agreement of each payment panel was ticked since its last flow ended.
    std::array<bool, kMemberCount> ticked {};

    // The reads after a payment were let run: for whom, and the coins the
    // payments since the ones before moved.
    struct Rereads {
        int customer = 0;
        QSet<int> coins;
    };
    std::optional<Rereads> rereads;
    void rereadsRun();
    // A payment went out since the reads after the last ones were let run.
    bool paymentsUnread() const { return !m_paidCoins.isEmpty(); }
    // The client signed out by itself: the reads after a payment go with the
    // session, and the next one reads each panel as it opens.
    void signedOutByClient() { m_paidCoins.clear(); }

    // What a purchase panel was last filled with: the wallet and address the
    // coins go to, the amount, the comment.
    struct Purchase {
        int owner = 0;
        QString wallet;
        QString address;
        qint64 amount = 0;
        QString comment;
    };
    std::optional<Purchase> purchaseFilled[2];
    static int purchaseIndex(Coin coin) { return coin == Coin::Btc ? 0 : 1; }
    // An invoice the bank gave the client: its number, whose it is, what it
    // buys and where it goes; whether the customer paid it, whether a report
    // of its payment reached the client, and how often its coins arrived.
    struct Invoice {
        int customer = 0;
        QString number;
        Coin coin = Coin::Kvt;
        Purchase purchase;
        bool paid = false;
        bool reported = false;
        int deliveries = 0;
        // The step left the address its coins go to (deleted it or its wallet).
        bool destinationGone = false;
        // A delivery used its payment up.
        bool settled = false;
    };
    QList<Invoice> invoices;
    bool pay(Invoice& invoice);
    // Whether a delivery used the invoice's payment up, as the service's
    // database holds it (its API does not tell); none when it cannot be read.
    std::optional<bool> settled(Invoice& invoice);
    // Whether the address the invoice's coins go to is still held by the service.
    bool destinationHeld(const Invoice& invoice);

    // The bank's audit after a step that may have moved money: its problems,
    // none when it is balanced or nothing moved.
    std::optional<QString> audit();

private:
    struct Track {
        bool historyRead = false;
        bool balanceStale = false;
        bool paidStale = false;
    };
    static QString trackKey(Coin coin, const QString& wallet);
    void waitForTasks();
    std::optional<Coin> coinOfPort(int port) const;
    void noteRead(const SeenRequest& request);
    void notePayment(Coin coin);
    void noteAnswer(const SeenAnswer& answer);
    static bool isRead(const QString& type);
    static bool movesMoney(const QString& type);
    // The records new in a wallet's history; those that brought money count as arrivals.
    void scanArrivals(int customer, Coin coin, const QString& wallet, bool arrivals);
    void countDeliveries();

    std::unique_ptr<LocalService> m_service;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<BankView> m_bank;
    BankCustomer m_customers[kCustomers];
    int m_signedIn = 0;
    QTemporaryDir m_folder;
    std::unique_ptr<App> m_app;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ClientTimers> m_timers;
    WatchingTransport* m_watch = nullptr;
    NoticeRecorder* m_notices = nullptr;
    int m_serial = 0;
    QHash<QString, Track> m_tracks;
    std::optional<QList<BankWallet>> m_bankWallets[kCustomers][3];
    QHash<QString, QSet<QString>> m_recordsSeen;
    QHash<QString, QString> m_passphrases;
    QSet<int> m_paidCoins;
    bool m_auditDue = false;
};

} // namespace kestrova::test::invariants
