#include "payments/MarketData.h"

#include "money/NodeCoin.h"
#include "money/NumberText.h"
#include "money/Rates.h"
#include "values/NumberFormat.h"

#include <cmath>

namespace kestrova::market {

namespace {

// A price is a positive number: its inverse is kept beside it.
Reading price(const QString& text, const NumberFormat& format)
{
    const std::optional<double> value = format.read(text);
    if (!value || !std::isfinite(*value) || *value <= 0.0)
        return Reading::unreadable();
    return Reading::of(*value);
}

// The text after `"key":` up to the next `end`, without "}" and ")"; nothing
// when the key is missing.
std::optional<QString> member(QStringView reply, QStringView key, QChar end, const NumberFormat& format)
{
    const QString pattern = u'"' + key.toString() + QStringLiteral("\":");
    const qsizetype at = reply.indexOf(pattern);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + pattern.size();
    const qsizetype stop = reply.indexOf(end, start);
    QString text = reply.mid(start, stop < 0 ? -1 : stop - start).toString();
    text.remove(u'}');
    text.remove(u')');
    return format.applyMarks(text);
}

} // namespace

Reading readBtcPerUsd(const QString& reply, const NumberFormat& format)
{
    if (reply.isEmpty())
        return Reading::empty();
    return price(reply, format);
}

Reading readUsdPerPkoin(const QString& page, const NumberFormat& format)
{
    if (page.isEmpty())
        return Reading::empty();
    const qsizetype at = page.indexOf(QStringLiteral("1 Pkoin ="));
    QString window = page.mid(at < 0 ? 0 : at, kPkoinWindow);
    for (const char* fragment : { "1 Pkoin = ", "$", "USD", "United States", "  ", " " })
        window = number::replaceAll(window, QString::fromLatin1(fragment), QString());
    window.chop(1);
    return price(window, format);
}

Reading readBtcNetworkFee(const QString& reply, const NumberFormat& format)
{
    if (!reply.contains(u'}'))
        return Reading::empty();
    std::optional<QString> regular;
    std::optional<QString> priority;
    QStringView rest(reply);
    do {
        regular = member(rest, u"regular", u',', format);
        priority = member(rest, u"priority", u'}', format);
        // A "{" with no "}" after it leaves nothing to cut.
        const qsizetype close = rest.indexOf(u'}');
        if (close < 0)
            break;
        rest = rest.mid(close + 1);
    } while (rest.contains(u'{'));
    if (!regular || !priority || !format.read(*regular))
        return Reading::unreadable();
    const std::optional<double> rate = format.read(*priority);
    if (!rate || !std::isfinite(*rate) || *rate < 0.0)
        return Reading::unreadable();
    // A rate near the largest double overflows on the way to BTC.
    const double fee = *rate * kVirtualBytes * kBtcPerSatoshi;
    if (!std::isfinite(fee))
        return Reading::unreadable();
    return Reading::of(fee);
}

double pocketcoinNetworkFee()
{
    return Rates::kPkoinNetworkFee;
}

QString kvtPriceLine(const RateValues& rates, const NumberFormat& format)
{
    // R counts francs per dollar in every money-moving formula, so one KVT
    // buys BTC per USD divided by R.
    const double btcPerKvt = rates.kvtRate > 0.0 ? rates.btcPerUsd / rates.kvtRate : 0.0;
    return QStringLiteral("1 KVT  =  ") + number::amountText(btcPerKvt, format) + QStringLiteral(" BTC");
}

QString priceLine(Coin coin, const RateValues& rates, const NumberFormat& format)
{
    const coins::NodeCoin& node = coins::nodeCoin(coin);
    return QStringLiteral("1 ") + QLatin1String(node.code) + QStringLiteral("  =  ")
        + number::fixed(rates.*node.usdPerCoin, 2, format) + QStringLiteral(" USD");
}

QString feeText(double fee, const NumberFormat& format)
{
    return number::amountText(fee, format);
}

} // namespace kestrova::market
