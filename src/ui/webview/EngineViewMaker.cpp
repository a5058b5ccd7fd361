#include "ui/webview/EngineViewMaker.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSslCertificate>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

// Qt's own setter of the context every later GL context shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace kestrova {

namespace {

// What the engine does itself when it starts before the application: a
// context its views share, and Qt Quick on OpenGL. Done at the module's load
// (the loader has set Qt::AA_ShareOpenGLContexts), the client starts without
// any GL library.
void startSharedContext()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    if (QOpenGLContext::globalShareContext() != nullptr)
        return;
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

// A page that goes only where the client lets it, opens no window of its own
// and grants no permission: no camera, microphone, location, notifications,
// screen, full screen, files or protocol handlers.
class GuardedPage : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, const WebViewHooks& hooks, QObject* parent)
        : QWebEnginePage(profile, parent)
        , m_mayGo(hooks.mayGo)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::quotaRequested, this,
            [](QWebEngineQuotaRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
        // A window the page asks for is a link like any other; none is made.
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (mayGo(request.requestedUrl(), request.isUserInitiated(), true))
                setUrl(request.requestedUrl());
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        return mayGo(url, type == NavigationTypeLinkClicked, isMainFrame);
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

private:
    bool mayGo(const QUrl& url, bool followed, bool mainFrame) const
    {
        return m_mayGo && m_mayGo(url, followed, mainFrame);
    }

    std::function<bool(const QUrl&, bool, bool)> m_mayGo;
};

class EngineView : public QWebEngineView, public WebView {
public:
    EngineView(QWidget* parent, const WebViewHooks& hooks)
        : QWebEngineView(parent)
    {
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        if (hooks.keepNothing) {
            // A profile without a storage name is off the record.
            profile = new QWebEngineProfile(this);
            profile->setHttpCacheType(QWebEngineProfile::NoCache);
            profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        }
        m_page = new GuardedPage(profile, hooks, this);
        QWebEnginePage* page = m_page;
        // The client shows a page of its own when a site cannot be reached.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        paintBackground(hooks.background);
        connect(page, &QWebEnginePage::certificateError, page,
            [trust = hooks.trustRefused](const QWebEngineCertificateError& error) {
                QList<QByteArray> chain;
                for (const QSslCertificate& certificate : error.certificateChain())
                    chain.append(certificate.toPem());
                auto answer = error;
                if (trust && trust(chain, error.url()))
                    answer.acceptCertificate();
                else
                    answer.rejectCertificate();
            });
        connect(page, &QWebEnginePage::loadingChanged, page,
            [ended = hooks.loadEnded](const QWebEngineLoadingInfo& info) {
                // A load stopped by the next one is neither success nor failure.
                if (!ended || info.status() == QWebEngineLoadingInfo::LoadStartedStatus
                    || info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
                    return;
                ended(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
            });
        connect(page, &QWebEnginePage::urlChanged, page, [changed = hooks.addressChanged](const QUrl& url) {
            if (changed)
                changed(url);
        });
        setPage(page);
    }

    // The page goes before its profile, a sibling made first.
    ~EngineView() override { delete m_page; }

    QWidget* widget() override { return this; }
    void load(const QString& url) override { setUrl(QUrl(url)); }
    void setBackground(const QColor& colour) override { paintBackground(colour); }

private:
    void paintBackground(const QColor& colour)
    {
        if (colour.isValid())
            m_page->setBackgroundColor(colour);
    }

    QWebEnginePage* m_page = nullptr;
};

} // namespace

EngineViewMaker::EngineViewMaker()
{
    startSharedContext();
}

WebView* EngineViewMaker::makeView(QWidget* parent, const WebViewHooks& hooks)
{
    return new EngineView(parent, hooks);
}

} // namespace kestrova
