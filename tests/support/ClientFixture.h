#pragma once

#include "support/FakeTransport.h"

#include "app/App.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrova::test {

// A client over a fake transport with its settings file and its service.ini
// in a temporary folder, started as the window's first show starts it.
class ClientFixture : public ::testing::Test {
protected:
    std::unique_ptr<App> makeClient(FakeTransport::Handler handler = {})
    {
        auto transport = std::make_unique<FakeTransport>(std::move(handler));
        m_transport = transport.get();
        auto client = std::make_unique<App>(std::move(transport));
        client->session().baseFolder = m_dir.path();
        client->serviceConfig().setPaths({ serviceIniPath() });
        client->startup().windowShown();
        return client;
    }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("kestrovabank.ini")); }
    QString serviceIniPath() const { return m_dir.filePath(QStringLiteral("service.ini")); }

    QString readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QStringList urls() const { return m_transport->urls(); }

    QTemporaryDir m_dir;
    FakeTransport* m_transport = nullptr;
};

} // namespace kestrova::test
