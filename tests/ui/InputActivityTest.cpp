#include "WindowFixture.h"

#include "support/ClientTimers.h"

#include "screens/Screens.h"
#include "session/IdleLock.h"
#include "ui/AccountPanel.h"
#include "ui/MainWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;

namespace {

class InputActivityTest : public ::testing::Test, protected test::WindowFixture {
protected:
    void SetUp() override
    {
        openWindow();
        m_timers = std::make_unique<test::ClientTimers>(*m_client);
        m_client->screens().continueFromWelcome();
        settle();
    }
    void TearDown() override
    {
        m_timers.reset();
        closeWindow();
    }

    std::unique_ptr<test::ClientTimers> m_timers;
};

} // namespace

// What the user does in the real window keeps the session; what the program
// sends itself does not.
TEST_F(InputActivityTest, InputInTheWindowCountsAsActivity)
{
    QLineEdit* password = m_window->account()->passwordEdit();
    ASSERT_TRUE(password->isVisible());
    const struct {
        const char* name;
        std::function<void()> input;
        bool counts;
    } cases[] = {
        { "nothing", [] {}, false },
        { "a key press", [password] { QTest::keyClick(password, Qt::Key_A); }, true },
        { "a pointer press", [this] { QTest::mouseClick(m_window->root(), Qt::LeftButton); }, true },
        { "a key event the client sends itself",
            [password] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
                QCoreApplication::sendEvent(password, &press);
            },
            false },
    };
    IdleLock& lock = m_client->idleLock();
    for (const auto& c : cases) {
        QSignalSpy locked(&lock, &IdleLock::locked);
        lock.signedIn();
        c.input();
        m_timers->fire(test::ClientTimers::IdleLimit);
        EXPECT_EQ(locked.size(), c.counts ? 0 : 1) << c.name;
        lock.signedOut();
    }
}
