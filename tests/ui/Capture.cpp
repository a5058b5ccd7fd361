// Screenshots of the log-in panel and the signed-in KVT panel in both themes,
// taken with QWidget::grab. The service is answered by a fake transport.
#include "FakeTransport.h"

#include "account/Account.h"
#include "shell/Client.h"
#include "shell/Screens.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

namespace {

QByteArray answer(const QString& url)
{
    if (url.contains(QLatin1String("type=settings")))
        return R"({"support_phone":"+41 44 000 00 00","support_email":"support@kestrova.bank","version_gp":"1.3.3","ownsite":"","chf":"1.1","chfauto":""})";
    if (url.contains(QLatin1String("type=signin")))
        return R"({"id":"1","name":"Demo","email":"demo$kestrova.bank","passw":"","language":"en","token":"t0k3n","activ":"Y","iban":" ","holders_name":" "})";
    return "[]";
}

bool capture(MainWindow& window, const QString& path)
{
    window.client().navigator().finishFades();
    QTest::qWait(200);
    return window.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    bool ok = true;
    for (const QString& theme : { QStringLiteral("dark"), QStringLiteral("light") }) {
        Client client(std::make_unique<test::FakeTransport>([](const QString& url) { return answer(url); }));
        client.session().baseFolder = home.path();
        MainWindow window(client);
        window.setWebPagesEnabled(false);
        window.show();
        if (!QTest::qWaitFor([&] { return client.startupComplete(); }, 2000))
            return 1;
        client.session().setTheme(theme);
        client.screens().continueFromWelcome();
        client.session().loginEmail.setText(QStringLiteral("demo@kestrova.bank"));
        client.session().loginPassword.setText(QStringLiteral("KestrovaDemo1"));
        ok = capture(window, out + QStringLiteral("/login-%1.png").arg(theme)) && ok;
        client.SettSignin();
        if (!QTest::qWaitFor([&] { return client.tasks().activeCount() == 0 && !client.session().token.isEmpty(); }, 5000))
            return 1;
        client.hideWait();
        ok = capture(window, out + QStringLiteral("/kvt-%1.png").arg(theme)) && ok;
        client.screens().openMenu();
        QTest::qWait(300);
        ok = capture(window, out + QStringLiteral("/menu-%1.png").arg(theme)) && ok;
        client.screens().closeMenu();
        client.screens().RectBitcoinVisible();
        ok = capture(window, out + QStringLiteral("/bitcoin-%1.png").arg(theme)) && ok;
        client.navigator().fadeIn(view::SendBtc);
        ok = capture(window, out + QStringLiteral("/send-btc-%1.png").arg(theme)) && ok;
    }
    return ok ? 0 : 1;
}
