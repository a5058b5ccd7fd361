#pragma once

#include <QWidget>

class QWebEngineView;

namespace kestrova {

class Session;

// The place of a web view on the welcome and browser panels. The view is made
// after the window's first paint so start-up does not wait for the web
// engine; until then, and on the offscreen and minimal platforms (tests),
// where the engine has no display to start on and no view is made, the host
// keeps the address it would show.
class PageHost : public QWidget {
    Q_OBJECT
public:
    explicit PageHost(const QString& name, QWidget* parent = nullptr);

    static bool webEngineAvailable();

    void showPage(const QString& url);
    const QString& pageUrl() const { return m_url; }

    // A private view keeps nothing: no disk cache, no stored cookies. The page
    // accepts a certificate its own trust store refused only when the chain is
    // signed by the session's extra CA, valid now and names the host.
    void createView(const Session& session, bool keepNothing);
    QWebEngineView* view() const { return m_view; }

private:
    QWebEngineView* m_view = nullptr;
    QString m_url;
};

} // namespace kestrova
