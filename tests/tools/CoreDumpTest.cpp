// The programs that hold secrets write no core dump. Each is started with core
// dumps allowed (no size limit) in a folder of its own and ended by SIGQUIT,
// whose default action dumps core; a plain program (cat) started the same way
// shows that this system writes dumps at all.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Started {
public:
    // The program runs in `folder`, with `folder` as its home and runtime
    // folders, and reads its standard input from a pipe this object holds open.
    Started(const std::vector<std::string>& argv, const QString& folder)
    {
        std::vector<std::string> environment = { "HOME=" + folder.toStdString(),
            "XDG_RUNTIME_DIR=" + folder.toStdString(), "XDG_CONFIG_HOME=" + folder.toStdString() + "/config",
            "XDG_DATA_HOME=" + folder.toStdString() + "/data",
            "XDG_CACHE_HOME=" + folder.toStdString() + "/cache", "QT_QPA_PLATFORM=offscreen",
            "PATH=/usr/bin:/bin" };
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        std::vector<char*> env;
        for (const std::string& entry : environment)
            env.push_back(const_cast<char*>(entry.c_str()));
        env.push_back(nullptr);
        const std::string where = folder.toStdString();
        int input[2];
        if (pipe(input) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            const rlimit unlimited { RLIM_INFINITY, RLIM_INFINITY };
            setrlimit(RLIMIT_CORE, &unlimited);
            dup2(input[0], STDIN_FILENO);
            close(input[0]);
            close(input[1]);
            if (chdir(where.c_str()) == 0)
                execve(args[0], args.data(), env.data());
            _exit(127);
        }
        close(input[0]);
        m_input = input[1];
    }

    ~Started()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_input >= 0)
            close(m_input);
    }

    pid_t pid() const { return m_pid; }

    // Ended by SIGQUIT: whether the system wrote a core dump of it.
    bool quitDumpedCore()
    {
        kill(m_pid, SIGQUIT);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_reaped = true;
        return WIFSIGNALED(status) && WCOREDUMP(status);
    }

    // Waits in a read of its standard input: past its start-up.
    bool waitsForInput() const
    {
        return QTest::qWaitFor(
            [this] {
                QFile wchan(QStringLiteral("/proc/%1/wchan").arg(m_pid));
                return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("pipe");
            },
            30000);
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_reaped = false;
};

class CoreDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Started plain({ "/bin/cat" }, m_dir.path());
        ASSERT_GT(plain.pid(), 0);
        if (!plain.waitsForInput())
            GTEST_SKIP() << "this system does not tell where a process waits (/proc/PID/wchan)";
        if (!plain.quitDumpedCore())
            GTEST_SKIP() << "this system writes no core dumps (see /proc/sys/kernel/core_pattern)";
        QFile::remove(m_dir.filePath(QStringLiteral("core")));
    }

    QTemporaryDir m_dir;
};

TEST_F(CoreDumpTest, KeyToolReadingAKeyWritesNone)
{
    Started tool({ KESTROVA_KEYS_TOOL, "phrase", "-" }, m_dir.path());
    ASSERT_GT(tool.pid(), 0);
    ASSERT_TRUE(tool.waitsForInput());
    EXPECT_FALSE(tool.quitDumpedCore());
}

TEST_F(CoreDumpTest, WalletWritesNone)
{
    Started wallet({ KESTROVA_WALLET_BIN }, m_dir.path());
    ASSERT_GT(wallet.pid(), 0);
    // Its socket for later starts exists once it runs its window.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QFileInfo::exists(m_dir.filePath(QStringLiteral("kestrova-wallet"))); }, 30000));
    EXPECT_FALSE(wallet.quitDumpedCore());
}

} // namespace
