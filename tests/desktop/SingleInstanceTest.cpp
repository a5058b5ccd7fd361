/*
 * Checks how a later start of the program passes its message to the first one over a local socket.
 * The first instance listens on a path in a temporary directory and answers from the test's event
 * loop, while the later start runs on another thread. The tests cover delivery, the size limit on
 * both sides, the socket's permissions, and starts where no client is running.
 */
#include "desktop/SingleInstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

#include <future>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("kestrova-wallet")); }

    // The later start blocks until answered, so it runs beside the event loop
    // of the first.
    template <typename Call> auto beside(Call call)
    {
        // The async policy is needed: a deferred call would not start until get(), and the wait
        // below would never see it ready.
        auto done = std::async(std::launch::async, call);
        EXPECT_TRUE(QTest::qWaitFor(
            [&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return done.get();
    }

    // Each test gets a new directory, so no socket file is carried over from one test to the next.
    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceTest, LaterStartHandsItsMessageToTheFirstThroughAnOwnerOnlySocket)
{
    SingleInstance first(path());
    ASSERT_TRUE(first.listen());
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // The mask leaves only the permission bits: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    SingleInstance second(path());
    EXPECT_FALSE(second.listen());

    QSignalSpy received(&first, &SingleInstance::messageReceived);
    // The length is given because the text has 12 characters and the zero byte after them belongs
    // to the message. Without it the array would end before that byte.
    const QByteArray message = QByteArray("bitcoin:1abc\0", 13);
    EXPECT_EQ(beside([this, message] { return SingleInstance::handOver(path(), message); }),
        SingleInstance::HandOver::Taken);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toByteArray(), message);

    // A message of exactly kMaxMessage bytes is still accepted, so the limit is inclusive.
    const QByteArray longest(SingleInstance::kMaxMessage, 'x');
    EXPECT_EQ(beside([this, longest] { return SingleInstance::handOver(path(), longest); }),
        SingleInstance::HandOver::Taken);
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toByteArray(), longest);
}

// The length is read first: a longer message is refused before its bytes are.
TEST_F(SingleInstanceTest, MessageOverTheLimitIsRefused)
{
    SingleInstance first(path());
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    const QByteArray reply = beside([this] {
        QLocalSocket socket;
        socket.connectToServer(path());
        if (!socket.waitForConnected(5000))
            return QByteArray("not connected");
        // The frame begins with a four-byte big-endian length. Only those four bytes are sent, so
        // the reply shows that the length alone was enough to refuse.
        QByteArray frame(4, '\0');
        qToBigEndian(quint32(SingleInstance::kMaxMessage + 1), frame.data());
        socket.write(frame);
        socket.waitForBytesWritten(5000);
        socket.waitForReadyRead(5000);
        return socket.readAll();
    });
    EXPECT_EQ(reply, QByteArray("TOO-LONG\n"));
    EXPECT_EQ(received.count(), 0);
    // Called without beside(), so nothing runs the first's event loop meanwhile: the sending side
    // must refuse the size by itself.
    EXPECT_EQ(SingleInstance::handOver(path(), QByteArray(SingleInstance::kMaxMessage + 1, 'x')),
        SingleInstance::HandOver::Refused);
}

// Nothing listens: the start is the first. A socket file that a crashed
// client left behind does not stop it.
TEST_F(SingleInstanceTest, NoClientRunningAndAStaleSocketFile)
{
    EXPECT_EQ(SingleInstance::handOver(path(), QByteArray()), SingleInstance::HandOver::NoneRunning);
    // An ordinary file stands in for the leftover socket; connecting to it fails just as when
    // there is no file.
    QFile stale(path());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(SingleInstance::handOver(path(), QByteArray()), SingleInstance::HandOver::NoneRunning);

    SingleInstance first(path());
    EXPECT_TRUE(first.listen());
    // An empty message is a valid one and is taken like the others.
    EXPECT_EQ(beside([this] { return SingleInstance::handOver(path(), QByteArray()); }),
        SingleInstance::HandOver::Taken);
}

} // namespace
