#include "ui/PageHost.h"

#include "net/CertificateCheck.h"
#include "session/Session.h"
#include "texts/Pages.h"
#include "texts/Palette.h"
#include "ui/OfflinePage.h"
#include "ui/WebView.h"
#include "ui/WebViewModule.h"

#include <QGraphicsEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <malloc.h>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcPages, "kestrova.pages")

} // namespace

PageHost::PageHost(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_offline(new OfflinePage(name, this))
{
    setObjectName(name);
    // The view and the offline page share the one cell; the page lies on top.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_offline, 0, 0);
    m_offline->hide();
    connect(m_offline, &OfflinePage::retryClicked, this, &PageHost::retry);
    m_idle.setSingleShot(true);
    m_idle.setInterval(60 * 1000);
    connect(&m_idle, &QTimer::timeout, this, &PageHost::closeView);
}

PageHost::~PageHost()
{
    // The view goes first, while the hooks it calls still have their host.
    closeView();
}

void PageHost::closeView()
{
    if (m_view == nullptr)
        return;
    delete m_view->widget();
    m_view = nullptr;
    m_pageShown = false;
    // The engine frees the page's memory over the next moments; then the
    // heap it leaves free goes back to the system.
    QTimer::singleShot(5000, this, [] { ::malloc_trim(0); });
}

bool PageHost::webEngineAvailable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QWidget* PageHost::view() const
{
    return m_view != nullptr ? m_view->widget() : nullptr;
}

void PageHost::showPage(const QString& url)
{
    m_url = url;
    emit addressChanged(url);
    load();
}

void PageHost::retry()
{
    load();
}

void PageHost::allowView(const Session& session, bool keepNothing)
{
    if (m_session != nullptr)
        return;
    m_session = &session;
    m_keepNothing = keepNothing;
    connect(&session, &Session::themeChanged, this, [this] {
        if (m_view != nullptr)
            m_view->setBackground(background());
    });
    if (isVisible())
        load();
}

void PageHost::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A view shown again before the timeout keeps its page; only a missing one is loaded anew.
    m_idle.stop();
    if (m_view == nullptr && m_session != nullptr)
        load();
}

void PageHost::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_view != nullptr)
        m_idle.start();
}

void PageHost::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Loading the engine holds the window for a moment: the frame drawn now
    // goes out first. A fade draws the panel through an effect, inside which
    // a view would not draw; the view waits for the fade's end.
    if (!m_makePending && viewDue() && !drawnThroughEffect()) {
        m_makePending = true;
        QTimer::singleShot(0, this, &PageHost::makeView);
    }
}

void PageHost::load()
{
    m_offline->hide();
    if (m_url.isEmpty())
        return;
    emit loadRequested(m_url);
    if (m_view != nullptr)
        m_view->load(m_url);
    else if (m_noMaker && m_session != nullptr && isVisible())
        loadFailed();
    else if (viewDue())
        update();
}

bool PageHost::viewDue() const
{
    return m_view == nullptr && m_session != nullptr && !m_noMaker && !m_url.isEmpty() && isVisible();
}

bool PageHost::drawnThroughEffect() const
{
    for (const QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->graphicsEffect() != nullptr)
            return true;
    }
    return false;
}

QColor PageHost::background() const
{
    // Pages are made for the web's white canvas; until one has drawn, the
    // view shows the panel's colour.
    if (m_pageShown)
        return QColor(Qt::white);
    return Palette::forTheme(m_session->theme())[Palette::PanelBackground];
}

void PageHost::makeView()
{
    m_makePending = false;
    if (!viewDue())
        return;
    WebViewMaker* maker = m_maker != nullptr ? m_maker : webViewModule();
    if (maker == nullptr) {
        m_noMaker = true;
        loadFailed();
        return;
    }
    WebViewHooks hooks;
    hooks.keepNothing = m_keepNothing;
    hooks.background = background();
    hooks.trustRefused = [session = m_session](const QList<QByteArray>& chain, const QUrl& url) {
        return isBankPage(url, session->siteHost) && chainSignedByCa(chain, session->caFile, url.host());
    };
    const QPointer<PageHost> self(this);
    hooks.mayGo = [self, session = m_session](const QUrl& url, bool followed, bool) {
        if (isBankPage(url, session->siteHost))
            return true;
        if (self.isNull())
            return false;
        if (followed)
            emit self->outsideLinkFollowed(url.toString());
        else
            qCInfo(lcPages, "The web view was kept from leaving the bank's site.");
        return false;
    };
    hooks.addressChanged = [self](const QUrl& url) {
        if (!self.isNull() && !url.isEmpty())
            emit self->addressChanged(url.toString());
    };
    hooks.loadEnded = [host = QPointer<PageHost>(this)](bool ok) {
        if (host.isNull())
            return;
        if (ok)
            host->loadSucceeded();
        else
            host->loadFailed();
    };
    m_view = maker->makeView(this, hooks);
    QWidget* widget = m_view->widget();
    widget->setObjectName(objectName() + QStringLiteral("View"));
    static_cast<QGridLayout*>(layout())->addWidget(widget, 0, 0);
    m_offline->raise();
    m_view->load(m_url);
}

void PageHost::loadFailed()
{
    m_offline->show();
    m_offline->raise();
}

void PageHost::loadSucceeded()
{
    m_offline->hide();
    if (m_view != nullptr && !m_pageShown) {
        m_pageShown = true;
        m_view->setBackground(background());
    }
}

} // namespace kestrova
