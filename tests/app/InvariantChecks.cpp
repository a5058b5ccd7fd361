/*
 * Compares what the client shows, in its lists, labels, buttons, notices and panels, with what the
 * service behind the World holds, and appends a Problem for each disagreement. A Problem pairs a
 * short kind, often suffixed with the coin, with a sentence giving both sides. The checks share
 * one signature, and invariants() lists them with a key and the rule they enforce, so a caller can
 * run them in a loop without knowing them. Some checks also write to the World: they consume a
 * recorded deletion or reread, mark a credit announced, or flag an invoice, so a second run over
 * the same state can judge differently from the first.
 */
#include "InvariantHarness.h"
#include "InvariantWorld.h"

#include "coins/KvtLedger.h"
#include "coins/NodeLedger.h"
#include "coins/WalletBook.h"
#include "lists/ListModel.h"
#include "texts/Texts.h"
#include "ui/BrowserPanel.h"
#include "ui/PaymentPanel.h"
#include "ui/ToolBar.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <cmath>

namespace kestrova::test::invariants {

namespace {

// The way an invariant broke, per coin: the coins' ledgers differ, so their faults may too.
QString kindOf(const char* kind, Coin coin)
{
    // Indexed by the numeric value of Coin, so the order must follow the enumerators. For the coin
    // with value 1, kindOf("count", coin) gives "count-btc".
    static const char* const codes[] = { "kvt", "btc", "pkoin" };
    return QLatin1String(kind) + u'-' + QLatin1String(codes[int(coin)]);
}

// "1128.5 KVT", "0.0525 BTC": the number before the unit, in cents or satoshis.
std::optional<qint64> amountShown(Coin coin, const QString& text)
{
    // Takes what stands before the first space, or the whole text when there is none, as with the
    // amounts cut out of notices.
    QString number = text.section(u' ', 0, 0);
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Rounds because a decimal fraction is rarely exact in a double: 0.29 times 100 comes out just
    // below 29, and truncating would give 28 and report a false mismatch.
    return std::llround(value * double(unitOf(coin)));
}

// The KVT lists everywhere; a coin's lists while its panel shows them (after
// another customer signed in they still hold the last one's until then).
QList<Coin> coinsChecked(const World& world)
{
    QList<Coin> coins { Coin::Kvt };
    const auto shown = world.coinShown();
    // KVT is already in the list; adding it again would report each of its problems twice.
    if (shown && *shown != Coin::Kvt)
        coins.append(*shown);
    return coins;
}

// What one row of a wallet list displays. A field whose slot the row lacks keeps its default, so a
// missing label reads as an empty text and a missing picture as no lock.
struct ShownWallet {
    QString name;
    QString balance;
    bool lock = false;
};

ShownWallet shownRow(const ListModel& model, int position)
{
    ShownWallet shown;
    // Slot names count rows from 1 while positions count from 0: position 0 is read from
    // "ALabelName1" and "CLabelName1".
    const QString number = QString::number(position + 1);
    for (const rows::Slot& slot : model.row(position).items) {
        if (slot.name == QLatin1String("ALabelName") + number)
            shown.name = slot.text;
        else if (slot.name == QLatin1String("CLabelName") + number)
            shown.balance = slot.text;
        else if (slot.picture == rows::kLockPicture)
            shown.lock = true;
    }
    return shown;
}

// Finds a wallet by its internal name, or returns null when the list has none. The result points
// into the given list, so it holds only while that list lives unchanged.
const BankWallet* bankWallet(const QList<BankWallet>& wallets, const QString& internal)
{
    for (const BankWallet& wallet : wallets) {
        if (wallet.internal == internal)
            return &wallet;
    }
    return nullptr;
}

// The balance the wallet list shows for a wallet, when it shows a number.
std::optional<QString> shownBalance(World& world, Coin coin, const BankWallet& wallet)
{
    const ListModel& model = world.app().book(coin).walletModel();
    const QList<BankWallet>& bank = world.bankWallets(coin);
    // The model's rows and the service's wallets are paired by position. The smaller of the two
    // counts bounds the loop, so neither is read past its end when they disagree.
    for (int position = 0; position < qMin(model.shownRows(), int(bank.size())); ++position) {
        if (bank[position].internal != wallet.internal)
            continue;
        const QString balance = shownRow(model, position).balance;
        // A leading "?" stands for a balance not known yet. It gives the same empty result as a
        // wallet without a row, and the caller takes both as nothing to compare.
        if (balance.startsWith(u'?'))
            return std::nullopt;
        return balance;
    }
    return std::nullopt;
}

// Compares the lists row by row, by position and not by name, so two wallets shown in swapped
// order are reported at both rows if their names differ.
void walletsShown(World& world, QList<Problem>& problems)
{
    for (Coin coin : coinsChecked(world)) {
        const QList<BankWallet>& bank = world.bankWallets(coin);
        const ListModel& model = world.app().book(coin).walletModel();
        const QString word = QLatin1String(coinWord(coin));
        // A wrong count does not end the check: with three rows shown and two wallets held, the
        // count is reported and the first two rows are still compared.
        if (model.shownRows() != bank.size()) {
            problems.append({ kindOf("count", coin),
                QStringLiteral("the %1 wallet list shows %2 wallets, the service holds %3")
                    .arg(word)
                    .arg(model.shownRows())
                    .arg(bank.size()) });
        }
        for (int position = 0; position < qMin(model.shownRows(), int(bank.size())); ++position) {
            const ShownWallet shown = shownRow(model, position);
            const BankWallet& held = bank[position];
            const QString row = QStringLiteral("%1 wallet list row %2").arg(word).arg(position + 1);
            if (shown.name != held.display) {
                problems.append({ kindOf("name", coin),
                    QStringLiteral("%1 shows the name \"%2\", the service holds \"%3\"")
                        .arg(row, shown.name, held.display) });
            }
            // Wrong in both directions: a lock on an unencrypted wallet is reported just like a
            // missing lock on an encrypted one.
            if (shown.lock != held.encrypted) {
                problems.append({ kindOf("encrypted", coin),
                    QStringLiteral("%1 (\"%2\") shows %3 lock, the service holds the wallet %4")
                        .arg(row, held.display, shown.lock ? QStringLiteral("a") : QStringLiteral("no"),
                            held.encrypted ? QStringLiteral("encrypted")
                                           : QStringLiteral("not encrypted")) });
            }
            // A coin wallet's balance is known once the wallet was current ("?" before).
            if (world.balanceStale(coin, held.internal) || shown.balance.startsWith(u'?'))
                continue;
            // A text that is no number gives an empty optional, which is unequal to every balance,
            // so unreadable balances are reported here and not passed over.
            if (amountShown(coin, shown.balance) != held.balance) {
                problems.append({ kindOf("balance", coin),
                    QStringLiteral("%1 (\"%2\") shows the balance %3, the service holds %4")
                        .arg(row, held.display, shown.balance, amountText(coin, held.balance)) });
            }
        }
    }
}

// Checks that the book has a current wallet and that the service still holds it, matched by
// internal name. Several other checks skip a book without a valid current wallet and leave that
// case to this one.
void currentWalletExists(World& world, QList<Problem>& problems)
{
    for (Coin coin : coinsChecked(world)) {
        const QList<BankWallet>& bank = world.bankWallets(coin);
        // With no wallets at the service there is nothing that could be current, so a book without
        // a current wallet is right.
        if (bank.isEmpty())
            continue;
        const WalletBook& book = world.app().book(coin);
        const QString word = QLatin1String(coinWord(coin));
        if (!book.hasWallet()) {
            problems.append({ kindOf("none", coin),
                QStringLiteral("there is no current %1 wallet (row %2), the service holds %3")
                    .arg(word)
                    .arg(book.currentWallet())
                    .arg(bank.size()) });
        } else if (!bankWallet(bank, book.currentWalletInternalName())) {
            problems.append({ kindOf("gone", coin),
                QStringLiteral("the current %1 wallet, row %2 \"%3\", is not among the service's wallets")
                    .arg(word)
                    .arg(book.currentWallet())
                    .arg(book.currentWalletName()) });
        }
    }
}

// Takes the current wallet from the client's book, looks it up at the service, and compares the
// name label, each available amount and the lock state with what was found.
void labelsShown(World& world, QList<Problem>& problems)
{
    for (Coin coin : coinsChecked(world)) {
        const WalletBook& book = world.app().book(coin);
        // Null both when the book has no current wallet and when the service does not know it.
        // Either way there is nothing to compare the labels with.
        const BankWallet* held = book.hasWallet()
            ? bankWallet(world.bankWallets(coin), book.currentWalletInternalName())
            : nullptr;
        if (!held)
            continue;
        const QString word = QLatin1String(coinWord(coin));
        // Staleness excuses only the amounts below; the name and the lock state are compared
        // regardless.
        const bool stale = world.balanceStale(coin, held->internal);
        struct Label {
            QString where;
            const TextField* field;
        };
        QList<Label> labels;
        // Both branches below set this before it is read.
        const TextField* name = nullptr;
        if (coin == Coin::Kvt) {
            KvtLedger& kvt = world.app().kvt();
            name = &kvt.walletName;
            // Must keep the order of KvtLedger::WalletList and have at least WalletListCount
            // entries, because the loop uses one index for the text and the enumerator.
            static const char* const lists[] = { "main list", "send list", "KVT to BTC exchange list",
                "KVT to PKOIN exchange list", "withdrawal list" };
            for (int list = 0; list < KvtLedger::WalletListCount; ++list)
                labels.append({ QLatin1String(lists[list]), &kvt.available(KvtLedger::WalletList(list)) });
        } else {
            NodeLedger& ledger = world.app().nodeLedger(coin);
            name = &ledger.walletName;
            labels.append({ QStringLiteral("balance card"), &ledger.available });
            labels.append({ QStringLiteral("send and exchange panels"), &ledger.panelAvailable });
        }
        if (name->text() != held->display) {
            problems.append({ kindOf("name", coin),
                QStringLiteral("the %1 panel names the current wallet \"%2\", the service holds \"%3\"")
                    .arg(word, name->text(), held->display) });
        }
        for (const Label& label : labels) {
            const QString text = label.field->text();
            // An empty label claims no amount. Without this test it would fail to parse and be
            // reported as a mismatch.
            if (text.isEmpty() || stale)
                continue;
            if (amountShown(coin, text) != held->balance) {
                problems.append({ kindOf("available", coin),
                    QStringLiteral(
                        "the %1 available label beside the %2 reads \"%3\" for \"%4\", the service "
                        "holds %5")
                        .arg(word, label.where, text, held->display, amountText(coin, held->balance)) });
            }
        }
        // What the lock button opens: encrypting, or changing the passphrase.
        if (book.currentWalletEncrypted() != held->encrypted) {
            problems.append({ kindOf("lock", coin),
                QStringLiteral("the %1 lock button offers to %2 \"%3\", which the service holds %4")
                    .arg(word,
                        book.currentWalletEncrypted() ? QStringLiteral("change the passphrase of")
                                                      : QStringLiteral("encrypt"),
                        held->display,
                        held->encrypted ? QStringLiteral("encrypted") : QStringLiteral("not encrypted")) });
        }
        // The comparison above covers the book's state; this one covers the text the button itself
        // carries, which could lag behind the book. Both report the same kind, and a button that
        // is not found is passed over.
        if (coin == Coin::Kvt) {
            const auto* lock = world.window().findChild<QToolButton*>(QStringLiteral("ButtonLockWallet"));
            const QString expected
                = held->encrypted ? texts::tr("Change wallet passphrase") : texts::tr("Encrypt wallet");
            if (lock && lock->accessibleName() != expected) {
                problems.append({ kindOf("lock", coin),
                    QStringLiteral("the KVT lock button says \"%1\" for \"%2\"")
                        .arg(lock->accessibleName(), held->display) });
            }
        }
    }
}

// The lists of the panel shown mark the current wallet: what the user sees
// chosen is what the panel's buttons act on.
void currentWalletMarked(World& world, QList<Problem>& problems)
{
    // The fiat view counts as KVT. When neither it nor a coin's panel is shown, no list is on
    // screen to judge.
    const auto coin = world.fiatShown() ? std::optional<Coin>(Coin::Kvt) : world.coinShown();
    if (!coin)
        return;
    WalletBook& book = world.app().book(*coin);
    if (!book.hasWallet())
        return;
    // The KVT ledger and the node ledgers have their own numbers of wallet lists, so the bound
    // depends on the coin.
    const int lists = *coin == Coin::Kvt ? int(KvtLedger::WalletListCount) : int(NodeLedger::WalletListCount);
    for (int list = 0; list < lists; ++list) {
        // Model rows count from 0 and current wallets from 1. A list that marks nothing has an
        // invalid index with row -1, so it appears in the report as row 0.
        const int marked = book.walletSelection(list).currentIndex().row() + 1;
        if (marked != book.currentWallet()) {
            problems.append({ kindOf("marked", *coin),
                QStringLiteral("%1 list %2 marks row %3, the current wallet is row %4 \"%5\"")
                    .arg(QLatin1String(coinWord(*coin)))
                    .arg(list)
                    .arg(marked)
                    .arg(book.currentWallet())
                    .arg(book.currentWalletName()) });
        }
    }
}

// A notice names the newest incoming amount; the harness's amounts tell
// which credit that is.
void noticesAnnounceNews(World& world, QList<Problem>& problems)
{
    // Captures the number and its unit, written without a space between commas: ", 12.50KVT, "
    // gives "12.50" and "KVT".
    static const QRegularExpression amount(QStringLiteral(", ([-+]?[0-9.,]+)(KVT|BTC|PKOIN), "));
    // Anchored at the end of the notice, so only a closing ", and 2 more" counts as further
    // transactions.
    static const QRegularExpression more(QStringLiteral(", and (\\d+) more$"));
    for (const QString& body : std::as_const(world.notices)) {
        const QRegularExpressionMatch match = amount.match(body);
        if (!match.hasMatch()) {
            problems.append(
                { QStringLiteral("unread"), QStringLiteral("a notice without an amount: %1").arg(body) });
            continue;
        }
        const QString code = match.captured(2);
        // The pattern admits only these three codes, so whatever is neither KVT nor BTC is PKOIN.
        const Coin coin = code == QLatin1String("KVT") ? Coin::Kvt
            : code == QLatin1String("BTC")             ? Coin::Btc
                                                       : Coin::Pkoin;
        const auto value = amountShown(coin, match.captured(1));
        World::Credit* named = nullptr;
        for (World::Credit& credit : world.credits) {
            // Looks for the first fresh credit of that coin and amount that no notice has used
            // yet. An amount that did not parse equals no credit, so such a notice is reported as
            // false.
            if (credit.coin == coin && credit.fresh && !credit.announced && credit.amount == value) {
                named = &credit;
                break;
            }
        }
        if (!named) {
            problems.append({ QStringLiteral("false"),
                QStringLiteral("a notice though no money reached that wallet since its last read: \"%1\"")
                    .arg(body) });
            continue;
        }
        // Uses up the credit: two notices of the same amount need two credits, and a repeated
        // notice finds none left.
        named->announced = true;
        const QRegularExpressionMatch others = more.match(body);
        // The amount named counts as one, so "and 2 more" claims three transactions and a notice
        // without that ending claims one.
        const int claimed = 1 + (others.hasMatch() ? others.captured(1).toInt() : 0);
        int arrived = 0;
        // Counts the fresh credits of the same wallet, including those announced before.
        for (const World::Credit& credit : std::as_const(world.credits))
            arrived += credit.fresh && credit.coin == coin && credit.wallet == named->wallet ? 1 : 0;
        // Only claiming too many is wrong. Three claimed where two arrived is reported; one
        // claimed where three arrived passes.
        if (claimed > arrived) {
            problems.append({ QStringLiteral("more"),
                QStringLiteral("a notice counts %1 new transactions where %2 arrived: \"%3\"")
                    .arg(claimed)
                    .arg(arrived)
                    .arg(body) });
        }
    }
}

// Exactly one of toolbar and browser may be visible, so equal states are the fault: both visible
// gives "over", both hidden gives "hidden".
void toolbarUnlessBrowser(World& world, QList<Problem>& problems)
{
    const bool toolbar = world.window().toolBar()->isVisible();
    const bool browser = world.window().browser()->isVisible();
    if (toolbar == browser) {
        problems.append({ browser ? QStringLiteral("over") : QStringLiteral("hidden"),
            browser ? QStringLiteral("the toolbar shows over the browser")
                    : QStringLiteral("the toolbar is hidden while the browser is not shown") });
    }
}

// OK to a delete question deletes what the question named, or nothing.
void answerActsOnItsQuestion(World& world, QList<Problem>& problems)
{
    if (!world.removal)
        return;
    // Copied before the reset, which destroys the original. Clearing the record makes each
    // deletion judged once, against the state right after it.
    const World::Removal removal = *world.removal;
    world.removal.reset();
    const World::Question& question = removal.question;
    QStringList after;
    for (const auto& [id, shown] : world.deletable(question))
        after.append(id);
    for (const auto& [id, shown] : removal.before) {
        // Whatever was there before and is gone now was deleted. With A, B and C before, B named
        // and only A left, C is reported and B is not. A named target that is still there passes,
        // as do entries added since.
        if (!after.contains(id) && id != question.targetId) {
            problems.append({ question.wallet ? QStringLiteral("wallet") : QStringLiteral("address"),
                QStringLiteral("the question named %1 \"%2\", OK deleted \"%3\"")
                    .arg(question.wallet ? QStringLiteral("the wallet") : QStringLiteral("the address"),
                        question.target, shown) });
        }
    }
}

// The audit returns a description of what it found, or nothing when the books balance.
void auditBalanced(World& world, QList<Problem>& problems)
{
    if (const auto found = world.audit())
        problems.append(
            { QStringLiteral("unbalanced"), QStringLiteral("the bank's audit finds: %1").arg(*found) });
}

// A payment leaves the balances it moved unread until the reads after it:
// they are due, and once run they have read every KVT wallet and the current
// wallet of each coin it moved, whose balances the other checks then compare.
void balancesReadAfterPayments(World& world, QList<Problem>& problems)
{
    // First half of the rule: while a payment's balances are unread, the timer for the reads must
    // be running, or nothing is due to refresh them.
    if (world.paymentsUnread() && !world.timers().isActive(ClientTimers::AfterSend)) {
        problems.append({ QStringLiteral("unarmed"),
            QStringLiteral("a payment went out and no reads after it are due") });
    }
    if (!world.rereads)
        return;
    // Takes the record and empties it in one step, so each round of reads is judged once, even if
    // the customer test below drops it.
    const World::Rereads rereads = *std::exchange(world.rereads, std::nullopt);
    // Reads made for one customer say nothing about the wallets of whoever is signed in now.
    if (rereads.customer != world.signedIn())
        return;
    for (int paid : rereads.coins) {
        const Coin coin = Coin(paid);
        const WalletBook& book = world.app().book(coin);
        for (const BankWallet& wallet : world.bankWallets(coin)) {
            // The expected reach of the reads: all KVT wallets, but for another coin only the
            // current one. Its other wallets may keep an old balance without being reported.
            const bool read = coin == Coin::Kvt || wallet.internal == book.currentWalletInternalName();
            if (!read || !world.paidStale(coin, wallet.internal))
                continue;
            const auto shown = shownBalance(world, coin, wallet);
            // A wallet still marked as unread is a fault only if it shows a number that differs
            // from the service's.
            if (!shown || amountShown(coin, *shown) == wallet.balance)
                continue;
            problems.append({ kindOf("unread", coin),
                QStringLiteral(
                    "the reads after a payment ran, but did not read the %1 wallet \"%2\" again: it "
                    "shows the balance %3, the service holds %4")
                    .arg(QLatin1String(coinWord(coin)), wallet.display, *shown,
                        amountText(coin, wallet.balance)) });
        }
    }
}

// Confirm shows for a calculation the user agreed to: a flow that ended
// took the agreement with it.
void confirmOnlyWhenAgreed(World& world, QList<Problem>& problems)
{
    // Goes through every member's panel, not just the one on screen.
    for (int member = 0; member < kMemberCount; ++member) {
        if (world.ticked[std::size_t(member)])
            continue;
        const auto* panel = world.window().findChild<PaymentPanel*>(paymentView(Member(member)));
        // isVisibleTo() asks whether the button would show if its panel did, so a Confirm left
        // over on a hidden panel is caught too. isVisible() would be false there.
        if (!panel || !panel->confirmButton()->isVisibleTo(panel))
            continue;
        problems.append({ QStringLiteral("unticked"),
            QStringLiteral("the %1 panel shows Confirm, but its agreement was not ticked since its last flow")
                .arg(paymentName(Member(member))) });
    }
}

// Its coins arrive at most once, always out of its own payment; and once its
// payment was reported to the client and the delivery timer has fired since,
// they have arrived, unless another customer is signed in: the delivery then
// waits in its customer's book for their next sign-in.
void paidInvoicesDeliveredOnce(World& world, QList<Problem>& problems)
{
    // While the delivery timer runs, a missing delivery is merely pending, so it is not reported
    // as "never".
    const bool deliveryDue = world.timers().isActive(ClientTimers::Delivery);
    for (World::Invoice& invoice : world.invoices) {
        const World::Purchase& purchase = invoice.purchase;
        const QString what = QStringLiteral("invoice No. %1 of the %2 customer (%3 %4 to %5)")
                                 .arg(invoice.number,
                                     invoice.customer == 0 ? QStringLiteral("demo") : QStringLiteral("other"),
                                     amountText(invoice.coin, purchase.amount),
                                     QLatin1String(coinWord(invoice.coin)), purchase.address);
        // Tested before the payment, so a double delivery is reported whether or not the invoice
        // is paid.
        if (invoice.deliveries > 1) {
            problems.append({ kindOf("twice", invoice.coin),
                QStringLiteral("%1 was delivered %2 times").arg(what).arg(invoice.deliveries) });
            continue;
        }
        if (!invoice.paid)
            continue;
        if (invoice.deliveries == 1) {
            // One delivery is the right number, but the invoice's own payment must have been
            // closed by it; if that is still open, the coins came from somewhere else.
            if (world.settled(invoice) == false) {
                problems.append({ kindOf("elsewhere", invoice.coin),
                    QStringLiteral("%1 was delivered, but not out of its payment, which is still open")
                        .arg(what) });
            }
            continue;
        }
        // A missing delivery is judged only once the payment was reported, no timer is pending,
        // the destination exists and its customer is signed in. Except for a lost destination,
        // these states can change, and a later run then judges the invoice again.
        if (!invoice.reported || deliveryDue || invoice.destinationGone
            || invoice.customer != world.signedIn())
            continue;
        // With the destination gone, the coins have nowhere to arrive. The flag stays set, so
        // later runs do not report this invoice as undelivered even if the address is held again.
        if (!world.destinationHeld(invoice)) {
            invoice.destinationGone = true;
            continue;
        }
        problems.append({ kindOf("never", invoice.coin),
            QStringLiteral("%1 was paid and its payment reported to the client, but it was not delivered")
                .arg(what) });
    }
}

} // namespace

// Gives out the table of checks, built on the first call and kept until the program ends, so
// callers may hold on to the reference.
const QList<Invariant>& invariants()
{
    // Each entry holds a key, the rule in words and the function that checks it. A new check takes
    // effect only through an entry here, since the functions are local to this source file.
    static const QList<Invariant> table {
        { "wallets", "every wallet shown is as the service holds it", walletsShown },
        { "labels",
            "the current wallet's name, available amounts and lock button are as the service holds them",
            labelsShown },
        { "current", "the current wallet exists", currentWalletExists },
        { "marked", "every list of the panel shown marks the current wallet", currentWalletMarked },
        { "notices", "no notice unless money reached that wallet since its last read", noticesAnnounceNews },
        { "toolbar", "the toolbar shows unless the browser does", toolbarUnlessBrowser },
        { "question", "OK to a delete question acts on what the question named", answerActsOnItsQuestion },
        { "audit", "the bank's audit is balanced", auditBalanced },
        { "balances", "every shown balance equals the bank's: the reads after a payment read what it moved",
            balancesReadAfterPayments },
        { "confirm", "no Confirm is visible on a panel whose agreement was not ticked since its last flow",
            confirmOnlyWhenAgreed },
        { "delivered", "every paid invoice is delivered exactly once", paidInvoicesDeliveredOnce },
    };
    return table;
}

} // namespace kestrova::test::invariants
