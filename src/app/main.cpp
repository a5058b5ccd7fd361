#include <QApplication>

#include "app/App.h"
#include "ui/MainWindow.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    // The web engine's sandbox cannot run as root (as in CI); elsewhere it stays on.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(flags + " --no-sandbox").trimmed());
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova Bank Wallet"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova Bank"));
    kestrova::App core;
    kestrova::MainWindow window(core.windowParts());
    // Only the start-up measurement (bench/startup.sh) holds web views back.
    const int webViewDelay = qEnvironmentVariableIntValue("KESTROVA_WEB_VIEW_DELAY_MS");
    if (webViewDelay > 0 && webViewDelay <= 60000)
        window.setWebViewDelay(webViewDelay);
    window.show();
    return app.exec();
}
