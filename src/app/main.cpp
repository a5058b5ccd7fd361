/*
 * Runs the client from process start to event loop. Launch handles the command line and the
 * hand-over first, and only a start that stays goes on to create the QApplication, the App and the
 * window. The window is declared after the App whose parts it refers to, so it is destroyed first.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include "app/App.h"
#include "app/Launch.h"
#include "app/WindowPartsOf.h"
#include "desktop/CoreDumps.h"
#include "desktop/SingleInstance.h"
#include "qr/LinkMessage.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv)
{
    kestrova::forbidCoreDumps();
    QElapsedTimer started;
    // Started before launch(), so the start-up time counted later includes the command line and
    // the hand-over attempt.
    started.start();
    const kestrova::Launch start = kestrova::launch(argc, argv);
    if (start.exitCode)
        return *start.exitCode;

    // The web views share OpenGL contexts with the window, which is composed
    // with OpenGL from its start; Qt wants this known before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    kestrova::nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("bank.kestrova.Wallet"));
    kestrova::SingleInstance instance(kestrova::SingleInstance::defaultPath());
    if (!kestrova::becomeFirst(instance, start.links))
        return 0;

    kestrova::App core;
    core.startup().countFrom(started);
    // AppDataLocation is derived from the organization and application names, so nameApplication()
    // has to run before this.
    core.keepPurchasesIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/pending-purchases.json"));
    kestrova::MainWindow window(
        kestrova::windowPartsOf(core), kestrova::MainWindow::PanelBuild::AfterFirstPaint);
    // Only the start-up measurement (bench/startup.sh) holds web views back.
    const int webViewDelay = qEnvironmentVariableIntValue("KESTROVA_WEB_VIEW_DELAY_MS");
    // An unset or non-numeric variable reads as 0 and leaves the delay alone, as does a value
    // above one minute.
    if (webViewDelay > 0 && webViewDelay <= 60000)
        window.setWebViewDelay(webViewDelay);
    QObject::connect(&instance, &kestrova::SingleInstance::messageReceived, &window,
        [&core, &window](const QByteArray& message) {
            window.comeToFront();
            core.links().receive(kestrova::LinkMessage::read(message));
        });
    core.links().receive({ kestrova::LinkMessage::check(start.links) });
    window.show();
    return app.exec();
}
