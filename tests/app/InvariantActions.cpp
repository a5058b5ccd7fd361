#include "InvariantHarness.h"
#include "InvariantWorld.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "fiat/FiatLedger.h"
#include "lists/Columns.h"
#include "navigation/Navigator.h"
#include "net/TokenExpiry.h"
#include "screens/Screens.h"
#include "ui/CoinPanel.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kestrova::test::invariants {

namespace {

// A management task of the coin panels: the toolbar button that opens its
// sub-panel (on the KVT panel and on a coin panel) and the sub-panel's
// confirm button, which the sub-panel's fields (the ledger's forms) feed.
struct Task {
    const char* kvtButton;
    const char* nodeButton;
    void (KvtLedger::*kvtConfirm)();
    void (NodeLedger::*nodeConfirm)();
};

const Task kCreateWallet { "ButtonAddWallet", "ButtonCreateWallet", &KvtLedger::CreateWallet,
    &NodeLedger::CreateWallet };
const Task kRenameWallet { "ButtonEditWallet", "ButtonEditWallet", &KvtLedger::EditWallet,
    &NodeLedger::EditWallet };
const Task kEncryptWallet { "ButtonLockWallet", "ButtonPassphrase", &KvtLedger::EncryptWallet,
    &NodeLedger::EncryptWallet };
const Task kCreateAddress { "ButtonAddAddress", "ButtonCreateAddress", &KvtLedger::CreateNewAddressKestrova,
    &NodeLedger::CreateNewAddress };

PanelKind panelOf(Coin coin)
{
    return coin == Coin::Kvt ? PanelKind::Kestrova
        : coin == Coin::Btc  ? PanelKind::Bitcoin
                             : PanelKind::Pocketcoin;
}

void press(World& world, Coin coin, const char* name)
{
    QWidget* panel = world.window().coinPanel(int(panelOf(coin)));
    panel->findChild<QAbstractButton*>(QLatin1String(name))->click();
}

void open(World& world, Coin coin, const Task& task)
{
    press(world, coin, coin == Coin::Kvt ? task.kvtButton : task.nodeButton);
}

void confirm(World& world, Coin coin, const Task& task)
{
    if (coin == Coin::Kvt)
        (world.app().kvt().*task.kvtConfirm)();
    else
        (world.app().nodeLedger(coin).*task.nodeConfirm)();
}

WalletForms& formsOf(World& world, Coin coin)
{
    return coin == Coin::Kvt ? world.app().kvt().forms : world.app().nodeLedger(coin).forms;
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString currentName(World& world, Coin coin)
{
    return quoted(world.app().book(coin).currentWalletName());
}

bool free(const World& world)
{
    return !world.question;
}

bool onCoinPanel(const World& world)
{
    return free(world) && world.coinShown().has_value();
}

// The toolbar and the side menu are under the browser while it shows.
bool onPanels(const World& world)
{
    return free(world) && !world.browserShown();
}

bool always(const World&)
{
    return true;
}

// A wallet list: its number in the book, what it is called, and how the
// sub-panel that holds it opens and closes (none for a panel's main list).
struct ListPlace {
    int list;
    const char* name;
    std::function<void(World&)> open;
    const QString* subPanel;
};

QList<ListPlace> listsShown(World& world)
{
    App& app = world.app();
    if (world.fiatShown()) {
        return { { KvtLedger::WithdrawalList, "withdrawal list",
            [](World& w) { w.app().fiat().openWithdrawal(); }, &view::Withdrawal } };
    }
    const auto coin = world.coinShown();
    if (!coin)
        return {};
    if (*coin == Coin::Kvt) {
        return {
            { KvtLedger::MainList, "main list", {}, nullptr },
            { KvtLedger::SendList, "send list", [](World& w) { w.app().kvt().openSend(); }, &view::SendKvt },
            { KvtLedger::ExchangeBtcList, "KVT to BTC exchange list",
                [](World& w) { w.app().kvt().openExchangeToBtc(); }, &view::ExchangeKvtToBtc },
            { KvtLedger::ExchangePkoinList, "KVT to PKOIN exchange list",
                [](World& w) { w.app().kvt().openExchangeToPkoin(); }, &view::ExchangeKvtToPkoin },
        };
    }
    const bool bitcoin = *coin == Coin::Btc;
    const QString* send = bitcoin ? &view::SendBtc : &view::SendPkoin;
    NodeLedger* ledger = &app.nodeLedger(*coin);
    return {
        { NodeLedger::MainList, "main list", {}, nullptr },
        { NodeLedger::SendList, "send list", [send](World& w) { w.app().navigator().fadeIn(*send); }, send },
        { NodeLedger::ExchangeList, "exchange list", [ledger](World&) { ledger->openExchange(); },
            bitcoin ? &view::ExchangeBtcToKvt : &view::ExchangePkoinToKvt },
    };
}

QString chooseWallet(World& world, const Step& step)
{
    const QList<ListPlace> places = listsShown(world);
    if (places.isEmpty())
        return {};
    const ListPlace& place = places[int(step.a % quint32(places.size()))];
    const Coin coin = world.fiatShown() ? Coin::Kvt : *world.coinShown();
    WalletBook& book = world.app().book(coin);
    const int rows = book.walletModel().shownRows();
    if (rows == 0)
        return {};
    const int position = int(step.b % quint32(rows));
    if (place.open)
        place.open(world);
    QItemSelectionModel& selection = book.walletSelection(place.list);
    QString again;
    if (selection.currentIndex().row() == position) {
        // A tap on the row already chosen: only the main lists choose it again.
        again = QStringLiteral(" (already chosen)");
        if (place.list == 0) {
            if (coin == Coin::Kvt)
                world.app().kvt().walletChosen(KvtLedger::MainList, position);
            else
                world.app().nodeLedger(coin).walletChosen(NodeLedger::MainList, position);
        }
    } else {
        selection.setCurrentIndex(book.walletModel().index(position), QItemSelectionModel::ClearAndSelect);
    }
    if (place.subPanel)
        world.app().navigator().fadeOut(*place.subPanel);
    return QStringLiteral("choose %1 wallet %2 %3 in the %4%5")
        .arg(QLatin1String(coinWord(coin)))
        .arg(position + 1)
        .arg(quoted(book.wallets().text(position + 1, column::kvtWallet::DisplayName)),
            QLatin1String(place.name), again);
}

QString createWallet(World& world, const Step& step)
{
    const Coin coin = *world.coinShown();
    const int n = world.next();
    const QString name = QStringLiteral("W%1").arg(n);
    const QString passphrase = step.a % 3 == 0 ? QStringLiteral("Secret%1x").arg(n) : QString();
    open(world, coin, kCreateWallet);
    WalletForms& forms = formsOf(world, coin);
    forms.walletName.setText(name);
    forms.walletPassphrase.setText(passphrase);
    confirm(world, coin, kCreateWallet);
    return QStringLiteral("create %1 wallet %2%3")
        .arg(QLatin1String(coinWord(coin)), quoted(name),
            passphrase.isEmpty() ? QString() : QStringLiteral(" with a passphrase"));
}

QString renameWallet(World& world, const Step&)
{
    const Coin coin = *world.coinShown();
    if (!world.app().book(coin).hasWallet())
        return {};
    const QString before = currentName(world, coin);
    const QString name = QStringLiteral("R%1").arg(world.next());
    open(world, coin, kRenameWallet);
    formsOf(world, coin).newWalletName.setText(name);
    confirm(world, coin, kRenameWallet);
    return QStringLiteral("rename %1 wallet %2 to %3")
        .arg(QLatin1String(coinWord(coin)), before, quoted(name));
}

// The lock button opens the encrypt sub-panel, or the change-passphrase one
// for a wallet the book holds encrypted, which the step leaves at once.
QString encryptWallet(World& world, const Step&)
{
    const Coin coin = *world.coinShown();
    if (!world.app().book(coin).hasWallet())
        return {};
    const QString name = currentName(world, coin);
    const bool encrypted = world.app().book(coin).currentWalletEncrypted();
    open(world, coin, kEncryptWallet);
    if (encrypted) {
        world.app().screens().escape();
        return QStringLiteral(
            "press the lock button of %1 wallet %2: it offers to change the passphrase; back")
            .arg(QLatin1String(coinWord(coin)), name);
    }
    formsOf(world, coin).encryptPassphrase.setText(QStringLiteral("Lock%1x").arg(world.next()));
    confirm(world, coin, kEncryptWallet);
    return QStringLiteral("encrypt %1 wallet %2").arg(QLatin1String(coinWord(coin)), name);
}

QMessageBox* openBox(World& world, const QString& handler)
{
    for (QMessageBox* box : world.window().findChildren<QMessageBox*>(handler)) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// The window's question after a delete button: what it names follows the
// question's opening.
QString askDelete(World& world, Coin coin, bool aboutWallet)
{
    const QString handler
        = aboutWallet ? QStringLiteral("OnDeleteWalletDialog") : QStringLiteral("OnDeleteAddressDialog");
    WalletBook& book = world.app().book(coin);
    // The wallet the question is about, as the book holds it when it asks.
    const QString wallet = book.currentWalletInternalName();
    press(world, coin, aboutWallet ? "ButtonDeleteWallet" : "ButtonDeleteAddress");
    QMessageBox* box = openBox(world, handler);
    if (!box)
        return {};
    const QString opening = aboutWallet ? QStringLiteral("Are you sure you want to delete the wallet ")
                                        : QStringLiteral("Are you sure you want to delete the address ");
    QString target = box->text();
    if (target.startsWith(opening))
        target = target.mid(opening.size());
    if (target.endsWith(u'?'))
        target.chop(1);
    world.question = World::Question { coin, aboutWallet, handler, target, aboutWallet ? wallet : target };
    return QStringLiteral("press delete: the window asks %1").arg(quoted(box->text()));
}

QString deleteWallet(World& world, const Step&)
{
    return askDelete(world, *world.coinShown(), true);
}

QString createAddress(World& world, const Step& step)
{
    const Coin coin = *world.coinShown();
    if (!world.app().book(coin).hasWallet())
        return {};
    const QString label = step.a % 2 == 0 ? QStringLiteral("L%1").arg(world.next()) : QString();
    open(world, coin, kCreateAddress);
    WalletForms& forms = formsOf(world, coin);
    forms.addressLabel.setText(label);
    forms.addressType.setIndex(int(step.b % 3));
    confirm(world, coin, kCreateAddress);
    return QStringLiteral("create an address%1 in %2 wallet %3")
        .arg(label.isEmpty() ? QString() : QStringLiteral(" labelled ") + quoted(label),
            QLatin1String(coinWord(coin)), currentName(world, coin));
}

QString deleteAddress(World& world, const Step& step)
{
    const Coin coin = *world.coinShown();
    WalletBook& book = world.app().book(coin);
    const int rows = book.addressModel().rowCount();
    if (rows == 0)
        return {};
    const int position = int(step.a % quint32(rows));
    if (book.addressModel().isPlaceholder(position))
        return {};
    book.addressChosen(position);
    const QString asked = askDelete(world, coin, false);
    return QStringLiteral("tap address row %1 of %2 wallet %3, then ")
               .arg(position + 1)
               .arg(QLatin1String(coinWord(coin)), currentName(world, coin))
        + (asked.isEmpty() ? QStringLiteral("press delete: nothing is asked") : asked);
}

QString answer(World& world, const Step& step)
{
    const World::Question question = *world.question;
    world.question.reset();
    QMessageBox* box = openBox(world, question.handler);
    if (!box)
        return {};
    const bool ok = step.a % 4 != 0;
    if (ok)
        world.removal = World::Removal { question, world.deletable(question) };
    box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    return QStringLiteral("answer %1 to the question about %2")
        .arg(ok ? "OK" : "Cancel", quoted(question.target));
}

QString refresh(World& world, const Step& step)
{
    Screens& screens = world.app().screens();
    const auto shown = screens.shownPanel();
    if (shown && *shown != PanelKind::Fiat && step.a % 3 == 0) {
        screens.pulled(*shown, 10, 0, 300, 0);
        return QStringLiteral("pull the panel down to refresh it");
    }
    screens.refreshShown();
    return QStringLiteral("press the refresh button");
}

QString switchPanel(World& world, const Step& step)
{
    static const PanelKind kinds[]
        = { PanelKind::Kestrova, PanelKind::Bitcoin, PanelKind::Pocketcoin, PanelKind::Fiat };
    const PanelKind kind = kinds[step.a % 4];
    Screens& screens = world.app().screens();
    screens.openMenu();
    screens.closeMenu();
    screens.openPanel(kind);
    return QStringLiteral("open the %1 panel from the side menu").arg(Screens::panelTitle(kind));
}

QString openBrowser(World& world, const Step& step)
{
    static const Page pages[] = { Page::Instruction, Page::Offer, Page::Privacy };
    static const char* const names[] = { "instruction", "public contract", "privacy policy" };
    Screens& screens = world.app().screens();
    screens.openMenu();
    screens.openPage(pages[step.a % 3]);
    return QStringLiteral("open the %1 page from the side menu").arg(QLatin1String(names[step.a % 3]));
}

QString closeBrowser(World& world, const Step&)
{
    world.app().screens().closeBrowser();
    return QStringLiteral("close the browser");
}

QString timePasses(World& world, const Step& step)
{
    struct Due {
        ClientTimers::Which timer;
        const char* text;
    };
    QList<Due> due { { ClientTimers::FiveMinuteRefresh, "five minutes pass: the refresh timer fires" } };
    if (world.timers().isActive(ClientTimers::NewestBitcoinWallet))
        due.append(
            { ClientTimers::NewestBitcoinWallet, "two seconds pass: the newest Bitcoin wallet timer fires" });
    if (world.timers().isActive(ClientTimers::NewestPocketcoinWallet))
        due.append({ ClientTimers::NewestPocketcoinWallet,
            "two seconds pass: the newest Pocketcoin wallet timer fires" });
    const Due& chosen = due[int(step.a % quint32(due.size()))];
    world.timers().fire(chosen.timer);
    return QLatin1String(chosen.text);
}

QString moneyArrives(World& world, const Step& step)
{
    const Coin coin = Coin(step.a % 3);
    const int customer = step.b % 5 == 0 ? 1 - world.signedIn() : world.signedIn();
    const QList<BankWallet> wallets = world.bankWallets(coin, customer);
    if (wallets.isEmpty())
        return {};
    const BankWallet wallet = wallets[int((step.b / 5) % quint32(wallets.size()))];
    // Amounts no demo record has, distinct per step, so that a notice tells which credit it names.
    const int n = world.next();
    const qint64 amount = coin == Coin::Kvt ? 100 * (1 + n % 50) + 37 : 10037 + 100 * qint64(n);
    world.credit(coin, customer, wallet, amount);
    return QStringLiteral("%1 %2 arrive in wallet %3 of the %4 customer")
        .arg(amountText(coin, amount), QLatin1String(coinWord(coin)), quoted(wallet.display),
            customer == 0 ? QStringLiteral("demo") : QStringLiteral("other"));
}

QString signInAsOther(World& world, const Step&)
{
    App& app = world.app();
    const auto shown = app.screens().shownPanel();
    app.tokenExpiry().check(u"-", shown ? Screens::panelView(*shown) : view::Kestrova);
    const int other = 1 - world.signedIn();
    world.signInAs(other);
    return QStringLiteral("the token expires; sign in as the %1 customer")
        .arg(other == 0 ? QStringLiteral("demo") : QStringLiteral("other"));
}

} // namespace

const QList<Action>& actions()
{
    static const QList<Action> table {
        { "choose", 14, onPanels, chooseWallet },
        { "create", 5, onCoinPanel, createWallet },
        { "rename", 4, onCoinPanel, renameWallet },
        { "encrypt", 3, onCoinPanel, encryptWallet },
        { "delete", 3, onCoinPanel, deleteWallet },
        { "address", 3, onCoinPanel, createAddress },
        { "unaddress", 2, onCoinPanel, deleteAddress },
        { "answer", 8, [](const World& w) { return w.question.has_value(); }, answer },
        { "refresh", 5, onPanels, refresh },
        { "panel", 7, onPanels, switchPanel },
        { "browse", 2, onPanels, openBrowser },
        { "unbrowse", 3, [](const World& w) { return free(w) && w.browserShown(); }, closeBrowser },
        { "time", 4, always, timePasses },
        { "money", 4, always, moneyArrives },
        { "signin", 1, free, signInAsOther },
    };
    return table;
}

int actionIndex(const QString& key)
{
    const QList<Action>& table = actions();
    for (int i = 0; i < table.size(); ++i) {
        if (key == QLatin1String(table[i].key))
            return i;
    }
    return -1;
}

} // namespace kestrova::test::invariants
