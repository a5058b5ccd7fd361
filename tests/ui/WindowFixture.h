/*
 * Test support that builds the client and its main window over a fake transport, with the base
 * folder and the service settings file inside a temporary directory. Call openWindow() first,
 * settle() after an action that fades or posts events, and closeWindow() last.
 */
#pragma once

#include "support/FakeTransport.h"

#include "app/App.h"
#include "app/WindowPartsOf.h"
#include "navigation/Navigator.h"
#include "session/Startup.h"
#include "ui/MainWindow.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrova::test {

// The window over a fake service that answers nothing, shown on the offscreen
// platform and past its start-up.
class WindowFixture {
public:
    void openWindow()
    {
        // The client takes ownership of the transport; m_transport only borrows it and may be used
        // only while m_client lives.
        auto transport = std::make_unique<FakeTransport>([](const QString&) { return QByteArray(); });
        m_transport = transport.get();
        m_client = std::make_unique<App>(std::move(transport));
        m_client->session().baseFolder = m_dir.path();
        m_client->serviceConfig().setPaths({ m_dir.filePath(QStringLiteral("service.ini")) });
        m_window = std::make_unique<MainWindow>(windowPartsOf(*m_client));
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_client->startup().isComplete(); }, 2000));
        settle();
    }

    void closeWindow()
    {
        // The window goes first because it was built from parts of the client.
        m_window.reset();
        m_client.reset();
    }

    // Fades end, posted language changes arrive.
    void settle()
    {
        m_client->navigator().finishFades();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_dir;
    FakeTransport* m_transport = nullptr;
    std::unique_ptr<App> m_client;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace kestrova::test
