#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrova {

class Busy;
class Tasks;

// How operations talk to the service. A starter starts a task; the task hands
// over to the user-interface thread to build the URL (the spinner goes on),
// performs the GET itself, and hands over again for the continuation.
class Requests {
public:
    Requests(Tasks& tasks, Busy& busy) : m_tasks(tasks), m_busy(busy) { }

    void start(std::function<void()> body);
    void onUi(const std::function<void()>& step);
    // A request step, on a background task. Throws TransportFailure.
    QString get(const std::function<QString()>& buildUrl);
    // The same for a list reply, as its UTF-8 bytes.
    QByteArray getBytes(const std::function<QString()>& buildUrl);

    Tasks& tasks() { return m_tasks; }

private:
    Tasks& m_tasks;
    Busy& m_busy;
};

} // namespace kestrova
