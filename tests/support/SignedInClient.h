#pragma once

#include "support/LedgerFixture.h"
#include "support/ServiceSession.h"

#include "net/CurlTransport.h"

#include <gtest/gtest.h>

namespace kestrova::test {

// A client of the bundled service (through the relay when one is given) with
// the demo account signed in, dump files going to `folder`.
inline std::unique_ptr<App> signedIn(const LocalService& service, const QString& folder,
    std::unique_ptr<Notifier> notifier = std::make_unique<RecordingNotifier>(), const Relay* relay = nullptr)
{
    auto transport = std::make_unique<CurlTransport>();
    transport->setExtraCaFile(service.caFile());
    auto client = std::make_unique<App>(std::move(transport), std::move(notifier));
    Session& session = client->session();
    session.setNumberFormat(NumberFormat(QLocale::c()));
    session.baseFolder = folder;
    useLocalService(session, service);
    if (relay != nullptr)
        useRelay(session, *relay);
    App* app = client.get();
    app->requests().start([app] {
        app->serviceInfo().Settings();
        app->account().SignIn();
    });
    EXPECT_TRUE(app->tasks().waitForIdle(30000));
    EXPECT_FALSE(session.token.isEmpty());
    return client;
}

// The same, with its wallets, rates and fees read as the panels' chains read them.
inline std::unique_ptr<App> signedInClient(
    const LocalService& service, const QString& folder, const Relay* relay = nullptr)
{
    auto client = signedIn(service, folder, std::make_unique<RecordingNotifier>(), relay);
    App* app = client.get();
    app->requests().start([app] {
        app->market().GetBTCNetFee();
        app->market().pocketcoinFeeStep();
        app->market().GetUSDperBTC();
        app->market().GetUSDperPkoin();
        app->kvt().GetWallets();
        app->bitcoin().GetWallets();
        app->bitcoin().GetAvailableSt();
        app->pocketcoin().GetWallets();
        app->pocketcoin().GetAvailableSt();
    });
    EXPECT_TRUE(app->tasks().waitForIdle(30000));
    EXPECT_GT(app->rates().kvtRate(), 0.0);
    return client;
}

} // namespace kestrova::test
