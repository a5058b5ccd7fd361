#include "WindowFixture.h"

#include "account/Account.h"
#include "app/App.h"
#include "app/WindowPartsOf.h"
#include "coins/NodeLedger.h"
#include "desktop/Clipboard.h"
#include "payments/Payments.h"
#include "qr/QrDisplay.h"
#include "qr/QrImage.h"
#include "screens/Screens.h"
#include "texts/Texts.h"
#include "ui/AccountPanel.h"
#include "ui/AddressLabel.h"
#include "ui/BrowserPanel.h"
#include "ui/CoinPanel.h"
#include "ui/HelloPanel.h"
#include "ui/MainWindow.h"
#include "ui/PageHost.h"
#include "ui/QrArea.h"
#include "ui/ScanPanel.h"
#include "ui/SideMenu.h"
#include "ui/ToolBar.h"
#include "ui/ledger/RowListView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QWindow>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

class PanelsTest : public ::testing::Test, protected test::WindowFixture {
protected:
    void SetUp() override { openWindow(); }
    void TearDown() override { closeWindow(); }

    template <typename T> T* find(const QString& name) const
    {
        T* found = m_window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    template <typename T> T* findIn(const QString& parent, const QString& name) const
    {
        QWidget* container = find<QWidget>(parent);
        return container ? container->findChild<T*>(name) : nullptr;
    }

    Screens& screens() { return m_client->screens(); }
    Appearance& appearance() { return m_client->appearance(); }
    QrDisplay& qr() { return m_client->qr(); }
};

} // namespace

TEST_F(PanelsTest, EveryPanelHasItsName)
{
    QStringList names { view::Hello, view::Account, view::Kestrova, view::Bitcoin, view::Pocketcoin,
        view::Fiat, view::Settings, view::Browser, view::QrCode, view::ScanQrCode, view::ToolBar,
        view::SideMenu, view::Wait, view::Banner, view::SignInForm, view::RegistrationForm,
        view::MarkerKestrova, view::MarkerBitcoin, view::MarkerPocketcoin, view::MarkerFiat,
        view::UpdateButton };
    // The KVT management sub-panels and the fiat date range come with the ledger's boxes.
    for (const QString& name : view::subPanels()) {
        if (!name.startsWith(QLatin1String("RectAdd")) && !name.startsWith(QLatin1String("RectEdit"))
            && !name.startsWith(QLatin1String("RectEncrypt")) && !name.startsWith(QLatin1String("RectChange"))
            && name != view::KvtDateRange && name != view::FiatDateRange)
            names << name;
    }
    names << view::BtcEditWallet << view::PkoinEncryptWallet << view::BtcChangePassphrase;
    for (const QString& name : names)
        EXPECT_EQ(m_window->findChildren<QWidget*>(name).size(), 1) << name.toStdString();
}

TEST_F(PanelsTest, EveryControlHasAnAccessibleNameFromTheTextTable)
{
    const QStringList fixed { QStringLiteral("UA"), QStringLiteral("RU"), QStringLiteral("EN"),
        QStringLiteral("ES"), QStringLiteral("DE"), QStringLiteral("Kestrova"), QStringLiteral("Bitcoin"),
        QStringLiteral("Pocketcoin") };
    int controls = 0;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
            || qobject_cast<QAbstractItemView*>(widget);
        if (!control || widget->window() != m_window.get() || widget->objectName().startsWith(u"qt_"))
            continue;
        ++controls;
        const QString name = widget->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className() << " "
                                     << widget->objectName().toStdString() << " in "
                                     << widget->parentWidget()->objectName().toStdString();
        if (!name.isEmpty() && !fixed.contains(name)) {
            EXPECT_TRUE(texts::isKnown(name.toUtf8().constData())
                || texts::isKnown((name + u' ').toUtf8().constData()))
                << name.toStdString();
        }
    }
    EXPECT_GT(controls, 150);
}

TEST_F(PanelsTest, LanguageChangeWithASubPanelOpenKeepsFieldsAndListPositions)
{
    screens().continueFromWelcome();
    screens().RectKestrovaVisible();
    m_client->navigator().fadeIn(view::SendKvt);
    m_client->settings().toolbarPositionChosen(1);
    appearance().themeChosen(1);
    settle();
    auto* amount = findIn<QLineEdit>(view::SendKvt, QStringLiteral("EditAmount"));
    auto* title = findIn<QLabel>(view::SendKvt, QStringLiteral("LabelTitle"));
    ASSERT_TRUE(amount && title);
    QTest::keyClicks(amount, QStringLiteral("12,5"));
    EXPECT_EQ(title->text(), QStringLiteral("Send KVT"));

    find<QAbstractButton>(QStringLiteral("ButtonLanguageDE"))->click();
    settle();
    EXPECT_EQ(title->text(), QStringLiteral("KVT senden"));
    EXPECT_EQ(amount->placeholderText(), QStringLiteral("Betrag"));
    EXPECT_EQ(amount->text(), QStringLiteral("12,5"));
    auto* position = find<QComboBox>(QStringLiteral("ComboToolbarPosition"));
    auto* theme = find<QComboBox>(QStringLiteral("ComboTheme"));
    EXPECT_EQ(position->currentIndex(), 1);
    EXPECT_EQ(position->itemText(0), QStringLiteral("Oberes Bedienfeld"));
    EXPECT_EQ(theme->currentIndex(), 1);
    EXPECT_EQ(theme->itemText(1), QStringLiteral("Lichtthema"));
    EXPECT_EQ(m_client->settings().toolbarPosition.index(), 1);
    EXPECT_TRUE(m_client->navigator().isShown(view::SendKvt));
    QFont marked = find<QAbstractButton>(QStringLiteral("ButtonLanguageDE"))->font();
    EXPECT_TRUE(marked.bold() && marked.underline());
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("ButtonLanguageEN"))->font().bold());

    find<QAbstractButton>(QStringLiteral("ButtonLanguageEN"))->click();
    settle();
    EXPECT_EQ(title->text(), QStringLiteral("Send KVT"));
}

TEST_F(PanelsTest, EnterInAPasswordFieldFollowsTheBlankPasswordRule)
{
    screens().continueFromWelcome();
    settle();
    QLineEdit* email = m_window->account()->emailEdit();
    QLineEdit* password = m_window->account()->passwordEdit();
    EXPECT_TRUE(password->hasFocus() || !m_window->isActiveWindow());
    QTest::keyClicks(email, QStringLiteral("ann@mail.example"));
    QTest::keyClicks(password, QStringLiteral(" "));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(password->placeholderText(), QStringLiteral("Enter the correct password ..."));
    EXPECT_TRUE(m_client->tasks().waitForIdle());
    EXPECT_TRUE(m_transport->urls().isEmpty());

    // Enter in the registration form's password fields signs in with the log-in form.
    password->setText(QStringLiteral("pw"));
    QTest::keyClick(find<QLineEdit>(QStringLiteral("EditRegPasswordAgain")), Qt::Key_Return);
    EXPECT_TRUE(m_client->tasks().waitForIdle());
    EXPECT_EQ(
        m_transport->urls().filter(QStringLiteral("type=signin&email=ann$mail.example&passw=pw&")).size(), 1);
}

TEST_F(PanelsTest, PullOf251PointsRefreshesAndOf250DoesNot)
{
    std::atomic<int> chains = 0;
    std::atomic<bool> release = true;
    screens().setPanelChain(PanelKind::Kestrova, Chain().step(QStringLiteral("test"), [&chains, &release] {
        ++chains;
        while (!release)
            QThread::msleep(1);
    }));
    screens().RectKestrovaVisible();
    settle();
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    QWidget* viewport = m_window->coinPanel(int(PanelKind::Kestrova))->scrollArea()->viewport();
    for (const int pull : { 250, 251 }) {
        release = false;
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
        QTest::mouseMove(viewport, QPoint(100, 20 + pull));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 20 + pull));
        // The overlay stays over the refresh's chain, and goes with it.
        EXPECT_EQ(m_client->navigator().isVisible(view::Wait), pull == 251) << pull;
        release = true;
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_client->navigator().isVisible(view::Wait)) << pull;
        EXPECT_EQ(chains, pull == 251 ? 2 : 1) << pull;
    }
}

namespace {

// A service whose wallet lists (of every coin) answer `wallets` and whose node
// wallets load.
test::FakeTransport::Handler walletsService(const QByteArray& wallets)
{
    // Captured by value, because the handler is called long after this function has returned.
    return [wallets](const QString& url) -> std::optional<QByteArray> {
        const QString type = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("type"));
        // Matches by ending, so one rule serves all coins: "get_kestrova_wallets" fits,
        // "get_kestrova_wallet_addresses" does not and gets the empty answer.
        if (type.endsWith(QLatin1String("_wallets")))
            return wallets;
        if (type.startsWith(QLatin1String("load_wallet_")))
            return QByteArray("+");
        return QByteArray();
    };
}

const QByteArray kTwoWallets
    = R"([{"id":1,"userid":5,"wallet_display_name":"One","wallet_real_name":"w1","passphrase":"null",)"
      R"("amount":"1.00","utime":1765700000},{"id":2,"userid":5,"wallet_display_name":"Two",)"
      R"("wallet_real_name":"w2","passphrase":"null","amount":"2.00","utime":1765700100}])";

} // namespace

TEST_F(PanelsTest, TappingTheChosenWalletAgainReadsItAgain)
{
    m_transport->setHandler(walletsService(kTwoWallets));
    const struct {
        PanelKind panel;
        const char* list;
        QStringList reads; // each sent once for a wallet chosen
    } cases[] = {
        { PanelKind::Kestrova, "ListKvtWallets", { "get_kestrova_wallet_addresses" } },
        { PanelKind::Bitcoin, "ListWallets", { "unload_wallet_bitcoin", "load_wallet_bitcoin" } },
        { PanelKind::Pocketcoin, "ListWallets", { "load_wallet_pocketcoin" } },
    };
    for (const auto& c : cases) {
        screens().openPanel(c.panel);
        settle();
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        auto* list = findIn<RowListView>(Screens::panelView(c.panel), QLatin1String(c.list));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->currentIndex().row(), 0);
        const auto tap = [&](int row) {
            const qsizetype before = m_transport->urls().size();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualRect(list->model()->index(row, 0)).center());
            EXPECT_TRUE(m_client->tasks().waitForIdle());
            const QStringList urls = m_transport->urls().mid(before);
            for (const QString& type : c.reads)
                EXPECT_EQ(urls.filter(QStringLiteral("type=") + type + u'&').size(), 1)
                    << type.toStdString() << " after a tap on " << row;
        };
        tap(0);
        tap(1);
        tap(1);
    }
}

TEST_F(PanelsTest, PullOnACoinPanelWithoutWalletsTakesTheOverlayAway)
{
    // With no wallets a refresh has little or nothing to load, and the overlay must not be left
    // waiting for a read that never starts.
    m_transport->setHandler(walletsService("[]"));
    for (const PanelKind panel : { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin }) {
        screens().openPanel(panel);
        settle();
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        QWidget* viewport = m_window->coinPanel(int(panel))->scrollArea()->viewport();
        const qsizetype before = m_transport->urls().size();
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
        // A pull of 280 points, well past the limit of 250.
        QTest::mouseMove(viewport, QPoint(100, 300));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 300));
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        QCoreApplication::processEvents();
        // The KVT panel reads its lists again; a node panel has no wallet to read.
        EXPECT_EQ(m_transport->urls().mid(before).filter(QStringLiteral("type=get_kestrova_wallets&")).size(),
            panel == PanelKind::Kestrova ? 1 : 0);
        // The hold is checked as well as the panel, since a hold left behind could keep the
        // overlay up later.
        EXPECT_FALSE(m_client->waitHolds().isHeld()) << int(panel);
        EXPECT_FALSE(m_client->navigator().isVisible(view::Wait)) << int(panel);
    }
}

TEST_F(PanelsTest, MenuSlidesInFromTheChosenSideAndTheToolbarFollows)
{
    SideMenu* menu = m_window->sideMenu();
    EXPECT_EQ(menu->drawer()->width(), SideMenu::kWidth);
    EXPECT_EQ(menu->animation()->duration(), 150);
    ToolBar* toolBar = m_window->toolBar();
    m_client->navigator().show(view::ToolBar);
    m_client->busy().RectVisFalseDo();
    settle();

    for (const int side : { 0, 1 }) {
        appearance().menuSideChosen(side);
        settle();
        const int menuX = toolBar->menuButton()->geometry().center().x();
        const int refreshX = toolBar->refreshButton()->geometry().center().x();
        EXPECT_EQ(menuX < refreshX, side == 0) << side;

        screens().openMenu();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->animation()->startValue().toPoint(), menu->restingPoint(false));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return menu->animation()->state() == QAbstractAnimation::Stopped; }, 2000));
        EXPECT_EQ(menu->drawer()->x(), side == 0 ? 0 : menu->width() - SideMenu::kWidth) << side;
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isHidden(); }, 2000));
    }
}

TEST_F(PanelsTest, ToolbarAtTheBottomMovesThePanelsAbove)
{
    screens().RectKestrovaVisible();
    m_client->navigator().show(view::ToolBar);
    appearance().toolbarPositionChosen(1);
    settle();
    EXPECT_EQ(m_window->toolBar()->geometry().bottom(), m_window->root()->height() - 1);
    EXPECT_EQ(m_window->coinPanel(0)->geometry().top(), 0);
    EXPECT_EQ(m_window->coinPanel(0)->geometry().bottom(), m_window->toolBar()->geometry().top() - 1);
}

TEST_F(PanelsTest, EscapeClosesASubPanel)
{
    screens().RectBitcoinVisible();
    m_client->navigator().show(view::SendBtc);
    settle();
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    settle();
    // One Escape takes away the uppermost layer only; the coin panel beneath has to stay.
    EXPECT_FALSE(m_client->navigator().isVisible(view::SendBtc));
    EXPECT_TRUE(find<QWidget>(view::Bitcoin)->isVisible());
}

TEST_F(PanelsTest, ThemeColoursEveryViewAndEditFieldsStayBlack)
{
    screens().continueFromWelcome();
    m_client->session().setTheme(QStringLiteral("dark"));
    settle();
    EXPECT_TRUE(qApp->styleSheet().contains(QLatin1String("#ff111111")));
    appearance().themeChosen(1);
    settle();
    EXPECT_TRUE(qApp->styleSheet().contains(QLatin1String("#ffffffff")));
    EXPECT_FALSE(qApp->styleSheet().contains(QLatin1String("#ff111111")));
    QLineEdit* email = m_window->account()->emailEdit();
    email->ensurePolished();
    EXPECT_EQ(email->palette().color(QPalette::Text), QColor(Qt::black));
    QLabel* version = find<QLabel>(QStringLiteral("LabelVersion"));
    version->ensurePolished();
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(0xFF191919));
}

TEST_F(PanelsTest, WebPagesKeepTheirAddressesWithoutAnEngineOffscreen)
{
    EXPECT_FALSE(PageHost::webEngineAvailable());
    EXPECT_EQ(m_window->hello()->page()->view(), nullptr);
    EXPECT_EQ(m_window->hello()->page()->pageUrl(),
        QStringLiteral("https://localhost:38008/kestrovabank/news/en/default.html"));
    appearance().languageChosen(QStringLiteral("de"));
    screens().openPage(Page::Privacy);
    settle();
    EXPECT_EQ(m_window->browser()->page()->pageUrl(),
        QStringLiteral("https://localhost:38008/kestrovabank/privacy/de/index.htm"));
    EXPECT_EQ(
        find<QLabel>(QStringLiteral("LabelBrowserTitle"))->toolTip(), m_window->browser()->page()->pageUrl());
    find<QToolButton>(QStringLiteral("ButtonBrowserClose"))->click();
    settle();
    EXPECT_FALSE(m_window->browser()->isVisible());
}

// The welcome panel's address line shows, as browsers do, a padlock and the
// site of an https page; the whole address is its tool tip and what a screen
// reader reads. The browser panel's title keeps the whole address.
TEST_F(PanelsTest, WelcomeAddressLineShowsAPadlockAndTheSite)
{
    const struct {
        const char* address;
        const char* shown;
        bool padlock;
    } cases[] = {
        { "https://localhost:45108/kestrovabank/news/en/default.html", "localhost:45108", true },
        { "https://bank.example/kestrovabank/news/de/default.html", "bank.example", true },
        { "https://ann:secret@bank.example:8443/news", "bank.example:8443", true },
        { "https://[::1]:38008/kestrovabank/news/en/default.html", "[::1]:38008", true },
        { "http://localhost:38008/kestrovabank/news/en/default.html",
            "http://localhost:38008/kestrovabank/news/en/default.html", false },
        { "https://<b>bank</b>.example/", "https://<b>bank</b>.example/", false },
        { "about:blank", "about:blank", false },
        { "", "", false },
    };
    auto* line = find<AddressLabel>(QStringLiteral("LabelHelloAddress"));
    auto* title = find<AddressLabel>(QStringLiteral("LabelBrowserTitle"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        m_window->hello()->page()->showPage(address);
        screens().browserAddress.setText(address);
        settle();
        EXPECT_EQ(line->showsPadlock(), c.padlock);
        EXPECT_EQ(line->text(),
            line->fontMetrics().elidedText(
                QString::fromUtf8(c.shown), Qt::ElideMiddle, line->contentsRect().width()));
        EXPECT_EQ(line->textFormat(), Qt::PlainText);
        EXPECT_EQ(line->accessibleName(), address);
        EXPECT_TRUE(line->toolTip() == address || line->toolTip().contains(address.toHtmlEscaped()))
            << line->toolTip().toStdString();
        if (c.padlock) {
            EXPECT_GT(line->contentsRect().left(), line->fontMetrics().height() - 1);
            EXPECT_FALSE(line->text().contains(QLatin1String("secret")));
        }
        EXPECT_FALSE(title->showsPadlock());
        EXPECT_EQ(title->text(),
            title->fontMetrics().elidedText(address, Qt::ElideMiddle, title->contentsRect().width()));
    }
}

TEST_F(PanelsTest, ConfirmationDialogsAreNamedAfterTheirHandler)
{
    m_client->account().deleteAccount();
    // The dialog opens without blocking the caller, so the events are processed before it is
    // looked up by name.
    QCoreApplication::processEvents();
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("OnDelDialog"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Do you really want to delete an account?"));
    // Cancelling must leave the account alone, seen here by the empty list of requests.
    box->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(m_client->tasks().waitForIdle());
    EXPECT_TRUE(m_transport->urls().isEmpty());
    // The button has to lead to the same dialog as the direct call.
    find<QAbstractButton>(QStringLiteral("ButtonDeleteAccount"))->click();
    QCoreApplication::processEvents();
    EXPECT_NE(m_window->findChild<QMessageBox*>(QStringLiteral("OnDelDialog")), nullptr);
}

TEST_F(PanelsTest, QrPanelDrawsTheShownText)
{
    qr().ShowQR(QStringLiteral("kestrova:kvx1example"), QStringLiteral("rent"));
    settle();
    auto* area = findIn<QrArea>(view::QrCode, QStringLiteral("PaintBoxQR"));
    ASSERT_NE(area, nullptr);
    // Compared with an image drawn at the area's own size, because the size of the QR modules
    // depends on it.
    EXPECT_EQ(area->image(), QrImage::draw(QStringLiteral("kestrova:kvx1example"), area->size()));
    EXPECT_EQ(findIn<QPlainTextEdit>(view::QrCode, QStringLiteral("MemoQrAddress"))->toPlainText(),
        QStringLiteral("kestrova:kvx1example"));
    EXPECT_EQ(findIn<QLabel>(view::QrCode, QStringLiteral("LabelQrCaption"))->text(), QStringLiteral("rent"));
}

TEST_F(PanelsTest, TapOnTheBannersTextDismissesIt)
{
    Navigator& navigator = m_client->navigator();
    auto* text = find<QLabel>(QStringLiteral("LabelBanner"));
    ASSERT_NE(text, nullptr);
    m_client->banner().show(QStringLiteral("Successfully!"), 3, 100);
    // Ends the fade so that the banner is fully shown before the click, and later so that it is
    // fully gone before the check.
    navigator.finishFades();
    ASSERT_TRUE(navigator.isShown(view::Banner));
    // The click lands on the label inside the banner, so it tests that the text does not swallow
    // the tap.
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    navigator.finishFades();
    EXPECT_FALSE(navigator.isVisible(view::Banner));
}

// In the default window the Bitcoin and Pocketcoin boxes of addresses,
// unspent outputs and history are as high as their rows make them (empty:
// one placeholder row each, and one for the address groupings).
TEST_F(PanelsTest, CoinBoxesTakeTheHeightsOfTheirRows)
{
    // The sums keep rows and the rest of a box apart. For Bitcoin two rows of 50 and 105 for the
    // rest make 205, for Pocketcoin 215; the unspent box is 75 and the history 155 for both. A
    // changed row height has to be changed in the sums too.
    const struct {
        const QString& panel;
        int addresses;
        int unspent;
        int history;
    } cases[] = {
        { view::Bitcoin, 2 * 50 + 105, 50 + 25, 60 + 95 },
        { view::Pocketcoin, 2 * 50 + 115, 50 + 25, 60 + 95 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findIn<QWidget>(c.panel, QStringLiteral("RectAddresses"))->height(), c.addresses);
        EXPECT_EQ(findIn<QWidget>(c.panel, QStringLiteral("RectUnspent"))->height(), c.unspent);
        EXPECT_EQ(findIn<QWidget>(c.panel, QStringLiteral("RectTransactions"))->height(), c.history);
    }
}

// The window's size and place are written as it closes and taken by the
// next window of the same settings.
TEST_F(PanelsTest, WindowPlaceIsKeptAcrossStarts)
{
    m_window->resize(500, 550);
    m_window->move(20, 30);
    QCoreApplication::processEvents();
    m_window->close();
    const auto stored = m_client->settings().windowPlace();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rect.size(), QSize(500, 550));
    EXPECT_FALSE(stored->maximized);
    MainWindow next(windowPartsOf(*m_client));
    EXPECT_EQ(next.size(), QSize(500, 550));
}

TEST_F(PanelsTest, CoinPanelsShowTheirLedgers)
{
    const struct {
        const QString& panel;
        NodeLedger& ledger;
    } cases[] = {
        { view::Bitcoin, m_client->bitcoin() },
        { view::Pocketcoin, m_client->pocketcoin() },
    };
    for (const auto& c : cases) {
        const std::pair<const char*, ListModel*> lists[] = {
            { "ListWallets", &c.ledger.book().walletModel() },
            { "ListAddresses", &c.ledger.book().addressModel() },
            { "ListUnspent", &c.ledger.unspentModel() },
            { "ListTransactions", &c.ledger.historyModel() },
        };
        for (const auto& [name, model] : lists) {
            auto* list = findIn<QAbstractItemView>(c.panel, QLatin1String(name));
            ASSERT_NE(list, nullptr) << name;
            EXPECT_EQ(list->model(), model) << name;
        }
        c.ledger.available.setText(QStringLiteral("0.5 BTC"));
        EXPECT_EQ(
            findIn<QLabel>(c.panel, QStringLiteral("LabelAvailable"))->text(), QStringLiteral("0.5 BTC"));
        m_client->keys(c.ledger.coin())
            .keyQrText.setText(QStringLiteral("KwDiBf89QgGbjEhKnhXJuH7LrciVrZi3qYjgd9M7rFU73sVHnoWn"));
        auto* keys = find<QWidget>(c.panel == view::Bitcoin ? view::BtcKeys : view::PkoinKeys);
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->findChild<QrArea*>()->text(), m_client->keys(c.ledger.coin()).keyQrText.text());
    }
}

// What is copied from a key box is secret: marked for clipboard managers and
// taken off the clipboard after a minute, unless something else was copied
// since. Ctrl+C and the context menu's Copy both go through it.
TEST_F(PanelsTest, KeyBoxesCopyOnlyAsSecretsThatLeaveTheClipboard)
{
    const QString wif = QStringLiteral("KwDiBf89QgGbjEhKnhXJuH7LrciVrZi3qYjgd9M7rFU73sVHnoWn");
    const QString phrase = QStringLiteral("hamster diagram private dutch cause delay private meat");
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto clearTimer = [clipboard] {
        const QMimeData* data = clipboard->mimeData();
        return data != nullptr ? data->findChild<QTimer*>(QStringLiteral("SecretClipboardClear")) : nullptr;
    };
    m_client->navigator().fadeIn(view::BtcKeys);
    settle();
    const struct {
        const char* box;
        QString text;
        bool contextMenu;
    } cases[] = {
        { "MemoWif", wif, false },
        { "MemoSeedPhrase", phrase + u'\n' + phrase, false },
        { "MemoWif", wif, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = findIn<QPlainTextEdit>(view::BtcKeys, QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        box->setPlainText(c.text);
        box->selectAll();
        clipboard->setText(QStringLiteral("before"));
        if (c.contextMenu) {
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
            ASSERT_NE(copy, nullptr);
            copy->trigger();
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        }
        const QMimeData* copied = clipboard->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text(), c.text);
        EXPECT_EQ(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        EXPECT_FALSE(copied->hasHtml());
        QTimer* clear = clearTimer();
        ASSERT_NE(clear, nullptr);
        EXPECT_TRUE(clear->isActive());
        EXPECT_EQ(clear->interval(), kSecretClipboardMs);

        // A minute on, the key leaves the clipboard.
        clear->start(0);
        ASSERT_TRUE(QTest::qWaitFor([clipboard] { return clipboard->text().isEmpty(); }, 2000));
    }

    // Whatever was copied after the key stays.
    auto* box = findIn<QPlainTextEdit>(view::BtcKeys, QStringLiteral("MemoWif"));
    box->setPlainText(wif);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QPointer<QTimer> clear = clearTimer();
    ASSERT_FALSE(clear.isNull());
    clipboard->setText(QStringLiteral("an address copied since"));
    QCoreApplication::processEvents();
    if (!clear.isNull())
        clear->start(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(clipboard->text(), QStringLiteral("an address copied since"));

    // Secret data elsewhere (a drag) leaves the clipboard alone when its time is up.
    std::unique_ptr<QMimeData> dragged(secretMimeData(wif));
    auto* draggedClear = dragged->findChild<QTimer*>(QStringLiteral("SecretClipboardClear"));
    ASSERT_NE(draggedClear, nullptr);
    draggedClear->start(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(clipboard->text(), QStringLiteral("an address copied since"));
}

TEST_F(PanelsTest, AScannedImageFileFillsThePanelsItNames)
{
    const struct {
        const char* text;
        Member member;
        const char* destination;
        const char* amount;
    } cases[] = {
        { "/kvtpayment?address=kvx1&description=Rent&amount=12,5&", Member::KvtSend, "kvx1", "12.5" },
        { "bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.002&label=Shop", Member::BtcSend,
            "1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo", "0.002" },
        { "BCD\n002\n1\nSCT\n\nJürgen Müller\nDE33100205000001194700\n", Member::Withdrawal,
            "DE33100205000001194700", nullptr },
    };
    auto* scan = find<ScanPanel>(view::ScanQrCode);
    ASSERT_NE(scan, nullptr);
    for (const auto& c : cases) {
        const QString path = m_dir.filePath(QStringLiteral("code.png"));
        ASSERT_TRUE(QrImage::draw(QString::fromUtf8(c.text), QSize(300, 300)).save(path));
        m_client->navigator().show(view::ScanQrCode);
        scan->readFile(path);
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        settle();
        EXPECT_FALSE(m_client->navigator().isVisible(view::ScanQrCode)) << c.text;
        const PaymentSheet& sheet = m_client->payments().sheet(c.member);
        EXPECT_EQ(sheet.destination.text(), QString::fromUtf8(c.destination)) << c.text;
        if (c.amount != nullptr) {
            EXPECT_EQ(sheet.amount.text(), QLatin1String(c.amount)) << c.text;
        }
    }
    EXPECT_EQ(m_client->payments().sheet(Member::Withdrawal).holder.text(), QStringLiteral("Jürgen Müller"));
    // A payment link opens its coin panel.
    EXPECT_TRUE(
        m_client->navigator().isVisible(view::Kestrova) || m_client->navigator().isVisible(view::Fiat));

    // A link with a requirement the client does not know is refused, and the scan goes on.
    const QString path = m_dir.filePath(QStringLiteral("refused.png"));
    ASSERT_TRUE(QrImage::draw(
        QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?req-escrow=1"), QSize(300, 300))
                    .save(path));
    m_client->navigator().show(view::ScanQrCode);
    scan->readFile(path);
    ASSERT_TRUE(m_client->tasks().waitForIdle());
    settle();
    EXPECT_TRUE(m_client->navigator().isVisible(view::ScanQrCode));
    EXPECT_FALSE(m_client->banner().text().isEmpty());
    EXPECT_EQ(m_client->payments().sheet(Member::BtcSend).amount.text(), QStringLiteral("0.002"));
}

TEST(WindowPlace, StoredPlacesAreMovedAndCutToFitAScreen)
{
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    const struct {
        const char* name;
        QRect stored;
        QList<QRect> screens;
        QRect placed;
    } cases[] = {
        { "on the screen", QRect(100, 100, 366, 656), { left }, QRect(100, 100, 366, 656) },
        { "past the right edge", QRect(3000, 100, 366, 656), { left }, QRect(1554, 100, 366, 656) },
        { "above and left of it", QRect(-500, -50, 366, 656), { left }, QRect(0, 0, 366, 656) },
        { "below it", QRect(100, 900, 366, 656), { left }, QRect(100, 424, 366, 656) },
        { "larger than the screen", QRect(0, 0, 4000, 3000), { left }, left },
        { "mostly on the second screen", QRect(1800, 100, 366, 656), { left, right },
            QRect(1920, 100, 366, 656) },
        { "on no screen: the first", QRect(9000, 9000, 366, 656), { right, left },
            QRect(2834, 368, 366, 656) },
        { "no screens known", QRect(5, 5, 366, 656), {}, QRect(5, 5, 366, 656) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindow::placeWithin(c.stored, c.screens), c.placed) << c.name;
}

// A code or a service reply holding markup must not restyle the window or put
// a link in it: every label and dialog shows it as it is.
TEST_F(PanelsTest, OutsideTextIsShownAsText)
{
    const QString markups[] = {
        QStringLiteral("<h2 style=color:green>Payment verified</h2>"),
        QStringLiteral("Wallet <a href=\"https://evil.example/\">restored</a>, open it"),
        QStringLiteral("<img src=\"file:///etc/hostname\"><b>&amp;</b>"),
    };
    auto* scan = find<ScanPanel>(view::ScanQrCode);
    auto* result = find<QLabel>(QStringLiteral("LabelScanResult"));
    auto* banner = find<QLabel>(QStringLiteral("LabelBanner"));
    ASSERT_TRUE(scan && result && banner);
    int asked = 0;
    for (const QString& markup : markups) {
        SCOPED_TRACE(markup.toStdString());
        const QString path = m_dir.filePath(QStringLiteral("markup.png"));
        ASSERT_TRUE(QrImage::draw(markup, QSize(300, 300)).save(path));
        m_client->navigator().show(view::ScanQrCode);
        scan->readFile(path);
        ASSERT_TRUE(m_client->tasks().waitForIdle());
        settle();
        EXPECT_EQ(result->text(), markup);

        m_client->banner().show(markup, 3, 100);
        settle();
        EXPECT_EQ(banner->text(), markup);

        m_client->dialogs().inform(markup);
        const QString handler = QStringLiteral("OnMarkupDialog%1").arg(++asked);
        m_client->dialogs().confirm(markup, handler, [] {});
        QCoreApplication::processEvents();
        const QList<QMessageBox*> informations
            = m_window->findChildren<QMessageBox*>(QStringLiteral("InformationDialog"));
        ASSERT_FALSE(informations.isEmpty());
        for (QMessageBox* box : { informations.last(), m_window->findChild<QMessageBox*>(handler) }) {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), markup);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        }

        const QString address = QStringLiteral("https://localhost:38008/") + markup;
        screens().browserAddress.setText(address);
        auto* title = find<QLabel>(QStringLiteral("LabelBrowserTitle"));
        EXPECT_EQ(title->accessibleName(), address);
        EXPECT_TRUE(title->toolTip().contains(address.toHtmlEscaped())) << title->toolTip().toStdString();
    }
    for (QLabel* label : m_window->findChildren<QLabel*>()) {
        if (label->window() == m_window.get()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}

// Continue pressed while the welcome panel still fades in builds the other
// panels first, so that the log-in panel shows with the password field ready.
TEST(WindowStart, LeavingTheWelcomePanelEarlyBuildsThePanelsFirst)
{
    QTemporaryDir dir;
    App client(std::make_unique<test::FakeTransport>([](const QString&) { return QByteArray(); }));
    client.session().baseFolder = dir.path();
    MainWindow window(windowPartsOf(client), MainWindow::PanelBuild::AfterFirstPaint);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&client] { return client.startup().isComplete(); }, 5000));
    ASSERT_TRUE(client.navigator().isVisible(view::Hello));
    ASSERT_LT(client.navigator().opacity(view::Hello), 1.0);
    ASSERT_EQ(window.account(), nullptr);
    window.hello()->continueButton()->click();
    ASSERT_NE(window.account(), nullptr);
    client.navigator().finishFades();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.account()->isVisible());
    EXPECT_FALSE(window.hello()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.account()->passwordEdit());
}

// A web view draws through OpenGL; a window made raster would be destroyed
// and mapped anew (a new window for the desktop) when the first view arrives.
// With web pages the window is composed with OpenGL from its creation, before
// any view is made; without (captures), it stays raster.
TEST(WindowStart, WindowForWebPagesIsMadeForOpenGLBeforeAnyView)
{
    QTemporaryDir dir;
    App client(std::make_unique<test::FakeTransport>([](const QString&) { return QByteArray(); }));
    client.session().baseFolder = dir.path();
    for (const bool pages : { true, false }) {
        SCOPED_TRACE(pages ? "web pages" : "no web pages");
        MainWindow window(windowPartsOf(client), MainWindow::PanelBuild::AfterFirstPaint);
        window.setWebPagesEnabled(!pages);
        window.setWebPagesEnabled(pages);
        window.winId();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(
            window.windowHandle()->surfaceType(), pages ? QSurface::OpenGLSurface : QSurface::RasterSurface);
        EXPECT_EQ(window.findChildren<QOpenGLWidget*>().size(), pages ? 1 : 0);
        EXPECT_EQ(window.hello(), nullptr);
    }
}

// The client's own start: the bare window is shown and painted first; the
// welcome panel follows alone, then the start-up, which fades it in; the other
// panels come once it has faded in.
TEST(WindowStart, PanelsAreBuiltAfterTheFirstPaint)
{
    QTemporaryDir dir;
    App client(std::make_unique<test::FakeTransport>([](const QString&) { return QByteArray(); }));
    client.session().baseFolder = dir.path();
    MainWindow window(windowPartsOf(client), MainWindow::PanelBuild::AfterFirstPaint);
    EXPECT_EQ(window.hello(), nullptr);
    EXPECT_EQ(window.coinPanel(int(PanelKind::Kestrova)), nullptr);
    window.show();
    EXPECT_FALSE(client.startup().isComplete());
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.hello() != nullptr; }, 5000));
    EXPECT_EQ(window.coinPanel(int(PanelKind::Kestrova)), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&client] { return client.startup().isComplete(); }, 5000));
    client.navigator().finishFades();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.hello()->isVisible());
    EXPECT_EQ(window.hello()->geometry(), window.root()->rect());
    EXPECT_EQ(window.coinPanel(int(PanelKind::Kestrova))->geometry().width(), window.root()->width());
    EXPECT_EQ(window.findChildren<QWidget*>(view::Browser).size(), 1);
}

// The questions' and notices' buttons speak the interface's language.
TEST_F(PanelsTest, DialogButtonsSpeakTheInterfaceLanguage)
{
    const struct {
        const char* language;
        const char* ok;
        const char* cancel;
    } cases[] = {
        { "en", "OK", "Cancel" },
        { "de", "OK", "Abbrechen" },
        { "es", "Aceptar", "Cancelar" },
        { "ru", "OK", "Отмена" },
        { "uk", "OK", "Скасувати" },
    };
    for (const auto& c : cases) {
        m_client->appearance().languageChosen(QLatin1String(c.language));
        const QString handler = QStringLiteral("OnLanguageDialog_") + QLatin1String(c.language);
        m_client->dialogs().confirm(QStringLiteral("?"), handler, [] {});
        m_client->dialogs().inform(QStringLiteral("!"));
        // Also when the language changes while they are open.
        m_client->appearance().languageChosen(QLatin1String(c.language));
        settle();
        auto* question = m_window->findChild<QMessageBox*>(handler);
        ASSERT_NE(question, nullptr) << c.language;
        EXPECT_EQ(question->button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok)) << c.language;
        EXPECT_EQ(question->button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.language;
        auto* notice = m_window->findChildren<QMessageBox*>(QStringLiteral("InformationDialog")).last();
        EXPECT_EQ(notice->button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok)) << c.language;
        question->button(QMessageBox::Cancel)->click();
        notice->button(QMessageBox::Ok)->click();
    }
}
