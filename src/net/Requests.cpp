/*
 * Runs network work as chains on background tasks and hands the parts that touch the session or
 * the user's notices to the user-interface thread. The current chain sits in a thread-local
 * pointer: a scope or a running task sets it, onUi() carries it to the other thread and start()
 * picks it up, which is how the wait overlay and quiet failures pass on to inner chains. Spinner
 * and overlay are shared holds that go off with their last owner, so an exception ends them too.
 * run() adds a dependency graph, each step being a chain of its own.
 */
#include "net/Requests.h"

#include "navigation/Feedback.h"
#include "net/ReplyReader.h"
#include "net/RequestOrigin.h"
#include "net/ServiceCatalogue.h"
#include "net/Tasks.h"
#include "net/TokenExpiry.h"
#include "net/Transport.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <mutex>
#include <vector>

#include <utility>

Q_LOGGING_CATEGORY(lcRequests, "kestrova.requests")

namespace kestrova {

// Shared by pointer between a chain and those that inherit it. blockingScope(), backgroundScope()
// and startBlocking() change a copy, so what they set for an inner chain does not reach the outer
// one.
struct Requests::ChainState {
    // The wait overlay's hold, shared with the chains this one starts.
    std::shared_ptr<void> wait;
    // Started by a timer: a failure the user was already told of stays quiet.
    bool background = false;
};

namespace {

// The chain whose task or hand-over runs on this thread.
thread_local std::shared_ptr<Requests::ChainState> t_chain;

// Makes a chain current for a block and puts the previous one back on the way out, also when the
// body throws; a reused thread would otherwise hand a finished chain's state, overlay included, to
// its next task.
class CurrentChain {
public:
    explicit CurrentChain(std::shared_ptr<Requests::ChainState> chain)
        : m_previous(std::exchange(t_chain, std::move(chain)))
    {
    }
    ~CurrentChain() { t_chain = std::move(m_previous); }
    CurrentChain(const CurrentChain&) = delete;
    CurrentChain& operator=(const CurrentChain&) = delete;

private:
    std::shared_ptr<Requests::ChainState> m_previous;
};

// Runs on the user-interface thread: at once when already there.
template <typename F> void onUiLater(QObject* context, F f)
{
    // Queued calls run in the thread of `context`, which therefore has to live on the
    // user-interface thread; Qt drops the call if that object is destroyed first.
    if (Tasks::onUiThread())
        f();
    else
        QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

// A feedback turned on now and off when the last owner lets go, wherever that is.
template <typename On, typename Off> std::shared_ptr<void> holdFeedback(QObject* context, On on, Off off)
{
    struct Hold {
        std::function<void()> release;
        ~Hold()
        {
            if (release)
                release();
        }
    };
    onUiLater(context, on);
    auto hold = std::make_shared<Hold>();
    hold->release = [context, off] { onUiLater(context, off); };
    return hold;
}

} // namespace

Requests::Requests(const RequestOrigin& session, Tasks& tasks, Busy& busy, WaitHolds& wait,
    ConnectionNotice& notice, TokenExpiry& expiry)
    : m_session(session)
    , m_tasks(tasks)
    , m_busy(busy)
    , m_wait(wait)
    , m_notice(notice)
    , m_expiry(expiry)
{
}

Requests::Scope::Scope(std::shared_ptr<ChainState> chain)
    : m_saved(std::exchange(t_chain, std::move(chain)))
{
}

Requests::Scope::~Scope()
{
    t_chain = std::move(m_saved);
}

std::shared_ptr<void> Requests::holdWait()
{
    return holdFeedback(
        &m_wait, [wait = &m_wait] { wait->hold(); }, [wait = &m_wait] { wait->release(); });
}

std::shared_ptr<Requests::ChainState> Requests::inherited() const
{
    return t_chain ? t_chain : std::make_shared<ChainState>();
}

Requests::Scope Requests::blockingScope()
{
    auto chain = std::make_shared<ChainState>(*inherited());
    // A hold inherited from the outer chain is shared instead of taken a second time; it is
    // released when the last state that carries it is gone.
    if (!chain->wait)
        chain->wait = holdWait();
    // The chain is current from here until the returned object dies, so the caller keeps it in a
    // named variable; a temporary would end the scope within its own statement.
    return Scope(std::move(chain));
}

Requests::Scope Requests::backgroundScope()
{
    auto chain = std::make_shared<ChainState>(*inherited());
    chain->background = true;
    return Scope(std::move(chain));
}

void Requests::start(std::function<void()> body, std::function<void()> ended)
{
    startChain(inherited(), std::move(body), std::move(ended));
}

void Requests::startBlocking(std::function<void()> body, std::function<void()> ended)
{
    auto chain = std::make_shared<ChainState>(*inherited());
    if (!chain->wait)
        chain->wait = holdWait();
    startChain(std::move(chain), std::move(body), std::move(ended));
}

void Requests::startChain(
    std::shared_ptr<ChainState> chain, std::function<void()> body, std::function<void()> ended)
{
    if (m_tasks.isShuttingDown()) {
        if (ended)
            ended();
        return;
    }
    // Released when the task's body is destroyed, after it ran or if it never did.
    auto busy = holdFeedback(
        &m_busy, [busy = &m_busy] { busy->ShowArc1(); },
        [busy = &m_busy, ended = std::move(ended)] {
            busy->RectVisFalseDo();
            if (ended)
                ended();
        });
    m_tasks.start([chain = std::move(chain), busy = std::move(busy), body = std::move(body)] {
        const CurrentChain current(chain);
        body();
    });
}

void Requests::warm(Endpoint endpoint, int connections)
{
    const QString url = endpointUrl(endpoint, m_session.requestContext());
    m_tasks.warm(url, m_session.isBankUrl(url) ? Peer::Bank : Peer::Public, connections);
}

namespace {

// One run of a chain: which steps still wait for how many needs, and which
// steps wait for each.
struct ChainRun {
    // Turns the needs round into dependants. With steps 0 and 1 free and step 2 needing both,
    // waiting is {0, 0, 2}, the dependants of 0 and of 1 are {2} and open is 3. When 0 ends well,
    // waiting[2] falls to 1; when 1 does, it reaches 0 and step 2 is ready. If 1 fails instead,
    // step 2 is left out and open reaches 0 without it having run.
    explicit ChainRun(const Chain& chain)
        : steps(chain.steps())
        , waiting(steps.size(), 0)
        , dependants(steps.size())
        , state(steps.size(), State::Waiting)
        , open(int(steps.size()))
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            waiting[i] = int(steps[i].needs.size());
            for (int need : steps[i].needs)
                dependants[std::size_t(need)].push_back(int(i));
        }
    }

    enum class State { Waiting, Started, Ended };

    // The steps to start now that `step` ended, well or not, and whether
    // that was the chain's last.
    struct Next {
        std::vector<int> ready;
        bool last = false;
    };
    // Called from the task of the step that ended, so several calls may come at once; under the
    // mutex just one of them sees open reach 0 and reports the last.
    Next ended(int step, bool well)
    {
        const std::lock_guard lock(mutex);
        Next next;
        std::vector<int>& ready = next.ready;
        finish(step);
        if (well) {
            for (int next : dependants[std::size_t(step)]) {
                if (--waiting[std::size_t(next)] == 0 && state[std::size_t(next)] == State::Waiting) {
                    state[std::size_t(next)] = State::Started;
                    ready.push_back(next);
                }
            }
        } else {
            leaveOut(step);
        }
        next.last = open == 0;
        return next;
    }
    std::vector<int> roots()
    {
        const std::lock_guard lock(mutex);
        std::vector<int> ready;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (waiting[i] == 0) {
                state[i] = State::Started;
                ready.push_back(int(i));
            }
        }
        return ready;
    }
    std::vector<Chain::Step> steps;
    std::function<void()> whenEnded;

private:
    void finish(int step)
    {
        state[std::size_t(step)] = State::Ended;
        --open;
    }
    // The steps that need an ended one, and theirs, do not run.
    void leaveOut(int step)
    {
        for (int next : dependants[std::size_t(step)]) {
            // A step with two failed needs is counted off once: the second visit finds it Ended
            // and passes on.
            if (state[std::size_t(next)] != State::Waiting)
                continue;
            finish(next);
            leaveOut(next);
        }
    }

    std::mutex mutex;
    std::vector<int> waiting;
    std::vector<std::vector<int>> dependants;
    std::vector<State> state;
    int open;
};

} // namespace

void Requests::run(const Chain& chain, std::function<void()> ended)
{
    if (chain.isEmpty() || m_tasks.isShuttingDown()) {
        if (ended)
            onUiLater(&m_busy, std::move(ended));
        return;
    }
    auto run = std::make_shared<ChainRun>(chain);
    run->whenEnded = std::move(ended);
    // A step's task starts the steps it unblocks before it ends, so the
    // spinner and the overlay stay on from the first step to the last.
    auto launchHolder = std::make_shared<std::function<void(int)>>();
    *launchHolder = [this, run, weak = std::weak_ptr(launchHolder)](int index) {
        // With a strong capture the function would own itself and never be freed. The lock
        // succeeds because its caller, run() or a running task, holds a strong pointer, and each
        // task takes one along.
        const auto self = weak.lock();
        start([this, run, index, self] {
            bool well = false;
            const auto conclude = [&] {
                const ChainRun::Next next = run->ended(index, well);
                for (int ready : next.ready)
                    (*self)(ready);
                if (next.last && run->whenEnded)
                    onUiLater(&m_busy, run->whenEnded);
            };
            try {
                well = run->steps[std::size_t(index)].run();
            } catch (...) {
                // `well` is still false here, so the steps that depend on this one are left out
                // before the failure goes on to end the task.
                conclude();
                throw;
            }
            conclude();
        });
    };
    for (int index : run->roots())
        (*launchHolder)(index);
}

void Requests::onUi(const std::function<void()>& step)
{
    // The pointer is thread-local, so it is read here and set again on the other side; chains
    // started inside the step then inherit from this one.
    const std::shared_ptr<ChainState> chain = t_chain;
    m_tasks.onUi([&] {
        const CurrentChain current(chain);
        step();
    });
}

QString Requests::get(const std::function<QString()>& buildUrl, const Step& step)
{
    return QString::fromUtf8(getBytes(buildUrl, step));
}

QByteArray Requests::getBytes(const std::function<QString()>& buildUrl, const Step& step)
{
    QString url;
    Peer peer = Peer::Public;
    onUi([&] {
        url = buildUrl();
        peer = m_session.isBankUrl(url) ? Peer::Bank : Peer::Public;
    });
    const CatalogueEntry* entry = catalogueEntryOfUrl(url);
    // A repeat could carry out a change twice, so a type marked as changing, such as invoice, goes
    // at most once; getpayment may be repeated, and so may a URL without a catalogue entry, such
    // as a price page.
    const Delivery delivery
        = entry == nullptr || entry->repeatable ? Delivery::MayRepeat : Delivery::AtMostOnce;
    QByteArray reply;
    try {
        reply = m_tasks.getBytes(url, delivery, peer);
    } catch (const TransportFailure& failure) {
        // The log gets the request's type but not its URL, which can carry the password and the
        // token.
        qCWarning(lcRequests).noquote() << "request" << (entry ? entry->type : QStringLiteral("market"))
                                        << "failed:" << failure.kindName();
        const bool background = t_chain && t_chain->background;
        if (!m_tasks.isShuttingDown()) {
            onUi([&] {
                if (step.failureToldByCaller)
                    m_notice.markTold();
                else
                    m_notice.failed(background);
            });
        }
        throw;
    }
    if (step.expiryPanel.isEmpty()) {
        onUiLater(&m_notice, [notice = &m_notice] { notice->succeeded(); });
        return reply;
    }
    // Here the task waits, so the expiry check is done before the caller reads the reply. Two
    // bytes are enough to tell a lone "-" from a longer reply such as "-1", without decoding a
    // whole list.
    onUi([&] {
        m_notice.succeeded();
        m_expiry.check(QString::fromUtf8(reply.left(2)), step.expiryPanel);
    });
    return reply;
}

void Requests::request(const std::function<QString()>& buildUrl,
    const std::function<void(const QString&)>& then, const Step& step)
{
    const QString reply = get(buildUrl, step);
    onUi([&] { then(reply); });
}

} // namespace kestrova
