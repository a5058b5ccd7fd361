/*
 * Waits two seconds and then fades in the send or exchange panel that belongs to the visible coin
 * panel. The two timers are independent, and cancel() stops both.
 */
#include "navigation/SendOpener.h"

#include "navigation/Navigator.h"
#include "navigation/Views.h"

namespace kestrova {

SendOpener::SendOpener(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{
    for (QTimer* timer : { &m_openSend, &m_openCoinSend }) {
        timer->setInterval(2000);
        // Single shot, so starting a timer that still runs begins its two seconds again.
        timer->setSingleShot(true);
    }
    connect(&m_openSend, &QTimer::timeout, this, &SendOpener::openSend);
    connect(&m_openCoinSend, &QTimer::timeout, this, &SendOpener::openCoinSend);
}

void SendOpener::cancel()
{
    m_openSend.stop();
    m_openCoinSend.stop();
}

void SendOpener::openSend()
{
    const auto open = [this](const QString& panel, const QString& sendPanel) {
        // The panel is looked up when the timer fires, not when it was started: if the user has
        // moved from Bitcoin to Pocketcoin meanwhile, the Pocketcoin exchange opens.
        if (m_navigator.isVisible(panel) && !m_navigator.isVisible(sendPanel))
            m_navigator.fadeIn(sendPanel);
    };
    open(view::Kestrova, view::SendKvt);
    open(view::Bitcoin, view::ExchangeBtcToKvt);
    open(view::Pocketcoin, view::ExchangePkoinToKvt);
}

void SendOpener::openCoinSend()
{
    if (m_navigator.isVisible(view::Bitcoin))
        m_navigator.fadeIn(view::SendBtc);
    if (m_navigator.isVisible(view::Pocketcoin))
        m_navigator.fadeIn(view::SendPkoin);
}

} // namespace kestrova
