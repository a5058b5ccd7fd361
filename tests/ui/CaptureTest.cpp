/*
 * Starts the capture program as a child process without a display and judges it by its exit code,
 * its messages and the manifest it writes. One test makes a full run and compares the manifest
 * with a list built here, then opens the images. The other asks for single panels to see that a
 * failed shot is named and left out of the manifest. Both go through one helper, which turns a run
 * into a plain value.
 */
#include "navigation/Views.h"
#include "ui/MainWindow.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// The exit code stays -1 unless the program ends by itself, which matches neither 0 nor 1, the
// values the tests expect.
struct CaptureRun {
    int exitCode = -1;
    QString errors;
    QStringList manifest;
};

// Runs the program with the output folder as first argument and reads the manifest from that
// folder afterwards.
CaptureRun capture(const QString& out, const QStringList& extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform draws into memory, so the test also runs on machines without a
    // screen. The rest of the environment is passed on unchanged.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KESTROVA_CAPTURE_BIN), QStringList { out } + extra);
    CaptureRun run;
    // A full run gets 4 minutes. After that the process is killed and waited for once more, so
    // that it is not still running when the QProcess is destroyed.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() has no meaning, so it is replaced by -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    QFile manifest(out + QStringLiteral("/manifest.txt"));
    // If there is no manifest the list stays empty and the comparison in the test fails. Skipping
    // empty parts drops the one after the last newline.
    if (manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        run.manifest = QString::fromUtf8(manifest.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Every shot the documentation shows: the file stem and the panel it must show.
QStringList expectedShots()
{
    // Written out separately from the capture program's own tables, so that a panel dropped there
    // is noticed here; a new shot must be added in both places. With 44 entries in two themes and
    // two shots in each of four languages, the full list has 96 lines.
    const std::pair<const char*, const QString&> perTheme[] = {
        { "hello", view::Hello },
        { "login", view::Account },
        { "registration", view::RegistrationForm },
        { "btc", view::Bitcoin },
        { "pkoin", view::Pocketcoin },
        { "fiat", view::Fiat },
        { "kvt", view::Kestrova },
        { "menu", view::SideMenu },
        { "kvt-add-wallet", view::KvtAddWallet },
        { "kvt-edit-wallet", view::KvtEditWallet },
        { "kvt-encrypt-wallet", view::KvtEncryptWallet },
        { "kvt-change-passphrase", view::KvtChangePassphrase },
        { "kvt-add-address", view::KvtAddAddress },
        { "kvt-date-range", view::KvtDateRange },
        { "kvt-send", view::SendKvt },
        { "kvt-exchange-btc", view::ExchangeKvtToBtc },
        { "kvt-exchange-pkoin", view::ExchangeKvtToPkoin },
        { "btc-create-wallet", view::BtcCreateWallet },
        { "btc-edit-wallet", view::BtcEditWallet },
        { "btc-encrypt-wallet", view::BtcEncryptWallet },
        { "btc-change-passphrase", view::BtcChangePassphrase },
        { "btc-create-address", view::BtcCreateAddress },
        { "btc-keys", view::BtcKeys },
        { "btc-qr", view::QrCode },
        { "btc-send", view::SendBtc },
        { "btc-exchange-kvt", view::ExchangeBtcToKvt },
        { "pkoin-create-wallet", view::PkoinCreateWallet },
        { "pkoin-edit-wallet", view::PkoinEditWallet },
        { "pkoin-encrypt-wallet", view::PkoinEncryptWallet },
        { "pkoin-change-passphrase", view::PkoinChangePassphrase },
        { "pkoin-create-address", view::PkoinCreateAddress },
        { "pkoin-keys", view::PkoinKeys },
        { "pkoin-qr", view::QrCode },
        { "pkoin-send", view::SendPkoin },
        { "pkoin-exchange-kvt", view::ExchangePkoinToKvt },
        { "fiat-buy-kvt", view::BuyKvt },
        { "fiat-buy-btc", view::BuyBtc },
        { "fiat-withdrawal", view::Withdrawal },
        { "fiat-date-range", view::FiatDateRange },
        { "settings", view::Settings },
        { "scan", view::ScanQrCode },
        { "banner", view::Banner },
        { "wait", view::Wait },
        { "browser", view::Browser },
    };
    QStringList shots;
    for (const char* theme : { "dark", "light" }) {
        for (const auto& [stem, panel] : perTheme)
            shots << QStringLiteral("%1-%2.png\t%3").arg(QLatin1String(stem), QLatin1String(theme), panel);
    }
    // These names have no theme, for example "kvt-ru.png", because the languages are taken in one
    // theme only.
    for (const char* language : { "ru", "uk", "de", "es" }) {
        shots << QStringLiteral("kvt-%1.png\t%2").arg(QLatin1String(language), view::Kestrova);
        shots << QStringLiteral("kvt-send-%1.png\t%2").arg(QLatin1String(language), view::SendKvt);
    }
    return shots;
}

} // namespace

// The whole run against its own bundled service: every panel and sub-panel is
// taken, shown on top, in both themes and the other four languages.
TEST(CaptureTest, EveryPanelIsTakenShowingItsPanel)
{
    QTemporaryDir out;
    const CaptureRun run = capture(out.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList expected = expectedShots();
    QStringList taken = run.manifest;
    // The order of the shots does not matter. Comparing sorted lists still finds a shot that is
    // missing, unexpected or taken twice.
    expected.sort();
    taken.sort();
    EXPECT_EQ(taken, expected) << run.errors.toStdString();
    for (const QString& line : std::as_const(run.manifest)) {
        // The part before the tab is the file name. A file that cannot be loaded gives a null
        // image of size 0 x 0 and fails the size check too.
        const QImage image(out.path() + u'/' + line.section(u'\t', 0, 0));
        EXPECT_EQ(image.size(), QSize(MainWindow::kWidth, MainWindow::kHeight)) << line.toStdString();
    }
}

TEST(CaptureTest, AMissingOrHiddenPanelFailsTheRunAndIsNamed)
{
    // One probe for each outcome before sign-in: the first panel is showing, the second name
    // belongs to no widget, and the send panel exists but is hidden. The third message contains
    // the object name behind view::SendKvt.
    const std::tuple<QString, int, const char*> probes[] = {
        { view::Hello, 0, "" },
        { QStringLiteral("RectNoSuchPanel"), 1, "RectNoSuchPanel: missing" },
        { view::SendKvt, 1, "RectSendKVT: not visible" },
    };
    for (const auto& [panel, exitCode, message] : probes) {
        QTemporaryDir out;
        const CaptureRun run = capture(out.path(), { QStringLiteral("--probe"), panel });
        EXPECT_EQ(run.exitCode, exitCode) << panel.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(message))) << run.errors.toStdString();
        // A successful probe lists its one shot; a failed one must leave the manifest empty.
        EXPECT_EQ(run.manifest.size(), exitCode == 0 ? 1 : 0) << panel.toStdString();
    }
}
