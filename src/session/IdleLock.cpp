/*
 * Runs one single-shot timer from sign-in and emits `locked` once the limit has passed since the
 * last input. activity() mostly just records the time; when the timer fires, limitPassed() runs it
 * on for the rest, leaves the lock waiting while a money flow is under way, or locks. A waiting
 * lock comes with flowEnded(), or is taken back by new input.
 */
#include "session/IdleLock.h"

#include "texts/Texts.h"

#include <QTimer>

#include <algorithm>

namespace kestrova {

IdleLock::IdleLock(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("IdleLockTimer"));
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early: ten minutes would be nine and a half.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &IdleLock::limitPassed);
}

int IdleLock::minutesOf(const QString& setting)
{
    bool ok = false;
    const int minutes = setting.trimmed().toInt(&ok);
    if (!ok || minutes < 0)
        return kDefaultMinutes;
    return std::min(minutes, kMaxMinutes);
}

void IdleLock::setMinutes(int minutes)
{
    m_minutes = std::clamp(minutes, 0, kMaxMinutes);
    setLimitMs(m_minutes * 60 * 1000);
}

void IdleLock::setLimitMs(int milliseconds)
{
    m_limitMs = std::max(milliseconds, 0);
    // A new limit while signed in starts a fresh count from now, and drops a lock that was waiting
    // for a flow.
    if (m_armed)
        signedIn();
}

void IdleLock::signedIn()
{
    signedOut();
    if (m_limitMs == 0)
        return;
    m_armed = true;
    m_sinceInput.start();
    m_timer->start(m_limitMs);
}

void IdleLock::signedOut()
{
    m_armed = false;
    m_waiting = false;
    m_inputSinceStart = false;
    m_timer->stop();
}

void IdleLock::activity()
{
    if (!m_armed)
        return;
    m_sinceInput.restart();
    // The timer has already fired and stands still while the lock waits, so input must start it
    // again, for the whole limit.
    if (m_waiting) {
        m_waiting = false;
        m_timer->start(m_limitMs);
        return;
    }
    m_inputSinceStart = true;
}

void IdleLock::limitPassed()
{
    if (!m_armed)
        return;
    if (m_inputSinceStart) {
        m_inputSinceStart = false;
        // With a limit of 600000 ms and the last input at 240000, the timer fires at 600000, finds
        // 360000 elapsed and runs on for 240000.
        m_timer->start(int(std::max<qint64>(0, m_limitMs - m_sinceInput.elapsed())));
        return;
    }
    if (m_flowsUnderWay && m_flowsUnderWay()) {
        m_waiting = true;
        return;
    }
    lock();
}

void IdleLock::flowEnded()
{
    if (!m_waiting || (m_flowsUnderWay && m_flowsUnderWay()))
        return;
    lock();
}

int IdleLock::remainingMs() const
{
    if (!m_armed || m_waiting)
        return -1;
    return int(std::max<qint64>(0, m_limitMs - m_sinceInput.elapsed()));
}

void IdleLock::lock()
{
    // Disarmed before the signal, so a slot that calls activity() or flowEnded() cannot lock a
    // second time.
    signedOut();
    emit locked();
}

QString IdleLock::message() const
{
    return texts::tr("Signed out after %1 minutes without activity.").arg(m_minutes);
}

} // namespace kestrova
