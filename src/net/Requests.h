#pragma once

#include <QByteArray>
#include <QString>

#include "net/Chain.h"

#include <functional>
#include <memory>

namespace kestrova {

class Busy;
class ConnectionNotice;
class RequestOrigin;
class Tasks;
class TokenExpiry;
class WaitHolds;
enum class Endpoint;

// What a request step checks besides the reply.
struct RequestStep {
    // A list request that checks for the token-expired answer names the
    // panel that noticed it, which then gives way to the log-in panel.
    QString expiryPanel;
    // The caller tells the user what a failure means (a step that moves money).
    bool failureToldByCaller = false;
};

// How operations talk to the service, and the one place that owns what the
// user sees of it. A chain runs on a background task: the spinner turns from
// its start to its end and, where the chain blocks the screen, the wait
// overlay stays over it; both go however the chain ends. Each request step
// builds its URL on the user-interface thread, performs the GET on the task
// and hands the reply to its continuation on the user-interface thread. A
// transport failure ends the chain and is said once (ConnectionNotice).
class Requests {
public:
    Requests(const RequestOrigin& session, Tasks& tasks, Busy& busy, WaitHolds& wait,
        ConnectionNotice& notice, TokenExpiry& expiry);
    ~Requests() = default;

    struct ChainState;

    // What the chains started inside it inherit, on the user-interface thread:
    // the wait overlay (a blocking action) or quiet failures (a timer's refresh).
    class Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class Requests;
        explicit Scope(std::shared_ptr<ChainState> chain);
        std::shared_ptr<ChainState> m_saved;
    };
    [[nodiscard]] Scope blockingScope();
    [[nodiscard]] Scope backgroundScope();

    // Starts a chain. A chain started from a step of another, or inside a
    // scope, inherits its overlay and its quietness. `ended` runs on the
    // user-interface thread once the chain has ended, however it ended (also
    // when it never ran).
    void start(std::function<void()> body, std::function<void()> ended = {});
    // A chain that shows the wait overlay until it ends.
    void startBlocking(std::function<void()> body, std::function<void()> ended = {});
    // Runs a chain's steps, each on a task of its own started as soon as the
    // steps it needs have ended well; they inherit the overlay and quietness
    // of the calling chain or scope, as start() does. `ended` runs on the
    // user-interface thread once every step has ended or was left out.
    void run(const Chain& chain, std::function<void()> ended = {});

    // Runs a step on the user-interface thread and waits for it.
    void onUi(const std::function<void()>& step);

    using Step = RequestStep;
    // A request step without its continuation, for a reply read on the task.
    // Throws TransportFailure (the chain ends).
    QString get(const std::function<QString()>& buildUrl, const Step& step = {});
    // The same for a list reply, as its UTF-8 bytes.
    QByteArray getBytes(const std::function<QString()>& buildUrl, const Step& step = {});
    // A request step with its continuation on the user-interface thread.
    void request(const std::function<QString()>& buildUrl, const std::function<void(const QString&)>& then,
        const Step& step = {});

    // Opens connections to the endpoint's place ahead of likely requests (as
    // many as the requests that will go out together there), on background
    // tasks, without the spinner; a failure stays unseen.
    void warm(Endpoint endpoint, int connections = 1);

    Tasks& tasks() { return m_tasks; }

private:
    std::shared_ptr<ChainState> inherited() const;
    void startChain(
        std::shared_ptr<ChainState> chain, std::function<void()> body, std::function<void()> ended);
    std::shared_ptr<void> holdWait();

    const RequestOrigin& m_session;
    Tasks& m_tasks;
    Busy& m_busy;
    WaitHolds& m_wait;
    ConnectionNotice& m_notice;
    TokenExpiry& m_expiry;
};

} // namespace kestrova
