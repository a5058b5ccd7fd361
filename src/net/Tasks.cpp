/*
 * Runs chains of blocking work on pool threads and lends them the user-interface thread one step
 * at a time. start counts a body in m_active; the body fetches on its own thread and uses onUi for
 * steps that belong to the other. Once shutdown has set m_closing, start drops new bodies and a
 * task's next hand-over throws, which unwinds the body to the catches in start. That brings
 * m_active down to zero, which shutdown and waitForIdle wait for.
 */
#include "net/Tasks.h"

#include "net/Transport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcTasks, "kestrova.tasks")

namespace kestrova {

namespace {

class TaskCancelled : public std::exception { };

} // namespace

Tasks::Tasks(Transport& transport, QObject* parent)
    : QObject(parent)
    , m_transport(transport)
{
    // Tasks mostly wait on the network; timer and user chains must not queue
    // behind each other.
    m_pool.setMaxThreadCount(64);
    m_pool.setExpiryTimeout(10000);
}

Tasks::~Tasks()
{
    shutdown();
}

bool Tasks::onUiThread()
{
    return QCoreApplication::instance() == nullptr
        || QThread::currentThread() == QCoreApplication::instance()->thread();
}

void Tasks::start(std::function<void()> body)
{
    if (m_closing)
        return;
    ++m_active;
    m_pool.start([this, body = std::move(body)] {
        try {
            body();
        } catch (const TransportFailure&) {
        } catch (const TaskEnded&) {
        } catch (const TaskCancelled&) {
        } catch (const std::exception& fault) {
            qCCritical(lcTasks) << "a task ended by a fault:" << fault.what();
        } catch (...) {
            qCCritical(lcTasks) << "a task ended by an unknown fault";
        }
        // Counts down after the catches, so a body that threw is counted off too. idle is queued,
        // so it is emitted on this object's thread.
        if (--m_active == 0)
            QMetaObject::invokeMethod(this, &Tasks::idle, Qt::QueuedConnection);
    });
}

void Tasks::onUi(const std::function<void()>& step)
{
    // A blocking queued call to the current thread would wait for itself, so the step runs
    // directly here, even while closing.
    if (onUiThread()) {
        step();
        return;
    }
    if (m_closing)
        throw TaskCancelled();
    std::exception_ptr failure;
    bool cancelled = false;
    const bool invoked = QMetaObject::invokeMethod(
        this,
        [&] {
            // Closing may have begun while the step sat in the queue, so the flag is read again.
            if (m_closing) {
                cancelled = true;
                return;
            }
            try {
                step();
            } catch (...) {
                // An exception must not pass through Qt's event loop; it is carried to the waiting
                // task instead.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!invoked || cancelled)
        throw TaskCancelled();
    if (failure)
        std::rethrow_exception(failure);
}

QByteArray Tasks::getBytes(const QString& url, Delivery delivery, Peer peer)
{
    if (m_closing)
        throw TaskCancelled();
    return m_transport.get(url, delivery, peer);
}

void Tasks::warm(const QString& url, Peer peer, int connections)
{
    // Each connection opens on a task of its own, all at once.
    for (int i = 0; i < connections; ++i) {
        start([this, url, peer, connections] {
            try {
                m_transport.warm(url, peer, connections);
            } catch (const TransportFailure& failure) {
                qCDebug(lcTasks) << "a warm-up failed:" << failure.kindName();
            }
        });
    }
}

void Tasks::shutdown()
{
    if (m_closing.exchange(true))
        return;
    m_transport.abortAll();
    // Hand-overs already queued must run (as cancelled) for their tasks to end.
    while (m_active > 0) {
        // A task blocked in onUi needs this thread's events, so waiting on the pool alone would
        // deadlock.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_pool.waitForDone(10);
    }
    m_pool.waitForDone();
}

bool Tasks::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_active > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace kestrova
