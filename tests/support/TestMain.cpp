#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// One Qt application for every test binary: widgets on the offscreen platform,
// standard paths redirected so no test touches the user's real folders.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
