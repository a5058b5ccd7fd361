/*
 * Checks the task chains on which requests run. A chain's body runs away from the user interface
 * thread, which is the test's own thread here, and hands steps over to it with onUi(); get()
 * builds its address there too. A failed request or an exception in a step unwinds the body, so
 * later lines of the chain don't run. The last tests record the log to check which endings are
 * reported and in what words.
 */
#include "support/FakeTransport.h"

#include "app/App.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace kestrova;

namespace {

std::unique_ptr<App> makeClient(test::FakeTransport::Handler handler)
{
    return std::make_unique<App>(std::make_unique<test::FakeTransport>(std::move(handler)));
}

} // namespace

TEST(Tasks, HandOverOnTheUserInterfaceThreadRunsAtOnce)
{
    auto client = makeClient({});
    bool ran = false;
    // Nothing runs events before the check, so a step that was merely queued would leave ran
    // false.
    client->tasks().onUi([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(Tasks, StepsOfAChainRunInOrderOnTheUserInterfaceThread)
{
    // Echoing the address as the reply lets the last step check that the answer belongs to the
    // request just built.
    auto client = makeClient([](const QString& url) { return url.toUtf8(); });
    QStringList steps;
    QThread* ui = QThread::currentThread();
    client->tasks().start([&] {
        const QString reply = client->requests().get([&] {
            steps << QStringLiteral("build") << (QThread::currentThread() == ui ? "ui" : "bg");
            return client->session().url(Op::Settings);
        });
        // The step reads reply from the chain's stack, which works because onUi() returns only
        // after the step has run.
        client->tasks().onUi([&] {
            steps << QStringLiteral("read") << (QThread::currentThread() == ui ? "ui" : "bg");
            steps << (reply.contains(QStringLiteral("type=settings")) ? "reply" : "none");
        });
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(steps, QStringList({ "build", "ui", "read", "ui", "reply" }));
    EXPECT_FALSE(client->busy().isOn());
}

TEST(Tasks, FailureEndsTheChain)
{
    auto client = makeClient([](const QString&) { return std::nullopt; });
    bool continued = false;
    client->tasks().start([&] {
        // A failed transport comes out of get() as an exception, so a chain has no error value to
        // check.
        client->requests().get([&] { return client->session().url(Op::Settings); });
        continued = true;
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_FALSE(continued);
}

TEST(Tasks, ExceptionOfAUserInterfaceStepEndsItsTask)
{
    auto client = makeClient({});
    bool continued = false;
    client->tasks().start([&] {
        // Thrown on the user interface thread, the exception has to be carried back and raised
        // again from onUi() in the chain.
        client->tasks().onUi([] { throw TaskEnded(); });
        continued = true;
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_FALSE(continued);
}

TEST(Tasks, ChainsRunSideBySide)
{
    std::atomic<bool> release { false };
    auto client = makeClient([&](const QString& url) -> std::optional<QByteArray> {
        if (url.contains(QStringLiteral("get_kestrova_wallets"))) {
            while (!release)
                QThread::msleep(1);
        }
        return QByteArray("ok");
    });
    // Both flags are written in onUi() steps and read on that same thread, so they need no
    // atomics, unlike release.
    bool slowDone = false;
    bool quickDone = false;
    client->tasks().start([&] {
        client->requests().get([&] { return client->session().url(Op::KvtWallets); });
        client->tasks().onUi([&] { slowDone = true; });
    });
    client->tasks().start([&] {
        client->requests().get([&] { return client->session().url(Op::Settings); });
        client->tasks().onUi([&] { quickDone = true; });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return quickDone; }, 5000));
    // The slow request is still held in the handler, so the quick chain must have finished without
    // waiting for it.
    EXPECT_FALSE(slowDone);
    release = true;
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_TRUE(slowDone);
}

TEST(Tasks, ShutdownEndsWaitingTasks)
{
    std::atomic<bool> inGet { false };
    auto client = makeClient([&](const QString&) -> std::optional<QByteArray> {
        inGet = true;
        QThread::msleep(50);
        return QByteArray("late");
    });
    bool continued = false;
    // reset() clears the unique_ptr before it destroys the App, so a chain going through client
    // during the teardown would find null; the plain pointer stays usable until the App is gone.
    App* c = client.get();
    c->tasks().start([&continued, c] {
        c->requests().get([c] { return c->session().url(Op::Settings); });
        c->tasks().onUi([&continued] { continued = true; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return inGet.load(); }, 5000));
    // The reply is still some 50 ms away, so the App is destroyed with the chain waiting in get(),
    // and the late reply must not lead to the onUi() step.
    client.reset();
    EXPECT_FALSE(continued);
}

namespace {

QStringList g_logged;
QMutex g_logMutex;

// Chains can log from their own threads, hence the lock. The category is put in front of the text
// so that tests can pick lines by it.
void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&g_logMutex);
    g_logged << QString::fromLatin1(context.category) + u' ' + message;
}

} // namespace

TEST(Tasks, OnlyTransportFailuresAndEndedTasksEndQuietly)
{
    auto client = makeClient([](const QString&) { return std::nullopt; });
    const struct {
        const char* name;
        std::function<void()> body;
        bool logged;
    } cases[] = {
        { "transport failure",
            [&] { client->requests().get([&] { return client->session().url(Op::Settings); }); }, false },
        { "ended task", [] { throw TaskEnded(); }, false },
        { "programming error", [] { throw std::out_of_range("row 0"); }, true },
        { "unknown exception", [] { throw 42; }, true },
    };
    for (const auto& c : cases) {
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        client->tasks().start(c.body);
        const bool idle = client->tasks().waitForIdle();
        // Put back before the ASSERT, which would otherwise return with the recorder still
        // installed for the tests that follow.
        qInstallMessageHandler(previous);
        ASSERT_TRUE(idle) << c.name;
        QMutexLocker lock(&g_logMutex);
        // Only lines of the tasks category count as faults; a failed request is logged under
        // kestrova.requests and is left out here.
        const QStringList faults = g_logged.filter(QRegularExpression(QStringLiteral("^kestrova.tasks ")));
        EXPECT_EQ(faults.size(), c.logged ? 1 : 0) << c.name;
        // Nothing of the request reaches the log: the operation and how it failed only.
        for (const QString& line : g_logged) {
            EXPECT_FALSE(line.contains(QLatin1String("https")) || line.contains(QLatin1String("passw")))
                << c.name;
        }
    }
}

TEST(Tasks, AFailedRequestIsLoggedByItsOperationAndHowItFailed)
{
    auto client = makeClient([](const QString&) { return std::nullopt; });
    // The exact comparison below would fail if this password turned up in the line.
    client->session().loginPassword.setText(QStringLiteral("s3cret"));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    client->requests().start(
        [&] { client->requests().get([&] { return client->session().url(Op::SignIn); }); });
    const bool idle = client->tasks().waitForIdle();
    qInstallMessageHandler(previous);
    ASSERT_TRUE(idle);
    QMutexLocker lock(&g_logMutex);
    // An ASSERT, because first() may not be called on an empty list.
    ASSERT_EQ(g_logged.size(), 1);
    EXPECT_EQ(g_logged.first(), QStringLiteral("kestrova.requests request signin failed: other"));
}
