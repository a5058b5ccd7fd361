#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace kestrova {

// What a web view asks of the client and tells it. The rules stay in the
// client; the web-view module only carries them to the engine.
struct WebViewHooks {
    // Keep nothing: no disk cache, no stored cookies.
    bool keepNothing = false;
    // Asked for a certificate the engine's own trust store refused (PEM chain,
    // leaf first); true accepts it.
    std::function<bool(const QList<QByteArray>& pemChain, const QString& host)> trustRefused;
    // A page load ended: false when the site could not be reached.
    std::function<void(bool ok)> loadEnded;
};

// A web view made by the module; its widget belongs to the parent it was
// made for.
class WebView {
public:
    virtual ~WebView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QString& url) = 0;
};

// The entry point of the web-view module, loaded when a page is first shown
// so that the web engine is neither linked nor started with the client.
class WebViewMaker {
public:
    virtual ~WebViewMaker() = default;
    virtual WebView* makeView(QWidget* parent, const WebViewHooks& hooks) = 0;
};

} // namespace kestrova

#define KestrovaWebViewMaker_iid "bank.kestrova.WebViewMaker/1"
Q_DECLARE_INTERFACE(kestrova::WebViewMaker, KestrovaWebViewMaker_iid)
