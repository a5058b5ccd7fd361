// The yardstick for the client's start-up: a Qt Widgets window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kestrova Bank Wallet"));
    label.setWindowTitle(QStringLiteral("Plain window"));
    label.resize(366, 656);
    label.show();
    return app.exec();
}
