#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace kestrova {

// What a web view asks of the client and tells it. The rules stay in the
// client; the web-view module only carries them to the engine.
struct WebViewHooks {
    // Keep nothing: no disk cache, no stored cookies.
    bool keepNothing = false;
    // What the view shows where its page has not drawn (yet): the panel's
    // colour, so that the dark theme sees no white flash.
    QColor background;
    // Asked for a certificate the engine's own trust store refused (PEM chain,
    // leaf first) at `url`; true accepts it.
    std::function<bool(const QList<QByteArray>& pemChain, const QUrl& url)> trustRefused;
    // A page load ended: false when the site could not be reached.
    std::function<void(bool ok)> loadEnded;
    // Asked before the view or one of its frames goes to `url`: by load(), a
    // link, a form, a script, a redirect or a new window. `followed`: the user
    // followed a link in the page. False keeps the view where it is.
    std::function<bool(const QUrl& url, bool followed, bool mainFrame)> mayGo;
    // The address the view shows changed.
    std::function<void(const QUrl& url)> addressChanged;
};

// A web view made by the module; its widget belongs to the parent it was
// made for.
class WebView {
public:
    virtual ~WebView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QString& url) = 0;
    virtual void setBackground(const QColor& colour) = 0;
};

// The entry point of the web-view module, loaded when a page is first shown
// so that the web engine is neither linked nor started with the client.
class WebViewMaker {
public:
    virtual ~WebViewMaker() = default;
    virtual WebView* makeView(QWidget* parent, const WebViewHooks& hooks) = 0;
};

} // namespace kestrova

#define KestrovaWebViewMaker_iid "bank.kestrova.WebViewMaker/3"
Q_DECLARE_INTERFACE(kestrova::WebViewMaker, KestrovaWebViewMaker_iid)
