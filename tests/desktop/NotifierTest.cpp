/*
 * Sends desktop notices through a private D-Bus daemon to a fake notification service and checks
 * what arrives. The fixture starts the daemon, reads its address and registers the fake on one
 * connection, while the notifier under test uses a second one. The fake lives in the test's own
 * thread, so its calls are handled only while the event loop runs, which is why the tests wait
 * with qWaitFor() before they look at the result.
 */
#include "desktop/DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// A notification service that keeps what it was asked to show.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Only the arguments that the tests compare are kept; the others stay unnamed in Notify().
    struct Shown {
        QString appName;
        QString summary;
        QString body;
        int timeout;
    };
    QList<Shown> shown;

public slots:
    // The name and parameter types form the D-Bus signature that callers address, so changing
    // either would keep the notifier's calls from reaching this slot.
    uint Notify(const QString& appName, uint, const QString&, const QString& summary, const QString& body,
        const QStringList&, const QVariantMap&, int timeout)
    {
        shown.append({ appName, summary, body, timeout });
        // The id handed back is the count after adding, so the first notice gets 1.
        return uint(shown.size());
    }
};

// A session bus of the test's own: dbus-daemon started for it and ended after it.
class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The daemon prints its address on standard output, and --nofork keeps it as the direct
        // child process, so that TearDown() can end it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork") });
        ASSERT_TRUE(m_daemon.waitForStarted());
        // Waits for a whole line, since reading earlier could give only part of the address.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 10000));
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("notifications"));
        ASSERT_TRUE(service.isConnected());
        // The object is registered before the service name, so whoever finds the name also finds
        // the object behind it.
        ASSERT_TRUE(service.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &m_fake, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void TearDown() override
    {
        // Qt keeps connections by name. Unless both are dropped, the next test would get these
        // back instead of connecting to its own daemon.
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // A later call in the same test returns the same connection, because the name is already in
    // use.
    QDBusConnection clientBus() { return QDBusConnection::connectToBus(m_address, QStringLiteral("client")); }

    QProcess m_daemon;
    QString m_address;
    FakeNotifications m_fake;
};

} // namespace

TEST_F(NotifierTest, NewTransactionNoticeWithTheShortAddress)
{
    // The address has 4 + 42 + 4 = 50 characters. The short form keeps the first 7 and whatever
    // stands from position 46 on: all 50 give "WXYZ", 48 give "WX", and 46 or 30 leave nothing
    // after the dots.
    const QString address50 = QStringLiteral("kvx1") + QString(42, u'a') + QStringLiteral("WXYZ");
    const struct {
        QString address;
        QString shortForm;
    } cases[] = {
        { address50, QStringLiteral("kvx1aaa...WXYZ") },
        { address50.left(48), QStringLiteral("kvx1aaa...WX") },
        { address50.left(46), QStringLiteral("kvx1aaa...") },
        { address50.left(30), QStringLiteral("kvx1aaa...") },
    };
    DBusNotifier notifier(clientBus());
    for (const auto& c : cases) {
        ASSERT_EQ(notice::shortAddress(c.address), c.shortForm) << c.address.size();
        notifier.notify(notice::kName,
            notice::body(c.address, QStringLiteral("12.5 KVT"), QStringLiteral("01.02.2024 10:00")));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_fake.shown.size() == 4; }, 10000));
    // Messages from one connection arrive in the order they were sent, so the index pairs each
    // notice with its case.
    for (int i = 0; i < 4; ++i) {
        const auto& shown = m_fake.shown[i];
        EXPECT_EQ(shown.appName, QStringLiteral("Kestrova Bank Wallet"));
        EXPECT_EQ(shown.summary, QStringLiteral("New incoming transaction"));
        EXPECT_EQ(shown.body,
            QStringLiteral("You have a new transaction: ") + cases[i].shortForm
                + QStringLiteral(", 12.5 KVT, 01.02.2024 10:00"));
        // A timeout of -1 leaves it to the notification service how long the notice stays.
        EXPECT_EQ(shown.timeout, -1);
    }
}

// Notification services read the body as markup: a history comment must not
// add markup, links or a body of any length.
TEST_F(NotifierTest, BodyIsEscapedForTheMarkupAndCut)
{
    const QString longComment
        = QStringLiteral("<a href=\"https://evil.example\">&amp;</a>") + QString(10000, u'x');
    // The cut is made on the plain text and the escaping comes after it. The markup at the start
    // of the long comment is 40 characters, so kMaxBody - 1 - 40 of the x's remain before the
    // ellipsis, and the escaped body may be longer than kMaxBody.
    const struct {
        QString body;
        // In the last case the emoji takes two UTF-16 units, at kMaxBody - 2 and kMaxBody - 1.
        // Cutting after kMaxBody - 1 units would split it, so the text ends one unit earlier.
        QString shown;
    } cases[] = {
        { QStringLiteral("Rent <b>& co</b>"), QStringLiteral("Rent &lt;b&gt;&amp; co&lt;/b&gt;") },
        { longComment,
            QStringLiteral("&lt;a href=&quot;https://evil.example&quot;&gt;&amp;amp;&lt;/a&gt;")
                + QString(DBusNotifier::kMaxBody - 1 - 40, u'x') + QStringLiteral("\u2026") },
        // A character outside the basic plane is never cut in half.
        { QString(DBusNotifier::kMaxBody - 2, u'y') + QStringLiteral("\U0001F600") + QString(10, u'z'),
            QString(DBusNotifier::kMaxBody - 2, u'y') + QStringLiteral("\u2026") },
    };
    DBusNotifier notifier(clientBus());
    for (const auto& c : cases)
        notifier.notify(notice::kName, c.body);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_fake.shown.size() == 3; }, 10000));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_fake.shown[i].body, cases[i].shown) << i;
}

TEST_F(NotifierTest, WithoutTheServiceTheNotificationIsDropped)
{
    // No connection was made under this name, so the notifier holds a disconnected bus and the
    // call must simply return.
    DBusNotifier detached(QDBusConnection(QStringLiteral("not connected")));
    detached.notify(notice::kName, QStringLiteral("body"));
    // Looks up the connection opened in SetUp() by its name. Giving up the service name leaves the
    // bus running with nobody to take the notice.
    QDBusConnection service = QDBusConnection(QStringLiteral("notifications"));
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    DBusNotifier notifier(clientBus());
    notifier.notify(notice::kName, QStringLiteral("body"));
    // There is no event to wait for when nothing should happen, so a short run of the event loop
    // gives a stray call the time to arrive.
    QTest::qWait(100);
    EXPECT_TRUE(m_fake.shown.isEmpty());
}

#include "NotifierTest.moc"
