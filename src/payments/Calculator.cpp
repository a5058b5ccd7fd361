/*
 * Turns the texts of a payment panel's fields and the current rates into the view the panel shows:
 * figures, fee fields, markers, usage bar and a box of text lines. run picks the member; it first
 * checks that the rates it needs are known, and otherwise returns a view that no Pass has touched.
 * A Pass then reads the fields and sets the markers, the member fills in the PaymentValues, and
 * finish chooses between a message and the confirmable lines. The figures must be complete before
 * finish, because it judges the amount and moves the view out.
 */
#include "payments/Calculator.h"

#include "codec/AddressKind.h"
#include "money/NumberText.h"
#include "payments/MarketData.h"
#include "session/Session.h"
#include "texts/Texts.h"
#include "values/NumberFormat.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace kestrova::calculator {

namespace {

using number::cents;
using number::round7;
using number::round8;

// Ends in an open bracket that line() closes after the USD part; the coins' tickers are built the
// same way.
constexpr QLatin1StringView kKvt { " KVT [" };

// What differs between Bitcoin and Pocketcoin in the members they share.
struct CoinRules {
    QLatin1StringView ticker;
    std::array<QLatin1StringView, 2> accepted;
    const char* networkFee;
    // The bank's fee for sending is the larger of this floor, in coin, and the amount times
    // sendBankRate. For Bitcoin the two meet at 0.01 BTC: sending 0.005 gives 0.00005 by the rate,
    // so 0.0001 is charged. The sendBank text spells out both numbers and has to change together
    // with them.
    double sendMinBank;
    double sendBankRate;
    const char* sendBank;
    double exchangeMinBank;
    const char* transferredTo;
    const char* receivedOn;
    const char* transferredFrom;
    const char* receivedBy;
    // The KVT to Pocketcoin box writes its message on the info line.
    bool messageOnInfo;
};

const CoinRules kBitcoin { QLatin1StringView(" BTC ["), { AddressKind::BtcMainnet, AddressKind::BtcTestnet },
    "Bitcoin net fee", 0.0001, 0.01, "Bank fee 1% (min 0.0001 BTC)", 0.0001, "Transferred to BITCOIN",
    "Received on BITCOIN", "Transferred from BITCOIN", "Received on KESTROVA", false };
const CoinRules kPocketcoin { QLatin1StringView(" PKOIN ["),
    { AddressKind::PkoinMainnet, AddressKind::BtcMainnet }, "Pocketcoin net fee", 0.03, 0.023,
    "Bank fee 2.3% (min. 0.03 PKOIN)", 0.01, "Transferred to Pocketcoin", "Received on Pocketcoin",
    "Transferred from POCKETCOIN", "Received by KESTROVA", true };

// One coin's prices and network fee.
struct CoinRates {
    // usdOf converts with coinPerUsd, while fees and worth are worked out with usdPerCoin. Both
    // come from RateValues as separate numbers, so they have to describe the same price for the
    // lines of one box to agree.
    double usdPerCoin;
    double coinPerUsd;
    double network;
    double (*usdOfCoin)(double, double);
    double usdOf(double coinAmount) const { return usdOfCoin(coinAmount, coinPerUsd); }
};

CoinRates ratesOf(Coin coin, const RateValues& r)
{
    if (coin == Coin::Pkoin)
        return { r.usdPerPkoin, r.pkoinPerUsd, r.pkoinNetworkFee, convert::usdOfPkoin };
    return { r.usdPerBtc, r.btcPerUsd, r.btcNetworkFee, convert::usdOfBtc };
}

bool usable(double rate)
{
    // Zero, negative, infinite and NaN rates all fail here. coinPerKvt divides by rates that
    // passed this test, and needFee applies the same test to network fees.
    return std::isfinite(rate) && rate > 0.0;
}

// A calculator waits until the prices it needs are known; a rate that is not
// a finite number above zero is not known.
bool ratesKnown(Coin priced, const RateValues& r)
{
    const double usdPerCoin = priced == Coin::Pkoin ? r.usdPerPkoin : r.usdPerBtc;
    return usable(usdPerCoin) && usable(r.kvtRate);
}

struct CoinSide {
    // Refers to one of the two constant tables above, which live as long as the program, so a
    // CoinSide can be returned by value without the reference dangling.
    const CoinRules& rules;
    CoinRates rates;
};

// Nothing while the coin's price or the KVT rate is unknown.
std::optional<CoinSide> coinSide(Coin coin, const RateValues& r)
{
    if (!ratesKnown(coin, r))
        return std::nullopt;
    return CoinSide { coin == Coin::Pkoin ? kPocketcoin : kBitcoin, ratesOf(coin, r) };
}

std::optional<double> readFinite(const QString& text, const NumberFormat& format)
{
    // Text that reads as infinity or NaN is treated like text that is no number, so neither can
    // reach the fee arithmetic or the comparison with the balance.
    const auto value = format.read(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Tells three cases apart: nothing typed (empty), typed but not a number (not empty, no value),
// and a number. finish answers the first with the request to fill in the fields and the second
// with the request for a number.
struct AmountReading {
    bool empty = true;
    std::optional<double> value;
};

AmountReading readAmount(const QString& text, const NumberFormat& format)
{
    if (text.isEmpty())
        return {};
    return { false, readFinite(text, format) };
}

// How a member runs the steps every calculator shares.
struct Shape {
    // Address kinds the destination may have. A member with one kind leaves the second slot empty.
    std::array<QLatin1StringView, 2> accepted;
    bool passphrase = true; // the panel has a passphrase row
    // When set, an empty destination brings back the initial message even if an amount is there.
    // kvtSend clears it and so shows its figures before a destination is entered.
    bool resetOnDestination = true;
    bool messageOnInfo = false;
    bool usage = true;
};

// One pass of a calculator: the shared steps around the member's own figures.
class Pass {
public:
    Pass(const CalculatorInput& input, const CalculatorContext& context, const Shape& shape,
        AmountReading amount, std::optional<double> balance)
        : m_input(input)
        , m_format(*context.format)
        , m_shape(shape)
    {
        m_view.idle = false;
        // An empty kind would equal the empty second slot of a shape with one kind, so it is ruled
        // out before the search. Without that test an unrecognised destination would count as
        // accepted.
        const QString kind = AddressKind::classify(input.destination);
        m_destinationAccepted = !kind.isEmpty()
            && std::find(shape.accepted.begin(), shape.accepted.end(), kind) != shape.accepted.end();
        m_view.destinationMarker = !m_destinationAccepted;
        m_amountEmpty = amount.empty;
        m_amountRead = amount.value.has_value();
        m_view.amountMarker = !m_amountRead;
        m_view.passphraseMarker = shape.passphrase && input.passphrase.isEmpty();
        m_encrypted = shape.passphrase && isEncrypted(input.passphraseColumn);
        m_view.passphraseRowHeight = m_encrypted ? CalculatorView::kEncryptedRowHeight : 0;

        // An amount or balance that could not be read becomes zero, so the members calculate
        // without testing for it. Their fee fields then show the minimum fee, while finish, which
        // remembers whether the amount was read, replaces the lines with a message.
        PaymentValues& values = m_view.values;
        values.amount = amount.value.value_or(0.0);
        values.balance = balance.value_or(0.0);
        // Usage is the share of the balance that the typed amount takes, before fees and before
        // the member's rounding. With a balance of 200 and an amount of 50 it is 25, and a field
        // 400 wide gets a bar of 100. A balance of zero or less is skipped, which avoids the
        // division by zero.
        if (shape.usage && m_amountRead && values.balance > 0.0) {
            values.usage = 100.0 / values.balance * values.amount;
            // The cap keeps the bar at about the field's width however large the amount is, and
            // still leaves usage above 100, so the colour test below picks the colour for too
            // much. Exactly 100 counts as within.
            if (values.usage > 100.0)
                values.usage = 100.001;
            m_view.barWidth = std::max(0, int(std::lround(input.fieldWidth / 100.0 * values.usage)));
        }
        m_view.usage = values.usage;
        m_view.bar = values.usage > 0.0 && values.usage <= 100.0 ? colour::kBarWithin : colour::kBarOver;
    }

    // The amount field and the paying wallet's balance, as most members read them.
    Pass(const CalculatorInput& input, const CalculatorContext& context, const Shape& shape)
        : Pass(input, context, shape, readAmount(input.amount, *context.format),
            readFinite(input.balance, *context.format))
    {
    }

    CalculatorView& view() { return m_view; }
    PaymentValues& values() { return m_view.values; }
    const NumberFormat& format() const { return m_format; }

    // A network fee of zero is not read yet: nothing goes out without one.
    void needFee(double networkFee) { m_feeKnown = usable(networkFee); }

    // The lines are built only when the box shows them. Nothing of no amount
    // can be confirmed.
    template <typename WriteLines> CalculatorView finish(bool valid, WriteLines&& writeLines)
    {
        // The first case that applies decides the message, so the order matters: missing input
        // comes before unreadable input, then the unread network fee, then the funds, and the
        // passphrase last. The amount tested is the one the member has rounded, so an amount
        // rounded down to zero is refused too.
        const bool reset = m_amountEmpty || (m_shape.resetOnDestination && m_input.destination.isEmpty());
        if (reset) {
            showMessage(colour::kBoxEmpty, "Enter required data into the fields...");
        } else if (!m_amountRead) {
            showMessage(colour::kBoxInvalid, "Enter the amount as a number.");
        } else if (!m_feeKnown) {
            showMessage(colour::kBoxEmpty, "Waiting for the network fee...");
        } else if (!valid || !(m_view.values.amount > 0.0)) {
            showMessage(colour::kBoxInvalid, "Insufficient funds or insufficient exchange amount.");
        } else if (m_encrypted && m_input.passphrase.isEmpty()) {
            showMessage(colour::kBoxInvalid, "Enter passphrase, please");
        } else {
            m_view.box = colour::kBoxValid;
            // The lambda receives the view this pass owns, so the member's reference to the values
            // inside it still holds while the lines are written.
            writeLines(m_view);
            // A hidden check box is also unchecked, so a destination of the
            // wrong kind never leaves the confirm button showing.
            m_view.checkBoxVisible = m_destinationAccepted;
            m_view.checked = m_input.confirmed && m_view.checkBoxVisible;
        }
        // Confirmation hangs on checked alone, and only the branch with the lines sets it. A box
        // that shows a message therefore offers no confirm button, even if the input still says
        // confirmed.
        m_view.confirmVisible = m_view.checked;
        m_view.confirmationMarker = !m_view.checked;
        // The view is moved out, so the pass and references taken from view() or values() are not
        // to be used afterwards.
        return std::move(m_view);
    }

private:
    void showMessage(QRgb box, const char* message)
    {
        m_view.box = box;
        (m_shape.messageOnInfo ? m_view.info : m_view.lines[0]) = texts::tr(message);
    }

    // The input, the format and the shape are held by reference and must outlive the pass. For
    // that reason a shape has to be a named variable in the member, not a temporary in the
    // constructor call.
    const CalculatorInput& m_input;
    const NumberFormat& m_format;
    const Shape& m_shape;
    CalculatorView m_view;
    bool m_destinationAccepted = false;
    bool m_amountEmpty = true;
    bool m_amountRead = false;
    bool m_encrypted = false;
    // True from the start, so members without a network fee never wait for one. Members with one
    // call needFee before finish.
    bool m_feeKnown = true;
};

// The KVT fee field and the coin fee field of the exchange panels.
void writeExchangeFees(CalculatorView& view, const NumberFormat& format)
{
    // Reads bank and coinFees from the view's values, so it has to come after the member has set
    // both.
    view.fee = number::plain(view.values.bank, format);
    view.coinFee = number::amountText(view.values.coinFees, format);
}

// prefix = amount TICKER [usd USD]
QString line(const char* prefix, const QString& amount, QLatin1StringView ticker, const QString& usd)
{
    // With prefix "Amount", amount "5", the KVT ticker and usd "6.25" this gives "Amount = 5 KVT
    // [6.25 USD]", the prefix being translated first.
    return texts::tr(prefix) % QLatin1StringView(" = ") % amount % ticker % usd % QLatin1StringView(" USD]");
}

// Fills the view's lines from the first slot on. The order of the calls is the order in the box,
// and each finish needs a fresh Lines so that the index starts at zero; the exchange members use
// six slots.
class Lines {
public:
    Lines(CalculatorView& view, const NumberFormat& format, double kvtRate)
        : m_view(view)
        , m_format(format)
        , m_kvtRate(kvtRate)
    {
    }

    QString plain(double value) const { return number::plain(value, m_format); }
    QString rule(double value) const { return number::amountText(value, m_format); }
    QString fixed2(double value) const { return number::fixed(value, 2, m_format); }

    // A KVT amount, its USD part by the KVT conversion.
    void kvt(const char* prefix, double value, const QString& text)
    {
        add(line(prefix, text, kKvt, plain(convert::usdOfKvt(value, m_kvtRate))));
    }
    void add(QString text) { m_view.lines[m_next++] = std::move(text); }

private:
    CalculatorView& m_view;
    const NumberFormat& m_format;
    double m_kvtRate;
    int m_next = 0;
};

// A calculator that cannot run yet still shows the network fee read.
CalculatorView idleWithFee(double networkFee, bool coinField, const NumberFormat& format)
{
    // coinField selects the same field the running member would fill: coinFee for the exchange
    // panels, fee for coinSend. An unusable fee leaves the field as it is in a new view.
    CalculatorView view;
    if (usable(networkFee))
        (coinField ? view.coinFee : view.fee) = market::feeText(networkFee, format);
    return view;
}

// One KVT in the other coin: 1 KVT is 1 CHF, which is 1 / R USD.
double coinPerKvt(const CoinRates& rates, double kvtRate)
{
    // With 50000 USD per coin and a KVT rate of 0.8, one KVT is 1.25 USD and so 0.000025 coin.
    // Both divisors have passed ratesKnown before a member gets here.
    return (1.0 / rates.usdPerCoin) / kvtRate;
}

} // namespace

bool isEncrypted(const QString& passphraseColumn)
{
    // Whatever differs from the word null counts as encrypted, an empty column included; Pass then
    // opens the passphrase row and finish insists on a passphrase.
    return passphraseColumn != QLatin1StringView("null");
}

CalculatorView kvtSend(const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    if (!ratesKnown(Coin::Btc, r))
        return {};
    const QString amountText = context.format->applyMarks(input.amount);
    static const Shape shape { { AddressKind::Kestrova, {} }, true, false };
    Pass pass(input, context, shape, readAmount(amountText, *context.format),
        readFinite(input.balance, *context.format));
    // The amount is read from the text with marks applied, and that text is handed back only if it
    // differs from what was typed, so an unchanged field is not rewritten.
    if (amountText != input.amount)
        pass.view().amountText = amountText;

    // Every figure in whole cents: what the box shows is what the request carries.
    PaymentValues& v = pass.values();
    v.amount = cents(v.amount);
    // The fee is 1 % with a floor of 0.50, which applies below 50 KVT. With the option set it is
    // added on top: 100 KVT sends 100 and costs 101. Without it the fee comes out of the amount:
    // 100 KVT costs 100 and sends 99, and an amount of 0.50 would send nothing, which the check on
    // sent refuses.
    v.bank = std::max(0.5, cents(v.amount * 0.01));
    if (input.option) {
        v.sent = v.amount;
        v.total = cents(v.amount + v.bank);
    } else {
        v.sent = cents(v.amount - v.bank);
        v.total = v.amount;
    }
    pass.view().fee = number::plain(v.bank, pass.format());
    // What reaches the recipient is above zero: no fee is paid for nothing.
    return pass.finish(v.balance >= v.total && v.sent > 0.0, [&](CalculatorView& box) {
        Lines l(box, pass.format(), r.kvtRate);
        l.kvt("Amount", v.amount, l.plain(v.amount));
        l.kvt("Bank fee 1% (min 0.50 KVT)", cents(v.bank), l.plain(cents(v.bank)));
        l.kvt("Amount total", cents(v.total), l.plain(cents(v.total)));
        l.kvt("Transferred to recipient", cents(v.sent), l.plain(cents(v.sent)));
    });
}

CalculatorView coinSend(Coin coin, const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    const auto side = coinSide(coin, r);
    if (!side)
        return idleWithFee(ratesOf(coin, r).network, false, *context.format);
    // Named, not bound: lambdas below capture them.
    const CoinRules& rules = side->rules;
    const CoinRates& rates = side->rates;
    // Built on each call because the accepted kinds depend on the coin; a static one would keep
    // those of whichever coin came first.
    const Shape shape { rules.accepted };
    Pass pass(input, context, shape);

    // Every figure in whole satoshis, as it is shown and sent.
    PaymentValues& v = pass.values();
    v.amount = round8(v.amount);
    v.bank = std::max(rules.sendMinBank, round8(v.amount * rules.sendBankRate));
    v.network = round8(rates.network);
    if (input.option) {
        // The option works the other way round from kvtSend: set, it takes the fees out of the
        // amount. For 0.5 BTC with a network fee of 0.0001 the bank fee is 0.005, so 0.4949 is
        // sent at a total of 0.5. When it is not set, 0.5 is sent at a total of 0.5051.
        v.sent = round8(v.amount - v.network - v.bank);
        v.total = v.amount;
    } else {
        v.sent = v.amount;
        v.total = round8(v.amount + v.network + v.bank);
    }
    pass.view().fee = number::amountText(v.network, pass.format());
    pass.needFee(v.network);
    return pass.finish(v.balance >= v.total && v.sent > 0.0, [&](CalculatorView& box) {
        Lines l(box, pass.format(), r.kvtRate);
        auto coinLine = [&](const char* prefix, double value, const QString& text) {
            l.add(line(prefix, text, rules.ticker, l.plain(rates.usdOf(value))));
        };
        coinLine("Amount", v.amount, l.plain(v.amount));
        coinLine(rules.networkFee, v.network, l.rule(v.network));
        coinLine(rules.sendBank, v.bank, l.rule(v.bank));
        coinLine("Amount total", v.total, l.rule(v.total));
        coinLine("Transferred to recipient", v.sent, l.rule(v.sent));
    });
}

CalculatorView kvtToCoin(Coin coin, const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    const auto side = coinSide(coin, r);
    if (!side)
        return idleWithFee(ratesOf(coin, r).network, true, *context.format);
    const CoinRules& rules = side->rules;
    const CoinRates& rates = side->rates;
    const double R = r.kvtRate;
    const Shape shape { rules.accepted, true, true, rules.messageOnInfo };
    Pass pass(input, context, shape);

    // KVT figures in cents, coin figures in satoshis. The coin's bank fee is
    // 2.75 % of the coin the KVT amount is worth, at the rate the info line shows.
    PaymentValues& v = pass.values();
    v.amount = cents(v.amount);
    const double a = v.amount;
    // Traced for Bitcoin at 50000 USD, R = 0.8, 1000 KVT and a network fee of 0.0001125: worth is
    // 0.025, coinBank 0.0006875 and coinFees 0.0008, which is 40 USD or 32 KVT. With a bank fee of
    // 27.50 the total is 1059.50, sent is 1032.00 and received is 0.0242.
    const double worth = coinPerKvt(rates, R) * a;
    v.network = round8(rates.network);
    v.coinBank = std::max(rules.exchangeMinBank, round8(worth * 0.0275));
    v.coinFees = round8(v.network + v.coinBank);
    v.bank = std::max(0.5, cents(a * 0.0275));
    v.total = cents(cents(v.coinFees * rates.usdPerCoin) * R + a + v.bank);
    v.sent = cents(v.total - v.bank);
    v.received = round7(worth - v.coinFees);
    writeExchangeFees(pass.view(), pass.format());
    pass.needFee(v.network);
    // The Bitcoin rate stands on its line from the first price on; the
    // Pocketcoin panel says its messages there.
    if (!rules.messageOnInfo)
        pass.view().info = market::kvtPriceLine(r, pass.format());

    // Beyond the balance, each coin has its own limit against available. Bitcoin needs more than
    // the whole worth, 0.025 in the example above, while Pocketcoin compares with what is received
    // after the coin fees, and also wants that to exceed the coin fees once more.
    bool valid = v.balance >= v.total;
    if (coin == Coin::Pkoin)
        valid = valid && input.available > v.received && v.received - v.coinFees > 0.0;
    else
        valid = valid && input.available > round7(worth) && v.received > 0.0;

    return pass.finish(valid, [&](CalculatorView& box) {
        Lines l(box, pass.format(), R);
        // Replaces whatever info held before. Cutting two characters off the ticker removes the
        // space and the open bracket, so " BTC [" ends the line as " BTC".
        box.info = QLatin1StringView("1 KVT  =  ") % l.rule(coinPerKvt(rates, R)) % rules.ticker.chopped(2);
        l.kvt("Amount", a, l.plain(a));
        l.kvt("Bank fee 2.75% (min 0.50 KVT)", cents(v.bank), l.plain(cents(v.bank)));
        l.add(line(
            rules.networkFee, l.rule(v.coinFees), rules.ticker, l.fixed2(v.coinFees * rates.usdPerCoin)));
        l.kvt("Transferred from KESTROVA", cents(v.total), l.plain(cents(v.total)));
        l.kvt(rules.transferredTo, cents(a), l.plain(cents(a)));
        l.add(line(rules.receivedOn, l.rule(v.received), rules.ticker,
            l.plain(cents(v.received * rates.usdPerCoin))));
    });
}

CalculatorView coinToKvt(Coin coin, const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    const auto side = coinSide(coin, r);
    if (!side)
        return idleWithFee(ratesOf(coin, r).network, true, *context.format);
    const CoinRules& rules = side->rules;
    const CoinRates& rates = side->rates;
    const double R = r.kvtRate;
    static const Shape shape { { AddressKind::Kestrova, {} } };
    Pass pass(input, context, shape);

    // Coin figures in satoshis, KVT figures in cents.
    PaymentValues& v = pass.values();
    v.amount = round8(v.amount);
    // Traced for 0.1 BTC at 50000 USD, R = 0.8 and a network fee of 0.00025: coinBank is 0.00275
    // and coinFees 0.003, so the wallet pays 0.103. The coins are worth 4000 KVT, the KVT fee is
    // 110, and 3890 is received. Coin fees go on top of the amount; the KVT fee comes out of the
    // proceeds.
    const double a = v.amount;
    v.network = round8(rates.network);
    v.coinBank = std::max(0.0001, round8(a * 0.0275));
    v.coinFees = round8(v.network + v.coinBank);
    v.bank = std::max(0.5, cents(a * rates.usdPerCoin * R * 0.0275));
    v.total = round8(a + v.coinFees);
    v.sent = a;
    v.received = cents(a / rates.coinPerUsd * R - v.bank);
    writeExchangeFees(pass.view(), pass.format());
    pass.needFee(v.network);

    // Bitcoin too: coins sent for a KVT amount below zero would be lost.
    const bool valid = v.balance >= v.total && v.received > 0.0;

    return pass.finish(valid, [&](CalculatorView& box) {
        Lines l(box, pass.format(), R);
        l.add(line("Amount", l.plain(a), rules.ticker, l.plain(cents(a * rates.usdPerCoin))));
        l.add(line(
            rules.networkFee, l.rule(v.coinFees), rules.ticker, l.fixed2(v.coinFees * rates.usdPerCoin)));
        l.kvt("Bank fee 2.75% (min 0.50 KVT)", cents(v.bank), l.plain(cents(v.bank)));
        l.add(line(rules.transferredFrom, l.rule(v.total), rules.ticker, l.plain(rates.usdOf(v.total))));
        l.add(line("Transferred to KESTROVA", l.plain(cents(a / rates.coinPerUsd * R)), kKvt,
            l.plain(cents(a / rates.coinPerUsd))));
        l.kvt(rules.receivedBy, v.received, number::amountText(l.fixed2(v.received), pass.format()));
    });
}

CalculatorView withdrawal(const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    if (!ratesKnown(Coin::Btc, r))
        return {};
    const NumberFormat& format = *context.format;
    AmountReading amount = readAmount(input.amount, format);
    std::optional<QString> usdText;
    std::optional<QString> kvtText;
    // A filled USD field takes precedence over the KVT amount. If it cannot be read, the amount
    // counts as unreadable too and does not fall back to the KVT field. If it can, the converted
    // figure is turned into text and read back, so the calculation uses exactly what the KVT field
    // will show.
    if (!input.usdAmount.isEmpty()) {
        usdText = format.applyMarks(input.usdAmount);
        amount = { false, std::nullopt };
        if (const auto usd = readFinite(*usdText, format)) {
            kvtText = number::plain(convert::kvtOfUsd(*usd, r.kvtRate), format);
            amount = readAmount(*kvtText, format);
        }
    }
    static const Shape shape { { AddressKind::Iban, {} }, true, true, true };
    Pass pass(input, context, shape, amount, readFinite(input.balance, format));
    CalculatorView& view = pass.view();
    if (usdText && *usdText != input.usdAmount)
        view.usdText = usdText;
    if (kvtText && *kvtText != input.amount)
        view.amountText = kvtText;
    view.holderMarker = input.holderName.isEmpty();

    // In cents, so the balance is checked against the total that is sent.
    PaymentValues& v = pass.values();
    v.amount = cents(v.amount);
    // The 6 % fee has a floor of 0.50: 100 KVT costs 106, while 5 KVT would give 0.30 and so costs
    // 5.50. The recipient gets the full amount, so the balance is the only condition passed to
    // finish, which refuses a zero amount itself.
    v.bank = cents(std::max(0.5, v.amount * 0.06));
    v.sent = v.amount;
    v.total = cents(v.amount + v.bank);
    v.usd = cents(convert::usdOfKvt(v.amount, r.kvtRate));
    view.fee = number::fixed(v.bank, 2, format);
    return pass.finish(v.balance >= v.total, [&](CalculatorView& box) {
        Lines l(box, format, r.kvtRate);
        box.info = QLatin1StringView("1 KVT = 1 CHF = ") % l.plain(convert::usdOfKvt(1.0, r.kvtRate))
            % QLatin1StringView(" USD");
        l.kvt("Amount", v.amount, l.plain(v.amount));
        l.kvt("Bank fee 6% (min 0.5 KVT)", cents(v.bank), l.plain(cents(v.bank)));
        l.kvt("Amount total", cents(v.total), l.plain(cents(v.total)));
        l.kvt("Transferred to recipient", cents(v.sent), l.plain(cents(v.sent)));
    });
}

CalculatorView btcPurchase(const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    if (!ratesKnown(Coin::Btc, r))
        return {};
    static const Shape shape { kBitcoin.accepted, false };
    // There is no paying wallet here, so available stands in as the balance and the usage bar
    // measures the purchase against it.
    Pass pass(input, context, shape, readAmount(input.amount, *context.format), input.available);

    PaymentValues& v = pass.values();
    v.amount = round8(v.amount);
    const double a = v.amount;
    v.bank = std::max(0.0001, round8(a * 0.01));
    v.network = round8(r.btcNetworkFee);
    v.sent = a;
    v.total = round8(a + v.bank + v.network);
    // The margin raises only the price. For 0.1 BTC with a network fee of 0.0002 the bank fee is
    // 0.001 and the total 0.1012, which is what is compared with available; the USD price is
    // worked out from 0.103983.
    const double withMargin = round8(v.total + v.total * 0.0275);
    v.usd = cents(convert::usdOfBtc(withMargin, r.btcPerUsd));
    pass.view().fee = number::amountText(2 * v.bank, pass.format());
    pass.needFee(v.network);
    return pass.finish(input.available >= v.total, [&](CalculatorView& box) {
        Lines l(box, pass.format(), r.kvtRate);
        auto btcLine = [&](const char* prefix, double value, const QString& text) {
            l.add(line(prefix, text, kBitcoin.ticker, l.plain(convert::usdOfBtc(value, r.btcPerUsd))));
        };
        btcLine("Amount", a, l.plain(a));
        btcLine("Bitcoin net fee", v.bank + v.network, l.rule(v.bank + v.network));
        // The price in USD is what the invoice asks.
        l.add(line("Amount total + 2.75%", l.rule(withMargin), kBitcoin.ticker, l.plain(v.usd)));
        btcLine("Transferred to recipient", a, l.rule(a));
    });
}

CalculatorView kvtPurchase(const CalculatorInput& input, const CalculatorContext& context)
{
    const RateValues& r = context.rates;
    if (!ratesKnown(Coin::Btc, r))
        return {};
    // Without a passphrase row and without usage: no balance is passed in, so there is nothing to
    // measure the amount against and the bar keeps its default width.
    static const Shape shape { { AddressKind::Kestrova, {} }, false, true, false, false };
    Pass pass(input, context, shape, readAmount(input.amount, *context.format), std::nullopt);

    PaymentValues& v = pass.values();
    v.amount = cents(v.amount);
    const double a = v.amount;
    v.bank = std::max(0.5, cents(a * 0.01));
    v.sent = a;
    v.total = cents(a + v.bank);
    // Left unrounded so that only the USD price is rounded: 100 KVT plus a fee of 1 makes 101, and
    // with the margin 103.7775.
    const double withMargin = v.total + v.total * 0.0275;
    v.usd = cents(convert::usdOfKvt(withMargin, r.kvtRate));
    pass.view().fee = number::amountText(number::fixed(v.bank, 2, pass.format()), pass.format());
    // No condition of its own; an empty, unreadable or zero amount is still stopped inside finish.
    return pass.finish(true, [&](CalculatorView& box) {
        Lines l(box, pass.format(), r.kvtRate);
        l.kvt("Amount", a, l.plain(a));
        l.kvt("Bank fee 1% (min 0.50 KVT)", v.bank, l.fixed2(v.bank));
        l.add(line("Amount total + 2.75%", l.fixed2(withMargin), kKvt, l.plain(v.usd)));
        l.kvt("Transferred to recipient", a, l.fixed2(a));
    });
}

CalculatorView run(Member member, const CalculatorInput& input, const CalculatorContext& context)
{
    switch (member) {
    case Member::KvtSend:
        return kvtSend(input, context);
    case Member::PkoinSend:
        return coinSend(Coin::Pkoin, input, context);
    case Member::KvtToBtc:
        return kvtToCoin(Coin::Btc, input, context);
    case Member::KvtToPkoin:
        return kvtToCoin(Coin::Pkoin, input, context);
    case Member::PkoinToKvt:
        return coinToKvt(Coin::Pkoin, input, context);
    case Member::BtcSend:
        return coinSend(Coin::Btc, input, context);
    case Member::BtcToKvt:
        return coinToKvt(Coin::Btc, input, context);
    case Member::Withdrawal:
        return withdrawal(input, context);
    case Member::BtcPurchase:
        return btcPurchase(input, context);
    case Member::KvtPurchase:
        return kvtPurchase(input, context);
    }
    // Reached only by a value outside the listed members; it gives the same untouched view as a
    // member whose rates are unknown and that has no network fee to show.
    return {};
}

} // namespace kestrova::calculator
