#pragma once

#include "net/Chain.h"
#include "net/Rereads.h"
#include "payments/CalculatorTick.h"
#include "payments/FlowJournal.h"
#include "payments/PaymentReplies.h"
#include "payments/PaymentRequests.h"
#include "payments/PaymentSheet.h"
#include "payments/Purchases.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestrova {

class Banner;
class Dialogs;
class Navigator;
class Rates;
class Requests;
class Session;
struct SharedForms;

// What the payments read of the wallet ledgers and ask of them, handed in by
// the composition root.
struct WalletAccess {
    // The current wallet of a coin and its balance column.
    std::function<PayingWallet(Coin)> current;
    std::function<QString(Coin)> balance;
    // What the service has for exchange and purchase, BTC or PKOIN.
    std::function<double(Coin)> serviceAvailable;
    // When the current wallet sent this amount to this address in the last
    // 24 hours, the time of that send (the histories the client holds).
    std::function<std::optional<QDateTime>(Coin, const QString& address, double amount)> recentSend;
    // When the current wallet's history shows, in the last 24 hours, a
    // transfer of this amount whose comment opens so, its time.
    std::function<std::optional<QDateTime>(Coin, const QString& commentOpening, double amount)>
        recentTransfer;
};

// The ten payment panels: their calculators, recomputed once a second, and the
// send, exchange, withdrawal and purchase flows their confirm buttons start.
// A flow that ends, however it ended, resets its panel (nothing confirmed, and
// after a payment the bank made no amount either) and reads again what the
// table gives its action. A flow that loses an answer after money may have
// moved says what moved; it never sends a step again by itself. Each step is
// noted before it goes out, so one cut off by quitting is told at the next
// sign-in.
class Payments : public QObject {
    Q_OBJECT
public:
    Payments(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        SharedForms& forms, const Rates& rates, WalletAccess wallets, PurchaseBook& purchases,
        FlowJournal& journal, QObject* parent = nullptr);
    ~Payments() override;

    PaymentSheet& sheet(Member member) { return *m_sheets[int(member)]; }

    // The calculator tick runs from start-up to exit; it rests while the scan panel is shown.
    void startTicking() { m_tick.start(); }
    void tick();

    // A confirm button: asks once more for a repeated payment, then starts the flow.
    void confirm(Member member);

    // The reads of each action (app/Chains.cpp), run 2 s after a flow ended,
    // so that the bank has booked what it did.
    void setRereads(std::function<Chain(Action)> rereads) { m_rereads = std::move(rereads); }
    Chain rereads(Action action) const { return m_rereads ? m_rereads(action) : Chain(); }
    static Action actionOf(Member member);
    bool afterSendPending() const { return m_afterSend.isActive(); }

    // Whether a flow that moves money is under way: quitting now would cut it.
    bool flowsUnderWay() const { return m_flows > 0; }

    // The session ended: every panel's figures go, and no timer of the old
    // session starts a flow or a request (the next sign-in resumes purchases).
    void endSession();

    // After a sign-in: the account's waiting invoices are polled again, those
    // being delivered delivered again (with their request id), and steps that
    // a quit cut off are told.
    void resumePurchases(const QString& email);
    PurchaseBook& purchases() { return m_purchases; }
    bool polling() const { return m_poll.isActive(); }
    // The payment poll's tick; one poll at a time.
    void RefreshPayments();

signals:
    // The purchase was delivered: the fiat panel is shown.
    void fiatPanelWanted();
    // The Bitcoin purchase button writes the settings file.
    void settingsSaveWanted();
    // A flow has ended, once its panel was reset.
    void flowEnded();

private:
    // A flow's figures, taken when it starts, and the step it has reached, so
    // that a step whose answer was lost can be tried again with the same figures.
    struct Run {
        Member member;
        PayingWallet wallet;
        PaymentFields fields;
        PaymentValues values;
        ExchangeAccount account;
        // One per step that moves money, when the bank reads them.
        std::array<QString, 3> requestIds;
        int step = 0;
        QString payoutReply; // KVT to coin: the refused payout, shown once the KVT are back
        std::optional<PendingInvoice> invoice; // a delivery's
        QString id; // in the journal
        // The signed-in account whose money the run moves: no step of it goes
        // out once another has signed in.
        QString customer;
        enum class Outcome { Unknown, Done, Refused, NotSent };
        Outcome outcome = Outcome::Unknown;
    };
    using StepUrl = std::function<QString(const RequestContext&, const QString& requestId)>;

    void confirmChecked(Member member, bool askRepeat);
    std::optional<QString> repeatQuestion(Member member);
    Run newRun(Member member, std::optional<PendingInvoice> invoice = std::nullopt);
    void start(Run run);
    void runFlow(Run& run);
    // Flows, on their tasks.
    void SendKVT(Run& run);
    void SendCoin(Run& run, Coin coin);
    void ExchangeKVTToCoin(Run& run, Coin coin);
    void ExchangeCoinToKVT(Run& run, Coin coin);
    void WithdrawalKVTToIBAN(Run& run);
    void Buy(Run& run);
    void Deliver(Run& run);
    void deliverNext();

    // On the user-interface thread: the panel's fields, the passphrase cleared
    // for a wallet without one.
    PaymentFields fieldsOf(Member member, Coin payingCoin);
    ExchangeAccount exchangeAccount() const;
    // A request that may move money, noted in the journal first; a lost
    // answer is told and ends the flow.
    QString moneyStep(Run& run, const StepUrl& url);
    void answerLost(const Run& run);
    // What a flow does after a reply: the panel, the banner.
    void apply(Run& run, const FlowStep& step);
    // On the user-interface thread once a flow has ended.
    void concluded(const Run& run);
    void tellCutOff();

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    const Rates& m_rates;
    WalletAccess m_wallets;
    PurchaseBook& m_purchases;
    FlowJournal& m_journal;
    std::array<std::unique_ptr<PaymentSheet>, kMemberCount> m_sheets;
    CalculatorTick m_calculators;
    QTimer m_tick;
    QTimer m_afterSend;
    QTimer m_poll;
    bool m_pollRunning = false;
    QTimer m_delivery;
    struct QueuedDelivery {
        QString customer;
        PendingInvoice invoice;
    };
    std::deque<QueuedDelivery> m_deliveries;
    QSet<QString> m_deliveriesInFlight; // their request ids
    void queueDelivery(const PendingInvoice& invoice);
    QTimer m_purchaseMessage;
    std::function<Chain(Action)> m_rereads;
    std::vector<Action> m_pendingRereads;
    std::deque<QString> m_deliveryReplies;
    int m_flows = 0;
};

} // namespace kestrova
