#pragma once

#include "ui/WebView.h"

#include <QObject>

namespace kestrova {

// The web-view module: makes the views on the web engine.
class EngineViewMaker : public QObject, public WebViewMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrovaWebViewMaker_iid)
    Q_INTERFACES(kestrova::WebViewMaker)
public:
    EngineViewMaker();
    WebView* makeView(QWidget* parent, const WebViewHooks& hooks) override;
};

} // namespace kestrova
