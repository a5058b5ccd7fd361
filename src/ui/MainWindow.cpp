#include "ui/MainWindow.h"

#include "shell/Version.h"

namespace kestrova {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    resize(366, 656);
}

} // namespace kestrova
