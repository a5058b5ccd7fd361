/*
 * Builds the application's main window and ties its panels to the services in WindowParts. With
 * PanelBuild::Now the constructor builds everything and the first showEvent() notifies Startup.
 * With AfterFirstPaint the first paint of the root widget queues finishAfterFirstPaint(), which
 * builds the welcome panel and then notifies Startup; the other panels follow once the welcome
 * panel is fully shown or left. m_built tells when the full set exists. The panels lie over each
 * other without a layout manager, so layoutViews() places them again whenever the root is resized.
 */
#include "ui/MainWindow.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "fiat/FiatLedger.h"
#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "payments/Market.h"
#include "qr/QrDisplay.h"
#include "screens/Appearance.h"
#include "screens/Screens.h"
#include "session/Forms.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "session/Startup.h"
#include "session/Version.h"
#include "texts/Texts.h"
#include "ui/AccountPanel.h"
#include "ui/Binding.h"
#include "ui/BrowserPanel.h"
#include "ui/CoinPanel.h"
#include "ui/HelloPanel.h"
#include "ui/InputActivity.h"
#include "ui/NodeCoinPanel.h"
#include "ui/Overlays.h"
#include "ui/PageHost.h"
#include "ui/PaymentPanel.h"
#include "ui/QrPanel.h"
#include "ui/ScanPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/SideMenu.h"
#include "ui/Theme.h"
#include "ui/ToolBar.h"
#include "ui/ViewHost.h"
#include "ui/fiat/FiatBox.h"
#include "ui/ledger/KvtAddressesBox.h"
#include "ui/ledger/KvtBalanceCard.h"
#include "ui/ledger/KvtHistoryBox.h"
#include "ui/ledger/KvtSubPanels.h"
#include "ui/ledger/KvtWalletsBox.h"
#include "ui/ledger/RowListView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace kestrova {

namespace {

// The standard buttons speak the interface's language, not the system's, also
// after a language change: Qt names them again then, and they are renamed after it.
class DialogButtonNames : public QObject {
public:
    // Becomes a child of the box and is deleted with it. An empty okText means the translated
    // standard "OK".
    DialogButtonNames(QMessageBox* box, QString okText)
        : QObject(box)
        , m_box(box)
        , m_okText(std::move(okText))
    {
        name();
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the box handles the event itself, so a direct call would be
        // undone by Qt's own renaming; the queued one comes after it.
        if (watched == m_box && event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(this, &DialogButtonNames::name, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void name()
    {
        // button() gives null for a button the box was not made with: an information box has no
        // Cancel, and that branch is skipped.
        if (QAbstractButton* ok = m_box->button(QMessageBox::Ok))
            ok->setText(m_okText.isEmpty() ? texts::tr("OK") : m_okText);
        if (QAbstractButton* cancel = m_box->button(QMessageBox::Cancel))
            cancel->setText(texts::tr("Cancel"));
    }

    QMessageBox* m_box;
    QString m_okText;
};

} // namespace

MainWindow::MainWindow(const WindowParts& parts, PanelBuild build, QWidget* parent)
    : QMainWindow(parent)
    , m_parts(parts)
{
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setObjectName(QStringLiteral("MainWindow"));
    m_views = new ViewHost(parts.navigator, this);
    setWebPagesEnabled(PageHost::webEngineAvailable());

    m_root = new QWidget(this);
    m_root->setObjectName(QStringLiteral("Root"));
    // The panels are placed inside the root's rectangle, so its resize and paint events are
    // watched, not the window's.
    m_root->installEventFilter(this);
    setCentralWidget(m_root);

    // Input to any window of the client, its dialogs too, keeps the session.
    QCoreApplication::instance()->installEventFilter(new InputActivity(parts.idleLock, this));

    applyPalette();
    setWindowIcon(QIcon(QStringLiteral(":/ui/bank.kestrova.Wallet.svg")));
    // The default size stays when no place is stored; otherwise restorePlace() replaces it.
    resize(kWidth, kHeight);
    restorePlace();
    if (build == PanelBuild::Now)
        buildPanels();
}

// Picks the screen sharing the largest area with the stored place, shrinks the place to that
// screen, then shifts it inside. Example: a 366 by 656 place at (1800, 100) on a single 1920 by
// 1080 screen at the origin shows a strip 120 wide. The left edge is limited to 1919 - 366 + 1 =
// 1554 and the top to 424, so it ends up at (1554, 100), its right edge flush with the screen's.
QRect MainWindow::placeWithin(const QRect& stored, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return stored;
    QRect screen = screens.first();
    qint64 shown = 0;
    for (const QRect& candidate : screens) {
        const QRect common = candidate.intersected(stored);
        // Widened before multiplying, so the product cannot overflow an int. A screen that shares
        // nothing gives 0 and never replaces the first one; on a tie the earlier screen stays.
        const qint64 area = qint64(common.width()) * common.height();
        if (area > shown) {
            shown = area;
            screen = candidate;
        }
    }
    QRect place(stored.topLeft(), stored.size().boundedTo(screen.size()));
    // QRect's right() is left + width - 1, hence the + 1. The size was cut to the screen's first,
    // which keeps the upper bound from falling below the lower one, as qBound needs.
    place.moveLeft(qBound(screen.left(), place.left(), screen.right() - place.width() + 1));
    place.moveTop(qBound(screen.top(), place.top(), screen.bottom() - place.height() + 1));
    return place;
}

void MainWindow::restorePlace()
{
    const auto place = m_parts.settings.windowPlace();
    if (!place)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens += screen->availableGeometry();
    // Set for a maximized window too, so that leaving the maximized state returns to this
    // rectangle.
    setGeometry(placeWithin(place->rect, screens));
    if (place->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Must run only once, as a second run would make a second set of panels; callers that may come
// later check m_built first. Views are added and signals connected before m_built is set, and only
// then are the panels coloured and placed.
void MainWindow::buildPanels()
{
    const WindowParts& parts = m_parts;
    Screens& screens = parts.screens;
    Navigator& navigator = parts.navigator;
    if (m_hello == nullptr)
        buildWelcome();
    m_account = new AccountPanel(parts.session, navigator, parts.appearance, parts.account, *m_views, m_root);
    m_coinPanels[int(PanelKind::Kestrova)] = buildKestrovaPanel();
    m_coinPanels[int(PanelKind::Bitcoin)]
        = new NodeCoinPanel(parts.session, navigator, screens, parts.market, parts.payments, parts.bitcoin,
            parts.bitcoinKeys, parts.banner, *m_views, NodeCoinForm::bitcoin(), m_root);
    m_coinPanels[int(PanelKind::Pocketcoin)]
        = new NodeCoinPanel(parts.session, navigator, screens, parts.market, parts.payments, parts.pocketcoin,
            parts.pocketcoinKeys, parts.banner, *m_views, NodeCoinForm::pocketcoin(), m_root);
    m_coinPanels[int(PanelKind::Fiat)] = buildFiatPanel();
    m_toolBar = new ToolBar(screens, parts.busy, parts.settings.menuSide, m_root);
    m_settings = new SettingsPanel(navigator, parts.account, m_root);
    m_browser = new BrowserPanel(screens, m_root);
    m_qr = new QrPanel(navigator, parts.qr, m_root);
    m_scan = new ScanPanel(navigator, parts.scanner, m_root);
    m_menu
        = new SideMenu(parts.session, screens, parts.appearance, parts.settings, parts.serviceInfo, m_root);
    m_wait = new WaitOverlay(m_root);
    m_banner = new BannerView(parts.banner, m_root);

    m_views->add(m_account, ViewHost::PanelLayer);
    for (CoinPanel* panel : m_coinPanels)
        m_views->add(panel, ViewHost::PanelLayer);
    for (QLabel* marker : m_toolBar->markers())
        m_views->add(marker, ViewHost::PanelLayer);
    m_views->add(m_browser, ViewHost::SubPanelLayer);
    // These fill the window over the toolbar, whose top end would hide their headers.
    for (QWidget* panel :
        { static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_qr), static_cast<QWidget*>(m_scan) })
        m_views->add(panel, ViewHost::MenuLayer);
    m_views->add(m_toolBar, ViewHost::ToolBarLayer);
    m_views->add(m_wait, ViewHost::OverlayLayer);
    m_views->add(m_banner, ViewHost::BannerLayer);

    connect(
        &screens, &Screens::passwordFocusRequested, this, [this] { m_account->passwordEdit()->setFocus(); });
    connect(&screens, &Screens::externalUrlRequested, this, [](const QString& url) {
        // The user's browser opens the address; no command line is involved.
        QDesktopServices::openUrl(QUrl(url));
    });
    // Brings a banner that is showing back to the top when the menu opens.
    connect(&screens.menuOpen, &FlagField::changed, this, [this](bool open) {
        if (open && !m_banner->isHidden())
            m_banner->raise();
    });
    connect(m_wait, &WaitOverlay::tapped, &navigator, [&navigator] { navigator.hide(view::Wait); });
    connect(&screens, &Screens::exitRequested, this, [this] {
        // Set before close(), so that closeEvent() accepts without asking Screens again.
        m_exiting = true;
        close();
        QApplication::quit();
    });
    connect(&parts.settings.toolbarPosition, &ChoiceField::changed, this, &MainWindow::layoutViews);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, &screens, &Screens::escape);
    connectDialogs();
    m_built = true;
    applyPalette();
    // applyPalette() returns early when the theme is already applied, which is usual after the
    // constructor's call; the banner and spinner just made still need their colours.
    colourParts();
    layoutViews();
    // Web views may have been allowed while only the welcome panel existed; this second call
    // reaches the browser panel as well.
    if (m_webViewsAllowed)
        createWebViews();
}

// The welcome panel comes first and alone: the start-up shows it, in the
// theme of the settings it loads, while the other panels are still to be
// built; they follow once it has faded in, or when it is left.
void MainWindow::buildWelcome()
{
    Screens& screens = m_parts.screens;
    m_hello = new HelloPanel(m_root);
    // Placed by hand because the root may already have its final size, and then no resize event
    // would come to do it.
    m_hello->setGeometry(m_root->rect());
    m_views->add(m_hello, ViewHost::PanelLayer);
    connect(m_hello, &HelloPanel::continueClicked, this, [this, &screens] {
        // The button can be clicked before the fade has ended, and the panels must exist before
        // the welcome panel is left.
        if (!m_built)
            buildPanels();
        screens.continueFromWelcome();
    });
    connect(&m_parts.startup, &Startup::newsPageRequested, m_hello->page(), &PageHost::showPage);
    connect(m_hello->page(), &PageHost::outsideLinkFollowed, &screens, &Screens::openOutside);
    // Both signals may follow one theme change; the comparison in applyPalette() makes the second
    // call do nothing.
    connect(&m_parts.appearance, &Appearance::paletteApplied, this, &MainWindow::applyPalette);
    connect(&m_parts.session, &Session::themeChanged, this, &MainWindow::applyPalette);
    connect(&m_parts.navigator, &Navigator::viewChanged, this,
        [this](const QString& view, bool visible, double opacity) {
            // Waits for full opacity because building runs on the GUI thread and would stall a
            // fade still under way.
            if (!m_built && view == view::Hello && visible && opacity >= 1.0)
                buildPanels();
        });
}

MainWindow::~MainWindow() = default;

CoinPanel* MainWindow::buildKestrovaPanel()
{
    const Session& session = m_parts.session;
    KvtLedger& kvt = m_parts.kvt;
    auto* panel = new CoinPanel(m_parts.screens, *m_views, PanelKind::Kestrova, m_root);
    auto* wallets = new KvtWalletsBox(session, kvt, panel);
    auto* addresses = new KvtAddressesBox(session, kvt, panel);
    auto* history = new KvtHistoryBox(session, kvt, m_parts.banner, panel);
    panel->addBox(wallets);
    panel->addBox(new KvtBalanceCard(session, kvt, panel));
    panel->addBox(addresses);
    panel->addBox(history);
    // The callbacks hold the ledger by reference, so it must outlive the panel.
    panel->fitToRows(addresses, [&kvt](int extra) { return kvt.addressBoxHeight(extra); });
    panel->fitToRows(history, [&kvt](int extra) { return kvt.historyBoxHeight(extra); });
    connect(&kvt, &KvtLedger::boxHeightsChanged, panel, &CoinPanel::fitBoxes);
    for (RowListView* list : { wallets->list(), addresses->list(), history->list() })
        panel->addInnerList(list);
    for (QWidget* sub : createKvtSubPanels(session, m_parts.navigator, kvt, panel))
        panel->addSubPanel(sub);

    const struct {
        const PaymentForm& form;
        KvtLedger::WalletList list;
    } payments[] = {
        { payment::sendKvt(), KvtLedger::SendList },
        { payment::exchangeKvtToBtc(), KvtLedger::ExchangeBtcList },
        { payment::exchangeKvtToPkoin(), KvtLedger::ExchangePkoinList },
    };
    for (const auto& [form, list] : payments) {
        PaymentPanel* sub = addPaymentPanel(panel, form);
        useKvtWalletList(sub, list);
        // Forms are told apart by address, not by content, so this relies on the payment functions
        // returning the same object at each call.
        if (&form == &payment::exchangeKvtToBtc())
            bind(sub->label("LabelAvailableService"), m_parts.bitcoin.serviceAvailableText);
        if (&form == &payment::exchangeKvtToPkoin())
            bind(sub->label("LabelAvailableService"), m_parts.pocketcoin.serviceAvailableText);
    }
    return panel;
}

PaymentPanel* MainWindow::addPaymentPanel(CoinPanel* panel, const PaymentForm& form)
{
    PaymentPanel* sub = makePaymentPanel(m_parts.navigator, m_parts.payments, form, panel);
    // Names the view instead of using m_scan, which is still null at this point: buildPanels()
    // makes the scan panel after the coin panels.
    connect(sub, &PaymentPanel::scanRequested, this, [this] { m_parts.navigator.fadeIn(view::ScanQrCode); });
    panel->addSubPanel(sub);
    return sub;
}

// The list number must be a KvtLedger::WalletList value, as it is cast back without a check.
void MainWindow::useKvtWalletList(PaymentPanel* sub, int list)
{
    KvtLedger& kvt = m_parts.kvt;
    const auto which = KvtLedger::WalletList(list);
    // The lists share the book's wallet model, but each asks for the selection of its own list
    // number, so sending and exchanging can have different wallets chosen.
    sub->setWalletList(
        new RowListView(m_parts.session, kvt.book().walletModel(), &kvt.book().walletSelection(which), sub));
    // A form without this label gives null and gets no binding.
    if (QLabel* available = sub->label("LabelAvailable"))
        bind(available, kvt.available(which));
}

CoinPanel* MainWindow::buildFiatPanel()
{
    auto* panel = new CoinPanel(m_parts.screens, *m_views, PanelKind::Fiat, m_root);
    auto* box = new FiatBox(m_parts.session, m_parts.fiat, m_parts.banner, panel);
    panel->addBox(box);
    panel->addInnerList(box->list());
    panel->addSubPanel(createFiatDateRangePanel(m_parts.session, m_parts.navigator, m_parts.fiat, panel));

    PaymentPanel* buyKvt = addPaymentPanel(panel, payment::buyKvt());
    PaymentPanel* buyBtc = addPaymentPanel(panel, payment::buyBtc());
    PaymentPanel* withdrawal = addPaymentPanel(panel, payment::withdrawal());
    // The withdrawal form sits on the fiat panel but chooses among the KVT wallets.
    useKvtWalletList(withdrawal, KvtLedger::WithdrawalList);
    bind(buyBtc->label("LabelAvailableService"), m_parts.bitcoin.serviceAvailableText);
    for (QLineEdit* green : { buyKvt->field("EditAmount"), buyKvt->field("EditFee"),
             buyBtc->field("EditAmount"), buyBtc->field("EditFee"), withdrawal->field("EditHolder") })
        setRole(green, role::Green);
    return panel;
}

// Turns requests from Dialogs into message boxes that don't block. open() returns at once and the
// answer comes later through finished(), so the id is captured to match the answer to its
// question.
void MainWindow::connectDialogs()
{
    Dialogs& dialogs = m_parts.dialogs;
    connect(&dialogs, &Dialogs::confirmationAsked, this,
        [this, &dialogs](int id, const QString& question, const QString& handler) {
            auto* box = new QMessageBox(
                QMessageBox::Question, windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel, this);
            box->setObjectName(handler);
            box->setTextFormat(Qt::PlainText);
            new DialogButtonNames(box, dialogs.okText(id));
            box->setAttribute(Qt::WA_DeleteOnClose);
            // Anything but OK counts as a refusal, including closing the box with Escape.
            connect(box, &QMessageBox::finished, &dialogs,
                [&dialogs, id](int result) { dialogs.answer(id, result == QMessageBox::Ok); });
            box->open();
        });
    connect(&dialogs, &Dialogs::informationShown, this, [this, &dialogs](int id, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("InformationDialog"));
        new DialogButtonNames(box, {});
        // Service replies are shown here: markup in them is text.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // There is nothing to refuse here, so closing the box in any way answers true.
        connect(box, &QMessageBox::finished, &dialogs, [&dialogs, id](int) { dialogs.answer(id, true); });
        box->open();
    });
}

void MainWindow::applyPalette()
{
    const QString theme = m_parts.session.theme();
    // m_appliedTheme starts empty, so the constructor's call gets past this check for any named
    // theme; later calls go on only when the theme differs.
    if (theme == m_appliedTheme)
        return;
    m_appliedTheme = theme;
    const Palette palette = Palette::forTheme(theme);
    applyTheme(palette);
    colourParts();
}

void MainWindow::colourParts()
{
    // The banner and toolbar are null until buildPanels() has made them, while the palette is
    // already applied in the constructor and for the welcome panel.
    if (!m_built)
        return;
    const Palette palette = Palette::forTheme(m_appliedTheme);
    m_banner->setColours(palette[Palette::BannerBackground], palette[Palette::BannerText]);
    m_toolBar->spinner()->setColour(palette[Palette::Spinner]);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show event comes again whenever the window is shown after being hidden, but Startup must
    // be told once. If the panels are not built yet, finishAfterFirstPaint() tells it instead.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_built)
        m_parts.startup.windowShown();
}

void MainWindow::finishAfterFirstPaint()
{
    // The welcome panel exists here if the constructor built everything, and then showEvent() has
    // already told Startup. Otherwise the panel comes first: buildWelcome() connects
    // newsPageRequested, and a request sent before that would be lost.
    if (m_hello == nullptr) {
        buildWelcome();
        m_parts.startup.windowShown();
    }
    if (m_webPages)
        QTimer::singleShot(m_webViewDelay, this, &MainWindow::createWebViews);
}

// Needs m_hello, which both callers make sure of. The browser panel may not exist yet;
// m_webViewsAllowed makes buildPanels() call this again once it does.
void MainWindow::createWebViews()
{
    m_webViewsAllowed = true;
    m_hello->page()->allowView(m_parts.session, true);
    if (m_browser != nullptr)
        m_browser->page()->allowView(m_parts.session, false);
}

void MainWindow::setWebPagesEnabled(bool enabled)
{
    m_webPages = enabled;
    keepWebSurface(enabled);
}

// A web view draws through OpenGL, so its window must be composed with
// OpenGL. Qt chooses that when it creates the native window, from the widgets
// it holds then; a window made without would be destroyed and made anew (a
// new window for the desktop) when the first view arrives. A hidden OpenGL
// widget, there before the window is created, has it made so at once.
void MainWindow::keepWebSurface(bool keep)
{
    if (keep && m_webSurface == nullptr) {
        m_webSurface = new QOpenGLWidget(this);
        m_webSurface->setObjectName(QStringLiteral("WebSurface"));
        m_webSurface->hide();
    } else if (!keep && m_webSurface != nullptr) {
        delete m_webSurface;
        m_webSurface = nullptr;
    }
}

void MainWindow::comeToFront()
{
    // Clears only the minimized bit, so a maximized window comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const bool maximized = isMaximized();
    // Saved before the close is decided, so the place is kept even if the window stays open. For a
    // maximized window the normal rectangle is stored with the flag, which is the pair
    // restorePlace() reads back.
    m_parts.settings.saveWindowPlace({ maximized ? normalGeometry() : geometry(), maximized });
    // On an exit already decided, the first test spares the question to Screens. If Screens
    // returns false, the event is ignored and the window stays.
    if (!m_exiting && !m_parts.screens.closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root && event->type() == QEvent::Resize) {
        if (m_built)
            layoutViews();
        else if (m_hello != nullptr)
            m_hello->setGeometry(m_root->rect());
    }
    // Panels left for later and the web views wait for the first paint, so
    // the window is mapped and drawn first; the web engine is loaded after.
    if (watched == m_root && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The filter sees the paint event before the root does. A zero timer puts the work off
        // until control is back in the event loop, so building does not hold up this first
        // drawing.
        QTimer::singleShot(0, this, &MainWindow::finishAfterFirstPaint);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Uses the panels without null checks, so it may run only after buildPanels() has made them. Coin
// panels get the area beside the toolbar, at the top or, for position index 1, at the bottom; the
// rest cover the whole root, toolbar included.
void MainWindow::layoutViews()
{
    const QRect area = m_root->rect();
    const bool bottom = m_parts.settings.toolbarPosition.index() == 1;
    m_toolBar->setGeometry(0, bottom ? area.height() - ToolBar::kHeight : 0, area.width(), ToolBar::kHeight);
    const QRect below = area.adjusted(0, bottom ? 0 : ToolBar::kHeight, 0, bottom ? -ToolBar::kHeight : 0);
    for (CoinPanel* panel : m_coinPanels)
        panel->setGeometry(below);
    for (QWidget* panel : { static_cast<QWidget*>(m_hello), static_cast<QWidget*>(m_account),
             static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_browser), static_cast<QWidget*>(m_qr),
             static_cast<QWidget*>(m_scan), static_cast<QWidget*>(m_menu), static_cast<QWidget*>(m_wait) })
        panel->setGeometry(area);
    // The view is 20 less than the banner's height but at least 40: a height of 90 gives 70, one
    // of 50 gives 40.
    m_banner->setGeometry(0, 0, area.width(), qMax(40, m_parts.banner.height() - 20));
}

} // namespace kestrova
