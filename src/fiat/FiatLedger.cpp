/*
 * Reads the banking history and the scheduled payment from the server and puts them before the
 * user. Each read runs on a background task: it builds its request in a callback, parses the reply
 * into a local table and hands the result over in onUi, where the members are changed. A scheduled
 * payment that differs from the one last offered goes on to fillSendForm, which opens the form of
 * its currency and fills it in. The remaining methods start a read or fade in a panel.
 */
#include "fiat/FiatLedger.h"

#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "navigation/Feedback.h"
#include "navigation/Navigator.h"
#include "navigation/SendOpener.h"
#include "net/Requests.h"
#include "session/Forms.h"
#include "session/Session.h"
#include "texts/Texts.h"

namespace kestrova {

FiatLedger::FiatLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    SharedForms& forms, SendOpener& opener, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_forms(forms)
    , m_opener(opener)
    , m_historyModel(rows::Kind::Fiat, m_history)
{
    // Passed as a function, so the context can be taken from the session as it is when asked for,
    // not as it was at construction.
    m_historyModel.setContextSource([this] { return lists::rowContext(m_session); });
    connect(&m_session, &Session::themeChanged, &m_historyModel, &ListModel::restyle);
}

FiatLedger::~FiatLedger() = default;

TextField& FiatLedger::labelFilter()
{
    return m_forms.fiatSearch;
}

void FiatLedger::GetFiatTransactions()
{
    NumberFormat numbers;
    HistoryRead read;
    // The number format, the range and the name are taken together with the URL, so parsing and
    // the later file name match this request even if the user changes the dates while it runs.
    const QByteArray reply = m_requests.getBytes([&] {
        numbers = m_session.numbers();
        range.update();
        read = readNow(m_session.user.name, range);
        // The whole To day is asked for.
        return m_session.url(Op::FiatPayments,
            { { "comment", labelFilter().text() }, { "utime_from", QString::number(range.fromSeconds()) },
                { "utime_to", QString::number(range.toSeconds() + 24 * 60 * 60) } });
    });
    // Each read fills a table of its own; the last to finish is shown.
    TextTable table(column::fiat::Count, 10000);
    lists::read(reply, fields::kFiatHistory, table, numbers);
    m_requests.onUi([&] {
        // The table and the details of its read change together, so historyFileName describes the
        // rows shown. The model is built on m_history and is rebuilt after the move.
        m_history = std::move(table);
        m_historyRead = read;
        m_historyModel.rebuild();
    });
}

QString FiatLedger::historyFileName() const
{
    // Before the first read has finished, the current name and range stand in.
    return csv::historyFileName(
        HistoryKind::Fiat, m_historyRead.value_or(readNow(m_session.user.name, range)));
}

void FiatLedger::GetScheduledPayments()
{
    NumberFormat numbers;
    const QString reply = m_requests.get([&] {
        numbers = m_session.numbers();
        return m_session.url(Op::ScheduledPayments);
    });
    // A payment already filled in must not reopen the send form at every read.
    ScheduledPayment payment;
    // Without a closing brace there is no record and the payment stays empty. That empty payment
    // is then remembered as offered, so the same payment turning up again later counts as new.
    if (reply.contains(u'}')) {
        TextTable table(column::scheduled::Count, 10000);
        // One record is taken, the one in the row that scanRecords returns.
        const int last = reply::scanRecords(reply, fields::kScheduledPayment, table, numbers);
        payment = { table.text(last, column::scheduled::Address), table.text(last, column::scheduled::Amount),
            table.text(last, column::scheduled::Description), table.text(last, column::scheduled::Currency) };
    }
    m_requests.onUi([&] {
        m_scheduled = payment;
        // All four fields are compared, so a changed amount alone makes it a new payment.
        if (!(payment == m_offered))
            fillSendForm();
        // Remembered also when fillSendForm only showed the banner, so the next read with the same
        // payment does not repeat it.
        m_offered = payment;
    });
}

void FiatLedger::fillSendForm()
{
    SharedForms& forms = m_forms;
    struct Target {
        QLatin1String currency;
        const QString& panel;
        const QString& sendPanel;
        void (SendOpener::*openSoon)();
        TextField& comment;
        TextField& address;
        TextField& amount;
    };
    // Each entry ties a currency to its panels, its opener and its fields; an empty or other
    // currency matches neither and nothing is filled.
    const Target targets[] = {
        { QLatin1String("BTC"), view::Bitcoin, view::SendBtc, &SendOpener::openCoinSendSoon,
            forms.sendBtcComment, forms.sendBtcAddress, forms.sendBtcAmount },
        { QLatin1String("KVT"), view::Kestrova, view::SendKvt, &SendOpener::openSendSoon,
            forms.sendKvtComment, forms.sendKvtAddress, forms.sendKvtAmount },
    };
    for (const Target& target : targets) {
        if (m_scheduled.currency != target.currency)
            continue;
        // A form the user is filling is theirs: they are told, and nothing moves.
        if (m_navigator.isVisible(target.sendPanel)
            && !(target.address.isEmpty() && target.amount.isEmpty())) {
            m_banner.show(
                texts::tr("A scheduled payment is waiting: %1").arg(m_scheduled.description), 10, 100);
            continue;
        }
        // The panel is also asked for while the browser is shown, even if it counts as visible.
        if (!m_navigator.isVisible(target.panel) || m_navigator.isShown(view::Browser))
            emit openPanelRequested(target.panel);
        (m_opener.*target.openSoon)();
        // A copy is changed, "0,5" to "0.5", so scheduledPayment() still gives the amount as read.
        QString amount = m_scheduled.amount;
        amount.replace(u',', u'.');
        target.comment.setText(m_scheduled.description);
        target.address.setText(m_scheduled.address);
        target.amount.setText(amount);
    }
}

void FiatLedger::search()
{
    m_requests.start([this] { GetFiatTransactions(); });
}

void FiatLedger::openDateRange()
{
    m_navigator.fadeIn(view::FiatDateRange);
}

void FiatLedger::openWithdrawal()
{
    m_navigator.fadeIn(view::Withdrawal);
}

void FiatLedger::openBuyKvt()
{
    m_navigator.fadeIn(view::BuyKvt);
    // Emitted after the fade-in was requested, so a listener can count on that order.
    emit buyKvtOpened();
}

} // namespace kestrova
