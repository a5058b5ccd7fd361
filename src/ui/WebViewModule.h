#pragma once

#include <QStringList>

namespace kestrova {

class WebViewMaker;

// Loads the web-view module from the first of `paths` (file names without
// their suffix) that holds it; null, and logged, when none does.
WebViewMaker* loadWebViewModule(const QStringList& paths);

// The web-view module, loaded on first use from the client's folder (the
// build) or from the library folder of an installed client; null when it
// cannot be.
WebViewMaker* webViewModule();

} // namespace kestrova
