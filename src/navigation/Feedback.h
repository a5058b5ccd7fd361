#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "navigation/Views.h"

namespace kestrova {

class Navigator;

// The busy spinner in the toolbar: one indicator for all chains. It turns
// while any chain of requests runs.
class Busy : public QObject {
    Q_OBJECT
public:
    explicit Busy(QObject* parent = nullptr);

    bool isOn() const { return m_on; }
    // The refresh button stays hidden until the first request has finished.
    bool refreshButtonShown() const { return !m_on && m_finishedOnce; }
    int arcAngle() const { return m_angle; }

    // One more chain in flight; the request layer calls it when a chain starts.
    void ShowArc1();
    // One chain fewer; the spinner stops when none is left.
    void RectVisFalseDo();

signals:
    void changed();
    void arcAngleChanged(int angle);

private:
    int m_chains = 0;
    bool m_on = false;
    bool m_finishedOnce = false;
    int m_angle = 0;
    QTimer m_timer;
};

// The message banner: text, height, optional OK and Cancel, and a countdown on
// the banner timer's ticks. A new message replaces the shown one and restarts
// the countdown with its own seconds.
class Banner : public QObject {
    Q_OBJECT
public:
    explicit Banner(Navigator& navigator, QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    int seconds() const { return m_seconds; }
    int height() const { return m_height; }
    bool hasOk() const { return m_ok; }
    bool hasCancel() const { return m_cancel; }
    bool isShown() const;

    void show(const QString& text, int seconds, int height, bool ok = false, bool cancel = false);
    // OK, Cancel, the close button or a tap: fades the banner out at once.
    void dismiss();
    // One tick of the once-a-second banner timer.
    void tick();
    // The banner timer runs from start-up to exit.
    void startTimer() { m_timer.start(); }

signals:
    void changed();

private:
    Navigator& m_navigator;
    QString m_text;
    int m_seconds = 0;
    int m_height = 100;
    bool m_ok = false;
    bool m_cancel = false;
    int m_ticks = 0;
    QTimer m_timer;
};

// The wait overlay (`RectWait`) over the whole window: shown while a chain
// that blocks the screen runs (sign-in, pull-to-refresh), and by the chains it
// starts. A tap hides it early.
class WaitHolds : public QObject {
    Q_OBJECT
public:
    explicit WaitHolds(Navigator& navigator, QObject* parent = nullptr);

    void hold();
    void release();
    bool isHeld() const { return m_holds > 0; }

private:
    Navigator& m_navigator;
    int m_holds = 0;
};

// Says once that the bank cannot be reached: one banner for a burst of
// failures, nothing from background refreshes until a request gets through
// again.
class ConnectionNotice : public QObject {
    Q_OBJECT
public:
    explicit ConnectionNotice(Banner& banner, QObject* parent = nullptr);

    // A request the user asked for may remind once the last banner is this old.
    static constexpr qint64 kBurstMs = 10000;

    void failed(bool background);
    // The user was told of a failure in other words; the burst has begun.
    void markTold();
    void succeeded() { m_down = false; }
    bool isDown() const { return m_down; }

private:
    Banner& m_banner;
    bool m_down = false;
    qint64 m_shownAtMs = 0;
};

} // namespace kestrova
