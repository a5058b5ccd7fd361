/*
 * Reads the banking history and the scheduled payment through the client and shows them. The reads
 * run on a background task, parse into local tables and change the members in onUi. The date range
 * moves with the clock until a date is changed from outside setRange. A new scheduled payment
 * fills a send form at once, while the panel holding the form is opened later, when one of the
 * client's two timers runs out.
 */
#include "ledger/FiatLedger.h"

#include "ledger/ListSupport.h"
#include "ledger/ReplyFields.h"
#include "shell/Client.h"
#include "shell/LocalTime.h"

#include <QScopedValueRollback>

namespace kestrova {

FiatLedger::FiatLedger(Client& client)
    : m_client(client)
    , m_historyModel(rows::Kind::Fiat, m_history)
{
    m_historyModel.setContextSource([this] { return lists::rowContext(m_client.session()); });
    connect(&m_client.session(), &Session::themeChanged, &m_historyModel, &ListModel::restyle);
    // Moving To drags From along: 4 April gives 1 January in a common year. A From of one's own
    // must therefore be set after To.
    connect(&dateTo, &DateTimeField::changed, this, [this](const QDateTime& to) { dateFrom.setValue(to.addDays(-93)); });
    // A change that setRange did not make counts as the user's and stops the range from following
    // the clock.
    for (DateTimeField* field : { &dateFrom, &dateTo }) {
        connect(field, &DateTimeField::changed, this, [this] {
            if (!m_settingRange)
                m_rangeFollowsClock = false;
        });
    }
    // fillSendForm starts these timers; the panel is chosen when they run out, by what is visible
    // then.
    connect(&m_client.timers().openSend, &QTimer::timeout, this, &FiatLedger::openSendPanel);
    connect(&m_client.timers().openCoinSend, &QTimer::timeout, this, &FiatLedger::openCoinSendPanel);
    connect(&m_client, &Client::startupDefaultsApplied, this, &FiatLedger::resetDateRange);
}

FiatLedger::~FiatLedger() = default;

TextField& FiatLedger::labelFilter()
{
    return m_client.forms().fiatSearch;
}

void FiatLedger::resetDateRange()
{
    setRange(QDateTime::currentDateTime());
    // Set outright, so the range follows the clock again even after a date was set by hand.
    m_rangeFollowsClock = true;
}

void FiatLedger::setRange(const QDateTime& to)
{
    // Marks both changes below as the program's own and restores the flag on every way out.
    // Without it the first automatic move would end the following.
    const QScopedValueRollback setting(m_settingRange, true);
    dateTo.setValue(to);
    // Set here as well, so From is right without relying on the signal of dateTo.
    dateFrom.setValue(to.addDays(-93));
}

void FiatLedger::GetFiatTransactions()
{
    NumberFormat numbers;
    // The number format and the dates are taken while the request is built, so the reply is parsed
    // with the format that held then.
    const QString reply = m_client.request([&] {
        numbers = m_client.numbers();
        // Moves the visible fields too, so they show the range that is asked for.
        if (m_rangeFollowsClock)
            setRange(QDateTime::currentDateTime());
        // The whole To day is asked for.
        return m_client.session().url(Op::FiatPayments,
            { { "comment", labelFilter().text() },
                { "utime_from", QString::number(localtime::toUnixSeconds(dateFrom.value())) },
                { "utime_to", QString::number(localtime::toUnixSeconds(dateTo.value().addDays(1))) } });
    });
    // Each read fills a table of its own; the last to finish is shown.
    TextTable table(column::fiat::Count, 10000);
    lists::read(reply, fields::kFiatHistory, table, numbers);
    m_client.onUi([&] {
        // The model is built on m_history, so the new rows go in before the rebuild.
        m_history = std::move(table);
        m_historyModel.rebuild();
        m_client.busy().RectVisFalseDo();
    });
}

void FiatLedger::GetScheduledPayments()
{
    NumberFormat numbers;
    const QString reply = m_client.request([&] {
        numbers = m_client.numbers();
        return m_client.session().url(Op::ScheduledPayments);
    });
    // A payment already filled in must not reopen the send form at every read.
    ScheduledPayment payment;
    // A reply without a record leaves the payment empty. It is still stored as offered below, so
    // an earlier payment that returns is filled in again.
    if (reply.contains(u'}')) {
        TextTable table(column::scheduled::Count, 10000);
        const int last = reply::scanRecords(reply, fields::kScheduledPayment, table, numbers);
        payment = { table.text(last, column::scheduled::Address), table.text(last, column::scheduled::Amount),
            table.text(last, column::scheduled::Description), table.text(last, column::scheduled::Currency) };
    }
    m_client.onUi([&] {
        m_scheduled = payment;
        // fillSendForm reads m_scheduled, which must be set before; m_offered changes only after
        // the comparison.
        if (!(payment == m_offered))
            fillSendForm();
        m_offered = payment;
        m_client.busy().RectVisFalseDo();
    });
}

void FiatLedger::fillSendForm()
{
    SharedForms& forms = m_client.forms();
    Timers& timers = m_client.timers();
    struct Target {
        QLatin1String currency;
        const QString& panel;
        QTimer& timer;
        TextField& comment;
        TextField& address;
        TextField& amount;
    };
    // Each entry ties a currency to its panel, timer and form fields. Other currencies, and the
    // empty payment, match neither.
    const Target targets[] = {
        { QLatin1String("BTC"), view::Bitcoin, timers.openCoinSend, forms.sendBtcComment, forms.sendBtcAddress,
            forms.sendBtcAmount },
        { QLatin1String("KVT"), view::Kestrova, timers.openSend, forms.sendKvtComment, forms.sendKvtAddress,
            forms.sendKvtAmount },
    };
    for (const Target& target : targets) {
        if (m_scheduled.currency != target.currency)
            continue;
        if (!m_client.navigator().isVisible(target.panel))
            emit openPanelRequested(target.panel);
        // The coin panel is requested first because the timer's slot opens a send panel only on a
        // coin panel that is visible by then. The fields are filled without waiting for it.
        target.timer.start();
        // Works on a copy: "12,5" goes into the form as "12.5", and m_scheduled keeps the text as
        // read.
        QString amount = m_scheduled.amount;
        amount.replace(u',', u'.');
        target.comment.setText(m_scheduled.description);
        target.address.setText(m_scheduled.address);
        target.amount.setText(amount);
    }
}

void FiatLedger::openSendPanel()
{
    Navigator& navigator = m_client.navigator();
    // A send panel already visible is left as it is, not faded in again.
    const auto open = [&](const QString& panel, const QString& sendPanel) {
        if (navigator.isVisible(panel) && !navigator.isVisible(sendPanel))
            navigator.fadeIn(sendPanel);
    };
    // The visible coin panel decides what opens: the send form on the Kestrova panel, the exchange
    // to KVT on the other two. The three are tested independently.
    open(view::Kestrova, view::SendKvt);
    open(view::Bitcoin, view::ExchangeBtcToKvt);
    open(view::Pocketcoin, view::ExchangePkoinToKvt);
}

void FiatLedger::openCoinSendPanel()
{
    // One timer serves both coins, so the visible panel decides which send form opens.
    Navigator& navigator = m_client.navigator();
    if (navigator.isVisible(view::Bitcoin))
        navigator.fadeIn(view::SendBtc);
    if (navigator.isVisible(view::Pocketcoin))
        navigator.fadeIn(view::SendPkoin);
}

void FiatLedger::search()
{
    // Called before the task starts; the read ends with RectVisFalseDo in onUi, after the new rows
    // are in place.
    m_client.busy().ShowArc1();
    m_client.tasks().start([this] { GetFiatTransactions(); });
}

void FiatLedger::openDateRange()
{
    m_client.navigator().fadeIn(view::FiatDateRange);
}

void FiatLedger::openWithdrawal()
{
    m_client.navigator().fadeIn(view::Withdrawal);
}

void FiatLedger::openBuyKvt()
{
    m_client.navigator().fadeIn(view::BuyKvt);
}

} // namespace kestrova
