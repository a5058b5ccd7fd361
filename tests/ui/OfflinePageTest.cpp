#include "ui/OfflinePage.h"
#include "session/Session.h"
#include "texts/Palette.h"
#include "ui/PageHost.h"
#include "ui/WebView.h"
#include "ui/WebViewModule.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// A view without an engine: it keeps the addresses asked for, and the test
// ends each load through the hooks.
class FakeView : public QWidget, public WebView {
public:
    FakeView(QWidget* parent, const WebViewHooks& hooks)
        : QWidget(parent)
        , hooks(hooks)
    {
    }
    QWidget* widget() override { return this; }
    void load(const QString& url) override { loads.append(url); }
    void setBackground(const QColor& colour) override { background = colour; }

    WebViewHooks hooks;
    QStringList loads;
    QColor background;
};

// Counts the views made and remembers the newest without owning it. After the host closes a view,
// the pointer must not be used until another one has been made.
class FakeMaker : public WebViewMaker {
public:
    WebView* makeView(QWidget* parent, const WebViewHooks& hooks) override
    {
        ++made;
        last = new FakeView(parent, hooks);
        return last;
    }
    int made = 0;
    FakeView* last = nullptr;
};

// A loopback address where nothing listens.
QString deadAddress()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("https://127.0.0.1:%1/news").arg(port);
}

class OfflinePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host = std::make_unique<PageHost>(QStringLiteral("WebBrowser"));
        m_host->resize(366, 600);
    }

    void show()
    {
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }

    QPushButton* retry() const
    {
        auto* button = m_host->findChild<QPushButton*>(QStringLiteral("ButtonWebBrowserRetry"));
        EXPECT_NE(button, nullptr);
        return button;
    }

    bool offlineShown() const { return m_host->offlinePage()->isVisible(); }

    // Drawn now, and what that drawing set going has run.
    void drawn()
    {
        m_host->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The host makes its view once it has been drawn.
    static bool made(const FakeMaker& maker, int count = 1)
    {
        return QTest::qWaitFor([&] { return maker.made >= count; }, 5000);
    }

    Session m_session;
    std::unique_ptr<PageHost> m_host;
};

TEST_F(OfflinePageTest, FailedLoadShowsTheOfflinePageAndTryAgainLoadsTheAddressAgain)
{
    FakeMaker maker;
    m_host->setViewMaker(&maker);
    m_host->allowView(m_session, false);
    show();
    const QString url = QStringLiteral("https://localhost:38008/news");
    m_host->showPage(url);
    ASSERT_TRUE(made(maker));
    EXPECT_EQ(maker.last->loads, QStringList { url });
    EXPECT_FALSE(offlineShown());

    maker.last->hooks.loadEnded(false);
    ASSERT_TRUE(offlineShown());
    OfflinePage* page = m_host->offlinePage();
    EXPECT_EQ(page->objectName(), QStringLiteral("WebBrowserOffline"));
    EXPECT_EQ(page->accessibleName(), QStringLiteral("The site cannot be reached"));
    EXPECT_EQ(page->title()->text(), QStringLiteral("The site cannot be reached"));
    EXPECT_EQ(retry()->accessibleName(), QStringLiteral("Try again"));

    QSignalSpy asked(m_host.get(), &PageHost::loadRequested);
    retry()->click();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(maker.last->loads, (QStringList { url, url }));
    EXPECT_FALSE(offlineShown());
    maker.last->hooks.loadEnded(false);
    EXPECT_TRUE(offlineShown());
    retry()->click();
    maker.last->hooks.loadEnded(true);
    EXPECT_FALSE(offlineShown());
    EXPECT_EQ(maker.made, 1);
}

// The view goes only to pages of the bank's site; a link the user follows
// elsewhere is handed on, anything else off the site is refused quietly.
TEST_F(OfflinePageTest, ViewGoesOnlyToBankPagesAndTellsWhereItIs)
{
    m_session.siteHost = QStringLiteral("localhost:38008");
    FakeMaker maker;
    m_host->setViewMaker(&maker);
    m_host->allowView(m_session, false);
    QSignalSpy address(m_host.get(), &PageHost::addressChanged);
    QSignalSpy outside(m_host.get(), &PageHost::outsideLinkFollowed);
    show();
    const QString news = QStringLiteral("https://localhost:38008/kestrovabank/news/en/default.html");
    m_host->showPage(news);
    ASSERT_TRUE(made(maker));
    ASSERT_EQ(address.count(), 1);
    EXPECT_EQ(address[0][0].toString(), news);

    const struct {
        const char* url;
        bool followed;
        bool mainFrame;
        bool goes;
        bool handedOn;
    } cases[] = {
        { "https://localhost:38008/kestrovabank/offer/en/index.htm", true, true, true, false },
        { "https://localhost:38008/frame", false, false, true, false },
        { "https://evil.example/login", true, true, false, true },
        { "http://localhost:38008/kestrovabank/news/en/default.html", true, true, false, true },
        { "https://localhost:38009/", true, false, false, true },
        { "https://evil.example/", false, true, false, false },
        { "http://localhost:38008/", false, true, false, false },
        { "https://evil.example/frame", false, false, false, false },
        { "file:///etc/passwd", false, true, false, false },
    };
    for (const auto& c : cases) {
        outside.clear();
        EXPECT_EQ(maker.last->hooks.mayGo(QUrl(QLatin1String(c.url)), c.followed, c.mainFrame), c.goes)
            << c.url;
        ASSERT_EQ(outside.count(), c.handedOn ? 1 : 0) << c.url;
        if (c.handedOn) {
            EXPECT_EQ(outside[0][0].toString(), QLatin1String(c.url));
        }
    }

    const QUrl next(QStringLiteral("https://localhost:38008/kestrovabank/privacy/en/index.htm"));
    maker.last->hooks.addressChanged(next);
    ASSERT_EQ(address.count(), 2);
    EXPECT_EQ(address[1][0].toString(), next.toString());

    // The extra CA is trusted on the bank's site only; a chain that is no
    // chain is refused there too.
    EXPECT_FALSE(maker.last->hooks.trustRefused({ QByteArray("not a certificate") }, next));
    EXPECT_FALSE(maker.last->hooks.trustRefused({}, QUrl(QStringLiteral("https://evil.example/"))));
}

TEST_F(OfflinePageTest, ViewIsMadeOnlyOnceAllowedAndShown)
{
    FakeMaker maker;
    m_host->setViewMaker(&maker);
    const QString url = QStringLiteral("https://localhost:38008/");
    m_host->showPage(url);
    show();
    drawn();
    EXPECT_EQ(maker.made, 0);
    m_host->hide();
    m_host->allowView(m_session, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(maker.made, 0);

    show();
    ASSERT_TRUE(made(maker));
    EXPECT_EQ(maker.made, 1);
    EXPECT_TRUE(maker.last->hooks.keepNothing);
    EXPECT_EQ(maker.last->loads, QStringList { url });
    EXPECT_EQ(m_host->view(), maker.last);
    EXPECT_EQ(m_host->view()->objectName(), QStringLiteral("WebBrowserView"));
}

// Loading the engine holds the window for a moment: the panel is drawn whole
// first, and a panel fading in (drawn through an effect, inside which a view
// would not draw) gets its view once the fade is over.
TEST_F(OfflinePageTest, ViewIsMadeOnlyAfterThePanelIsDrawnWhole)
{
    FakeMaker maker;
    QWidget panel;
    panel.resize(366, 600);
    auto* host = new PageHost(QStringLiteral("WebBrowserHello"), &panel);
    host->resize(panel.size());
    host->setViewMaker(&maker);
    host->allowView(m_session, true);
    auto* fade = new QGraphicsOpacityEffect(&panel);
    fade->setOpacity(0.5);
    panel.setGraphicsEffect(fade);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    host->showPage(QStringLiteral("https://localhost:38008/kestrovabank/news/en/default.html"));
    panel.repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(maker.made, 0);
    EXPECT_EQ(host->view(), nullptr);

    panel.setGraphicsEffect(nullptr);
    ASSERT_TRUE(made(maker));
    EXPECT_EQ(host->view(), maker.last);
    EXPECT_EQ(maker.last->loads.size(), 1);
}

// Until a page has drawn, the view shows the panel's colour of the theme, so
// that the dark theme sees no white flash; pages are made for the web's white
// canvas, which the view takes once one has loaded.
TEST_F(OfflinePageTest, ViewShowsThePanelColourUntilAPageHasLoaded)
{
    FakeMaker maker;
    m_session.setTheme(QStringLiteral("dark"));
    m_host->setViewMaker(&maker);
    m_host->allowView(m_session, false);
    show();
    m_host->showPage(QStringLiteral("https://localhost:38008/kestrovabank/news/en/default.html"));
    ASSERT_TRUE(made(maker));
    EXPECT_EQ(maker.last->hooks.background, Palette::dark()[Palette::PanelBackground]);

    m_session.setTheme(QStringLiteral("light"));
    EXPECT_EQ(maker.last->background, Palette::light()[Palette::PanelBackground]);
    maker.last->hooks.loadEnded(false);
    EXPECT_EQ(maker.last->background, Palette::light()[Palette::PanelBackground]);
    maker.last->hooks.loadEnded(true);
    EXPECT_EQ(maker.last->background, QColor(Qt::white));
    m_session.setTheme(QStringLiteral("dark"));
    EXPECT_EQ(maker.last->background, QColor(Qt::white));
}

// Hidden for the idle time, the view goes with its page (and so the engine's
// renderer); shown again, a new one loads the address the host kept. A host
// shown again within the idle time keeps its view.
TEST_F(OfflinePageTest, ViewHiddenForTheIdleTimeIsClosedAndMadeAgainWhenShown)
{
    FakeMaker maker;
    m_host->setViewMaker(&maker);
    m_host->setIdleClose(300);
    const QString url = QStringLiteral("https://localhost:38008/kestrovabank/news/en/default.html");
    m_host->allowView(m_session, true);
    m_host->showPage(url);
    show();
    ASSERT_TRUE(made(maker));
    QPointer<QWidget> first = m_host->view();

    m_host->hide();
    show();
    QTest::qWait(500);
    EXPECT_EQ(m_host->view(), first.data());

    m_host->hide();
    EXPECT_TRUE(QTest::qWaitFor([&first] { return first.isNull(); }, 2000));
    EXPECT_EQ(m_host->view(), nullptr);
    EXPECT_EQ(maker.made, 1);

    show();
    ASSERT_TRUE(made(maker, 2));
    EXPECT_EQ(maker.made, 2);
    EXPECT_EQ(maker.last->loads, QStringList { url });
    EXPECT_TRUE(maker.last->hooks.keepNothing);
}

// This test binary has no module beside it: the host shows its own page.
TEST_F(OfflinePageTest, WithoutTheModuleTheOfflinePageShows)
{
    m_host->allowView(m_session, false);
    show();
    m_host->showPage(deadAddress());
    EXPECT_TRUE(QTest::qWaitFor([this] { return offlineShown(); }, 5000));
    EXPECT_EQ(m_host->view(), nullptr);
    retry()->click();
    EXPECT_EQ(m_host->view(), nullptr);
    EXPECT_TRUE(offlineShown());
}

TEST(WebViewModule, WhatIsNoModuleLoadsAsNone)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("kestrova-webview.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    // A real Qt plugin, and so a library that loads, but not one that offers a view maker.
    // Together with a missing file and a text file it covers each way a path can fail.
    const QString otherPlugin
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen");
    for (const QString& path : { dir.filePath(QStringLiteral("missing")), junk.fileName(), otherPlugin }) {
        EXPECT_EQ(loadWebViewModule({ path }), nullptr) << path.toStdString();
    }
    EXPECT_EQ(loadWebViewModule({}), nullptr);
}

// The real module, loaded after the application started, on this platform.
TEST_F(OfflinePageTest, EngineViewShowsTheOfflinePageForADeadAddress)
{
    WebViewMaker* maker = loadWebViewModule({ QStringLiteral(KESTROVA_WEBVIEW_MODULE) });
    ASSERT_NE(maker, nullptr);
    const QString dead = deadAddress();
    m_session.siteHost = QUrl(dead).authority();
    m_host->setViewMaker(maker);
    m_host->allowView(m_session, true);
    show();
    QSignalSpy asked(m_host.get(), &PageHost::loadRequested);
    m_host->showPage(dead);
    ASSERT_TRUE(QTest::qWaitFor([this] { return offlineShown(); }, 30000));
    ASSERT_NE(m_host->view(), nullptr);

    retry()->click();
    EXPECT_EQ(asked.count(), 2);
    EXPECT_FALSE(offlineShown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return offlineShown(); }, 30000));
    m_host.reset();
}

} // namespace
