#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace kestrova {

// Ends a session left unattended: once the limit has passed without the
// user's input while signed in, `locked` is emitted, and the subsystems each
// forget their part of the session. A money flow under way finishes first.
// Only the user's input counts: the window reports it through activity();
// timers, replies and refreshes never call it.
class IdleLock : public QObject {
    Q_OBJECT
public:
    explicit IdleLock(QObject* parent = nullptr);

    static constexpr int kDefaultMinutes = 10;
    static constexpr int kMaxMinutes = 60;
    // `[settings] lock_minutes`: 0 never locks, more than 60 is 60, and a text
    // that is no whole number from 0 up keeps the default.
    static int minutesOf(const QString& setting);

    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    // The limit in milliseconds (tests); the message still names the minutes.
    void setLimitMs(int milliseconds);
    int limitMs() const { return m_limitMs; }

    // Whether a money flow is under way: the lock then waits for its end.
    void setFlowsUnderWay(std::function<bool()> underWay) { m_flowsUnderWay = std::move(underWay); }

    // From a sign-in until the log-in panel shows again.
    void signedIn();
    void signedOut();
    bool isArmed() const { return m_armed; }

    // A key, a pointer press, move or wheel turn, a touch.
    void activity();
    // A money flow ended: a lock that waited for it comes now.
    void flowEnded();
    bool waitingForFlow() const { return m_waiting; }
    // Until the limit passes, counted from the last input; -1 when not armed
    // or waiting for a flow.
    int remainingMs() const;

    // "Signed out after %1 minutes without activity." in the interface language.
    QString message() const;

signals:
    void locked();

private:
    void limitPassed();
    void lock();

    // Named and parented, so tests can hold it and fire it when they choose.
    QTimer* m_timer;
    QElapsedTimer m_sinceInput;
    std::function<bool()> m_flowsUnderWay;
    int m_minutes = kDefaultMinutes;
    int m_limitMs = kDefaultMinutes * 60 * 1000;
    bool m_armed = false;
    // Input only notes its time, cheap for every pointer move; the timer, once
    // it fires, waits on for what is left since the last input.
    bool m_inputSinceStart = false;
    bool m_waiting = false;
};

} // namespace kestrova
