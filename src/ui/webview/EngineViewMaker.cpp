#include "ui/webview/EngineViewMaker.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSslCertificate>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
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

class EngineView : public QWebEngineView, public WebView {
public:
    EngineView(QWidget* parent, const WebViewHooks& hooks)
        : QWebEngineView(parent)
    {
        if (hooks.keepNothing) {
            // A profile without a storage name is off the record.
            auto* profile = new QWebEngineProfile(this);
            profile->setHttpCacheType(QWebEngineProfile::NoCache);
            profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
            m_page = new QWebEnginePage(profile, this);
        } else {
            m_page = new QWebEnginePage(this);
        }
        QWebEnginePage* page = m_page;
        // The client shows a page of its own when a site cannot be reached.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(page, &QWebEnginePage::certificateError, page,
            [trust = hooks.trustRefused](const QWebEngineCertificateError& error) {
                QList<QByteArray> chain;
                for (const QSslCertificate& certificate : error.certificateChain())
                    chain.append(certificate.toPem());
                auto answer = error;
                if (trust && trust(chain, error.url().host()))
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
        setPage(page);
    }

    // The page goes before its profile, a sibling made first.
    ~EngineView() override { delete m_page; }

    QWidget* widget() override { return this; }
    void load(const QString& url) override { setUrl(QUrl(url)); }

private:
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
