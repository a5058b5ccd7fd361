#pragma once

#include <QStringList>

namespace kestrova {

class WebViewMaker;

// Loads the web-view module from the first of `paths` (file names without
// their suffix) that holds it; null, and logged, when none does.
WebViewMaker* loadWebViewModule(const QStringList& paths);

// The web-view module, loaded on first use from the client's folder (or
// ../lib/kestrova-wallet beside it); null when it cannot be.
WebViewMaker* webViewModule();

} // namespace kestrova
