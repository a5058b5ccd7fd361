/*
 * Controls which views the window shows: the four main panels with their markers, the tool bar,
 * the menu, the browser, and the ways out to log-in or exit. Changes go through Navigator, whose
 * viewChanged signal comes back to followViews() to keep the tool bar in step. Opening a panel
 * runs the request chain set for it, while the timer, a pull or a theme change goes through
 * refreshShown(). Leaving the application saves the settings first and asks about payments still
 * under way.
 */
#include "screens/Screens.h"

#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "net/Requests.h"
#include "net/ServiceCatalogue.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "texts/Texts.h"

#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcScreens, "kestrova.screens")

constexpr PanelKind kPanels[]
    = { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat };

// Unspent outputs, groupings, addresses and history of a node wallet.
constexpr int kNodeReadsTogether = 4;

// The enumerator's value indexes the chains, the refreshes and the tables of views, markers and
// titles below, so all of them must keep the order of PanelKind.
int slot(PanelKind panel)
{
    return int(panel);
}

// The panels that open over the coin panels, topmost first, then every sub-panel.
const QStringList& overCoinPanels()
{
    // The order matters to escape(), which closes the first of these that is shown.
    static const QStringList names
        = QStringList { view::ScanQrCode, view::QrCode, view::Settings } + view::subPanels();
    return names;
}

} // namespace

Screens::Screens(Session& session, Navigator& navigator, Requests& requests, Banner& banner, Dialogs& dialogs,
    SettingsFile& settings, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_navigator(navigator)
    , m_requests(requests)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_settings(settings)
{
    connect(&navigator, &Navigator::viewChanged, this, [this](const QString& name) {
        // followViews() itself shows and hides the tool bar, so that change must not call it
        // again.
        if (name != view::ToolBar)
            followViews();
    });
    m_refreshTimer.setInterval(5 * 60 * 1000);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        // The scope needs a name: an unnamed temporary would end before refreshShown() runs.
        const auto quiet = m_requests.backgroundScope();
        refreshShown();
    });
}

Screens::~Screens() = default;

void Screens::setPanelChain(PanelKind panel, Chain chain)
{
    m_chains[slot(panel)] = std::move(chain);
}

const Chain& Screens::panelChain(PanelKind panel) const
{
    return m_chains[slot(panel)];
}

void Screens::setRefresh(PanelKind panel, std::function<void()> refreshOnUi)
{
    m_refreshes[slot(panel)] = std::move(refreshOnUi);
}

const QString& Screens::panelView(PanelKind panel)
{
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
    // The panel's requests go out before its first show lays it out.
    // The node wallet's reads go out together once it is loaded: their
    // connections open, if they are not open yet, while the wallet list and
    // the load are asked.
    if (panel == PanelKind::Bitcoin || panel == PanelKind::Pocketcoin)
        m_requests.warm(
            panel == PanelKind::Bitcoin ? Endpoint::Bitcoin : Endpoint::Pocketcoin, kNodeReadsTogether);
    // A panel without a chain opens without requests of its own.
    if (const Chain& chain = m_chains[slot(panel)]; !chain.isEmpty())
        m_requests.run(chain);
    Navigator& navigator = m_navigator;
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
    // The others go after the new panel has been told to appear. Hiding them first could leave no
    // main panel visible for a moment, and followViews() would then take the tool bar away.
    for (PanelKind other : kPanels) {
        if (other != panel)
            navigator.hide(panelView(other));
    }
}

// Empty when no main panel is shown, as after returnToLogIn(); refreshShown() then does nothing.
std::optional<PanelKind> Screens::shownPanel() const
{
    for (PanelKind panel : kPanels) {
        if (m_navigator.isShown(panelView(panel)))
            return panel;
    }
    return std::nullopt;
}

void Screens::refreshShown()
{
    const auto shown = shownPanel();
    if (!shown || *shown == PanelKind::Fiat)
        return;
    if (*shown == PanelKind::Kestrova) {
        RectKestrovaVisible();
        return;
    }
    // A panel with no refresh set holds an empty function, and calling that would throw.
    if (const auto& refresh = m_refreshes[slot(*shown)])
        refresh();
}

bool Screens::toolBarShown(const Navigator& navigator)
{
    if (navigator.isShown(view::Browser) || navigator.isShown(view::Account))
        return false;
    return std::any_of(std::begin(kPanels), std::end(kPanels),
        [&navigator](PanelKind panel) { return navigator.isVisible(panelView(panel)); });
}

void Screens::followViews()
{
    const bool shown = toolBarShown(m_navigator);
    // Acts on a difference only, so repeated view changes do not show or hide the tool bar again.
    if (shown != m_navigator.isVisible(view::ToolBar)) {
        if (shown)
            m_navigator.show(view::ToolBar);
        else
            m_navigator.hide(view::ToolBar);
    }
}

// A pull counts when the pointer moved down by more than 250 whole points and the list was at its
// top at both ends of the move. Fractions are cut first: from 100.9 to 350.9 gives 350 < 350 and
// fails, while 351.0 passes. An offset of 0.9 still counts as the top.
bool Screens::pullRefreshes(double downY, double downOffset, double upY, double upOffset)
{
    const auto whole = [](double points) { return static_cast<long long>(std::trunc(points)); };
    return whole(downY) + 250 < whole(upY) && whole(downOffset) == 0 && whole(upOffset) == 0;
}

void Screens::pulled(PanelKind panel, double downY, double downOffset, double upY, double upOffset)
{
    if (panel == PanelKind::Fiat || !pullRefreshes(downY, downOffset, upY, upOffset))
        return;
    const auto blocking = m_requests.blockingScope();
    refreshShown();
}

void Screens::continueFromWelcome()
{
    Navigator& navigator = m_navigator;
    navigator.fadeOut(view::Hello);
    navigator.fadeIn(view::Account);
    for (const QString& name : { view::Browser, view::Kestrova, view::Fiat, view::Bitcoin, view::Pocketcoin })
        navigator.hide(name);
    // From now on Appearance::themeChosen acts on a choice; returning to the log-in does not reset
    // this.
    m_welcomeLeft = true;
    emit passwordFocusRequested();
}

void Screens::openMenu()
{
    menuOpen.setValue(true);
    // The panels the menu lists: one of them is likely to open next, and a
    // coin panel's wallet reads go out together.
    m_requests.warm(Endpoint::Main);
    for (Endpoint endpoint : { Endpoint::Bitcoin, Endpoint::Pocketcoin })
        m_requests.warm(endpoint, kNodeReadsTogether);
}

void Screens::closeMenu()
{
    menuOpen.setValue(false);
}

void Screens::openSettings()
{
    closeMenu();
    m_navigator.fadeIn(view::Settings);
}

void Screens::openPage(Page page)
{
    const QString url = pageUrl(page, m_session.siteHost, m_session.languageCode());
    m_navigator.fadeIn(view::Browser);
    browserAddress.setText(url);
    emit pageRequested(url);
    closeMenu();
}

void Screens::closeBrowser()
{
    const QString& ownSite = m_session.service.ownSite;
    // The service's own site is loaded again only if isBankPage accepts it for the session's host;
    // otherwise the browser gets an empty address.
    const QString site = isBankPage(QUrl(ownSite), m_session.siteHost) ? ownSite : QString();
    browserAddress.setText(site);
    emit pageRequested(site);
    m_navigator.fadeOut(view::Browser);
}

void Screens::callSupport()
{
    closeMenu();
    m_banner.show(
        texts::tr("The call will be charged according to the rates for your operator’s outgoing calls."), 10,
        100);
}

void Screens::openDownloadPage()
{
    closeMenu();
    emit externalUrlRequested(pageUrl(Page::Download, m_session.siteHost, QString()));
}

void Screens::openOutside(const QString& url)
{
    const QUrl address(url);
    const QString scheme = address.scheme();
    // Only web and mail links go on. QUrl lowers the scheme, so "HTTPS:" passes too, while "file:"
    // or a text without a scheme stops here, and the log names the scheme but not the address.
    if (!address.isValid()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")
            && scheme != QLatin1String("mailto"))) {
        qCWarning(lcScreens, "A link off the bank's site was not opened: its scheme is \"%s\".",
            qPrintable(scheme));
        return;
    }
    // A page's script can follow links too: one question at a time, and
    // nothing opens without the user's OK.
    if (m_dialogs.hasPending())
        return;
    // The question shows the address without any password in it. The callback holds its own copy
    // of the address, as it may run after this call has returned.
    m_dialogs.confirm(texts::tr("Open this link in your web browser? It leaves the bank's site: %1")
                          .arg(address.toDisplayString()),
        QStringLiteral("OnOutsideLinkDialog"),
        [this, url = address.toString()] { emit externalUrlRequested(url); });
}

void Screens::requestExit()
{
    closeMenu();
    if (askBeforeCuttingAFlow())
        return;
    m_dialogs.confirm(
        texts::tr("Do you really want to exit the application?"), QStringLiteral("OnCloseDialog"), [this] {
            m_settings.saveSettings();
            emit exitRequested();
        });
}

// Returns whether the window may close now. With a payment under way it answers false and leaves
// the window open; the user's OK then exits through exitRequested. Otherwise it saves and agrees
// without a question.
bool Screens::closeRequested()
{
    if (askBeforeCuttingAFlow())
        return false;
    m_settings.saveSettings();
    return true;
}

// Returns true when it has put the question, not when the user agreed, so callers must stop at
// true. With no flow check set, nothing counts as under way.
bool Screens::askBeforeCuttingAFlow()
{
    if (!m_flowsUnderWay || !m_flowsUnderWay())
        return false;
    // What was sent is kept, and the next sign-in says what to check.
    m_dialogs.confirm(
        texts::tr("A payment is still in progress. Quit anyway?"), QStringLiteral("OnQuitDialog"), [this] {
            m_settings.saveSettings();
            emit exitRequested();
        });
    return true;
}

// Closes one thing per call: with the menu open over the settings, the first call closes the menu
// and the second the settings. False means there was nothing to close, which leaves the key to the
// caller.
bool Screens::escape()
{
    if (menuOpen.value()) {
        closeMenu();
        return true;
    }
    Navigator& navigator = m_navigator;
    if (navigator.isShown(view::Browser)) {
        closeBrowser();
        return true;
    }
    for (const QString& name : overCoinPanels()) {
        if (navigator.isShown(name)) {
            navigator.fadeOut(name);
            return true;
        }
    }
    return false;
}

void Screens::returnToLogIn()
{
    closeMenu();
    Navigator& navigator = m_navigator;
    navigator.hide(view::Browser);
    for (const QString& name : overCoinPanels())
        navigator.hide(name);
    for (PanelKind panel : kPanels)
        navigator.hide(panelView(panel));
    // The forms are switched before the log-in panel is shown, so it does not come up with the
    // registration form. Focus is requested last, once the panel is there to take it.
    navigator.hide(view::RegistrationForm);
    navigator.show(view::SignInForm);
    navigator.show(view::Account);
    emit passwordFocusRequested();
}

} // namespace kestrova
