#include <QApplication>

#include "shell/Client.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova Bank Wallet"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova Bank"));
    kestrova::Client client;
    kestrova::MainWindow window(client);
    window.show();
    return app.exec();
}
