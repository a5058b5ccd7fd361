#pragma once

#include "app/App.h"
#include "coins/NodeLedger.h"
#include "payments/Payments.h"
#include "screens/Screens.h"
#include "session/IdleLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>

namespace kestrova::test {

namespace timers {

// The client's timers have no parent and no accessor, so findChild cannot
// reach them. An explicit instantiation may name a private member (access is
// not checked there); this hands a test the member pointer. A named, parented
// timer in the client would make this unneeded.
template <typename Tag, typename Tag::Member M> struct Reach {
    friend typename Tag::Member member(Tag) { return M; }
};

struct NewestWalletTimer {
    using Member = QTimer NodeLedger::*;
    friend Member member(NewestWalletTimer);
};
struct RefreshTimer {
    using Member = QTimer Screens::*;
    friend Member member(RefreshTimer);
};

// The payments' timers share a member type: a tag each, told apart by number.
template <int N> struct PaymentsTimer {
    using Member = QTimer Payments::*;
};
using CalculatorTimer = PaymentsTimer<0>;
using AfterSendTimer = PaymentsTimer<1>;
using PollTimer = PaymentsTimer<2>;
using DeliveryTimer = PaymentsTimer<3>;
using PurchaseMessageTimer = PaymentsTimer<4>;
QTimer Payments::*member(CalculatorTimer);
QTimer Payments::*member(AfterSendTimer);
QTimer Payments::*member(PollTimer);
QTimer Payments::*member(DeliveryTimer);
QTimer Payments::*member(PurchaseMessageTimer);

template struct Reach<NewestWalletTimer, &NodeLedger::m_newestWallet>;
template struct Reach<RefreshTimer, &Screens::m_refreshTimer>;
template struct Reach<CalculatorTimer, &Payments::m_tick>;
template struct Reach<AfterSendTimer, &Payments::m_afterSend>;
template struct Reach<PollTimer, &Payments::m_poll>;
template struct Reach<DeliveryTimer, &Payments::m_delivery>;
template struct Reach<PurchaseMessageTimer, &Payments::m_purchaseMessage>;

} // namespace timers

// The client's own timers, held: none fires by itself, each fires when the
// test says so, as it would had its time passed just then. Steps of a test
// then stay the same however fast the machine runs them.
class ClientTimers : public QObject {
public:
    enum Which {
        NewestBitcoinWallet,
        NewestPocketcoinWallet,
        FiveMinuteRefresh,
        // The payment calculators' second.
        CalculatorTick,
        // The reads 2 s after a payment flow ended.
        AfterSend,
        // The 10 s poll of the bank for paid invoices.
        PaymentPoll,
        // A second after a payment was reported: the next delivery.
        Delivery,
        // A second after a delivery's answer: the banner that shows it.
        PurchaseMessage,
        // The minutes without input after which the client signs out.
        IdleLimit,
        Count
    };

    explicit ClientTimers(App& app)
    {
        m_timers[NewestBitcoinWallet] = &(app.bitcoin().*member(timers::NewestWalletTimer {}));
        m_timers[NewestPocketcoinWallet] = &(app.pocketcoin().*member(timers::NewestWalletTimer {}));
        m_timers[FiveMinuteRefresh] = &(app.screens().*member(timers::RefreshTimer {}));
        Payments& payments = app.payments();
        m_timers[CalculatorTick] = &(payments.*member(timers::CalculatorTimer {}));
        m_timers[AfterSend] = &(payments.*member(timers::AfterSendTimer {}));
        m_timers[PaymentPoll] = &(payments.*member(timers::PollTimer {}));
        m_timers[Delivery] = &(payments.*member(timers::DeliveryTimer {}));
        m_timers[PurchaseMessage] = &(payments.*member(timers::PurchaseMessageTimer {}));
        m_timers[IdleLimit] = app.idleLock().findChild<QTimer*>(QStringLiteral("IdleLockTimer"));
        for (QTimer* timer : m_timers)
            m_held.insert(timer, true);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ClientTimers() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool isActive(Which which) const { return m_timers[which]->isActive(); }

    // The timer's time has come: its own timer event, as the event loop sends it.
    void fire(Which which)
    {
        QTimer* timer = m_timers[which];
        if (!timer->isActive())
            return;
        m_held[timer] = false;
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        m_held[timer] = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        const auto held = m_held.constFind(watched);
        return held != m_held.constEnd() && *held;
    }

private:
    QTimer* m_timers[Count] = {};
    QHash<const QObject*, bool> m_held;
};

} // namespace kestrova::test
