/*
 * Carries a payment from a confirm button to its result. tick() feeds the panels' fields, balances
 * and rates to the calculators, and confirm() lets a payment through if the fresh figures allow
 * it. newRun() then freezes those figures in a Run, start() hands it to a task, and the flow
 * functions send its steps through moneyStep(), pass the reply to apply() or the delivery
 * messages, and leave an outcome that concluded() settles on the panel, the journal and the
 * purchase book. Purchases take two runs: one orders an invoice, and once the poll reports it
 * paid, a timed queue starts the other to deliver it.
 */
#include "payments/Payments.h"

#include "money/Rates.h"
#include "navigation/Dialogs.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "net/Requests.h"
#include "net/Tasks.h"
#include "net/Transport.h"
#include "payments/LostAnswers.h"
#include "session/Forms.h"
#include "session/Session.h"
#include "texts/Texts.h"
#include "values/LocalTime.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcPayments, "kestrova.payments")

namespace kestrova {

namespace {

// What the flows need to know of a panel without asking its sheet. The view is held by reference,
// so it must name a string that lives as long as the table.
struct MemberLine {
    Member member;
    const QString& view;
    std::optional<Coin> paying; // the wallet that pays; purchases have none
    bool optionChecked;
};

// The rows must stand in the order of the Member values, because line() uses the value as an
// index. A row out of place would fade out the wrong view or charge the wrong wallet.
const MemberLine kMembers[kMemberCount] = {
    { Member::KvtSend, view::SendKvt, Coin::Kvt, true },
    { Member::PkoinSend, view::SendPkoin, Coin::Pkoin, false },
    { Member::KvtToBtc, view::ExchangeKvtToBtc, Coin::Kvt, false },
    { Member::KvtToPkoin, view::ExchangeKvtToPkoin, Coin::Kvt, false },
    { Member::PkoinToKvt, view::ExchangePkoinToKvt, Coin::Pkoin, false },
    { Member::BtcSend, view::SendBtc, Coin::Btc, false },
    { Member::BtcToKvt, view::ExchangeBtcToKvt, Coin::Btc, false },
    { Member::Withdrawal, view::Withdrawal, Coin::Kvt, false },
    { Member::BtcPurchase, view::BuyBtc, std::nullopt, false },
    { Member::KvtPurchase, view::BuyKvt, std::nullopt, false },
};

// The index is not checked: a value outside the table reads past its end.
const MemberLine& line(Member member)
{
    return kMembers[int(member)];
}

// The service's BTC or PKOIN that a member's calculator weighs the amount against.
std::optional<Coin> serviceCoin(Member member)
{
    switch (member) {
    case Member::KvtToBtc:
    case Member::BtcPurchase:
        return Coin::Btc;
    case Member::KvtToPkoin:
        return Coin::Pkoin;
    default:
        return std::nullopt;
    }
}

} // namespace

// Builds the sheets and wires the timers, but starts none of them: the tick waits for
// startTicking(), the others for a flow, a sign-in or a reply.
Payments::Payments(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Dialogs& dialogs, SharedForms& forms, const Rates& rates, WalletAccess wallets, PurchaseBook& purchases,
    FlowJournal& journal, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_rates(rates)
    , m_wallets(std::move(wallets))
    , m_purchases(purchases)
    , m_journal(journal)
{
    // Gives a sheet the addresses of the form fields it shares, in the order destination, amount,
    // comment, holder. nullptr marks a field that is not shared, and a member without a case
    // shares none.
    const auto shared = [&forms](Member member) -> PaymentSheet::Shared {
        switch (member) {
        case Member::KvtSend:
            return { &forms.sendKvtAddress, &forms.sendKvtAmount, &forms.sendKvtComment, nullptr };
        case Member::BtcSend:
            return { &forms.sendBtcAddress, &forms.sendBtcAmount, &forms.sendBtcComment, nullptr };
        case Member::Withdrawal:
            return { &forms.withdrawalIban, nullptr, nullptr, &forms.withdrawalHolder };
        case Member::KvtPurchase:
            return { &forms.buyKvtAddress, nullptr, nullptr, nullptr };
        case Member::BtcPurchase:
            return { nullptr, nullptr, &forms.buyBtcComment, nullptr };
        default:
            return {};
        }
    };
    // Fills the slots by member value. sheet() dereferences its slot unchecked, so a member
    // without a row here would crash on first use.
    for (const MemberLine& member : kMembers)
        m_sheets[int(member.member)]
            = std::make_unique<PaymentSheet>(member.member, shared(member.member), member.optionChecked);

    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &Payments::tick);
    // concluded() restarts this timer, so flows that end close together share one round of reads.
    // With ends at 0 s and 1.5 s, both actions are read at 3.5 s.
    m_afterSend.setInterval(2000);
    m_afterSend.setSingleShot(true);
    connect(&m_afterSend, &QTimer::timeout, this, [this] {
        Chain reads;
        // The list is emptied as it is taken, so an action noted from here on belongs to the next
        // round. An action noted twice adds its reads twice.
        for (Action action : std::exchange(m_pendingRereads, {}))
            reads.part(rereads(action));
        m_requests.run(reads);
    });
    m_poll.setInterval(10000);
    connect(&m_poll, &QTimer::timeout, this, &Payments::RefreshPayments);
    // Both fire once and are started again by hand while their queue holds something, so an empty
    // queue costs no wake-ups.
    for (QTimer* timer : { &m_delivery, &m_purchaseMessage }) {
        timer->setInterval(1000);
        timer->setSingleShot(true);
    }
    connect(&m_delivery, &QTimer::timeout, this, &Payments::deliverNext);
    // Each delivery's answer is shown, one after the other.
    connect(&m_purchaseMessage, &QTimer::timeout, this, [this] {
        if (m_deliveryReplies.empty())
            return;
        const BannerMessage message = reply::delivery(m_deliveryReplies.front());
        m_deliveryReplies.pop_front();
        m_banner.show(message.text, message.seconds, message.height);
        // The next reply waits as long as this message is displayed: 5 seconds give 5000 ms.
        // start() with a time also replaces the timer's interval, which is why Deliver() names its
        // 1000 ms.
        if (!m_deliveryReplies.empty())
            m_purchaseMessage.start(message.seconds * 1000);
    });
}

Payments::~Payments() = default;

// Gathers the input of the whole set of panels, runs the calculators once, and redraws just the
// panels whose bit is set in the result.
void Payments::tick()
{
    TickInput input;
    input.scanPanelShown = m_navigator.isVisible(view::ScanQrCode);
    // Nothing is recomputed behind the scan panel; the views keep the figures of the last full
    // tick.
    if (input.scanPanelShown)
        return;
    input.rates = m_rates.values();
    input.format = &m_session.numbers();
    input.language = m_session.languageCode();
    for (const MemberLine& member : kMembers) {
        CalculatorInput& panel = input.panels[int(member.member)];
        // This assignment replaces the whole input, so the balance, the passphrase column and the
        // service's stock have to be added after it.
        panel = sheet(member.member).input();
        if (member.paying) {
            panel.balance = m_wallets.balance(*member.paying);
            panel.passphraseColumn = m_wallets.current(*member.paying).passphraseColumn;
        }
        // For the other members the stock keeps the value that the sheet's input gave it.
        if (const auto coin = serviceCoin(member.member))
            panel.available = m_wallets.serviceAvailable(*coin);
    }
    const unsigned changed = m_calculators.run(input);
    for (const MemberLine& member : kMembers) {
        if (!(changed & CalculatorTick::bit(member.member)))
            continue;
        const CalculatorView& view = m_calculators.view(member.member);
        // Without usable rates the box stays as it was, but nothing can be confirmed.
        if (view.idle)
            sheet(member.member).rest(view);
        else
            sheet(member.member).show(view);
    }
}

void Payments::confirm(Member member)
{
    confirmChecked(member, true);
}

// The gate before a payment. It runs once for the button and, if a repeat question was asked, once
// more for its OK; askRepeat is false the second time, or the same question would come back
// without end.
void Payments::confirmChecked(Member member, bool askRepeat)
{
    PaymentSheet& panel = sheet(member);
    // A second click while the first payment is under way ends here, before a question is asked.
    if (panel.inFlight.value())
        return;
    // The figures sent are those the fields hold now, not those of the last tick.
    tick();
    if (!panel.view().confirmVisible)
        return;
    if (askRepeat) {
        if (const auto question = repeatQuestion(member)) {
            // OK goes through the checks again: the figures may have changed meanwhile.
            m_dialogs.confirm(*question, QStringLiteral("OnRepeatSendDialog"),
                [this, member] { confirmChecked(member, false); });
            return;
        }
    }
    start(newRun(member));
}

// Looks for an earlier payment like this one and words the question. The result is empty when
// nothing was found, when the ledger lookup was not handed in, and for purchases, which have no
// case that looks.
std::optional<QString> Payments::repeatQuestion(Member member)
{
    const PaymentSheet& panel = sheet(member);
    const PaymentValues& values = panel.view().values;
    std::optional<QDateTime> earlier;
    const char* question = nullptr;
    // Finds an exchange or withdrawal by how its comment opens, so these texts must match the
    // comments in the history letter for letter, the closing space included.
    const auto transfer = [&](Coin coin, const char* opening, double amount) {
        if (m_wallets.recentTransfer)
            earlier = m_wallets.recentTransfer(coin, QLatin1String(opening), amount);
    };
    switch (member) {
    case Member::KvtSend:
    case Member::BtcSend:
    case Member::PkoinSend:
        if (m_wallets.recentSend)
            earlier = m_wallets.recentSend(*line(member).paying, panel.destination.text(), values.amount);
        question = "You already sent this amount to this address on %1. Send it again?";
        break;
    case Member::KvtToBtc:
        transfer(Coin::Kvt, "Exchange KVT for BTC. ", values.sent);
        question = "You already exchanged this amount on %1. Exchange it again?";
        break;
    case Member::KvtToPkoin:
        transfer(Coin::Kvt, "Exchange KVT for PKOIN. ", values.sent);
        question = "You already exchanged this amount on %1. Exchange it again?";
        break;
    case Member::BtcToKvt:
        // The search runs in the KVT history although BTC is paid, so it takes the amount
        // received. When 0.01 BTC bring 500 KVT, it looks for 500.
        transfer(Coin::Kvt, "Exchange BTC for KVT. ", values.received);
        question = "You already exchanged this amount on %1. Exchange it again?";
        break;
    case Member::PkoinToKvt:
        transfer(Coin::Kvt, "Exchange PKOIN for KVT. ", values.received);
        question = "You already exchanged this amount on %1. Exchange it again?";
        break;
    case Member::Withdrawal:
        transfer(Coin::Kvt, "Withdrawal KVT to IBAN. ", values.amount);
        question = "You already withdrew this amount on %1. Withdraw it again?";
        break;
    case Member::BtcPurchase:
    case Member::KvtPurchase:
        break;
    }
    if (!earlier || question == nullptr)
        return std::nullopt;
    // The time goes in after the translation, so the text is looked up with its %1 still in place.
    return texts::tr(question).arg(QLocale().toString(*earlier, QLocale::ShortFormat));
}

// Takes a copy of what the flow will need, so that later edits of the panel cannot change a
// payment under way. The braces fill Run by position: a field added to the struct must be added
// here in the same place.
Payments::Run Payments::newRun(Member member, std::optional<PendingInvoice> invoice)
{
    Run run { member, {}, {}, {}, exchangeAccount(), {}, 0, {}, std::move(invoice), {}, m_session.user.email,
        Run::Outcome::Unknown };
    // A delivery uses the figures stored with its invoice, not the panel's, which may have been
    // changed or cleared since the purchase.
    if (run.invoice) {
        run.fields = run.invoice->fields;
        run.values = run.invoice->values;
    } else {
        const std::optional<Coin> paying = line(member).paying;
        if (paying) {
            run.wallet = m_wallets.current(*paying);
            run.fields = fieldsOf(member, *paying);
        } else {
            // A purchase spends from no wallet, so run.wallet stays empty and passphrase, option
            // and holder are not read.
            const PaymentSheet& panel = sheet(member);
            run.fields.destination = panel.destination.text();
            run.fields.amount = panel.amount.text();
            run.fields.comment = panel.comment.text();
        }
        run.values = sheet(member).view().values;
    }
    // One id for each possible step, three at most. Without this service setting they stay empty,
    // and answerLost() takes an empty id as the sign that a retry cannot be offered.
    if (m_session.service.requestIds) {
        for (QString& id : run.requestIds)
            id = QUuid::createUuid().toString(QUuid::Id128);
        // Every try of a delivery carries the one id its invoice keeps.
        if (run.invoice)
            run.requestIds[0] = run.invoice->deliveryId;
    }
    // The run's key in the journal, made even when the bank reads no request ids. A retry keeps
    // it.
    run.id = QUuid::createUuid().toString(QUuid::Id128);
    return run;
}

// Entry for new payments, deliveries and retries alike. A delivery has no button to hold, so it
// can run while its purchase panel is in use; a retry passes the same check as a new payment and
// does nothing if the panel is busy.
void Payments::start(Run run)
{
    const bool ownsButton = !run.invoice;
    if (ownsButton) {
        PaymentSheet& panel = sheet(run.member);
        if (panel.inFlight.value())
            return;
        panel.inFlight.setValue(true);
    }
    // Counted after the check above, so that each count is matched by the one concluded() takes
    // off.
    ++m_flows;
    if (run.invoice)
        m_deliveriesInFlight.insert(run.invoice->deliveryId);
    // The task and its conclusion share this one Run: the outcome the flow writes is the one
    // concluded() reads. The delivery id had to be noted before, as the move empties run.
    auto state = std::make_shared<Run>(std::move(run));
    m_requests.start([this, state] { runFlow(*state); }, [this, state] { concluded(*state); });
}

// The purchase members give the delivery actions, since concluded() asks for reads after a
// delivery but not after an order. The final return serves values outside the enum.
Action Payments::actionOf(Member member)
{
    switch (member) {
    case Member::KvtSend:
        return Action::SendKvt;
    case Member::BtcSend:
        return Action::SendBtc;
    case Member::PkoinSend:
        return Action::SendPkoin;
    case Member::KvtToBtc:
        return Action::ExchangeKvtToBtc;
    case Member::KvtToPkoin:
        return Action::ExchangeKvtToPkoin;
    case Member::BtcToKvt:
        return Action::ExchangeBtcToKvt;
    case Member::PkoinToKvt:
        return Action::ExchangePkoinToKvt;
    case Member::Withdrawal:
        return Action::Withdrawal;
    case Member::BtcPurchase:
        return Action::DeliverBtc;
    case Member::KvtPurchase:
        return Action::DeliverKvt;
    }
    return Action::SendKvt;
}

// Settles a run however it ended, in a fixed order: counters first, so that they are right even
// when shutting down, then journal, panel and book, and the signal last, so that its listeners
// find the panel reset.
void Payments::concluded(const Run& run)
{
    --m_flows;
    if (run.invoice)
        m_deliveriesInFlight.remove(run.invoice->deliveryId);
    // Cut off by quitting: the journal keeps the step for the next sign-in.
    if (m_requests.tasks().isShuttingDown())
        return;
    if (run.outcome == Run::Outcome::NotSent) {
        // Another customer signed in: a delivery waits in its account's book,
        // and a step begun before is in its account's journal, both for that
        // account's next sign-in.
        if (!run.invoice) {
            PaymentSheet& panel = sheet(run.member);
            panel.inFlight.setValue(false);
            panel.conclude(false);
            // Copied because replace() changes the string in place and the run is const. The
            // account name is displayed with @ wherever it holds $.
            QString customer = run.customer;
            m_dialogs.inform(
                texts::tr("Not sent: %1 is no longer signed in.").arg(customer.replace(u'$', u'@')));
        }
        emit flowEnded();
        return;
    }
    // Reached for a lost answer too, as the user has been told of it by then. An order for an
    // invoice comes here without having noted a step.
    m_journal.end(run.id);
    if (!run.invoice) {
        PaymentSheet& panel = sheet(run.member);
        panel.inFlight.setValue(false);
        panel.conclude(run.outcome == Run::Outcome::Done);
    } else if (run.outcome != Run::Outcome::Unknown) {
        // Outcome Unknown means no answer came: the invoice then stays in the book, and
        // resumePurchases() queues it again.
        m_purchases.delivered(*run.invoice);
    }
    // An invoice moves nothing yet; its delivery reads what arrived.
    if (run.invoice || (run.member != Member::BtcPurchase && run.member != Member::KvtPurchase)) {
        m_pendingRereads.push_back(actionOf(run.member));
        m_afterSend.start();
    }
    emit flowEnded();
}

// Running flows are not stopped here; moneyStep() halts them at their next step if the signed-in
// email has changed by then. The calculator tick and the delivery messages go on.
void Payments::endSession()
{
    // They would go out without a token; a delivery marked in the book is sent
    // again, with its id, after the next sign-in.
    for (QTimer* timer : { &m_afterSend, &m_poll, &m_delivery })
        timer->stop();
    m_pendingRereads.clear();
    m_deliveries.clear();
    for (const auto& panel : m_sheets)
        panel->clearFigures();
}

// Picks the flow by member. The step is left to the flow itself, which lets a retried run enter
// the same function and skip what is already done.
void Payments::runFlow(Run& run)
{
    switch (run.member) {
    case Member::KvtSend:
        SendKVT(run);
        break;
    case Member::BtcSend:
        SendCoin(run, Coin::Btc);
        break;
    case Member::PkoinSend:
        SendCoin(run, Coin::Pkoin);
        break;
    case Member::KvtToBtc:
        ExchangeKVTToCoin(run, Coin::Btc);
        break;
    case Member::KvtToPkoin:
        ExchangeKVTToCoin(run, Coin::Pkoin);
        break;
    case Member::BtcToKvt:
        ExchangeCoinToKVT(run, Coin::Btc);
        break;
    case Member::PkoinToKvt:
        ExchangeCoinToKVT(run, Coin::Pkoin);
        break;
    case Member::Withdrawal:
        WithdrawalKVTToIBAN(run);
        break;
    case Member::BtcPurchase:
    case Member::KvtPurchase:
        // Both stages of a purchase share a member; the invoice tells them apart.
        if (run.invoice)
            Deliver(run);
        else
            Buy(run);
        break;
    }
}

// Reads the panel, but may change it as well: the passphrase is cleared before the fields are
// copied, so the cleared value is the one that goes out.
PaymentFields Payments::fieldsOf(Member member, Coin payingCoin)
{
    PaymentSheet& panel = sheet(member);
    // No stale passphrase goes out for a wallet that has none.
    if (!calculator::isEncrypted(m_wallets.current(payingCoin).passphraseColumn))
        panel.passphrase.clear();
    PaymentFields fields;
    fields.destination = panel.destination.text();
    fields.amount = panel.amount.text();
    fields.passphrase = panel.passphrase.text();
    fields.comment = panel.comment.text();
    fields.option = panel.option.value();
    fields.holderName = panel.holder.text();
    return fields;
}

ExchangeAccount Payments::exchangeAccount() const
{
    return { m_session.exchangeAccount, m_session.exchangePassphrase };
}

// Sends the run's current step and returns the reply. The customer check, the journal note and the
// URL are made in one callback, in that order, so a step that is refused here leaves no note and
// one that goes out has been noted.
QString Payments::moneyStep(Run& run, const StepUrl& url)
{
    // Chosen by step, so a retried step repeats its own id and the next step gets another. The
    // step must lie between 0 and 2.
    const QString id = run.requestIds[std::size_t(run.step)];
    try {
        return m_requests.get(
            [&] {
                // Checked at each step rather than once at the start, because another customer can
                // sign in between two steps of one exchange.
                if (run.customer != m_session.user.email) {
                    run.outcome = Run::Outcome::NotSent;
                    throw TaskEnded();
                }
                m_journal.begin({ run.id, run.member, run.step, run.values });
                return url(m_session.requestContext(), id);
            },
            { .expiryPanel = {}, .failureToldByCaller = true });
    } catch (const TransportFailure&) {
        if (!m_requests.tasks().isShuttingDown()) {
            const Run lost = run;
            // Captures by reference, here as in the other onUi calls, so onUi must not return
            // before the work is done.
            m_requests.onUi([&] { answerLost(lost); });
        }
        // Thrown on so that the flow function is left at once: no later step goes out and the
        // outcome stays Unknown.
        throw;
    }
}

void Payments::answerLost(const Run& run)
{
    const QString text = lost::message(run.member, run.step, run.values, m_session.numbers());
    // Money has moved for certain: the filled panel goes, so that nothing invites a second confirm.
    if (run.step > 0 && !run.invoice)
        m_navigator.fadeOut(line(run.member).view);
    if (run.requestIds[std::size_t(run.step)].isEmpty()) {
        m_dialogs.inform(text);
        return;
    }
    // The bank answers a repeated request id with its first answer: trying again is safe.
    m_dialogs.confirm(
        text, QStringLiteral("OnLostAnswerDialog"), [this, run] { start(run); }, texts::tr("Try again"));
}

// Turns a reply into the run's outcome and what the user sees. The outcome is set for a final step
// alone; otherwise it stays as it was.
void Payments::apply(Run& run, const FlowStep& step)
{
    if (step.next == FlowStep::Next::End)
        run.outcome = step.done ? Run::Outcome::Done : Run::Outcome::Refused;
    m_requests.onUi([&] {
        if (step.closePanel)
            m_navigator.fadeOut(line(run.member).view);
        if (step.banner)
            m_banner.show(step.banner->text, step.banner->seconds, step.banner->height);
        if (step.startPolling)
            m_poll.start();
    });
}

// A single step, so the run stays at step 0. If the answer is lost, moneyStep() throws and apply()
// is not reached.
void Payments::SendKVT(Run& run)
{
    const QString reply = moneyStep(run, [&run](const RequestContext& context, const QString& id) {
        return buildUrl(context, request::sendKvt(run.wallet, run.fields, run.values), id);
    });
    apply(run, reply::kvtSend(reply));
}

void Payments::SendCoin(Run& run, Coin coin)
{
    const QString reply = moneyStep(run, [&run, coin](const RequestContext& context, const QString& id) {
        return buildUrl(context, request::sendCoin(coin, run.wallet, run.fields, run.values), id);
    });
    apply(run, reply::coinSend(reply));
}

// Takes the KVT, then asks for the coin, and gives the KVT back if the payout is refused. An
// exchange that succeeds goes through steps 0 and 1; a refused payout adds step 2. A retry enters
// at the step that was lost: at step 1 it does not take the KVT again.
void Payments::ExchangeKVTToCoin(Run& run, Coin coin)
{
    // Built on every entry, even when step 0 is skipped, because the compensation is derived from
    // this same transfer.
    const KvtTransfer transfer
        = request::exchangeKvtTransfer(coin, run.wallet, run.account, run.fields, run.values);
    if (run.step == 0) {
        const QString sent = moneyStep(run, [&transfer](const RequestContext& context, const QString& id) {
            return buildUrl(context, transfer, id);
        });
        const FlowStep first = reply::exchangeKvtTransfer(sent);
        if (first.next != FlowStep::Next::Request) {
            apply(run, first);
            return;
        }
        // Moved on before the next request, since moneyStep() reads the step for the request id
        // and the journal note. Left at 0, the payout would go out under the transfer's id.
        run.step = 1;
    }
    if (run.step == 1) {
        const QString payout = moneyStep(run, [&run, coin](const RequestContext& context, const QString& id) {
            return buildUrl(
                context, request::exchangeCoinPayout(coin, run.account, run.fields, run.values), id);
        });
        const FlowStep second = reply::exchangeCoinPayout(payout);
        if (second.next != FlowStep::Next::Compensate) {
            apply(run, second);
            return;
        }
        // A payout the exchange refused is undone; one whose answer was lost never is.
        run.payoutReply = payout;
        run.step = 2;
    }
    const QString compensation = moneyStep(run, [&](const RequestContext& context, const QString& id) {
        return buildUrl(context, request::compensation(transfer, run.fields), id);
    });
    apply(run, reply::exchangeCompensation(run.payoutReply, compensation));
}

// Takes the coin at step 0 and pays out the KVT at step 1. There is no step that gives the coin
// back: whatever the payout answers is what the user is told.
void Payments::ExchangeCoinToKVT(Run& run, Coin coin)
{
    if (run.step == 0) {
        const QString sent = moneyStep(run, [&run, coin](const RequestContext& context, const QString& id) {
            return buildUrl(context,
                request::exchangeCoinTransfer(coin, run.wallet, run.account, run.fields, run.values), id);
        });
        const FlowStep first = reply::exchangeCoinTransfer(sent);
        if (first.next != FlowStep::Next::Request) {
            apply(run, first);
            return;
        }
        run.step = 1;
    }
    const QString payout = moneyStep(run, [&run, coin](const RequestContext& context, const QString& id) {
        return buildUrl(context, request::exchangeKvtPayout(coin, run.account, run.fields, run.values), id);
    });
    apply(run, reply::exchangeKvtPayout(payout));
}

// Moves the KVT at step 0 and places the bank order at step 1; a first reply that does not ask for
// another request ends the flow before an order exists.
void Payments::WithdrawalKVTToIBAN(Run& run)
{
    if (run.step == 0) {
        const QString sent = moneyStep(run, [&run](const RequestContext& context, const QString& id) {
            return buildUrl(
                context, request::withdrawalTransfer(run.wallet, run.account, run.fields, run.values), id);
        });
        const FlowStep first = reply::withdrawalTransfer(sent);
        if (first.next != FlowStep::Next::Request) {
            apply(run, first);
            return;
        }
        run.step = 1;
    }
    // The time is taken as the URL is made, so a retried order carries a later time under the same
    // request id.
    const QString ordered = moneyStep(run, [&run](const RequestContext& context, const QString& id) {
        return buildUrl(context,
            request::withdrawalOrder(
                run.fields, run.values, localtime::toUnixSeconds(QDateTime::currentDateTime())),
            id);
    });
    apply(run, reply::withdrawalOrder(ordered));
}

// Orders the invoice. No money moves yet, so the request goes out without journal note, request id
// or offer to try again.
void Payments::Buy(Run& run)
{
    const Coin coin = run.member == Member::BtcPurchase ? Coin::Btc : Coin::Kvt;
    // The signal is emitted through onUi because the flow itself runs on a task.
    if (coin == Coin::Btc)
        m_requests.onUi([this] { emit settingsSaveWanted(); });
    // What is bought is what was confirmed, whatever the panel shows later.
    PendingInvoice invoice { coin, {}, run.fields, run.values, 0, {} };
    const QString reply = m_requests.get([&] {
        // Written into the invoice that is stored below, so the book holds the very time that was
        // sent to the bank.
        invoice.utime = localtime::toUnixSeconds(QDateTime::currentDateTime());
        return buildUrl(m_session.requestContext(),
            request::invoice(coin, invoice.fields, invoice.values, invoice.utime));
    });
    const FlowStep step = reply::invoice(reply);
    if (step.startPolling) {
        invoice.reference = PurchaseBook::referenceIn(reply);
        // Stored before apply() starts the poll, so that a payment reported by the first poll
        // finds its invoice.
        m_requests.onUi([&] { m_purchases.add(invoice); });
    }
    apply(run, step);
}

// Book and journal are switched to the account first, since everything below reads from them.
void Payments::resumePurchases(const QString& email)
{
    m_purchases.setAccount(email);
    m_journal.setAccount(email);
    tellCutOff();
    // The queue is the book's again: the last customer's wait in theirs.
    m_deliveries.clear();
    for (const PendingInvoice& invoice : m_purchases.pending()) {
        // An invoice not yet marked for delivery is left to the poll, and one whose delivery is
        // still running is skipped, or it would go out twice.
        if (!invoice.delivering() || m_deliveriesInFlight.contains(invoice.deliveryId))
            continue;
        // Its id makes the bank deliver once; without ids the user checks.
        if (m_session.service.requestIds) {
            queueDelivery(invoice);
        } else {
            const Member member = invoice.coin == Coin::Btc ? Member::BtcPurchase : Member::KvtPurchase;
            m_dialogs.inform(lost::message(member, 0, invoice.values, m_session.numbers()));
            m_purchases.delivered(invoice);
        }
    }
    if (!m_deliveries.empty() && !m_delivery.isActive())
        m_delivery.start();
    if (!m_purchases.hasWaiting())
        m_poll.stop();
    else if (!m_poll.isActive())
        m_poll.start();
}

// Steps found in the journal are told, not repeated. Their reads are queued as after a finished
// flow, so that the user can see what the bank did; restarting the timer in the loop gathers them
// into one round.
void Payments::tellCutOff()
{
    for (const BegunStep& step : m_journal.takeAll()) {
        m_dialogs.inform(lost::message(step.member, step.step, step.values, m_session.numbers()));
        m_pendingRereads.push_back(actionOf(step.member));
        m_afterSend.start();
    }
}

void Payments::RefreshPayments()
{
    // The timer fires every 10 s whether or not the last answer has come; a slower poll makes the
    // next one drop out instead of overtaking it.
    if (m_pollRunning)
        return;
    m_pollRunning = true;
    // The poll runs on its own: a failure the user was told of stays quiet.
    const auto quiet = m_requests.backgroundScope();
    m_requests.start(
        [this] {
            const QString reply
                = m_requests.get([this] { return buildUrl(Op::Refresh, m_session.requestContext()); });
            const PollStep step = reply::refresh(reply);
            if (step.result != PollStep::Result::BtcPaid && step.result != PollStep::Result::KvtPaid)
                return;
            m_requests.onUi([&] {
                const Coin coin = step.result == PollStep::Result::BtcPaid ? Coin::Btc : Coin::Kvt;
                const PurchaseBook::Report paid = m_purchases.paid(coin, reply);
                // The bank reports a payment until its delivery: one being delivered is no news.
                if (paid.kind == PurchaseBook::Report::Kind::BeingDelivered)
                    return;
                if (step.banner)
                    m_banner.show(step.banner->text, step.banner->seconds, step.banner->height);
                if (paid.kind == PurchaseBook::Report::Kind::Unknown) {
                    // There is no invoice to deliver in this case, so paid.invoice must not be
                    // read. The banner has been shown by now all the same.
                    qCWarning(lcPayments) << "a payment was reported for no invoice this client waits for";
                } else {
                    queueDelivery(*paid.invoice);
                    if (!m_delivery.isActive())
                        m_delivery.start();
                }
                if (!m_purchases.hasWaiting())
                    m_poll.stop();
            });
        },
        [this] { m_pollRunning = false; });
}

// Notes who is signed in now, for deliverNext() to compare when the delivery's turn comes.
void Payments::queueDelivery(const PendingInvoice& invoice)
{
    m_deliveries.push_back({ m_session.user.email, invoice });
}

// Starts one delivery per firing: three in the queue go out about a second apart, without waiting
// for each other's answers. Entries of another customer are dropped from the queue, not from that
// customer's book.
void Payments::deliverNext()
{
    // A delivery goes out only for the customer whose purchase it is.
    while (!m_deliveries.empty() && m_deliveries.front().customer != m_session.user.email)
        m_deliveries.pop_front();
    if (m_deliveries.empty())
        return;
    // Moved out before the pop, which destroys the entry. The member is worked out before the
    // invoice is moved on into the run.
    PendingInvoice invoice = std::move(m_deliveries.front().invoice);
    m_deliveries.pop_front();
    const Member member = invoice.coin == Coin::Btc ? Member::BtcPurchase : Member::KvtPurchase;
    start(newRun(member, std::move(invoice)));
    if (!m_deliveries.empty())
        m_delivery.start();
}

// A single step under the invoice's own id. If no answer comes, moneyStep() throws before the
// outcome is set, and the invoice keeps its place in the book.
void Payments::Deliver(Run& run)
{
    const Coin coin = run.invoice->coin;
    const QString reply = moneyStep(run, [&run, coin](const RequestContext& context, const QString& id) {
        return coin == Coin::Btc
            ? buildUrl(context, request::btcDelivery(run.account, run.fields, run.values), id)
            : buildUrl(context, request::kvtDelivery(run.account, run.fields, run.values), id);
    });
    // Answered, whatever it says: the invoice leaves the book.
    run.outcome = Run::Outcome::Done;
    m_requests.onUi([&] {
        m_deliveryReplies.push_back(reply);
        emit fiatPanelWanted();
        // A running timer means that a message is on display or about to be; starting it again
        // would change that message's time, so the reply just waits in the queue.
        if (!m_purchaseMessage.isActive())
            m_purchaseMessage.start(1000);
    });
}

} // namespace kestrova
