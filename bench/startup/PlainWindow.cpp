// The yardstick for the client's start-up: a Qt Widgets window with one label.
// With --opengl the window holds a hidden OpenGL widget, so that it is composed
// with OpenGL from its creation, as the client's window is for its web views.
#include <QApplication>
#include <QLabel>
#include <QOpenGLWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool opengl = argc > 1 && std::strcmp(argv[1], "--opengl") == 0;
    if (opengl)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kestrova Bank Wallet"));
    label.setWindowTitle(QStringLiteral("Plain window"));
    label.resize(366, 656);
    if (opengl)
        (new QOpenGLWidget(&label))->hide();
    label.show();
    return app.exec();
}
