#pragma once

#include "support/BankView.h"
#include "support/ClientTimers.h"
#include "support/LocalService.h"
#include "support/WatchingTransport.h"

#include "app/App.h"
#include "desktop/Notifier.h"
#include "ui/MainWindow.h"

#include <QHash>
#include <QTemporaryDir>

#include <memory>
#include <optional>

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
// real client signed in as the demo customer with its window on the offscreen
// platform; what the harness knows besides: which reads the client made,
// which money arrived and whether the client has read it since.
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
    ClientTimers& timers() { return *m_timers; }

    // The customers: 0 the demo customer, 1 the other one.
    static constexpr int kCustomers = 2;
    int signedIn() const { return m_signedIn; }
    // The log-in panel's fields and its sign-in button.
    void signInAs(int customer);

    // The service's wallets of a customer (the signed-in one by default), read
    // again after a step that may have changed them.
    const QList<BankWallet>& bankWallets(Coin coin, int customer = -1);

    // A counter for names the steps give (wallets "W7", labels "L8").
    int next() { return ++m_serial; }

    // The coin of the coin panel shown, none for the fiat panel or none shown.
    std::optional<Coin> coinShown() const;
    bool fiatShown() const;
    bool browserShown() const;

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
    // A credit came since the client last read the wallet's balance.
    bool balanceStale(Coin coin, const QString& wallet) const;
    // The notices of the last step.
    QStringList notices;

private:
    struct Track {
        bool historyRead = false;
        bool balanceStale = false;
    };
    static QString trackKey(Coin coin, const QString& wallet);
    void waitForTasks();
    std::optional<Coin> coinOfPort(int port) const;
    void noteRead(const SeenRequest& request);
    static bool isRead(const QString& type);

    std::unique_ptr<LocalService> m_service;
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
};

} // namespace kestrova::test::invariants
