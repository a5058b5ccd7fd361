/*
 * Supplies the steps from which a run of the client against a simulated bank is put together:
 * wallet management, payments, dialogs, passing time, incoming money and changes of customer. The
 * table at the end joins each step's key to a condition on the World and to a function; the
 * condition has to hold before the function is called, since several functions rely on it without
 * checking again. A function turns the numbers of its Step into choices by remainders, acts
 * through the window's widgets or the app's objects, and returns a sentence saying what was done,
 * or an empty text when there was nothing to do. What later steps or checks need, such as
 * passphrases, the open question, a removal or a filled purchase, is noted in the World, often
 * before the click that sets it off.
 */
#include "InvariantHarness.h"
#include "InvariantWorld.h"

#include "support/TestData.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "fiat/FiatLedger.h"
#include "lists/Columns.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "net/TokenExpiry.h"
#include "screens/Screens.h"
#include "ui/CoinPanel.h"
#include "ui/PaymentPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

// Anything other than KVT and Bitcoin falls to the Pocketcoin panel.
PanelKind panelOf(Coin coin)
{
    return coin == Coin::Kvt ? PanelKind::Kestrova
        : coin == Coin::Btc  ? PanelKind::Bitcoin
                             : PanelKind::Pocketcoin;
}

// The reverse of panelOf(). The fiat panel has no coin of its own and gives nullopt, which callers
// must handle.
std::optional<Coin> coinOf(PanelKind panel)
{
    switch (panel) {
    case PanelKind::Kestrova:
        return Coin::Kvt;
    case PanelKind::Bitcoin:
        return Coin::Btc;
    case PanelKind::Pocketcoin:
        return Coin::Pkoin;
    case PanelKind::Fiat:
        break;
    }
    return std::nullopt;
}

// Clicks a button by its object name on the coin's panel, or on the panel given in on, as for the
// fiat panel. The name must exist there. A disabled button ignores the click, so callers cannot
// take the effect for granted.
void press(World& world, Coin coin, const char* name, std::optional<PanelKind> on = std::nullopt)
{
    QWidget* panel = world.window().coinPanel(int(on.value_or(panelOf(coin))));
    panel->findChild<QAbstractButton*>(QLatin1String(name))->click();
}

void open(World& world, Coin coin, const Task& task)
{
    press(world, coin, coin == Coin::Kvt ? task.kvtButton : task.nodeButton);
}

// Calls the ledger directly instead of clicking the confirm button. The ledger reads its forms, so
// they have to be filled before this.
void confirm(World& world, Coin coin, const Task& task)
{
    if (coin == Coin::Kvt)
        (world.app().kvt().*task.kvtConfirm)();
    else
        (world.app().nodeLedger(coin).*task.nodeConfirm)();
}

// Returns the live forms, not a copy: what a step writes here is what confirm() sends.
WalletForms& formsOf(World& world, Coin coin)
{
    return coin == Coin::Kvt ? world.app().kvt().forms : world.app().nodeLedger(coin).forms;
}

// For the sentences only; a quoted name would not match anything in the book or the World.
QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// Steps that change the name or the chosen wallet read this first, so that the sentence names the
// wallet as it was before.
QString currentName(World& world, Coin coin)
{
    return quoted(world.app().book(coin).currentWalletName());
}

// A question or a payment dialog is modal: the window waits for its answer.
bool free(const World& world)
{
    return !world.question && !world.paymentDialog();
}

// The wallet steps dereference coinShown() without a test of their own; this condition is what
// makes that valid.
bool onCoinPanel(const World& world)
{
    return free(world) && world.coinShown().has_value();
}

// The toolbar and the side menu are under the browser while it shows.
bool onPanels(const World& world)
{
    return free(world) && !world.browserShown();
}

// For steps that happen outside the window, such as time passing or money arriving, which may come
// even while a question is open.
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

// Gives the lists that can be reached from the panel now shown, or none if no panel is shown. The
// order is fixed, because chooseWallet() picks by position.
QList<ListPlace> listsShown(World& world)
{
    App& app = world.app();
    // The fiat panel has one list, and it is kept in the KVT ledger, as withdrawals are paid from
    // KVT wallets.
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
    // The functions below run after this one has returned, so they keep copies of these pointers
    // and not references to the locals.
    NodeLedger* ledger = &app.nodeLedger(*coin);
    return {
        { NodeLedger::MainList, "main list", {}, nullptr },
        { NodeLedger::SendList, "send list", [send](World& w) { w.app().navigator().fadeIn(*send); }, send },
        { NodeLedger::ExchangeList, "exchange list", [ledger](World&) { ledger->openExchange(); },
            bitcoin ? &view::ExchangeBtcToKvt : &view::ExchangePkoinToKvt },
    };
}

// Picks a list by step.a and a row by step.b. With the four KVT lists, a = 6 gives 6 % 4 = 2, the
// KVT to BTC exchange list; with five rows, b = 13 gives position 3, the fourth wallet.
QString chooseWallet(World& world, const Step& step)
{
    const QList<ListPlace> places = listsShown(world);
    if (places.isEmpty())
        return {};
    const ListPlace& place = places[int(step.a % quint32(places.size()))];
    // The withdrawal list shows KVT wallets, so the fiat panel works on the KVT book.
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
    // Setting the current index to the row it already has emits no change signal, so a second tap
    // on a main list is passed to the ledger by hand.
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
    // The sub-panel is closed again, so the step ends with the panel it began on.
    if (place.subPanel)
        world.app().navigator().fadeOut(*place.subPanel);
    // Positions count from 0 but the book's wallet rows from 1, so position 0 is read from row 1
    // and is also called wallet 1.
    return QStringLiteral("choose %1 wallet %2 %3 in the %4%5")
        .arg(QLatin1String(coinWord(coin)))
        .arg(position + 1)
        .arg(quoted(book.wallets().text(position + 1, column::kvtWallet::DisplayName)),
            QLatin1String(place.name), again);
}

// The running number keeps names apart: with n = 12 the wallet is W12 and its passphrase, given
// when step.a is divisible by 3, is Secret12x.
QString createWallet(World& world, const Step& step)
{
    const Coin coin = *world.coinShown();
    const int n = world.next();
    const QString name = QStringLiteral("W%1").arg(n);
    const QString passphrase = step.a % 3 == 0 ? QStringLiteral("Secret%1x").arg(n) : QString();
    open(world, coin, kCreateWallet);
    WalletForms& forms = formsOf(world, coin);
    forms.walletName.setText(name);
    // Set even when empty, so that no passphrase from an earlier step stays in the form.
    forms.walletPassphrase.setText(passphrase);
    confirm(world, coin, kCreateWallet);
    // Kept under the wallet's name; fillPayment() looks it up to pay from this wallet later.
    if (!passphrase.isEmpty())
        world.rememberPassphrase(coin, name, passphrase);
    return QStringLiteral("create %1 wallet %2%3")
        .arg(QLatin1String(coinWord(coin)), quoted(name),
            passphrase.isEmpty() ? QString() : QStringLiteral(" with a passphrase"));
}

// The World hears of the new name before the request goes out, while the book still gives the old
// one. That way what it knows under the old name can be found under the new.
QString renameWallet(World& world, const Step&)
{
    const Coin coin = *world.coinShown();
    if (!world.app().book(coin).hasWallet())
        return {};
    const QString before = currentName(world, coin);
    const QString name = QStringLiteral("R%1").arg(world.next());
    world.renamed(coin, world.app().book(coin).currentWalletName(), name);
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
    // Read before the button is pressed, since it decides which of the two sub-panels opens.
    const bool encrypted = world.app().book(coin).currentWalletEncrypted();
    open(world, coin, kEncryptWallet);
    if (encrypted) {
        world.app().screens().escape();
        return QStringLiteral(
            "press the lock button of %1 wallet %2: it offers to change the passphrase; back")
            .arg(QLatin1String(coinWord(coin)), name);
    }
    const QString passphrase = QStringLiteral("Lock%1x").arg(world.next());
    // Noted before the confirmation. fillPayment() asks for it only if the book shows the wallet
    // as encrypted, so an entry for an encryption that failed does no harm there.
    world.rememberPassphrase(coin, world.app().book(coin).currentWalletName(), passphrase);
    formsOf(world, coin).encryptPassphrase.setText(passphrase);
    confirm(world, coin, kEncryptWallet);
    return QStringLiteral("encrypt %1 wallet %2").arg(QLatin1String(coinWord(coin)), name);
}

// The object name of the box is the name of its handler. A box already answered may still be a
// child of the window, so only a visible one counts.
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
    // Cuts the name out of the text: from "Are you sure you want to delete the wallet W3?" the
    // opening and the question mark go, and W3 stays.
    QString target = box->text();
    if (target.startsWith(opening))
        target = target.mid(opening.size());
    if (target.endsWith(u'?'))
        target.chop(1);
    // The last value identifies what would be deleted: the internal name for a wallet, since
    // display names may change, and the address itself for an address.
    world.question = World::Question { coin, aboutWallet, handler, target, aboutWallet ? wallet : target };
    return QStringLiteral("press delete: the window asks %1").arg(quoted(box->text()));
}

QString deleteWallet(World& world, const Step&)
{
    return askDelete(world, *world.coinShown(), true);
}

// Every second address gets a label. The type takes each of the indexes 0 to 2 by step.b,
// independently of the label.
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
    // A placeholder row stands for no address, so there is nothing to choose or delete.
    if (book.addressModel().isPlaceholder(position))
        return {};
    // The address must be chosen before the button is pressed, because the window's question is
    // about the chosen one.
    book.addressChosen(position);
    const QString asked = askDelete(world, coin, false);
    // The sentence is returned even if nothing was asked, since the tap alone has already changed
    // the chosen address.
    return QStringLiteral("tap address row %1 of %2 wallet %3, then ")
               .arg(position + 1)
               .arg(QLatin1String(coinWord(coin)), currentName(world, coin))
        + (asked.isEmpty() ? QStringLiteral("press delete: nothing is asked") : asked);
}

// Takes the question that askDelete() noted. The table offers this step only while there is one,
// so it is dereferenced directly.
QString answer(World& world, const Step& step)
{
    const World::Question question = *world.question;
    // Cleared before the click, so that the World no longer counts the window as waiting, even if
    // the box has gone by itself.
    world.question.reset();
    QMessageBox* box = openBox(world, question.handler);
    if (!box)
        return {};
    // Cancel for one value in four: a = 8 cancels, while 9, 10 and 11 confirm.
    const bool ok = step.a % 4 != 0;
    // Whether the thing may be deleted is judged before the click, because afterwards the wallet
    // or address may already be gone.
    if (ok)
        world.removal = World::Removal { question, world.deletable(question) };
    box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    return QStringLiteral("answer %1 to the question about %2")
        .arg(ok ? "OK" : "Cancel", quoted(question.target));
}

// Pulling down is for coin panels, on a third of the steps; the fiat panel is refreshed by the
// button each time.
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
    // The panel drawn may be the one already shown; opening it again is a valid step too.
    const PanelKind kind = kinds[step.a % 4];
    Screens& screens = world.app().screens();
    screens.openMenu();
    screens.closeMenu();
    screens.openPanel(kind);
    return QStringLiteral("open the %1 panel from the side menu").arg(Screens::panelTitle(kind));
}

// The two arrays run in parallel: the same index must give a page and its name.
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

// Fires one timer out of those that could fire now. The others are added only while active, but
// the refresh timer is in the list from the start, so the list is not empty and the remainder
// below is defined.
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
    const Due payments[] = {
        { ClientTimers::CalculatorTick, "a second passes: the payment calculators run" },
        { ClientTimers::AfterSend, "two seconds pass: the reads after a payment run" },
        { ClientTimers::PaymentPoll, "ten seconds pass: the payment poll asks the bank" },
        { ClientTimers::Delivery, "a second passes: the next paid purchase is delivered" },
        { ClientTimers::PurchaseMessage, "a second passes: the banner shows a delivery's answer" },
    };
    for (const Due& timer : payments) {
        if (world.timers().isActive(timer.timer))
            due.append(timer);
    }
    // With the refresh and two active timers, a = 7 gives 7 % 3 = 1, the first of the active ones.
    const Due& chosen = due[int(step.a % quint32(due.size()))];
    // The World is told before the timer fires, so that it is ready for the requests the rereads
    // bring.
    if (chosen.timer == ClientTimers::AfterSend)
        world.rereadsRun();
    world.timers().fire(chosen.timer);
    return QLatin1String(chosen.text);
}

// Credits a bank wallet behind the client's back; the client learns of it only from what it reads
// later.
QString moneyArrives(World& world, const Step& step)
{
    const Coin coin = Coin(step.a % 3);
    // Customers are 0 and 1, so 1 minus the one signed in is the other. One value of step.b in
    // five goes there, as a credit the shown client should not be touched by.
    const int customer = step.b % 5 == 0 ? 1 - world.signedIn() : world.signedIn();
    const QList<BankWallet> wallets = world.bankWallets(coin, customer);
    if (wallets.isEmpty())
        return {};
    // Dividing by 5 first keeps the wallet independent of the customer chosen above: b = 10 means
    // the other customer, and 10 / 5 = 2 picks the third of three wallets.
    const BankWallet wallet = wallets[int((step.b / 5) % quint32(wallets.size()))];
    // Amounts no demo record has, distinct per step, so that a notice tells which credit it names.
    const int n = world.next();
    // With n = 7, KVT gets 100 * 8 + 37 = 837 units and another coin 10037 + 700 = 10737. KVT
    // amounts repeat after 50 numbers, the others do not.
    const qint64 amount = coin == Coin::Kvt ? 100 * (1 + n % 50) + 37 : 10037 + 100 * qint64(n);
    world.credit(coin, customer, wallet, amount);
    return QStringLiteral("%1 %2 arrive in wallet %3 of the %4 customer")
        .arg(amountText(coin, amount), QLatin1String(coinWord(coin)), quoted(wallet.display),
            customer == 0 ? QStringLiteral("demo") : QStringLiteral("other"));
}

// A payment panel: the calculator it is, where its button is and what it
// pays with and to.
struct PaymentKind {
    Member member;
    const QString* view;
    PanelKind panel;
    // None opens the Bitcoin purchase panel: the fiat panel has no button for
    // it (a scanned link opens it); the step fades it in as the link would.
    const char* button;
    const char* what;
    const char* name;
    // The wallet that pays; none for a purchase, paid by invoice.
    std::optional<Coin> paying;
    // The coin of the own address it pays to; none: an IBAN.
    std::optional<Coin> to;
    // The coin of its amount field.
    Coin amountIn;
    // Small amounts, distinct step by step: the smallest unit, and how many
    // steps of `spacing` units above it.
    qint64 least;
    qint64 spacing;
    int steps;
};

// The rows must stand in the order of the Member values, since paymentKind() uses the value as the
// index. A new member put in between without its row here would shift every later payment.
const PaymentKind kPayments[] = {
    { Member::KvtSend, &view::SendKvt, PanelKind::Kestrova, "ButtonSendKvt", "send", "KVT send", Coin::Kvt,
        Coin::Kvt, Coin::Kvt, 100, 1, 400 },
    { Member::PkoinSend, &view::SendPkoin, PanelKind::Pocketcoin, "ButtonSend", "send", "Pocketcoin send",
        Coin::Pkoin, Coin::Pkoin, Coin::Pkoin, 100000000, 1000000, 100 },
    { Member::KvtToBtc, &view::ExchangeKvtToBtc, PanelKind::Kestrova, "ButtonExchangeKvtToBtc",
        "exchange for Bitcoin", "KVT to Bitcoin exchange", Coin::Kvt, Coin::Btc, Coin::Kvt, 1500, 1, 2000 },
    { Member::KvtToPkoin, &view::ExchangeKvtToPkoin, PanelKind::Kestrova, "ButtonExchangeKvtToPkoin",
        "exchange for Pocketcoin", "KVT to Pocketcoin exchange", Coin::Kvt, Coin::Pkoin, Coin::Kvt, 200, 1,
        500 },
    { Member::PkoinToKvt, &view::ExchangePkoinToKvt, PanelKind::Pocketcoin, "ButtonExchange",
        "exchange for KVT", "Pocketcoin to KVT exchange", Coin::Pkoin, Coin::Kvt, Coin::Pkoin, 300000000,
        1000000, 100 },
    { Member::BtcSend, &view::SendBtc, PanelKind::Bitcoin, "ButtonSend", "send", "Bitcoin send", Coin::Btc,
        Coin::Btc, Coin::Btc, 20000, 10, 1000 },
    { Member::BtcToKvt, &view::ExchangeBtcToKvt, PanelKind::Bitcoin, "ButtonExchange", "exchange for KVT",
        "Bitcoin to KVT exchange", Coin::Btc, Coin::Kvt, Coin::Btc, 20000, 10, 1000 },
    { Member::Withdrawal, &view::Withdrawal, PanelKind::Fiat, "ButtonWithdrawal", "withdraw", "withdrawal",
        Coin::Kvt, std::nullopt, Coin::Kvt, 100, 1, 400 },
    // The satoshi no other payment of the steps ends in tells a delivery apart.
    { Member::BtcPurchase, &view::BuyBtc, PanelKind::Fiat, nullptr, "buy", "Bitcoin purchase", std::nullopt,
        Coin::Btc, Coin::Btc, 10003, 100, 900 },
    { Member::KvtPurchase, &view::BuyKvt, PanelKind::Fiat, "ButtonBuyKvt", "buy", "KVT purchase",
        std::nullopt, Coin::Kvt, Coin::Kvt, 100, 1, 800 },
};

const PaymentKind& paymentKind(Member member)
{
    return kPayments[int(member)];
}

// The panel's object name is its view name. The result is null if the window has no such panel.
PaymentPanel* paymentPanel(const World& world, const PaymentKind& kind)
{
    return world.window().findChild<PaymentPanel*>(*kind.view);
}

// The payment panel shown, if one is.
const PaymentKind* paymentShown(const World& world)
{
    for (const PaymentKind& kind : kPayments) {
        if (world.isShown(*kind.view))
            return &kind;
    }
    return nullptr;
}

// Whether the panel is shown, its buttons in reach.
template <PanelKind P> bool on(const World& world)
{
    if (!onPanels(world))
        return false;
    return P == PanelKind::Fiat ? world.fiatShown() : world.coinShown() == coinOf(P);
}

// Reads the file once and keeps the result. The IBAN is the second field of a line split at
// spaces; a line with a single field yields nothing and is left out.
QStringList ibans()
{
    static const QStringList kept = [] {
        QStringList found;
        const QString text = QString::fromLatin1(readTestData(QStringLiteral("iban-examples.txt")));
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
            const QString iban = line.section(u' ', 1, 1).trimmed();
            if (!iban.isEmpty())
                found.append(iban);
        }
        return found;
    }();
    return kept;
}

// An address of one of the customer's own wallets of a coin; a send prefers
// another wallet than the one paying, which the bank would refuse.
std::optional<QPair<BankWallet, QString>> ownAddress(World& world, Coin coin, quint32 pick, bool otherWallet)
{
    QList<BankWallet> wallets = world.bankWallets(coin);
    // Four values in five leave out the paying wallet; the fifth lets it in, so that the refusal
    // is tried as well. If it is the only wallet, it stays in any case.
    if (otherWallet && pick % 5 != 0) {
        const QString paying = world.app().book(coin).currentWalletInternalName();
        const QList<BankWallet> others = [&] {
            QList<BankWallet> kept = wallets;
            kept.removeIf([&](const BankWallet& wallet) { return wallet.internal == paying; });
            return kept;
        }();
        if (!others.isEmpty())
            wallets = others;
    }
    // Starts at a wallet drawn from pick and goes round, passing wallets without addresses. With
    // pick = 12 and two wallets left, it starts at 12 / 5 % 2 = 0, and with three addresses there
    // it takes number 12 / 7 = 1, counted from 0.
    for (qsizetype tried = 0; tried < wallets.size(); ++tried) {
        const BankWallet& wallet = wallets[(qsizetype(pick / 5) + tried) % wallets.size()];
        const QStringList addresses = world.bankAddresses(coin, wallet.internal);
        if (!addresses.isEmpty())
            return QPair<BankWallet, QString> { wallet, addresses[qsizetype(pick / 7) % addresses.size()] };
    }
    return std::nullopt;
}

// A field that the panel lacks is passed over, so fillPayment() can offer the same fields to every
// kind of panel.
void setField(PaymentPanel* panel, const char* name, const QString& text)
{
    if (QLineEdit* edit = panel->field(name))
        edit->setText(text);
}

// What the calculation box says when it offers nothing to agree to.
QString boxMessage(PaymentPanel* panel)
{
    // The first line, or on some panels the line above the lines.
    for (const char* name : { "LabelLine1", "LabelInfo" }) {
        const QLabel* label = panel->findChild<QLabel*>(QLatin1String(name));
        if (label && label->isVisibleTo(panel) && !label->text().isEmpty())
            return label->text();
    }
    return {};
}

// Ticks the agreement if the box offers it; whether it is ticked now.
bool agree(World& world, const PaymentKind& kind, PaymentPanel* panel)
{
    QCheckBox* agreement = panel->confirmation();
    if (!agreement->isVisibleTo(panel))
        return false;
    if (!agreement->isChecked())
        agreement->click();
    // Read again after the click, because the client may take the tick back. The World notes only
    // a tick that stayed.
    if (agreement->isChecked())
        world.ticked[std::size_t(kind.member)] = true;
    return agreement->isChecked();
}

// The button has to be both visible and enabled; otherwise the step says so instead of reporting a
// press that had no effect.
QString pressConfirm(PaymentPanel* panel)
{
    QPushButton* confirm = panel->confirmButton();
    if (!confirm->isVisibleTo(panel) || !confirm->isEnabled())
        return QStringLiteral("Confirm is not shown");
    confirm->click();
    return QStringLiteral("press %1").arg(quoted(confirm->text()));
}

// Opens the panel through its button, fills it as the user would, lets the
// calculator run, ticks the agreement and, mostly, confirms.
QString fillPayment(World& world, const Step& step, const PaymentKind& kind)
{
    const int n = world.next();
    // The remainder keeps amounts small and apart: a Bitcoin purchase with n = 905 asks for 10003
    // + 100 * (905 % 900) = 10503 satoshi, a KVT send with n = 405 for 100 + 5 = 105 units.
    const qint64 amount = kind.least + kind.spacing * (n % kind.steps);
    // True just for the three sends. A purchase has no paying coin and a withdrawal no target
    // coin, so neither passes for one.
    const bool send = kind.paying && kind.to == kind.paying;
    QString destination;
    std::optional<BankWallet> target;
    if (kind.to) {
        const auto own = ownAddress(world, *kind.to, step.a, send);
        // Leaves before any panel is opened, so a step without a destination changes nothing but
        // the running number.
        if (!own)
            return {};
        target = own->first;
        destination = own->second;
    } else {
        const QStringList known = ibans();
        destination = known.isEmpty() ? QStringLiteral("DE89370400440532013000")
                                      : known[qsizetype(step.a % quint32(known.size()))];
    }
    if (kind.button)
        press(world, coinOf(kind.panel).value_or(Coin::Kvt), kind.button, kind.panel);
    else
        world.app().navigator().fadeIn(*kind.view);
    // An exchange panel reads what the service has of the coin as it opens.
    world.settle();
    PaymentPanel* panel = paymentPanel(world, kind);
    setField(panel, "EditAddress", destination);
    setField(panel, "EditAmount", amountText(kind.amountIn, amount));
    setField(panel, "EditHolder", QStringLiteral("Ann Example"));
    const bool purchase = !kind.paying;
    // A purchase has a comment each time, because it is part of the record kept below; other
    // payments have one when step.b is divisible by 3.
    const QString comment = purchase ? QStringLiteral("P%1").arg(n)
        : step.b % 3 == 0            ? QStringLiteral("C%1").arg(n)
                                     : QString();
    setField(panel, "EditComment", comment);
    QString paying;
    if (kind.paying) {
        const WalletBook& book = world.app().book(*kind.paying);
        paying = QStringLiteral(" from %1 wallet %2")
                     .arg(coinWord(*kind.paying), currentName(world, *kind.paying));
        if (book.currentWalletEncrypted()) {
            // A wallet whose passphrase the World does not know is tried with a wrong one, which
            // exercises the refusal.
            const QString known = world.passphraseOf(*kind.paying, book.currentWalletName());
            setField(panel, "EditPassphrase", known.isEmpty() ? QStringLiteral("Unknown1x") : known);
        }
    }
    for (const char* option : { "CheckSenderPays", "CheckSubtractFee" }) {
        // Dividing by 3 first makes the options independent of the comment. With b = 12 there is a
        // comment, 12 / 3 % 4 = 0 clicks the options, and 12 % 4 = 0 below leaves the payment
        // unconfirmed.
        if (auto* check = panel->findChild<QCheckBox*>(QLatin1String(option)); check && (step.b / 3) % 4 == 0)
            check->click();
    }
    if (purchase) {
        // Keeps customer, wallet, address, amount and comment as they were filled in, before
        // Confirm can raise an invoice from them. A later fill for the same coin replaces the
        // record.
        world.purchaseFilled[World::purchaseIndex(kind.amountIn)]
            = World::Purchase { world.signedIn(), target->internal, destination, amount, comment };
    }
    // The calculator runs on its timer, so without this tick the box would have no result and
    // offer no agreement.
    world.timers().fire(ClientTimers::CalculatorTick);
    QString done = QStringLiteral("%1 %2 %3%4 to %5")
                       .arg(QLatin1String(kind.what), amountText(kind.amountIn, amount),
                           QLatin1String(coinWord(kind.amountIn)), paying,
                           target ? QStringLiteral("%1 (wallet %2)").arg(destination, quoted(target->display))
                                  : destination);
    if (!comment.isEmpty())
        done += QStringLiteral(", comment ") + quoted(comment);
    if (!agree(world, kind, panel))
        return done + QStringLiteral(": a second on, the box says ") + quoted(boxMessage(panel));
    done += QStringLiteral(": a second on, tick the agreement");
    // One value in four stops with the agreement ticked and the panel open, which leaves it to the
    // confirm step or to whatever comes in between.
    if (step.b % 4 == 0)
        return done;
    return done + QStringLiteral(", ") + pressConfirm(panel);
}

// Binds the member at compile time, so that each payment becomes a function of the table's form.
template <Member M> QString pay(World& world, const Step& step)
{
    return fillPayment(world, step, paymentKind(M));
}

QString agreeShown(World& world, const Step&)
{
    const PaymentKind* kind = paymentShown(world);
    if (!kind)
        return {};
    PaymentPanel* panel = paymentPanel(world, *kind);
    // An agreement already ticked makes no step, so the sentence is returned only for a tick this
    // step has set.
    if (panel->confirmation()->isChecked() || !agree(world, *kind, panel))
        return {};
    return QStringLiteral("tick the agreement on the panel shown");
}

QString confirmShown(World& world, const Step&)
{
    const PaymentKind* kind = paymentShown(world);
    if (!kind)
        return {};
    PaymentPanel* panel = paymentPanel(world, *kind);
    if (!panel->confirmButton()->isVisibleTo(panel))
        return {};
    return pressConfirm(panel) + QStringLiteral(" on the panel shown");
}

// Not every dialog has a Cancel button. Where it is missing, OK is pressed whatever step.a says;
// where it exists, one value in four cancels.
QString replyToDialog(World& world, const Step& step)
{
    QMessageBox* box = world.paymentDialog();
    if (!box)
        return {};
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    QAbstractButton* chosen = cancel && step.a % 4 == 0 ? cancel : box->button(QMessageBox::Ok);
    // Both texts are taken before the click, since the answer may close the dialog or open another
    // one.
    const QString text = box->text();
    const QString answered = chosen->text();
    chosen->click();
    return QStringLiteral("answer %1 to %2").arg(quoted(answered), quoted(text));
}

// Only arms the loss. It strikes when the client next sends that operation, which may be many
// steps later.
QString loseAnswer(World& world, const Step& step)
{
    static const char* const operations[] = { "send_raw_transaction_kestrova", "send_raw_transaction_bitcoin",
        "send_raw_transaction_pocketcoin", "withdrawal", "invoice", "refresh" };
    const char* operation = operations[step.a % std::size(operations)];
    world.relay().loseAnswer(QLatin1String(operation));
    return QStringLiteral("the answer to the next %1 will be lost").arg(QLatin1String(operation));
}

QString payInvoice(World& world, const Step& step)
{
    // Pointers, so that the payment marks the World's own invoice and not a copy. Invoices of both
    // customers are included, so one may be paid while the other customer is signed in.
    QList<World::Invoice*> unpaid;
    for (World::Invoice& invoice : world.invoices) {
        if (!invoice.paid)
            unpaid.append(&invoice);
    }
    if (unpaid.isEmpty())
        return {};
    World::Invoice& invoice = *unpaid[qsizetype(step.a % quint32(unpaid.size()))];
    if (!world.pay(invoice))
        return {};
    return QStringLiteral("the %1 customer pays invoice No. %2 at the bank")
        .arg(invoice.customer == 0 ? QStringLiteral("demo") : QStringLiteral("other"), invoice.number);
}

// Money enough for the payments to go on: a wallet running low gets a credit.
QString topUp(World& world, const Step& step)
{
    const Coin coin = Coin(step.a % 3);
    const QList<BankWallet> wallets = world.bankWallets(coin);
    if (wallets.isEmpty())
        return {};
    const QString current = world.app().book(coin).currentWalletInternalName();
    BankWallet wallet = wallets[int(step.b % quint32(wallets.size()))];
    for (const BankWallet& held : wallets) {
        if (held.internal == current)
            wallet = held;
    }
    // The limits are in each coin's smallest unit and stand in the order of the Coin values. A
    // wallet at or above its limit gets nothing and the step is empty.
    static const qint64 low[] = { 6000, 300000, 1000000000 };
    if (wallet.balance >= low[int(coin)])
        return {};
    const int n = world.next();
    // With n = 53, KVT gets 10011 + 100 * 3 = 10311; with n = 5, Bitcoin gets 1000011 + 500 =
    // 1000511. The ending 11 sets these credits apart from those of moneyArrives(), which end in
    // 37.
    const qint64 amount = coin == Coin::Kvt ? 10011 + 100 * qint64(n % 50)
                                            : (coin == Coin::Btc ? 1000011 : 2000000011) + 100 * qint64(n);
    world.credit(coin, world.signedIn(), wallet, amount);
    return QStringLiteral("%1 %2 arrive in wallet %3, which ran low")
        .arg(amountText(coin, amount), QLatin1String(coinWord(coin)), quoted(wallet.display));
}

QString signInAsOther(World& world, const Step&)
{
    App& app = world.app();
    // Read before the expiry is reported, because that takes the client to the log-in panel.
    const auto shown = app.screens().shownPanel();
    app.tokenExpiry().check(u"-", shown ? Screens::panelView(*shown) : view::Kestrova);
    // Fixed before signInAs(), which changes who is signed in; the sentence still has to name the
    // new customer.
    const int other = 1 - world.signedIn();
    world.signInAs(other);
    return QStringLiteral("the token expires; sign in as the %1 customer")
        .arg(other == 0 ? QStringLiteral("demo") : QStringLiteral("other"));
}

// Nobody touches the client for the lock's minutes: it signs out; the same
// customer comes back and signs in again.
QString idleSignOut(World& world, const Step&)
{
    world.timers().fire(ClientTimers::IdleLimit);
    // The sign-out must be complete before the World notes it and the customer returns; otherwise
    // its late effects could fall into the new session.
    world.settle();
    world.signedOutByClient();
    world.signInAs(world.signedIn());
    return QStringLiteral(
        "ten minutes pass without input: the client signs out, and the %1 customer signs in again")
        .arg(world.signedIn() == 0 ? QStringLiteral("demo") : QStringLiteral("other"));
}

} // namespace

// Built once on the first call and shared afterwards. Each condition guards its function's
// assumptions: onCoinPanel for those that dereference coinShown(), a present question for answer.
// Keys must be unique, because actionIndex() stops at the first match.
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
        { "time", 8, always, timePasses },
        { "money", 4, always, moneyArrives },
        { "signin", 1, free, signInAsOther },
        { "idle", 1, [](const World& w) { return free(w) && w.timers().isActive(ClientTimers::IdleLimit); },
            idleSignOut },
        { "sendkvt", 4, on<PanelKind::Kestrova>, pay<Member::KvtSend> },
        { "sendbtc", 5, on<PanelKind::Bitcoin>, pay<Member::BtcSend> },
        { "sendpkoin", 5, on<PanelKind::Pocketcoin>, pay<Member::PkoinSend> },
        { "kvttobtc", 3, on<PanelKind::Kestrova>, pay<Member::KvtToBtc> },
        { "kvttopkoin", 3, on<PanelKind::Kestrova>, pay<Member::KvtToPkoin> },
        { "btctokvt", 4, on<PanelKind::Bitcoin>, pay<Member::BtcToKvt> },
        { "pkointokvt", 4, on<PanelKind::Pocketcoin>, pay<Member::PkoinToKvt> },
        { "withdraw", 4, on<PanelKind::Fiat>, pay<Member::Withdrawal> },
        { "buykvt", 4, on<PanelKind::Fiat>, pay<Member::KvtPurchase> },
        { "buybtc", 3, on<PanelKind::Fiat>, pay<Member::BtcPurchase> },
        { "agree", 2, [](const World& w) { return onPanels(w) && paymentShown(w); }, agreeShown },
        { "confirm", 3, [](const World& w) { return onPanels(w) && paymentShown(w); }, confirmShown },
        { "reply", 8, [](const World& w) { return w.paymentDialog() != nullptr; }, replyToDialog },
        { "lose", 1, always, loseAnswer },
        { "pay", 3,
            [](const World& w) {
                // At least one invoice must be open, of either customer; payInvoice() then draws
                // among just those.
                return std::any_of(w.invoices.cbegin(), w.invoices.cend(),
                    [](const World::Invoice& invoice) { return !invoice.paid; });
            },
            payInvoice },
        { "topup", 2, always, topUp },
    };
    return table;
}

const QString& paymentView(Member member)
{
    return *paymentKind(member).view;
}

QString paymentName(Member member)
{
    return QLatin1String(paymentKind(member).name);
}

// Turns a key back into its place in the table, and gives -1 for a key that is not there. The
// place shifts when rows are inserted, while the key stays.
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
