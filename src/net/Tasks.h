#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "net/Transport.h"

#include <atomic>
#include <exception>
#include <functional>

namespace kestrova {

// Thrown to end a task without a message, as a transport failure does.
class TaskEnded : public std::exception {
public:
    const char* what() const noexcept override { return "task ended"; }
};

// Background tasks with a blocking hand-over to the user-interface thread.
// A task runs a fixed chain of operations; for each it hands over to build the
// URL, performs the GET itself, and hands over again to read the reply. A
// hand-over blocks the task until the user-interface thread has run it, so the
// steps of one chain never overlap, while separate chains may run side by side.
class Tasks : public QObject {
    Q_OBJECT
public:
    explicit Tasks(Transport& transport, QObject* parent = nullptr);
    ~Tasks() override;

    // Starter side: runs the body on a background thread. A TransportFailure,
    // TaskEnded or the shutdown ends the task quietly; any other exception is
    // a fault: it is logged and ends the task.
    void start(std::function<void()> body);

    // Runs the step on the user-interface thread and waits for it; at once when
    // already there. An exception thrown by the step is rethrown to the caller.
    void onUi(const std::function<void()>& step);

    // Get: the body's bytes. Throws TransportFailure.
    QByteArray getBytes(const QString& url, Delivery delivery, Peer peer);

    // Opens up to `connections` connections ahead of likely requests, on
    // background tasks. A failure costs nothing visible.
    void warm(const QString& url, Peer peer, int connections = 1);

    static bool onUiThread();

    // Ends every task: transfers abort, waiting hand-overs give up.
    void shutdown();
    bool isShuttingDown() const { return m_closing; }

    int activeCount() const { return m_active; }
    // For tests: runs the user-interface event loop until no task is left.
    bool waitForIdle(int timeoutMs = 10000);

signals:
    void idle();

private:
    Transport& m_transport;
    QThreadPool m_pool;
    std::atomic<bool> m_closing { false };
    std::atomic<int> m_active { 0 };
};

} // namespace kestrova
