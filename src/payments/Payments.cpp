#include "payments/Payments.h"

#include "payments/Rates.h"
#include "shell/Dialogs.h"
#include "shell/Feedback.h"
#include "shell/Forms.h"
#include "shell/LocalTime.h"
#include "shell/Navigator.h"
#include "shell/Requests.h"
#include "shell/Session.h"
#include "shell/Views.h"
#include "shell/texts/Texts.h"

namespace kestrova {

namespace {

struct MemberLine {
    Member member;
    const QString& view;
    std::optional<Coin> paying; // the wallet that pays; purchases have none
    bool optionChecked;
};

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

Payments::Payments(Session& session, Requests& requests, Navigator& navigator, Banner& banner,
    Dialogs& dialogs, SharedForms& forms, const Rates& rates, WalletAccess wallets, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_requests(requests)
    , m_navigator(navigator)
    , m_banner(banner)
    , m_dialogs(dialogs)
    , m_rates(rates)
    , m_wallets(std::move(wallets))
{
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
    for (const MemberLine& member : kMembers)
        m_sheets[int(member.member)]
            = std::make_unique<PaymentSheet>(member.member, shared(member.member), member.optionChecked);

    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &Payments::tick);
    m_afterSend.setInterval(2000);
    m_afterSend.setSingleShot(true);
    connect(&m_afterSend, &QTimer::timeout, this, [this] {
        if (m_afterSendChain)
            m_requests.start(m_afterSendChain);
    });
    m_poll.setInterval(10000);
    connect(&m_poll, &QTimer::timeout, this, &Payments::RefreshPayments);
    for (QTimer* timer : { &m_btcPurchase, &m_kvtPurchase, &m_purchaseMessage }) {
        timer->setInterval(1000);
        timer->setSingleShot(true);
    }
    connect(&m_btcPurchase, &QTimer::timeout, this, [this] { Deliver(Coin::Btc); });
    connect(&m_kvtPurchase, &QTimer::timeout, this, [this] { Deliver(Coin::Kvt); });
    connect(&m_purchaseMessage, &QTimer::timeout, this, [this] {
        const BannerMessage message = reply::delivery(m_deliveryReply);
        m_banner.show(message.text, message.seconds, message.height);
    });
}

Payments::~Payments() = default;

void Payments::tick()
{
    TickInput input;
    input.scanPanelShown = m_navigator.isVisible(view::ScanQrCode);
    if (input.scanPanelShown)
        return;
    input.rates = m_rates.values();
    input.format = &m_session.numbers();
    input.language = m_session.languageCode();
    for (const MemberLine& member : kMembers) {
        CalculatorInput& panel = input.panels[int(member.member)];
        panel = sheet(member.member).input();
        if (member.paying) {
            panel.balance = m_wallets.balance(*member.paying);
            panel.passphraseColumn = m_wallets.current(*member.paying).passphraseColumn;
        }
        if (const auto coin = serviceCoin(member.member))
            panel.available = m_wallets.serviceAvailable(*coin);
    }
    const unsigned changed = m_calculators.run(input);
    for (const MemberLine& member : kMembers) {
        if (!(changed & CalculatorTick::bit(member.member)))
            continue;
        const CalculatorView& view = m_calculators.view(member.member);
        if (!view.idle)
            sheet(member.member).show(view);
    }
}

void Payments::confirm(Member member)
{
    PaymentSheet& panel = sheet(member);
    if (panel.inFlight.value())
        return;
    // The figures sent are those the fields hold now, not those of the last tick.
    tick();
    if (!panel.view().confirmVisible)
        return;
    const MemberLine& entry = line(member);
    const bool send = member == Member::KvtSend || member == Member::BtcSend || member == Member::PkoinSend;
    if (send && m_wallets.recentSend) {
        const auto earlier = m_wallets.recentSend(*entry.paying, panel.destination.text(), panel.view().values.amount);
        if (earlier) {
            const QString question
                = texts::tr("You already sent this amount to this address on %1. Send it again?")
                      .arg(QLocale().toString(*earlier, QLocale::ShortFormat));
            m_dialogs.confirm(question, QStringLiteral("OnRepeatSendDialog"), [this, member] { start(member); });
            return;
        }
    }
    start(member);
}

void Payments::start(Member member)
{
    PaymentSheet& panel = sheet(member);
    if (panel.inFlight.value())
        return;
    panel.inFlight.setValue(true);
    m_requests.start([this, member] {
        // The confirm button comes back however the flow ends.
        struct Release {
            Payments* payments;
            Member member;
            ~Release()
            {
                QMetaObject::invokeMethod(
                    payments, [p = payments, m = member] { p->sheet(m).inFlight.setValue(false); },
                    Qt::QueuedConnection);
            }
        } release { this, member };
        switch (member) {
        case Member::KvtSend:
            SendKVT();
            break;
        case Member::BtcSend:
            SendCoin(Coin::Btc);
            break;
        case Member::PkoinSend:
            SendCoin(Coin::Pkoin);
            break;
        case Member::KvtToBtc:
            ExchangeKVTToCoin(Coin::Btc);
            break;
        case Member::KvtToPkoin:
            ExchangeKVTToCoin(Coin::Pkoin);
            break;
        case Member::BtcToKvt:
            ExchangeCoinToKVT(Coin::Btc);
            break;
        case Member::PkoinToKvt:
            ExchangeCoinToKVT(Coin::Pkoin);
            break;
        case Member::Withdrawal:
            WithdrawalKVTToIBAN();
            break;
        case Member::BtcPurchase:
            Buy(Coin::Btc);
            break;
        case Member::KvtPurchase:
            Buy(Coin::Kvt);
            break;
        }
    });
}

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

QString Payments::get(const std::function<QString(const RequestContext&)>& url)
{
    return m_requests.get([&] { return url(m_session.requestContext()); });
}

void Payments::apply(Member member, const FlowStep& step, std::function<void()> reload)
{
    m_requests.onUi([&] {
        if (step.closePanel)
            m_navigator.fadeOut(line(member).view);
        if (step.banner)
            m_banner.show(step.banner->text, step.banner->seconds, step.banner->height);
        if (step.reload && reload)
            reload();
        if (step.startPolling)
            m_poll.start();
    });
}

void Payments::afterSend()
{
    m_afterSend.start();
}

void Payments::SendKVT()
{
    const QString reply = get([this](const RequestContext& context) {
        return buildUrl(context,
            request::sendKvt(m_wallets.current(Coin::Kvt), fieldsOf(Member::KvtSend, Coin::Kvt),
                sheet(Member::KvtSend).view().values));
    });
    apply(Member::KvtSend, reply::kvtSend(reply), [this] { afterSend(); });
}

void Payments::SendCoin(Coin coin)
{
    const Member member = coin == Coin::Btc ? Member::BtcSend : Member::PkoinSend;
    const QString reply = get([this, coin, member](const RequestContext& context) {
        return buildUrl(context,
            request::sendCoin(coin, m_wallets.current(coin), fieldsOf(member, coin), sheet(member).view().values));
    });
    apply(member, reply::coinSend(reply), [this, coin] { m_wallets.reload(coin); });
}

void Payments::ExchangeKVTToCoin(Coin coin)
{
    const Member member = coin == Coin::Btc ? Member::KvtToBtc : Member::KvtToPkoin;
    KvtTransfer transfer;
    PaymentFields fields;
    PaymentValues values;
    const QString sent = get([&](const RequestContext& context) {
        fields = fieldsOf(member, Coin::Kvt);
        values = sheet(member).view().values;
        transfer = request::exchangeKvtTransfer(coin, m_wallets.current(Coin::Kvt), exchangeAccount(), fields, values);
        return buildUrl(context, transfer);
    });
    const FlowStep first = reply::exchangeKvtTransfer(sent);
    if (first.next != FlowStep::Next::Request) {
        apply(member, first, {});
        return;
    }
    const QString payout = get([&](const RequestContext& context) {
        return buildUrl(context, request::exchangeCoinPayout(coin, exchangeAccount(), fields, values));
    });
    const FlowStep second = reply::exchangeCoinPayout(payout);
    if (second.next != FlowStep::Next::Compensate) {
        apply(member, second, [this] { afterSend(); });
        return;
    }
    const QString compensation
        = get([&](const RequestContext& context) { return buildUrl(context, request::compensation(transfer, fields)); });
    apply(member, reply::exchangeCompensation(payout, compensation), [this] { afterSend(); });
}

void Payments::ExchangeCoinToKVT(Coin coin)
{
    const Member member = coin == Coin::Btc ? Member::BtcToKvt : Member::PkoinToKvt;
    PaymentFields fields;
    PaymentValues values;
    const QString sent = get([&](const RequestContext& context) {
        fields = fieldsOf(member, coin);
        values = sheet(member).view().values;
        return buildUrl(
            context, request::exchangeCoinTransfer(coin, m_wallets.current(coin), exchangeAccount(), fields, values));
    });
    const auto reload = [this, coin] { m_wallets.reload(coin); };
    const FlowStep first = reply::exchangeCoinTransfer(sent);
    if (first.next != FlowStep::Next::Request) {
        apply(member, first, reload);
        return;
    }
    const QString payout = get([&](const RequestContext& context) {
        return buildUrl(context, request::exchangeKvtPayout(coin, exchangeAccount(), fields, values));
    });
    apply(member, reply::exchangeKvtPayout(payout), reload);
}

void Payments::WithdrawalKVTToIBAN()
{
    PaymentFields fields;
    PaymentValues values;
    const QString sent = get([&](const RequestContext& context) {
        fields = fieldsOf(Member::Withdrawal, Coin::Kvt);
        values = sheet(Member::Withdrawal).view().values;
        return buildUrl(context,
            request::withdrawalTransfer(m_wallets.current(Coin::Kvt), exchangeAccount(), fields, values));
    });
    const FlowStep first = reply::withdrawalTransfer(sent);
    if (first.next != FlowStep::Next::Request) {
        apply(Member::Withdrawal, first, {});
        return;
    }
    const QString ordered = get([&](const RequestContext& context) {
        return buildUrl(context,
            request::withdrawalOrder(fields, values, localtime::toUnixSeconds(QDateTime::currentDateTime())));
    });
    apply(Member::Withdrawal, reply::withdrawalOrder(ordered), [this] { afterSend(); });
}

void Payments::Buy(Coin coin)
{
    const Member member = coin == Coin::Btc ? Member::BtcPurchase : Member::KvtPurchase;
    if (coin == Coin::Btc)
        m_requests.onUi([this] { emit settingsSaveWanted(); });
    Purchase purchase { coin, {}, {} };
    const QString reply = get([&](const RequestContext& context) {
        PaymentSheet& panel = sheet(member);
        purchase.fields.destination = panel.destination.text();
        purchase.fields.amount = panel.amount.text();
        purchase.fields.comment = panel.comment.text();
        purchase.values = panel.view().values;
        return buildUrl(context,
            request::invoice(coin, purchase.fields, purchase.values,
                localtime::toUnixSeconds(QDateTime::currentDateTime())));
    });
    const FlowStep step = reply::invoice(reply);
    // What is delivered is what the invoice was made for, whatever the panel shows later.
    if (step.startPolling)
        m_requests.onUi([&] { m_purchase = purchase; });
    apply(member, step, {});
}

void Payments::RefreshPayments()
{
    // The poll runs on its own: a failure the user was told of stays quiet.
    const auto quiet = m_requests.backgroundScope();
    m_requests.start([this] {
        const QString reply = get([](const RequestContext& context) { return buildUrl(Op::Refresh, context); });
        const PollStep step = reply::refresh(reply);
        m_requests.onUi([&] {
            switch (step.result) {
            case PollStep::Result::Waiting:
                return;
            case PollStep::Result::Pending:
                return;
            case PollStep::Result::BtcPaid:
            case PollStep::Result::KvtPaid:
                m_poll.stop();
                if (step.banner)
                    m_banner.show(step.banner->text, step.banner->seconds, step.banner->height);
                (step.result == PollStep::Result::BtcPaid ? m_btcPurchase : m_kvtPurchase).start();
                return;
            }
        });
    });
}

void Payments::Deliver(Coin coin)
{
    m_requests.start([this, coin] {
        std::optional<Purchase> purchase;
        m_requests.onUi([&] { purchase = m_purchase; });
        if (!purchase || purchase->coin != coin)
            return;
        const QString reply = get([&](const RequestContext& context) {
            return coin == Coin::Btc
                ? buildUrl(context, request::btcDelivery(exchangeAccount(), purchase->fields, purchase->values))
                : buildUrl(context, request::kvtDelivery(exchangeAccount(), purchase->fields, purchase->values));
        });
        m_requests.onUi([&] {
            m_poll.stop();
            m_purchase.reset();
            m_deliveryReply = reply;
            emit fiatPanelWanted();
            m_purchaseMessage.start();
        });
    });
}

} // namespace kestrova
