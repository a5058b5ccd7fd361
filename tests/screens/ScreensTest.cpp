#include "support/ClientFixture.h"

#include "qr/QrDisplay.h"
#include "screens/Screens.h"
#include "texts/Texts.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <functional>

using namespace kestrova;

namespace {

class ScreensTest : public test::ClientFixture {
protected:
    void SetUp() override
    {
        m_client = makeClient();
        // The settings are loaded here, not again by the start-up timer.
        m_client->startup().stopTimer();
        m_client->settings().load();
        m_client->navigator().finishFades();
    }

public:
    Screens& screens() { return m_client->screens(); }
    Appearance& appearance() { return m_client->appearance(); }
    Navigator& navigator() { return m_client->navigator(); }
    QrDisplay& qr() { return m_client->qr(); }
    TokenExpiry& tokenExpiry() { return m_client->tokenExpiry(); }

protected:
    std::unique_ptr<App> m_client;
};

} // namespace

TEST_F(ScreensTest, OpeningAPanelHidesTheOthersAndRunsItsChain)
{
    std::atomic<int> bitcoinChains = 0;
    screens().setPanelChain(
        PanelKind::Bitcoin, Chain().step(QStringLiteral("test"), [&bitcoinChains] { ++bitcoinChains; }));
    navigator().show(view::Browser);
    navigator().show(view::Account);
    screens().RectKestrovaVisible();
    screens().RectBitcoinVisible();
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    navigator().finishFades();

    EXPECT_EQ(bitcoinChains, 1);
    EXPECT_EQ(screens().shownPanel(), PanelKind::Bitcoin);
    EXPECT_EQ(screens().title.text(), QStringLiteral("Bitcoin"));
    for (const QString& hidden : { view::Kestrova, view::Pocketcoin, view::Fiat, view::Browser, view::Account,
             view::MarkerKestrova, view::MarkerPocketcoin, view::MarkerFiat })
        EXPECT_FALSE(navigator().isVisible(hidden)) << hidden.toStdString();
    EXPECT_TRUE(navigator().isShown(view::MarkerBitcoin));

    // Titles stay English in every language.
    appearance().languageChosen(QStringLiteral("de"));
    screens().RectFiatVisible();
    EXPECT_EQ(screens().title.text(), QStringLiteral("Fiat money"));
}

TEST_F(ScreensTest, RefreshRulesActOnTheShownPanel)
{
    std::atomic<int> kvtChains = 0;
    int bitcoinRefreshes = 0;
    screens().setPanelChain(
        PanelKind::Kestrova, Chain().step(QStringLiteral("test"), [&kvtChains] { ++kvtChains; }));
    screens().setRefresh(PanelKind::Bitcoin, [&bitcoinRefreshes] { ++bitcoinRefreshes; });
    screens().setRefresh(PanelKind::Fiat, [] { FAIL() << "the fiat panel does not refresh"; });

    screens().refreshShown(); // no panel shown
    screens().RectKestrovaVisible();
    m_client->screens().refreshShown();
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    EXPECT_EQ(kvtChains, 2);

    screens().RectBitcoinVisible();
    screens().refreshShown();
    EXPECT_EQ(bitcoinRefreshes, 1);
    screens().RectPocketcoinVisible(); // no hook: nothing to run
    screens().refreshShown();
    screens().RectFiatVisible();
    screens().refreshShown();
    EXPECT_EQ(bitcoinRefreshes, 1);
}

TEST(PullToRefresh, MovesDownMoreThan250PointsFromTheTop)
{
    const struct {
        double downY, downOffset, upY, upOffset;
        bool refreshes;
    } cases[] = {
        { 10, 0, 260, 0, false }, // exactly 250
        { 10, 0, 261, 0, true }, // 251
        { 10.9, 0, 261.2, 0, true }, // cut to whole points: 10 and 261
        { 10.2, 0, 260.9, 0, false }, // 10 and 260
        { 10, 1, 400, 0, false }, // started scrolled down by one point
        { 10, 0, 400, 1, false }, // ended scrolled down
        { 10, 0.5, 400, 0.9, true }, // fractions of a point count as the top
        { 400, 0, 10, 0, false }, // upward
    };
    for (const auto& c : cases)
        EXPECT_EQ(Screens::pullRefreshes(c.downY, c.downOffset, c.upY, c.upOffset), c.refreshes)
            << c.downY << " " << c.downOffset << " " << c.upY << " " << c.upOffset;
}

TEST_F(ScreensTest, PullShowsTheWaitOverlayAndRefreshesButNotOnTheFiatPanel)
{
    std::atomic<int> chains = 0;
    std::atomic<bool> release = true;
    screens().setPanelChain(PanelKind::Kestrova, Chain().step(QStringLiteral("test"), [&chains, &release] {
        ++chains;
        while (!release)
            QThread::msleep(1);
    }));
    screens().setPanelChain(PanelKind::Fiat, Chain().step(QStringLiteral("test"), [&chains] { ++chains; }));
    screens().RectKestrovaVisible();
    screens().pulled(PanelKind::Kestrova, 0, 0, 250, 0);
    EXPECT_FALSE(navigator().isVisible(view::Wait));
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    release = false;
    screens().pulled(PanelKind::Kestrova, 0, 0, 251, 0);
    // The overlay stays over the refresh's chain and goes with it.
    EXPECT_TRUE(navigator().isVisible(view::Wait));
    release = true;
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(navigator().isVisible(view::Wait));
    EXPECT_EQ(chains, 2);

    m_client->navigator().hide(view::Wait);
    screens().RectFiatVisible();
    screens().pulled(PanelKind::Fiat, 0, 0, 400, 0);
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    EXPECT_FALSE(navigator().isVisible(view::Wait));
    EXPECT_EQ(chains, 3);
}

TEST_F(ScreensTest, TokenExpiryReturnsToTheLogInPanel)
{
    navigator().show(view::ToolBar);
    screens().RectKestrovaVisible();
    navigator().finishFades();
    for (const char* notExpired : { " -", "-\n", "--", "[]" })
        EXPECT_FALSE(tokenExpiry().check(QString::fromLatin1(notExpired), view::Kestrova)) << notExpired;
    EXPECT_TRUE(navigator().isShown(view::Kestrova));

    ASSERT_TRUE(tokenExpiry().check(QStringLiteral("-"), view::Kestrova));
    EXPECT_FALSE(navigator().isVisible(view::ToolBar));
    EXPECT_FALSE(navigator().isVisible(view::Kestrova));
    EXPECT_TRUE(navigator().isShown(view::Account));
    EXPECT_DOUBLE_EQ(navigator().opacity(view::Account), 1.0);
    EXPECT_EQ(m_client->banner().text(), QStringLiteral("Your Token is no longer valid"));
    EXPECT_EQ(m_client->banner().seconds(), 10);
    EXPECT_EQ(m_client->banner().height(), 100);
}

TEST_F(ScreensTest, PagesUseTheLanguageOfTheMomentAndTheDownloadPageLeavesTheWindow)
{
    QSignalSpy pages(&screens(), &Screens::pageRequested);
    QSignalSpy external(&screens(), &Screens::externalUrlRequested);
    m_client->session().service.ownSite = QStringLiteral("https://localhost:38008/");
    navigator().show(view::Kestrova);
    screens().openMenu();
    appearance().languageChosen(QStringLiteral("es"));
    screens().openPage(Page::Instruction);
    const QString instruction
        = QStringLiteral("https://localhost:38008/kestrovabank/instruction/es/default.html");
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages[0][0].toString(), instruction);
    EXPECT_EQ(screens().browserAddress.text(), instruction);
    EXPECT_FALSE(screens().menuOpen.value());
    EXPECT_TRUE(navigator().isShown(view::Browser));
    EXPECT_FALSE(navigator().isVisible(view::ToolBar));

    screens().closeBrowser();
    navigator().finishFades();
    EXPECT_EQ(pages.last()[0].toString(), QStringLiteral("https://localhost:38008/"));
    EXPECT_FALSE(navigator().isVisible(view::Browser));
    EXPECT_TRUE(navigator().isShown(view::ToolBar));

    screens().openDownloadPage();
    EXPECT_EQ(pages.count(), 2);
    ASSERT_EQ(external.count(), 1);
    EXPECT_EQ(external[0][0].toString(), QStringLiteral("https://localhost:38008/download/"));
}

// The toolbar follows what is shown: over a coin panel it shows, unless the
// browser or the log-in panel is over it, whichever way they came or went.
TEST_F(ScreensTest, ToolBarShowsOverACoinPanelUnlessTheBrowserOrTheLogInPanelIs)
{
    const struct {
        const char* name;
        std::function<void(ScreensTest&)> step;
        bool toolBar;
    } steps[] = {
        { "before the sign-in", [](ScreensTest&) {}, false },
        { "log-in panel", [](ScreensTest& t) { t.navigator().fadeIn(view::Account); }, false },
        { "signed in",
            [](ScreensTest& t) {
                t.navigator().fadeOut(view::Account);
                t.screens().RectKestrovaVisible();
            },
            true },
        { "the side menu's page", [](ScreensTest& t) { t.screens().openPage(Page::Instruction); }, false },
        // The five-minute refresh opens the KVT panel again, under the browser.
        { "the refresh over the browser", [](ScreensTest& t) { t.screens().refreshShown(); }, true },
        { "a page again", [](ScreensTest& t) { t.screens().openPage(Page::Offer); }, false },
        // A link or a scheduled payment opens its coin panel.
        { "a panel opened from outside", [](ScreensTest& t) { t.screens().openPanel(PanelKind::Bitcoin); },
            true },
        { "a page and Escape",
            [](ScreensTest& t) {
                t.screens().openPage(Page::Privacy);
                t.navigator().finishFades();
                t.screens().escape();
            },
            true },
        { "the token expired", [](ScreensTest& t) { t.tokenExpiry().check(u"-", view::Bitcoin); }, false },
    };
    for (const auto& s : steps) {
        s.step(*this);
        navigator().finishFades();
        EXPECT_EQ(navigator().isVisible(view::ToolBar), s.toolBar) << s.name;
        EXPECT_EQ(navigator().isVisible(view::ToolBar), Screens::toolBarShown(navigator())) << s.name;
    }
    ASSERT_TRUE(m_client->tasks().waitForIdle());
}

TEST(BankPages, AreHttpsOnTheSiteHostAndItsPortOnly)
{
    const struct {
        const char* url;
        const char* site;
        bool bank;
    } cases[] = {
        { "https://localhost:38008/kestrovabank/news/en/default.html", "localhost:38008", true },
        { "https://LOCALHOST:38008/", "localhost:38008", true },
        { "HTTPS://localhost:38008/x", "localhost:38008", true },
        { "https://bank.example/", "bank.example", true },
        { "https://bank.example:443/", "bank.example", true },
        { "https://bank.example/", "bank.example:443", true },
        { "https://[::1]:38008/", "[::1]:38008", true },
        { "http://localhost:38008/", "localhost:38008", false },
        { "https://localhost:38009/", "localhost:38008", false },
        { "https://localhost/", "localhost:38008", false },
        { "https://127.0.0.1:38008/", "localhost:38008", false },
        { "https://evil.example/", "localhost:38008", false },
        { "https://localhost.evil.example:38008/", "localhost:38008", false },
        { "https://localhost:38008@evil.example/", "localhost:38008", false },
        { "https://user@localhost:38008/", "localhost:38008", false },
        { "https://localhost.:38008/", "localhost:38008", false },
        { "wss://localhost:38008/", "localhost:38008", false },
        { "file:///etc/passwd", "localhost:38008", false },
        { "javascript:alert(1)", "localhost:38008", false },
        { "about:blank", "localhost:38008", false },
        { "", "localhost:38008", false },
        { "https://localhost:38008/", "", false },
        { "https://localhost:38008/", "localhost:38008/path", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBankPage(QUrl(QLatin1String(c.url)), QLatin1String(c.site)), c.bank)
            << c.url << " on " << c.site;
}

TEST_F(ScreensTest, OwnSiteIsShownOnlyWhenItIsAPageOfTheBankSite)
{
    const struct {
        const char* ownSite;
        const char* shown;
    } cases[] = {
        { "https://localhost:38008/", "https://localhost:38008/" },
        { "https://localhost:38008/kestrovabank/news/en/default.html",
            "https://localhost:38008/kestrovabank/news/en/default.html" },
        { "http://localhost:38008/", "" },
        { "https://kestrova.example/", "" },
        { "https://localhost:38009/", "" },
        { "", "" },
    };
    QSignalSpy pages(&screens(), &Screens::pageRequested);
    for (const auto& c : cases) {
        m_client->session().service.ownSite = QLatin1String(c.ownSite);
        screens().openPage(Page::Offer);
        screens().closeBrowser();
        EXPECT_EQ(pages.last()[0].toString(), QLatin1String(c.shown)) << c.ownSite;
        EXPECT_EQ(screens().browserAddress.text(), QLatin1String(c.shown)) << c.ownSite;
    }
}

TEST_F(ScreensTest, OutsideLinksOpenInTheUsersBrowserOnlyAfterOk)
{
    const struct {
        const char* url;
        bool asked;
        bool ok;
    } cases[] = {
        { "https://evil.example/pay?to=me", true, true },
        { "http://plain.example/", true, true },
        { "mailto:support@kestrova.bank", true, true },
        { "https://other.example/", true, false },
        { "file:///home/ann/.ssh/id_rsa", false, true },
        { "javascript:alert(1)", false, true },
        { "ftp://files.example/", false, true },
        { "not a url at all", false, true },
    };
    QSignalSpy asked(&m_client->dialogs(), &Dialogs::confirmationAsked);
    QSignalSpy external(&screens(), &Screens::externalUrlRequested);
    for (const auto& c : cases) {
        asked.clear();
        external.clear();
        screens().openOutside(QLatin1String(c.url));
        ASSERT_EQ(asked.count(), c.asked ? 1 : 0) << c.url;
        if (!c.asked)
            continue;
        EXPECT_TRUE(asked[0][1].toString().endsWith(QLatin1String(c.url)))
            << asked[0][1].toString().toStdString();
        // A page asking again meanwhile adds no second question.
        screens().openOutside(QStringLiteral("https://second.example/"));
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(external.count(), 0) << c.url;
        m_client->dialogs().answer(asked[0][0].toInt(), c.ok);
        ASSERT_EQ(external.count(), c.ok ? 1 : 0) << c.url;
        if (c.ok) {
            EXPECT_EQ(external[0][0].toString(), QLatin1String(c.url));
        }
    }
}

TEST_F(ScreensTest, MenuEntriesCloseTheMenu)
{
    const std::pair<const char*, std::function<void()>> entries[] = {
        { "settings", [this] { screens().openSettings(); } },
        { "call", [this] { screens().callSupport(); } },
        { "e-mail", [this] { screens().writeEmail(); } },
        { "video", [this] { screens().videoInstruction(); } },
        { "menu side", [this] { appearance().menuSideChosen(1); } },
        { "exit", [this] { screens().requestExit(); } },
    };
    for (const auto& [name, entry] : entries) {
        screens().openMenu();
        entry();
        EXPECT_FALSE(screens().menuOpen.value()) << name;
    }
    EXPECT_TRUE(navigator().isShown(view::Settings));
    EXPECT_EQ(m_client->settings().menuSide.index(), 1);
    screens().callSupport();
    EXPECT_EQ(m_client->banner().text(),
        QStringLiteral(
            "The call will be charged according to the rates for your operator’s outgoing calls."));
    EXPECT_EQ(m_client->banner().seconds(), 10);
}

TEST_F(ScreensTest, EscapeClosesTheMenuThenTheTopmostPanel)
{
    screens().RectKestrovaVisible();
    navigator().show(view::SendKvt);
    navigator().show(view::QrCode);
    screens().openMenu();
    EXPECT_TRUE(screens().escape());
    EXPECT_FALSE(screens().menuOpen.value());
    EXPECT_TRUE(navigator().isVisible(view::QrCode));
    EXPECT_TRUE(screens().escape());
    EXPECT_FALSE(navigator().isShown(view::QrCode));
    EXPECT_TRUE(navigator().isShown(view::SendKvt));
    EXPECT_TRUE(screens().escape());
    EXPECT_FALSE(navigator().isShown(view::SendKvt));
    EXPECT_TRUE(navigator().isShown(view::Kestrova));
    EXPECT_FALSE(screens().escape());
}

TEST_F(ScreensTest, ThemeListActsOnlyAfterTheWelcomePanel)
{
    appearance().themeChosen(1);
    EXPECT_EQ(m_client->session().theme(), QStringLiteral("light")); // the file's default
    m_client->session().setTheme(QStringLiteral("dark"));
    appearance().themeChosen(1);
    EXPECT_EQ(m_client->session().theme(), QStringLiteral("dark"));
    EXPECT_FALSE(readIni().contains(QStringLiteral("theme=")));

    QSignalSpy palette(&appearance(), &Appearance::paletteApplied);
    screens().continueFromWelcome();
    screens().openMenu();
    appearance().themeChosen(1);
    EXPECT_EQ(m_client->session().theme(), QStringLiteral("light"));
    EXPECT_TRUE(readIni().contains(QStringLiteral("theme=light")));
    EXPECT_EQ(palette.count(), 1);
    EXPECT_FALSE(screens().menuOpen.value());
}

TEST_F(ScreensTest, LanguageChoiceAppliesTextsAndSavesButRequestsStayEnglish)
{
    appearance().languageChosen(QStringLiteral("de"));
    EXPECT_EQ(texts::tr("Settings"), QStringLiteral("Einstellungen"));
    EXPECT_EQ(texts::tr("Successfully!"), QStringLiteral("Erfolgreich!"));
    EXPECT_TRUE(readIni().contains(QStringLiteral("language=&language=de")));
    EXPECT_TRUE(m_client->session().url(Op::KvtWallets).endsWith(QLatin1String("&language=en&")));
    appearance().languageChosen(QStringLiteral("uk"));
    EXPECT_EQ(texts::tr("Settings"), QStringLiteral("Налаштування"));
    appearance().languageChosen(QStringLiteral("en"));
    EXPECT_EQ(texts::tr("Settings"), QStringLiteral("Settings"));
}

// The start-up's 100 ms count from the program's start, not from the window
// shown (after the window's first paint and its panels): shown later than
// that, the window gets the welcome panel at once.
TEST_F(ScreensTest, StartUpEndsAHundredMillisecondsAfterTheProgramStarted)
{
    for (const bool late : { false, true }) {
        SCOPED_TRACE(late ? "shown after 100 ms" : "shown at once");
        QElapsedTimer started;
        started.start();
        if (late)
            QTest::qWait(110);
        auto client
            = std::make_unique<App>(std::make_unique<test::FakeTransport>(test::FakeTransport::Handler()));
        client->session().baseFolder = m_dir.path();
        client->startup().countFrom(started);
        client->startup().windowShown();
        QCoreApplication::processEvents();
        EXPECT_EQ(client->startup().isComplete(), late);
        EXPECT_EQ(client->navigator().isVisible(view::Hello), late);
    }
}

TEST_F(ScreensTest, ChoicesSurviveARestartButNotThoseOfTheFirst100Ms)
{
    {
        auto early = makeClient();
        early->settings().menuSideChosen(1);
        early->settings().toolbarPositionChosen(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return early->startup().isComplete(); }, 2000));
        EXPECT_FALSE(readIni().contains(QStringLiteral("menu=")));
        EXPECT_FALSE(readIni().contains(QStringLiteral("panel=")));
        early->screens().continueFromWelcome();
        early->appearance().languageChosen(QStringLiteral("ru"));
        early->appearance().themeChosen(0);
        early->appearance().toolbarPositionChosen(1);
        early->appearance().menuSideChosen(1);
    }
    auto restarted = makeClient();
    restarted->settings().load();
    EXPECT_EQ(restarted->session().languageCode(), QStringLiteral("ru"));
    EXPECT_EQ(restarted->appearance().language().code(), QStringLiteral("ru"));
    EXPECT_EQ(restarted->session().theme(), QStringLiteral("dark"));
    EXPECT_EQ(restarted->settings().toolbarPosition.index(), 1);
    EXPECT_EQ(restarted->settings().menuSide.index(), 1);
    restarted->appearance().languageChosen(QStringLiteral("en"));
}

TEST_F(ScreensTest, ShowQrFillsTheQrPanel)
{
    QSignalSpy shown(&qr(), &QrDisplay::shown);
    qr().ShowQR(QStringLiteral("bitcoin:"), QString());
    qr().ShowQR(QStringLiteral("bitcoin:"), QString());
    EXPECT_EQ(shown.count(), 2);
    EXPECT_TRUE(navigator().isShown(view::QrCode));
    EXPECT_EQ(qr().text.text(), QStringLiteral("bitcoin:"));
    qr().close();
    navigator().finishFades();
    EXPECT_FALSE(navigator().isVisible(view::QrCode));
}
