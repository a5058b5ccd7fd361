#include "support/ClientFixture.h"

#include "navigation/Feedback.h"
#include "navigation/Views.h"
#include "net/Chain.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QUrlQuery>

#include <map>

using namespace kestrova;

namespace {

const QString kUnreachable
    = QStringLiteral("Kestrova Bank cannot be reached. Check your connection and try again.");

// Steps that each send one request, named by the request's comment; the
// fake service answers each after a delay of its own, or not at all.
class ChainTest : public test::ClientFixture {
protected:
    struct Plan {
        int delayMs = 0;
        bool fails = false; // the transport fails
        bool ends = false; // the step's reading ends the chain
    };

    void SetUp() override
    {
        m_client = makeClient([this](const QString& url) -> std::optional<QByteArray> {
            const QString name = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("comment"));
            Plan plan;
            {
                QMutexLocker lock(&m_mutex);
                m_events << u'>' + name;
                plan = m_plans[name];
            }
            QThread::msleep(ulong(plan.delayMs));
            if (plan.fails)
                return std::nullopt;
            return name.toUtf8();
        });
    }

    // A step whose request carries its name; its continuation notes the reply.
    Chain& add(Chain& chain, const QString& name, Plan plan, const QStringList& needs = {})
    {
        m_plans[name] = plan;
        Requests& requests = m_client->requests();
        return chain.stepOrEnd(
            name,
            [this, &requests, name, plan] {
                const QString reply = requests.get([this, name] {
                    return m_client->session().url(Op::KvtTransactions, { { "comment", name } });
                });
                requests.onUi([this, &reply] { m_events << u'<' + reply; });
                return !plan.ends;
            },
            needs);
    }

    QStringList events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    int at(const QString& event) { return int(events().indexOf(event)); }

    std::unique_ptr<App> m_client;
    QMutex m_mutex;
    QStringList m_events;
    std::map<QString, Plan> m_plans;
};

} // namespace

// A step starts as soon as every step it needs has ended well: steps that
// need nothing of each other go out together, and a step that reads
// another's result sees it, whichever answer comes first.
TEST_F(ChainTest, EachStepStartsOnceItsNeedsHaveEnded)
{
    Chain chain;
    add(chain, QStringLiteral("slow"), { 150 });
    add(chain, QStringLiteral("quick"), { 0 });
    add(chain, QStringLiteral("afterSlow"), { 0 }, { QStringLiteral("slow") });
    add(chain, QStringLiteral("afterBoth"), { 0 }, { QStringLiteral("quick"), QStringLiteral("afterSlow") });
    bool ended = false;
    m_client->requests().run(chain, [&ended] { ended = true; });
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    QCoreApplication::processEvents();

    EXPECT_TRUE(ended);
    EXPECT_EQ(events().size(), 8) << events().join(u' ').toStdString();
    // Both roots went out before either was answered.
    EXPECT_LT(at(QStringLiteral(">slow")), at(QStringLiteral("<quick")));
    EXPECT_LT(at(QStringLiteral(">quick")), at(QStringLiteral("<slow")));
    EXPECT_LT(at(QStringLiteral("<quick")), at(QStringLiteral("<slow")));
    // A step waits for what it needs, however long that takes.
    EXPECT_LT(at(QStringLiteral("<slow")), at(QStringLiteral(">afterSlow")));
    EXPECT_LT(at(QStringLiteral("<afterSlow")), at(QStringLiteral(">afterBoth")));
    EXPECT_EQ(chain.graph(),
        (QList<std::pair<QString, QStringList>> { { "slow", {} }, { "quick", {} },
            { "afterSlow", { "slow" } }, { "afterBoth", { "quick", "afterSlow" } } }));
    EXPECT_EQ(chain.names(), QStringList({ "slow", "quick", "afterSlow", "afterBoth" }));
}

// A step that ends its chain, or whose request fails, stops exactly the steps
// that need it and theirs; the others run.
TEST_F(ChainTest, AnEndedStepStopsExactlyItsDependants)
{
    const struct {
        const char* name;
        Plan root;
        QStringList sent;
    } cases[] = {
        { "it ends the chain", { 0, false, true }, { ">root", ">beside", ">besideNext" } },
        { "its request fails", { 0, true, false }, { ">root", ">beside", ">besideNext" } },
        { "it ends well", { 0, false, false },
            { ">root", ">beside", ">needsRoot", ">besideNext", ">needsThat" } },
    };
    for (const auto& c : cases) {
        m_events.clear();
        Chain chain;
        add(chain, QStringLiteral("root"), c.root);
        add(chain, QStringLiteral("beside"), { 30 });
        add(chain, QStringLiteral("needsRoot"), {}, { QStringLiteral("root") });
        add(chain, QStringLiteral("besideNext"), {}, { QStringLiteral("beside") });
        add(chain, QStringLiteral("needsThat"), {}, { QStringLiteral("needsRoot") });
        bool ended = false;
        m_client->requests().run(chain, [&ended] { ended = true; });
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        QCoreApplication::processEvents();
        QStringList sent = events().filter(QRegularExpression(QStringLiteral("^>")));
        sent.sort();
        QStringList expected = c.sent;
        expected.sort();
        EXPECT_EQ(sent, expected) << c.name;
        EXPECT_TRUE(ended) << c.name << ": the chain ends once what could run has run";
    }
}

// One spinner and one wait overlay for the whole chain, off when its last
// step has ended; two steps failing together say it once.
TEST_F(ChainTest, TheFeedbackGoesOffOnceWhenTheLastStepEndsAndOneFailureIsSaidOnce)
{
    Chain chain;
    add(chain, QStringLiteral("a"), { 40 });
    add(chain, QStringLiteral("b"), { 10 });
    add(chain, QStringLiteral("c"), { 40 }, { QStringLiteral("b") });
    add(chain, QStringLiteral("d"), { 10 }, { QStringLiteral("c") });
    int spinnerChanges = 0;
    QObject::connect(&m_client->busy(), &Busy::changed, m_client.get(), [&] { ++spinnerChanges; });
    int overlayChanges = 0;
    QObject::connect(&m_client->navigator(), &Navigator::viewChanged, m_client.get(),
        [&](const QString& view) { overlayChanges += view == view::Wait ? 1 : 0; });
    {
        const auto blocking = m_client->requests().blockingScope();
        m_client->requests().run(chain);
    }
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(spinnerChanges, 2) << "on once, off once";
    EXPECT_EQ(overlayChanges, 2);
    EXPECT_FALSE(m_client->busy().isOn());
    EXPECT_FALSE(m_client->navigator().isVisible(view::Wait));

    Chain failing;
    add(failing, QStringLiteral("x"), { 20, true });
    add(failing, QStringLiteral("y"), { 20, true });
    int banners = 0;
    QObject::connect(&m_client->banner(), &Banner::changed, m_client.get(),
        [&] { banners += m_client->banner().text() == kUnreachable ? 1 : 0; });
    m_client->requests().run(failing);
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(banners, 1);
}

TEST(ChainGraph, PartsAreBesideAndAfterNeedsTheNamedStep)
{
    const auto noop = [] {};
    Chain inner;
    inner.step(QStringLiteral("x"), noop).step(QStringLiteral("y"), noop, { QStringLiteral("x") });
    Chain chain;
    chain.step(QStringLiteral("load"), noop).after(QStringLiteral("load"), inner).part(inner);
    EXPECT_EQ(chain.graph(),
        (QList<std::pair<QString, QStringList>> {
            { "load", {} }, { "x", { "load" } }, { "y", { "x" } }, { "x", {} }, { "y", { "x" } } }));
    EXPECT_TRUE(Chain().isEmpty());
}
