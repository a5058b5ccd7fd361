#pragma once

#include "app/App.h"
#include "ui/WindowParts.h"

namespace kestrova {

// What the window takes from the composition root. Only programs that make
// the window include this: the root itself knows nothing of widgets.
inline WindowParts windowPartsOf(App& app)
{
    return { app.session(), app.rates(), app.market(), app.navigator(), app.busy(), app.banner(),
        app.dialogs(), app.forms(), app.settings(), app.startup(), app.serviceInfo(), app.screens(),
        app.appearance(), app.qr(), app.scanner(), app.account(), app.kvt(), app.fiat(), app.bitcoin(),
        app.pocketcoin(), app.keys(Coin::Btc), app.keys(Coin::Pkoin), app.payments(), app.idleLock() };
}

} // namespace kestrova
