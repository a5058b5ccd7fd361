/*
 * Switches the client's screens: the four currency panels, the menu, the settings, the built-in
 * browser, and the language and palette. Opening a panel changes the views and then starts the
 * chain registered for it, while refresh ticks and pull gestures go to whichever panel is shown.
 * Which view is visible is asked of the navigator each time and not stored here, so the
 * navigator's state steers both refreshing and the Escape key.
 */
#include "shell/Screens.h"

#include "account/Account.h"
#include "qr/QrDisplay.h"
#include "shell/Client.h"
#include "shell/ReplyReader.h"
#include "shell/texts/Texts.h"

#include <cmath>

namespace kestrova {

namespace {

// The order matters to shownPanel, which returns the first shown panel in this list.
constexpr PanelKind kPanels[] = { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat };

// The enumerator's value indexes the chains, the refreshes and the three tables of names below.
// Those tables run Kestrova, Bitcoin, Pocketcoin, Fiat, so reordering PanelKind means reordering
// them too.
int slot(PanelKind panel)
{
    return int(panel);
}

} // namespace

// The client is the QObject parent and so deletes this object; the QR display is in turn a child
// of this one.
Screens::Screens(Client& client)
    : QObject(&client)
    , m_client(client)
    , m_qr(new QrDisplay(client.navigator(), this))
{
    connect(&client, &Client::refreshTick, this, &Screens::refreshShown);
    connect(&client, &Client::startupDefaultsApplied, this, [this] {
        applyLanguage();
        applyPalette();
    });
    connect(&client, &Client::settingsLoaded, this, [this] {
        applyLanguage();
        applyPalette();
    });
    connect(&client.account(), &Account::signedIn, this, &Screens::RectKestrovaVisible);
    // A German or Spanish interface keeps its texts after a registration.
    connect(&client.account(), &Account::registered, this, [this] {
        const QString code = m_client.session().languageCode();
        if (code == QLatin1String("ru") || code == QLatin1String("uk") || code == QLatin1String("en"))
            applyLanguage();
        // The palette is announced again whatever the language, unlike the texts.
        applyPalette();
    });
}

Screens::~Screens() = default;

// The chain is run as a task by openPanel, so it must reach the user interface through its own
// steps. An empty function is allowed and means that nothing is started.
void Screens::setPanelChain(PanelKind panel, std::function<void()> chainBodyOnTask)
{
    m_chains[slot(panel)] = std::move(chainBodyOnTask);
}

// Unlike a chain, this is called directly on the caller's thread. refreshShown looks it up only
// for Bitcoin and Pocketcoin.
void Screens::setRefresh(PanelKind panel, std::function<void()> refreshOnUi)
{
    m_refreshes[slot(panel)] = std::move(refreshOnUi);
}

const QString& Screens::panelView(PanelKind panel)
{
    // The table holds addresses of the names, so the returned reference stays valid as long as the
    // view constants do.
    static const QString* views[] = { &view::Kestrova, &view::Bitcoin, &view::Pocketcoin, &view::Fiat };
    return *views[slot(panel)];
}

const QString& Screens::markerView(PanelKind panel)
{
    static const QString* markers[]
        = { &view::MarkerKestrova, &view::MarkerBitcoin, &view::MarkerPocketcoin, &view::MarkerFiat };
    return *markers[slot(panel)];
}

QString Screens::panelTitle(PanelKind panel)
{
    static const char* titles[] = { "Kestrova", "Bitcoin", "Pocketcoin", "Fiat money" };
    return QString::fromLatin1(titles[slot(panel)]);
}

void Screens::openPanel(PanelKind panel)
{
    Navigator& navigator = m_client.navigator();
    for (PanelKind other : kPanels) {
        if (other == panel)
            navigator.show(markerView(other));
        else
            navigator.hide(markerView(other));
    }
    title.setText(panelTitle(panel));
    navigator.fadeIn(panelView(panel));
    navigator.hide(view::Browser);
    // A log-in panel already fading out (after a sign-in) ends its fade.
    if (navigator.isShown(view::Account))
        navigator.hide(view::Account);
    for (PanelKind other : kPanels) {
        if (other != panel)
            navigator.hide(panelView(other));
    }
    // Started last, when the views have already been switched. A panel without a chain is still
    // shown.
    if (const auto& chain = m_chains[slot(panel)])
        m_client.tasks().start(chain);
}

// Gives no value when none of the four panels is shown, for example behind the log-in panel;
// callers must allow for that.
std::optional<PanelKind> Screens::shownPanel() const
{
    for (PanelKind panel : kPanels) {
        if (m_client.navigator().isShown(panelView(panel)))
            return panel;
    }
    return std::nullopt;
}

void Screens::refreshShown()
{
    // Fiat is left out on purpose here: neither a tick nor a theme change reloads it.
    const auto shown = shownPanel();
    if (!shown || *shown == PanelKind::Fiat)
        return;
    // Kestrova takes the same path as after a sign-in instead of a registered refresh.
    if (*shown == PanelKind::Kestrova) {
        RectKestrovaVisible();
        return;
    }
    if (const auto& refresh = m_refreshes[slot(*shown)])
        refresh();
}

// A pull counts when the finger moved down by more than 250 whole points and the list stood at its
// top at both ends of the gesture. Fractions are cut first: from 100.9 to 351.2 gives 350 < 351
// and refreshes, while 350.9 does not. Offsets between -1 and 1, both excluded, count as the top.
bool Screens::pullRefreshes(double downY, double downOffset, double upY, double upOffset)
{
    const auto whole = [](double points) { return static_cast<long long>(std::trunc(points)); };
    return whole(downY) + 250 < whole(upY) && whole(downOffset) == 0 && whole(upOffset) == 0;
}

void Screens::pulled(PanelKind panel, double downY, double downOffset, double upY, double upOffset)
{
    // Tested before showWait, so a short pull or one on the Fiat panel shows no wait notice.
    if (panel == PanelKind::Fiat || !pullRefreshes(downY, downOffset, upY, upOffset))
        return;
    m_client.showWait();
    refreshShown();
}

void Screens::continueFromWelcome()
{
    Navigator& navigator = m_client.navigator();
    navigator.fadeOut(view::Hello);
    navigator.fadeIn(view::Account);
    for (const QString& name : { view::Browser, view::Kestrova, view::Fiat, view::Bitcoin, view::Pocketcoin })
        navigator.hide(name);
    // From here on themeChosen accepts a choice.
    m_welcomeLeft = true;
    emit passwordFocusRequested();
}

// False leaves the reply to the caller. True means the client has already been told, with the
// panel that noticed it, and the reply holds no data to read.
bool Screens::tokenExpired(const QString& reply, PanelKind noticedBy)
{
    if (!reply::isTokenExpired(reply))
        return false;
    m_client.tokenExpired(panelView(noticedBy));
    return true;
}

void Screens::openMenu()
{
    menuOpen.setValue(true);
}

void Screens::closeMenu()
{
    menuOpen.setValue(false);
}

void Screens::openSettings()
{
    closeMenu();
    m_client.navigator().fadeIn(view::Settings);
}

void Screens::openPage(Page page)
{
    const QString url = pageUrl(page, m_client.session().siteHost, m_client.session().languageCode());
    m_client.navigator().fadeIn(view::Browser);
    // The tool bar gives way to the page; closeBrowser brings it back.
    m_client.navigator().hide(view::ToolBar);
    browserAddress.setText(url);
    emit pageRequested(url);
    closeMenu();
}

void Screens::closeBrowser()
{
    // The browser is sent to the service's own site, so the page just left does not stay loaded
    // behind the fade.
    const QString site = m_client.session().service.ownSite;
    browserAddress.setText(site);
    emit pageRequested(site);
    m_client.navigator().fadeOut(view::Browser);
    m_client.navigator().show(view::ToolBar);
}

void Screens::callSupport()
{
    closeMenu();
    m_client.banner().show(
        texts::tr("The call will be charged according to the rates for your operator’s outgoing calls."), 10, 100);
}

void Screens::openDownloadPage()
{
    closeMenu();
    emit externalUrlRequested(m_client.downloadPageUrl());
}

void Screens::requestExit()
{
    closeMenu();
    m_client.requestExit();
}

void Screens::toolbarPositionChosen(int index)
{
    m_client.toolbarPositionChosen(index);
}

void Screens::menuSideChosen(int index)
{
    // Choosing a side closes the menu, whereas choosing a tool bar position leaves it open.
    m_client.menuSideChosen(index);
    closeMenu();
}

void Screens::languageChosen(const QString& fragment)
{
    // The session is set first, because applyLanguage reads the code back from it.
    m_client.session().setLanguage(fragment);
    applyLanguage();
    applyPalette();
    m_client.saveSettings();
}

void Screens::applyLanguage()
{
    const QString code = m_client.session().languageCode();
    // With no language code known yet, the present texts stay.
    if (!code.isEmpty())
        m_language.apply(code);
}

void Screens::themeChosen(int index)
{
    // Choices made before the welcome screen is left are dropped, neither stored nor applied.
    if (!m_welcomeLeft)
        return;
    // Index 1 is light; every other index, including -1 for no selection, gives dark.
    const QString theme = index == 1 ? QStringLiteral("light") : QStringLiteral("dark");
    m_client.session().setTheme(theme);
    m_client.saveChoice(QStringLiteral("colour"), QStringLiteral("theme"), theme);
    applyPalette();
    refreshShown();
    closeMenu();
}

void Screens::applyPalette()
{
    emit paletteApplied();
}

// Each press closes one layer, the first found in the order menu, browser, overlays, sub-panels.
// With the menu open over the browser, the first press closes the menu and the second the browser.
// False means nothing was open and the caller may treat the key otherwise.
bool Screens::escape()
{
    if (menuOpen.value()) {
        closeMenu();
        return true;
    }
    Navigator& navigator = m_client.navigator();
    if (navigator.isShown(view::Browser)) {
        closeBrowser();
        return true;
    }
    for (const QString& name : { view::ScanQrCode, view::QrCode, view::Settings }) {
        if (navigator.isShown(name)) {
            navigator.fadeOut(name);
            return true;
        }
    }
    for (const QString& name : view::subPanels()) {
        if (navigator.isShown(name)) {
            navigator.fadeOut(name);
            return true;
        }
    }
    return false;
}

} // namespace kestrova
