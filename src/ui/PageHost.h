#pragma once

#include <QTimer>
#include <QWidget>

namespace kestrova {

class OfflinePage;
class Session;
class WebView;
class WebViewMaker;

// The place of a web view on the welcome and browser panels. The web engine
// lives in a module of its own that is loaded when a page is first shown
// after the window's first paint, so start-up neither maps nor starts it.
// The view is made only once the host has been drawn whole (not through a
// fade): the panel shows at once, in the theme's colours, and the page comes
// when the engine has it. Until then, and on the offscreen and minimal
// platforms (tests), where no view is made, the host keeps the address it
// would show. When a site cannot be reached the client's own page covers the
// view. A view hidden for a minute is closed with its page and profile, so
// the engine's renderer ends; shown again, the host makes a new one for its
// address.
class PageHost : public QWidget {
    Q_OBJECT
public:
    explicit PageHost(const QString& name, QWidget* parent = nullptr);
    ~PageHost() override;

    static bool webEngineAvailable();

    void showPage(const QString& url);
    const QString& pageUrl() const { return m_url; }

    // From now on a view is made once a page is to be shown while the host
    // is visible. A private view keeps nothing: no disk cache, no stored
    // cookies. The view goes only to pages of the bank's site; a link the user
    // follows elsewhere is handed on (outsideLinkFollowed). On the bank's site
    // the page accepts a certificate its own trust store refused when the
    // chain is signed by the session's extra CA, valid now and names the host.
    void allowView(const Session& session, bool keepNothing);
    // The web-view module's maker by default.
    void setViewMaker(WebViewMaker* maker)
    {
        m_maker = maker;
        m_noMaker = false;
    }
    QWidget* view() const;
    OfflinePage* offlinePage() const { return m_offline; }
    void setIdleClose(int milliseconds) { m_idle.setInterval(milliseconds); }

public slots:
    // The site could not be reached (or no view can be made).
    void loadFailed();
    // A page loaded; from now on the view's canvas is white, as pages expect.
    void loadSucceeded();
    // Asks for the address again.
    void retry();

signals:
    // The address is asked for, by a view when there is one.
    void loadRequested(const QString& url);
    // The address shown: the one asked for, then each the view goes to.
    void addressChanged(const QString& url);
    // A link off the bank's site, which the view did not follow.
    void outsideLinkFollowed(const QString& url);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
    bool viewDue() const;
    bool drawnThroughEffect() const;
    void makeView();
    void closeView();
    QColor background() const;

    const Session* m_session = nullptr;
    WebViewMaker* m_maker = nullptr;
    WebView* m_view = nullptr;
    OfflinePage* m_offline;
    QString m_url;
    QTimer m_idle;
    bool m_keepNothing = false;
    bool m_makePending = false;
    bool m_pageShown = false;
    bool m_noMaker = false;
};

} // namespace kestrova
