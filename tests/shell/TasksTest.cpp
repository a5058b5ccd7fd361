/*
 * Checks how tasks, requests and steps on the user interface thread work together, with a fake
 * transport in place of the network. A task started with tasks().start() sends requests and hands
 * its results over through onUi(); a failure in either ends that task alone. The tests wait with
 * waitForIdle() or qWaitFor() before they look at the results.
 */
#include "FakeTransport.h"

#include "shell/Client.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace kestrova;

namespace {

// An empty handler will do for tests that send no request.
std::unique_ptr<Client> makeClient(test::FakeTransport::Handler handler)
{
    return std::make_unique<Client>(std::make_unique<test::FakeTransport>(std::move(handler)));
}

} // namespace

TEST(Tasks, HandOverOnTheUserInterfaceThreadRunsAtOnce)
{
    auto client = makeClient({});
    bool ran = false;
    client->onUi([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(Tasks, StepsOfAChainRunInOrderOnTheUserInterfaceThread)
{
    auto client = makeClient([](const QString& url) { return url.toUtf8(); });
    QStringList steps;
    QThread* ui = QThread::currentThread();
    client->tasks().start([&] {
        const QString reply = client->request([&] {
            // The address is built on the user interface thread too, so the builder may read the
            // session without a lock.
            steps << QStringLiteral("build") << (QThread::currentThread() == ui ? "ui" : "bg");
            return client->session().url(Op::Settings);
        });
        client->onUi([&] {
            steps << QStringLiteral("read") << (QThread::currentThread() == ui ? "ui" : "bg");
            steps << (reply.contains(QStringLiteral("type=settings")) ? "reply" : "none");
            client->busy().RectVisFalseDo();
        });
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(steps, QStringList({ "build", "ui", "read", "ui", "reply" }));
    EXPECT_FALSE(client->busy().isOn());
}

// A handler that gives nullopt stands for a failed request. request() then does not return to the
// task, so neither the line after it nor a step that would switch the spinner off is reached.
TEST(Tasks, FailureEndsTheChainAndLeavesTheSpinnerOn)
{
    auto client = makeClient([](const QString&) { return std::nullopt; });
    bool continued = false;
    client->tasks().start([&] {
        client->request([&] { return client->session().url(Op::Settings); });
        continued = true;
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_FALSE(continued);
    EXPECT_TRUE(client->busy().isOn());
}

TEST(Tasks, ExceptionOfAUserInterfaceStepEndsItsTask)
{
    auto client = makeClient({});
    bool continued = false;
    client->tasks().start([&] {
        // The exception is thrown on the user interface thread but has to come out of onUi() in
        // the task, or the next line would run.
        client->onUi([] { throw TaskEnded(); });
        continued = true;
    });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_FALSE(continued);
}

TEST(Tasks, ChainsRunSideBySide)
{
    std::atomic<bool> release { false };
    auto client = makeClient([&](const QString& url) -> std::optional<QByteArray> {
        // Holds the wallets request until `release` is set, while the settings request is answered
        // at once.
        if (url.contains(QStringLiteral("get_kestrova_wallets"))) {
            while (!release)
                QThread::msleep(1);
        }
        return QByteArray("ok");
    });
    bool slowDone = false;
    bool quickDone = false;
    client->tasks().start([&] {
        client->request([&] { return client->session().url(Op::KvtWallets); });
        client->onUi([&] { slowDone = true; });
    });
    client->tasks().start([&] {
        client->request([&] { return client->session().url(Op::Settings); });
        client->onUi([&] { quickDone = true; });
    });
    // EXPECT and not ASSERT: a return here would skip the release below and leave the slow request
    // spinning.
    EXPECT_TRUE(QTest::qWaitFor([&] { return quickDone; }, 5000));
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
        // Keeps the request in flight while the client is being destroyed.
        QThread::msleep(50);
        return QByteArray("late");
    });
    bool continued = false;
    // reset() clears the unique_ptr before it deletes the client, so the task holds a plain
    // pointer instead of a reference to `client`.
    Client* c = client.get();
    c->tasks().start([&continued, c] {
        c->request([c] { return c->session().url(Op::Settings); });
        c->onUi([&continued] { continued = true; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return inGet.load(); }, 5000));
    client.reset();
    EXPECT_FALSE(continued);
}
