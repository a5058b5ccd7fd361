#pragma once

#include "support/LocalService.h"
#include "support/Relay.h"

#include "session/Session.h"

namespace kestrova::test {

// Points a client's session at the bundled service (its ports, and its site
// for prices and fees) and fills the log-in fields with the demo account.
inline void useLocalService(Session& session, const LocalService& service)
{
    session.serviceHost = service.host();
    session.mainPort = QString::number(service.mainPort());
    session.bitcoinPort = QString::number(service.bitcoinPort());
    session.pocketcoinPort = QString::number(service.pocketcoinPort());
    const QString market = service.host() + u':' + QString::number(service.sitePort());
    session.priceBtcHost = session.pricePkoinHost = session.feesBtcHost = session.siteHost = market;
    session.loginEmail.setText(LocalService::demoEmail());
    session.loginPassword.setText(LocalService::demoPassword());
}

// Sends the session's requests through the relay instead.
inline void useRelay(Session& session, const Relay& relay)
{
    session.mainPort = QString::number(relay.mainPort());
    session.bitcoinPort = QString::number(relay.bitcoinPort());
    session.pocketcoinPort = QString::number(relay.pocketcoinPort());
    const QString site = QStringLiteral("localhost:%1").arg(relay.sitePort());
    session.priceBtcHost = session.pricePkoinHost = session.feesBtcHost = session.siteHost = site;
}

} // namespace kestrova::test
