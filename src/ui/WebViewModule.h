#pragma once

namespace kestrova {

class WebViewMaker;

// The web-view module, loaded on first use from the client's folder (or
// ../lib/kestrova-wallet beside it); null, and logged, when it cannot be.
WebViewMaker* webViewModule();

} // namespace kestrova
