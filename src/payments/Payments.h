#pragma once

#include "payments/CalculatorTick.h"
#include "payments/PaymentReplies.h"
#include "payments/PaymentRequests.h"
#include "payments/PaymentSheet.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <array>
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
};

// The ten payment panels: their calculators, recomputed once a second, and the
// send, exchange, withdrawal and purchase flows their confirm buttons start.
class Payments : public QObject {
    Q_OBJECT
public:
    Payments(Session& session, Requests& requests, Navigator& navigator, Banner& banner, Dialogs& dialogs,
        SharedForms& forms, const Rates& rates, WalletAccess wallets, QObject* parent = nullptr);
    ~Payments() override;

    PaymentSheet& sheet(Member member) { return *m_sheets[int(member)]; }

    // The calculator tick runs from start-up to exit; it rests while the scan panel is shown.
    void startTicking() { m_tick.start(); }
    void tick();

    // A confirm button: asks once more for a repeated send, then starts the flow.
    void confirm(Member member);

    // The after-send refresh chain, run 2 s after a KVT send or exchange.
    void setAfterSendChain(std::function<void()> chainOnTask) { m_afterSendChain = std::move(chainOnTask); }
    bool afterSendPending() const { return m_afterSend.isActive(); }
    bool polling() const { return m_poll.isActive(); }
    // The payment poll's tick.
    void RefreshPayments();

signals:
    // The purchase was delivered: the fiat panel is shown.
    void fiatPanelWanted();
    // The Bitcoin purchase button writes the settings file.
    void settingsSaveWanted();

private:
    struct Purchase {
        Coin coin;
        PaymentFields fields;
        PaymentValues values;
    };

    void start(Member member);
    // Flows, on their tasks.
    void SendKVT();
    void SendCoin(Coin coin);
    void ExchangeKVTToCoin(Coin coin);
    void ExchangeCoinToKVT(Coin coin);
    void WithdrawalKVTToIBAN();
    void Buy(Coin coin);
    void Deliver(Coin coin);

    // On the user-interface thread: the panel's fields and last figures, the
    // passphrase cleared for a wallet without one.
    PaymentFields fieldsOf(Member member, Coin payingCoin);
    ExchangeAccount exchangeAccount() const;
    QString get(const std::function<QString(const RequestContext&)>& url);
    // What a flow does after a reply: the panel, the banner, the spinner, the reload.
    void apply(Member member, const FlowStep& step, std::function<void()> reload);
    void afterSend();

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    Dialogs& m_dialogs;
    const Rates& m_rates;
    WalletAccess m_wallets;
    std::array<std::unique_ptr<PaymentSheet>, kMemberCount> m_sheets;
    CalculatorTick m_calculators;
    QTimer m_tick;
    QTimer m_afterSend;
    QTimer m_poll;
    QTimer m_btcPurchase;
    QTimer m_kvtPurchase;
    QTimer m_purchaseMessage;
    std::function<void()> m_afterSendChain;
    std::optional<Purchase> m_purchase;
    QString m_deliveryReply;
};

} // namespace kestrova
