#include <QApplication>
#include <QStandardPaths>

#include "app/App.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova Bank Wallet"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova Bank"));
    kestrova::App core;
    core.keepPurchasesIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/pending-purchases.json"));
    kestrova::MainWindow window(core.windowParts(), kestrova::MainWindow::PanelBuild::AfterFirstPaint);
    // Only the start-up measurement (bench/startup.sh) holds web views back.
    const int webViewDelay = qEnvironmentVariableIntValue("KESTROVA_WEB_VIEW_DELAY_MS");
    if (webViewDelay > 0 && webViewDelay <= 60000)
        window.setWebViewDelay(webViewDelay);
    window.show();
    return app.exec();
}
