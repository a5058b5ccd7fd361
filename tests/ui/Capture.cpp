// Screenshots of the log-in panel, the signed-in KVT panel, the side menu and
// the fiat panel in both themes, taken with QWidget::grab while the client talks
// to a bundled service of its own with the demo account.
#include "LocalService.h"

#include "app/App.h"
#include "shell/Screens.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

namespace {

bool capture(MainWindow& window, const QString& path)
{
    window.parts().navigator.finishFades();
    QTest::qWait(300);
    return window.grab().save(path);
}

bool settle(App& client)
{
    QTest::qWait(200);
    return client.tasks().waitForIdle(20000);
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    test::LocalService service;
    if (!service.start())
        return 1;
    QTemporaryDir home;
    bool ok = true;
    for (const QString& theme : { QStringLiteral("dark"), QStringLiteral("light") }) {
        App client;
        client.session().baseFolder = home.path();
        MainWindow window(client.windowParts());
        window.setWebPagesEnabled(false);
        window.show();
        if (!QTest::qWaitFor([&] { return client.startup().isComplete(); }, 2000))
            return 1;
        Session& session = client.session();
        session.serviceHost = service.host();
        session.mainPort = QString::number(service.mainPort());
        session.bitcoinPort = QString::number(service.bitcoinPort());
        session.pocketcoinPort = QString::number(service.pocketcoinPort());
        client.useCaFile(service.caFile());
        session.setTheme(theme);
        client.screens().continueFromWelcome();
        session.loginEmail.setText(test::LocalService::demoEmail());
        session.loginPassword.setText(test::LocalService::demoPassword());
        ok = capture(window, out + QStringLiteral("/login-%1.png").arg(theme)) && ok;
        client.account().SettSignin();
        if (!settle(client) || session.token.isEmpty()) {
            qWarning("sign-in failed: %s", qPrintable(client.banner().text()));
            return 1;
        }
        client.navigator().hide(view::Wait);
        ok = capture(window, out + QStringLiteral("/kvt-%1.png").arg(theme)) && ok;
        client.screens().openMenu();
        QTest::qWait(300);
        ok = capture(window, out + QStringLiteral("/menu-%1.png").arg(theme)) && ok;
        client.screens().closeMenu();
        client.screens().RectFiatVisible();
        ok = settle(client) && ok;
        ok = capture(window, out + QStringLiteral("/fiat-%1.png").arg(theme)) && ok;
    }
    return ok ? 0 : 1;
}
