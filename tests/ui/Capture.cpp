// Screenshots of every panel and sub-panel in both themes, and of the KVT panel
// and a payment panel in the other four languages, taken with QWidget::grab
// while the client talks to a bundled service of its own with the demo account.
// Each shot is taken only when its panel (found by objectName) is shown on top
// at its centre; the shots taken are listed in manifest.txt as
// "<file>\t<panel objectName>". A missing or hidden panel is named and makes the
// exit code non-zero.
#include "support/ServiceSession.h"

#include "account/Account.h"
#include "app/App.h"
#include "app/WindowPartsOf.h"
#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "lists/Columns.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "net/Tasks.h"
#include "payments/Payments.h"
#include "screens/Screens.h"
#include "session/Session.h"
#include "session/Startup.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <functional>

using namespace kestrova;

namespace {

// One payment panel to fill in and photograph. The member selects the sheet that belongs to the
// panel, so the two must match. The panel name is held by reference and has to outlive the entry.
struct Payment {
    const char* file;
    const QString& panel;
    Member member;
    QString destination;
    QString amount;
};

// Takes the shots for one or more runs and collects failures instead of stopping at the first, so
// one run names every panel that went wrong. The manifest and the failure list belong to the
// caller.
class Capture {
public:
    Capture(const QString& out, QTextStream& manifest, QStringList& failures)
        : m_out(out)
        , m_manifest(manifest)
        , m_failures(failures)
    {
    }

    // One full pass with a new client in the given theme. False means that the client did not
    // start or sign in; a panel that fails is recorded in the failure list and does not change the
    // result.
    bool run(test::LocalService& service, const QString& theme, const QStringList& languages);
    // One shot of a panel of the window just started, without a service.
    bool probe(const QString& panel);

private:
    // Starts a client and its window, and runs the shots on them.
    bool open(const std::function<bool(App&)>& shots);
    bool runSignedIn(
        App& client, test::LocalService& service, const QString& theme, const QStringList& languages);
    // Lets the event loop run for 150 ms first, so that work which a click or change has just
    // queued can become a task, then waits up to 20 seconds for the tasks to end. Asked at once,
    // an idle client could be reported before the work has begun.
    bool settle()
    {
        QTest::qWait(150);
        return m_client->tasks().waitForIdle(20000);
    }
    void shot(const QString& file, const QString& panel);
    void subPanel(const QString& file, const QString& panel);
    void payment(const QString& file, const Payment& payment);
    void fail(const QString& panel, const QString& why) { m_failures << panel + QStringLiteral(": ") + why; }
    // Adds the theme, so "btc" becomes "btc-dark". Without it the second theme would overwrite the
    // files of the first.
    QString name(const QString& file) const { return file + u'-' + m_theme; }

    QString m_out;
    QTextStream& m_manifest;
    QStringList& m_failures;
    QString m_theme;
    // Both point to locals of open() and are valid only while its shots run.
    App* m_client = nullptr;
    MainWindow* m_window = nullptr;
};

// Saves a picture of the window if the panel exists once, is visible and lies on top. The first
// check that fails adds its reason and ends the call, leaving neither an image nor a manifest
// line.
void Capture::shot(const QString& file, const QString& panel)
{
    // A panel caught in the middle of a fade would be half transparent; the pause afterwards
    // leaves time for layout and painting.
    m_client->navigator().finishFades();
    QTest::qWait(150);
    const QList<QWidget*> found = m_window->findChildren<QWidget*>(panel);
    // With two widgets of one name it would be unclear which of them the picture shows.
    if (found.size() != 1) {
        fail(panel, found.isEmpty() ? QStringLiteral("missing") : QStringLiteral("not unique"));
        return;
    }
    QWidget* widget = found.first();
    // isVisible() also holds for a widget that others cover completely, hence the look at the
    // centre below.
    if (!widget->isVisible()) {
        fail(panel, QStringLiteral("not visible"));
        return;
    }
    const QPoint centre = widget->mapTo(m_window, widget->rect().center());
    // childAt() returns the innermost child at that point, often a label or button inside the
    // panel, so descendants count as the panel itself. For a null result isAncestorOf() is false
    // and the panel is reported as "covered by nothing".
    QWidget* top = m_window->childAt(centre);
    if (top != widget && !widget->isAncestorOf(top)) {
        fail(panel,
            QStringLiteral("covered by %1")
                .arg(top != nullptr ? top->objectName() : QStringLiteral("nothing")));
        return;
    }
    const QString path = m_out + u'/' + file + QStringLiteral(".png");
    // Grabs the whole window, not just the panel, so the images share the window's size.
    if (!m_window->grab().save(path, "PNG", 0)) { // 0: the smallest file
        fail(panel, QStringLiteral("not saved to ") + path);
        return;
    }
    // Written after a successful save, so each line of the manifest stands for a file that exists.
    m_manifest << file << ".png\t" << panel << '\n';
}

// Hides the panel again even if the shot failed, so that it cannot cover the next one. shot() ends
// the fade that is started here.
void Capture::subPanel(const QString& file, const QString& panel)
{
    m_client->navigator().fadeIn(panel);
    shot(name(file), panel);
    m_client->navigator().hide(panel);
}

// Fills in a payment sheet, confirms it and takes the shot if the calculation is accepted. The
// file name is used as given, because the shots in other languages carry no theme.
void Capture::payment(const QString& file, const Payment& payment)
{
    // Each shot shows a valid calculation with the confirm button.
    m_client->navigator().fadeIn(payment.panel);
    PaymentSheet& sheet = m_client->payments().sheet(payment.member);
    sheet.destination.setText(payment.destination);
    sheet.amount.setText(payment.amount);
    // A withdrawal goes to a bank account and has a holder field besides the IBAN in destination.
    if (payment.member == Member::Withdrawal)
        sheet.holder.setText(QStringLiteral("Ann Example"));
    // The texts get a tick of their own before the confirmation is set, and a second tick takes
    // that up. The view is read right afterwards, without waiting for the client to tick by
    // itself.
    m_client->payments().tick();
    sheet.confirmed.setValue(true);
    m_client->payments().tick();
    // The button is looked up inside its panel because the payment panels share the name
    // ButtonConfirm; a search from the window could return the button of another panel.
    QWidget* panel = m_window->findChild<QWidget*>(payment.panel);
    QWidget* confirm
        = panel != nullptr ? panel->findChild<QWidget*>(QStringLiteral("ButtonConfirm")) : nullptr;
    // The first line and the info text of the sheet go into the message, so the failure says what
    // the client made of the input.
    if (!sheet.view().confirmVisible || confirm == nullptr) {
        fail(payment.panel,
            QStringLiteral("no valid calculation: ") + sheet.view().lines[0] + sheet.view().info);
    } else {
        // The calculation box and its confirm button are the point of the shot.
        QCoreApplication::processEvents();
        if (auto* scroll = panel->findChild<QScrollArea*>(QStringLiteral("ScrollRows")))
            scroll->ensureWidgetVisible(confirm);
        shot(file, payment.panel);
    }
    // Reached on success and on failure alike, for the same reason as in subPanel().
    m_client->navigator().hide(payment.panel);
}

// Builds a new client and window for each call, so no sign-in or theme carries over. The client is
// declared before the window and is therefore destroyed after it, which matters because the window
// works on the client's parts.
bool Capture::open(const std::function<bool(App&)>& shots)
{
    App client;
    QTemporaryDir home;
    // Keeps the session's files in a folder that disappears with this call, away from the user's
    // own.
    client.session().baseFolder = home.path();
    client.serviceConfig().setPaths({});
    MainWindow window(windowPartsOf(client));
    m_client = &client;
    m_window = &window;
    window.setWebPagesEnabled(false);
    window.show();
    // The shots run only if startup completes within 2 seconds, and they must be done when this
    // returns, as client and window end here.
    return QTest::qWaitFor([&] { return client.startup().isComplete(); }, 2000) && shots(client);
}

// Returns true even when the panel fails, because the entry in the failure list already makes the
// exit code non-zero.
bool Capture::probe(const QString& panel)
{
    return open([this, &panel](App&) {
        shot(QStringLiteral("probe"), panel);
        return true;
    });
}

bool Capture::run(test::LocalService& service, const QString& theme, const QStringList& languages)
{
    // Set before the shots start, since name() reads it.
    m_theme = theme;
    return open([&](App& client) { return runSignedIn(client, service, theme, languages); });
}

// Walks through the client in a fixed order: the panels before sign-in, the main panels, then
// menu, sub-panels, payments and settings, and last the other languages. Later steps use the
// session, addresses and balances that earlier ones loaded.
bool Capture::runSignedIn(
    App& client, test::LocalService& service, const QString& theme, const QStringList& languages)
{
    Session& session = client.session();
    // The service and its CA file have to be set before the sign-in below, which talks to that
    // service.
    test::useLocalService(session, service);
    client.useCaFile(service.caFile());
    session.setTheme(theme);
    Screens& screens = client.screens();
    Navigator& navigator = client.navigator();

    shot(name(QStringLiteral("hello")), view::Hello);
    screens.continueFromWelcome();
    shot(name(QStringLiteral("login")), view::Account);
    client.account().showRegistrationForm();
    shot(name(QStringLiteral("registration")), view::RegistrationForm);
    client.account().showSignInForm();
    client.account().SettSignin();
    // Going idle is not enough, as a refused sign-in also ends its tasks; the token tells the two
    // apart. The panels below need the account's data, so the run stops here with the banner's
    // text as the reason.
    if (!settle() || session.token.isEmpty()) {
        qWarning("sign-in failed: %s", qPrintable(client.banner().text()));
        return false;
    }
    // Makes sure the wait panel does not cover the centre of the next ones.
    navigator.hide(view::Wait);

    // The coin panels first: their chains read the addresses the payments use.
    const std::tuple<const char*, const QString&, void (Screens::*)()> panels[] = {
        { "btc", view::Bitcoin, &Screens::RectBitcoinVisible },
        { "pkoin", view::Pocketcoin, &Screens::RectPocketcoinVisible },
        { "fiat", view::Fiat, &Screens::RectFiatVisible },
        { "kvt", view::Kestrova, &Screens::RectKestrovaVisible },
    };
    // Here open is the method from the table and hides Capture::open. The KVT entry comes last, so
    // its panel lies underneath the KVT sub-panels taken further down.
    for (const auto& [file, panel, open] : panels) {
        (screens.*open)();
        settle();
        shot(name(QLatin1String(file)), panel);
    }
    // Copies taken from the demo account's lists once the panels have loaded them: row 2 for KVT,
    // row 1 for the two coins. The payments use them as destinations.
    const QString kvtAddress = client.kvt().book().addresses().text(2, column::kvtAddress::Address);
    const QString btcAddress = client.bitcoin().book().addresses().text(1, column::coinAddress::Address);
    const QString pkoinAddress = client.pocketcoin().book().addresses().text(1, column::coinAddress::Address);
    // Both calls run in one task, and settle() waits for it before any payment is calculated.
    client.tasks().start([&client] {
        client.bitcoin().GetAvailableSt();
        client.pocketcoin().GetAvailableSt();
    });
    settle();

    screens.openMenu();
    // shot() finishes the navigator's fades but knows nothing of the menu's own movement, so it
    // gets time to come to rest. The pause after closing keeps it from covering the next panel.
    QTest::qWait(300);
    shot(name(QStringLiteral("menu")), view::SideMenu);
    screens.closeMenu();
    QTest::qWait(300);

    const std::pair<const char*, const QString&> kvtPanels[] = {
        { "kvt-add-wallet", view::KvtAddWallet },
        { "kvt-edit-wallet", view::KvtEditWallet },
        { "kvt-encrypt-wallet", view::KvtEncryptWallet },
        { "kvt-change-passphrase", view::KvtChangePassphrase },
        { "kvt-add-address", view::KvtAddAddress },
        { "kvt-date-range", view::KvtDateRange },
    };
    for (const auto& [file, panel] : kvtPanels)
        subPanel(QLatin1String(file), panel);
    // An exchange pays out in the other coin, so its destination is an address of that coin. The
    // KVT send must stay first, because the language loop at the end uses kvtPayments[0].
    const Payment kvtPayments[] = {
        { "kvt-send", view::SendKvt, Member::KvtSend, kvtAddress, QStringLiteral("10") },
        { "kvt-exchange-btc", view::ExchangeKvtToBtc, Member::KvtToBtc, btcAddress, QStringLiteral("100") },
        { "kvt-exchange-pkoin", view::ExchangeKvtToPkoin, Member::KvtToPkoin, pkoinAddress,
            QStringLiteral("100") },
    };
    for (const Payment& each : kvtPayments)
        payment(name(QLatin1String(each.file)), each);

    // What differs between Bitcoin and Pocketcoin; the loop below runs the same steps for both.
    struct NodePanels {
        const char* prefix;
        void (Screens::*open)();
        NodeLedger& ledger;
        std::vector<std::pair<const char*, const QString&>> management;
        // Kept apart from management because this panel is opened through openKeys(), which loads
        // its content, and not just faded in.
        const QString& keys;
        Payment send;
        Payment exchange;
    };
    const NodePanels nodes[] = {
        { "btc", &Screens::RectBitcoinVisible, client.bitcoin(),
            { { "create-wallet", view::BtcCreateWallet }, { "edit-wallet", view::BtcEditWallet },
                { "encrypt-wallet", view::BtcEncryptWallet },
                { "change-passphrase", view::BtcChangePassphrase },
                { "create-address", view::BtcCreateAddress } },
            view::BtcKeys,
            { "btc-send", view::SendBtc, Member::BtcSend, btcAddress, QStringLiteral("0.001") },
            { "btc-exchange-kvt", view::ExchangeBtcToKvt, Member::BtcToKvt, kvtAddress,
                QStringLiteral("0.01") } },
        { "pkoin", &Screens::RectPocketcoinVisible, client.pocketcoin(),
            { { "create-wallet", view::PkoinCreateWallet }, { "edit-wallet", view::PkoinEditWallet },
                { "encrypt-wallet", view::PkoinEncryptWallet },
                { "change-passphrase", view::PkoinChangePassphrase },
                { "create-address", view::PkoinCreateAddress } },
            view::PkoinKeys,
            { "pkoin-send", view::SendPkoin, Member::PkoinSend, pkoinAddress, QStringLiteral("10") },
            { "pkoin-exchange-kvt", view::ExchangePkoinToKvt, Member::PkoinToKvt, kvtAddress,
                QStringLiteral("100") } },
    };
    // The coin's main panel is opened first, so it lies underneath its sub-panels, and its data is
    // loaded before the ledger is used.
    for (const NodePanels& node : nodes) {
        const QString prefix = QLatin1String(node.prefix);
        (screens.*node.open)();
        settle();
        for (const auto& [file, panel] : node.management)
            subPanel(prefix + u'-' + QLatin1String(file), panel);
        m_client->keys(node.ledger.coin()).openKeys();
        settle();
        shot(name(prefix + QStringLiteral("-keys")), node.keys);
        navigator.hide(node.keys);
        // Selects the address before its code is shown: row 1, the same row the payments take
        // their address from. Both coins share the QrCode panel, so only the prefix keeps the two
        // files apart.
        node.ledger.book().setCurrentAddress(1);
        node.ledger.book().showAddressQr();
        shot(name(prefix + QStringLiteral("-qr")), view::QrCode);
        navigator.hide(view::QrCode);
        payment(name(QLatin1String(node.send.file)), node.send);
        // Lets the ledger load what the exchange needs; payment() then brings up the panel itself.
        node.ledger.openExchange();
        settle();
        payment(name(QLatin1String(node.exchange.file)), node.exchange);
    }

    screens.RectFiatVisible();
    settle();
    // Purchases are paid out to an address of the coin bought, the withdrawal to an IBAN.
    const Payment fiatPayments[] = {
        { "fiat-buy-kvt", view::BuyKvt, Member::KvtPurchase, kvtAddress, QStringLiteral("100") },
        { "fiat-buy-btc", view::BuyBtc, Member::BtcPurchase, btcAddress, QStringLiteral("0.001") },
        { "fiat-withdrawal", view::Withdrawal, Member::Withdrawal, QStringLiteral("DE89370400440532013000"),
            QStringLiteral("100") },
    };
    for (const Payment& each : fiatPayments)
        payment(name(QLatin1String(each.file)), each);
    subPanel(QStringLiteral("fiat-date-range"), view::FiatDateRange);

    screens.openSettings();
    shot(name(QStringLiteral("settings")), view::Settings);
    navigator.hide(view::Settings);
    navigator.fadeIn(view::ScanQrCode);
    shot(name(QStringLiteral("scan")), view::ScanQrCode);
    navigator.hide(view::ScanQrCode);
    client.banner().show(QStringLiteral("Successfully!"), 3, 100);
    shot(name(QStringLiteral("banner")), view::Banner);
    // Removed before the next shot so that it does not show up in it.
    client.banner().dismiss();
    navigator.show(view::Wait);
    shot(name(QStringLiteral("wait")), view::Wait);
    navigator.hide(view::Wait);
    screens.openPage(Page::Instruction);
    shot(name(QStringLiteral("browser")), view::Browser);
    screens.closeBrowser();

    // Switches the language of the running client and opens the KVT panel again. These names hold
    // the language but no theme, as in "kvt-ru", so only one of the theme runs may be given
    // languages, or the second would overwrite the first.
    for (const QString& language : languages) {
        m_client->appearance().languageChosen(language);
        screens.RectKestrovaVisible();
        settle();
        shot(QStringLiteral("kvt-") + language, view::Kestrova);
        payment(QStringLiteral("kvt-send-") + language, kvtPayments[0]);
    }
    return true;
}

} // namespace

// kestrova-capture [<out folder>] [--probe <objectName>]
int main(int argc, char** argv)
{
    // Set before anything asks for a standard path, so that settings and caches go to Qt's test
    // locations.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString probe;
    // Takes the name out before the flag, so the index stays right: from { out, --probe, RectX }
    // it removes entry 2, then entry 1, and the folder is left.
    if (const qsizetype at = args.indexOf(QStringLiteral("--probe")); at >= 0 && at + 1 < args.size()) {
        probe = args.takeAt(at + 1);
        args.removeAt(at);
    }
    const QString out = args.isEmpty() ? QDir::currentPath() : args.first();
    QDir().mkpath(out);
    QFile manifestFile(out + QStringLiteral("/manifest.txt"));
    if (!manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream manifest(&manifestFile);
    QStringList failures;
    Capture capture(out, manifest, failures);
    bool ran = false;
    // A probe needs no sign-in, so the service is not started for it.
    if (!probe.isEmpty()) {
        ran = capture.probe(probe);
    } else {
        test::LocalService service;
        if (!service.start())
            return 1;
        ran = capture.run(service, QStringLiteral("dark"),
            { QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("de"), QStringLiteral("es") });
        // The run stands on the left of && so that the light theme is taken even if the dark one
        // failed.
        ran = capture.run(service, QStringLiteral("light"), {}) && ran;
    }
    // Goes to standard error as one "panel: reason" line per failure.
    for (const QString& failure : std::as_const(failures))
        qWarning("%s", qPrintable(failure));
    return ran && failures.isEmpty() ? 0 : 1;
}
