#pragma once

#include "ui/WindowParts.h"

#include <QMainWindow>

namespace kestrova {

class AccountPanel;
class BannerView;
class BrowserPanel;
class CoinPanel;
class HelloPanel;
class PaymentPanel;
struct PaymentForm;
class QrPanel;
class ScanPanel;
class SettingsPanel;
class SideMenu;
class TextField;
class ToolBar;
class ViewHost;
class WaitOverlay;

// The single window: 366 by 656 points, panels shown one at a time over each
// other like the screens of a phone.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Every view is hidden until the start-up ends, so the client maps and
    // paints the bare window first and builds its panels after that; start-up
    // runs once they are built.
    enum class PanelBuild { Now, AfterFirstPaint };

    explicit MainWindow(
        const WindowParts& parts, PanelBuild build = PanelBuild::Now, QWidget* parent = nullptr);
    ~MainWindow() override;

    const WindowParts& parts() const { return m_parts; }
    ViewHost& views() { return *m_views; }
    QWidget* root() const { return m_root; }
    HelloPanel* hello() const { return m_hello; }
    AccountPanel* account() const { return m_account; }
    ToolBar* toolBar() const { return m_toolBar; }
    SideMenu* sideMenu() const { return m_menu; }
    BrowserPanel* browser() const { return m_browser; }
    // The KVT, Bitcoin, Pocketcoin and fiat panels, where later boxes go.
    CoinPanel* coinPanel(int kind) const { return m_coinPanels[kind]; }

    // The web views are made after the first paint, when a page is first
    // shown; false keeps them unmade (the offscreen platform, captures). Set
    // before the window is shown: with web pages the window is composed with
    // OpenGL from its creation.
    void setWebPagesEnabled(bool enabled);
    // Holds web views back a while after the first paint (start-up measurement).
    void setWebViewDelay(int milliseconds) { m_webViewDelay = milliseconds; }

    // Shown, not minimized, raised and given the focus: another start handed
    // this client its links.
    void comeToFront();

    static constexpr int kWidth = 366;
    static constexpr int kHeight = 656;

    // A stored place moved and cut to fit the screen it shows most on (the
    // first when it shows on none), from the screens' available areas.
    static QRect placeWithin(const QRect& stored, const QList<QRect>& screens);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restorePlace();
    void buildWelcome();
    void buildPanels();
    void finishAfterFirstPaint();
    void layoutViews();
    void connectDialogs();
    void applyPalette();
    void colourParts();
    void createWebViews();
    void keepWebSurface(bool keep);
    CoinPanel* buildKestrovaPanel();
    CoinPanel* buildFiatPanel();
    PaymentPanel* addPaymentPanel(CoinPanel* panel, const PaymentForm& form);
    void useKvtWalletList(PaymentPanel* sub, int list);

    WindowParts m_parts;
    ViewHost* m_views;
    QWidget* m_root;
    HelloPanel* m_hello = nullptr;
    AccountPanel* m_account = nullptr;
    ToolBar* m_toolBar = nullptr;
    CoinPanel* m_coinPanels[4] = {};
    SettingsPanel* m_settings = nullptr;
    BrowserPanel* m_browser = nullptr;
    QrPanel* m_qr = nullptr;
    ScanPanel* m_scan = nullptr;
    SideMenu* m_menu = nullptr;
    WaitOverlay* m_wait = nullptr;
    BannerView* m_banner = nullptr;
    QWidget* m_webSurface = nullptr;
    QString m_appliedTheme;
    bool m_built = false;
    bool m_shownOnce = false;
    bool m_exiting = false;
    bool m_webPages = true;
    bool m_webViewsAllowed = false;
    bool m_painted = false;
    int m_webViewDelay = 0;
};

} // namespace kestrova
