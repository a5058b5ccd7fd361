#pragma once

#include <QObject>
#include <QTimer>

namespace kestrova {

class Navigator;

// The one-shot timers that open a filled-in send panel two seconds after a
// scheduled payment or a scanned code filled it, over the coin panel shown.
class SendOpener : public QObject {
    Q_OBJECT
public:
    explicit SendOpener(Navigator& navigator, QObject* parent = nullptr);

    // KVT panel: the KVT send; Bitcoin or Pocketcoin panel: the exchange to KVT.
    void openSendSoon() { m_openSend.start(); }
    // Bitcoin or Pocketcoin panel: the coin's send.
    void openCoinSendSoon() { m_openCoinSend.start(); }
    bool isPending() const { return m_openSend.isActive() || m_openCoinSend.isActive(); }
    void cancel();

private:
    void openSend();
    void openCoinSend();

    Navigator& m_navigator;
    QTimer m_openSend;
    QTimer m_openCoinSend;
};

} // namespace kestrova
