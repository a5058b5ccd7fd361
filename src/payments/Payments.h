#pragma once

#include "payments/CalculatorTick.h"
#include "payments/PaymentReplies.h"
#include "payments/PaymentRequests.h"
#include "payments/PaymentSheet.h"
#include "payments/Purchases.h"
#include "shell/Chain.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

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
    // The coin's wallet made current again, reloading it.
    std::function<void(Coin)> reload;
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
// A flow that loses an answer after money may have moved says what moved and
// reads the wallets involved again; it never sends a step again by itself.
class Payments : public QObject {
    Q_OBJECT
public:
    Payments(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        SharedForms& forms, const Rates& rates, WalletAccess wallets, PurchaseBook& purchases,
        QObject* parent = nullptr);
    ~Payments() override;

    PaymentSheet& sheet(Member member) { return *m_sheets[int(member)]; }

    // The calculator tick runs from start-up to exit; it rests while the scan panel is shown.
    void startTicking() { m_tick.start(); }
    void tick();

    // A confirm button: asks once more for a repeated payment, then starts the flow.
    void confirm(Member member);

    // The after-send refresh chain, run 2 s after a KVT send or exchange.
    void setAfterSendChain(Chain chain) { m_afterSendChain = std::move(chain); }
    const Chain& afterSendChain() const { return m_afterSendChain; }
    bool afterSendPending() const { return m_afterSend.isActive(); }

    // Purchases: invoices waiting for their payment are polled, each paid one
    // delivered once. After a sign-in the account's waiting invoices are polled again.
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
    void Buy(Coin coin);
    void Deliver(Run& run);
    void deliverNext();

    // On the user-interface thread: the panel's fields, the passphrase cleared
    // for a wallet without one.
    PaymentFields fieldsOf(Member member, Coin payingCoin);
    ExchangeAccount exchangeAccount() const;
    // A request that may move money; a lost answer is told and ends the flow.
    QString moneyStep(Run& run, const StepUrl& url);
    void answerLost(const Run& run);
    void reloadAfterLoss(Coin coin);
    // What a flow does after a reply: the panel, the banner, the reload.
    void apply(Member member, const FlowStep& step, std::function<void()> reload);
    void afterSend();

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    const Rates& m_rates;
    WalletAccess m_wallets;
    PurchaseBook& m_purchases;
    std::array<std::unique_ptr<PaymentSheet>, kMemberCount> m_sheets;
    CalculatorTick m_calculators;
    QTimer m_tick;
    QTimer m_afterSend;
    QTimer m_poll;
    bool m_pollRunning = false;
    QTimer m_delivery;
    std::deque<PendingInvoice> m_deliveries;
    QTimer m_purchaseMessage;
    Chain m_afterSendChain;
    QString m_deliveryReply;
};

} // namespace kestrova
