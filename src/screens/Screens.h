#pragma once

#include "net/Chain.h"
#include "texts/Pages.h"
#include "values/Field.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

namespace kestrova {

class Banner;
class Dialogs;
class Navigator;
class Session;
class SettingsFile;
class Requests;

// The three coin panels and the fiat panel: the panels the side menu switches
// between and the refresh rules act on.
enum class PanelKind { Kestrova = 0, Bitcoin = 1, Pocketcoin = 2, Fiat = 3 };

// Which panel is shown and how the user moves between them: the panel flow,
// the refresh rules, the side menu, web pages and the exit. The window's panels observe it and call it.
class Screens : public QObject {
    Q_OBJECT
public:
    Screens(Session& session, Navigator& navigator, Requests& requests, Banner& banner, Dialogs& dialogs,
        SettingsFile& settings, QObject* parent = nullptr);
    ~Screens() override;

    // Hooks of the subsystems that fill the panels (app/Chains.cpp).
    // The chain runs on a background task each time the panel opens. The
    // refresh runs on the user-interface thread when the refresh rules act on
    // the shown Bitcoin or Pocketcoin panel (the wallet chain of the current
    // wallet); the KVT panel refreshes by opening again and the fiat panel
    // does not refresh. A panel without a hook opens with nothing to run.
    void setPanelChain(PanelKind panel, Chain chain);
    const Chain& panelChain(PanelKind panel) const;
    void setRefresh(PanelKind panel, std::function<void()> refreshOnUi);

    static const QString& panelView(PanelKind panel);
    static const QString& markerView(PanelKind panel);
    // The toolbar titles are the same in every language.
    static QString panelTitle(PanelKind panel);

    // The toolbar's title of the panel shown.
    TextField title;

    void RectKestrovaVisible() { openPanel(PanelKind::Kestrova); }
    void RectBitcoinVisible() { openPanel(PanelKind::Bitcoin); }
    void RectPocketcoinVisible() { openPanel(PanelKind::Pocketcoin); }
    void RectFiatVisible() { openPanel(PanelKind::Fiat); }
    void openPanel(PanelKind panel);
    std::optional<PanelKind> shownPanel() const;

    // The toolbar shows while a coin panel does, unless the browser or the
    // log-in panel is over it.
    static bool toolBarShown(const Navigator& navigator);

    // The refresh button and the five-minute timer, which runs from start-up to exit.
    void refreshShown();
    void startRefreshTimer() { m_refreshTimer.start(); }
    // Pull-to-refresh: positions and scroll offsets in points at pointer-down
    // and pointer-up, cut to whole points. True for a pull down by more than
    // 250 points with the area at its top at both moments.
    static bool pullRefreshes(double downY, double downOffset, double upY, double upOffset);
    void pulled(PanelKind panel, double downY, double downOffset, double upY, double upOffset);

    // The welcome panel's continue button.
    void continueFromWelcome();
    bool welcomeLeft() const { return m_welcomeLeft; }

    // The side menu. Every entry closes it.
    FlagField menuOpen;
    void openMenu();
    void closeMenu();
    void openSettings();
    void openPage(Page page);
    void callSupport();
    void writeEmail() { closeMenu(); }
    void videoInstruction() { closeMenu(); }
    void openDownloadPage();
    // A link followed off the bank's site: after the user's OK it opens in the
    // user's browser (web and mail addresses only).
    void openOutside(const QString& url);
    // The side menu's exit button asks first; OK saves and ends the program.
    void requestExit();
    // The window's own close request saves and closes (true), unless a money
    // flow is under way: then it asks first (false), and OK ends the program.
    bool closeRequested();
    // Whether quitting now would cut off a money flow.
    void setFlowsUnderWay(std::function<bool()> underWay) { m_flowsUnderWay = std::move(underWay); }

    // The browser panel (`RectBrows`): the address its web view shows and its title label.
    TextField browserAddress;
    // Returns the page to the service's site, `ownsite` when it is a page of
    // the bank's site, else to no address.
    void closeBrowser();

    // The session ended: the side menu, every panel and sub-panel over the
    // coin panels and the coin panels themselves close, and the log-in panel
    // shows, as on a token that expired.
    void returnToLogIn();

    // Escape: closes the side menu, else the topmost open panel or sub-panel
    // above the coin panels. Returns whether it closed something.
    bool escape();

signals:
    void pageRequested(const QString& url);
    // Pages that open in the user's own browser.
    void externalUrlRequested(const QString& url);
    void passwordFocusRequested();
    void exitRequested();

private:
    void followViews();
    bool askBeforeCuttingAFlow();

    Session& m_session;
    Navigator& m_navigator;
    Requests& m_requests;
    Banner& m_banner;
    Dialogs& m_dialogs;
    SettingsFile& m_settings;
    QTimer m_refreshTimer;
    std::array<Chain, 4> m_chains;
    std::array<std::function<void()>, 4> m_refreshes;
    std::function<bool()> m_flowsUnderWay;
    bool m_welcomeLeft = false;
};

} // namespace kestrova
