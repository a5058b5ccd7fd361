#include "coins/Availability.h"

#include "coins/NodeCoin.h"
#include "payments/NumberText.h"
#include "shell/NumberFormat.h"

#include <cmath>

namespace kestrova::coins {

Reading readAvailability(const QString& reply, const NumberFormat& format)
{
    if (reply.isEmpty())
        return Reading::empty();
    const std::optional<double> value = format.read(reply);
    if (!value || !std::isfinite(*value))
        return Reading::unreadable();
    return Reading::of(*value);
}

QString availabilityText(Coin coin, double available, const RateValues& rates, const NumberFormat& format)
{
    const NodeCoin& node = nodeCoin(coin);
    const double usd = node.usd(available, rates);
    return number::amountText(available, format) + QStringLiteral("  ") + QLatin1String(node.code)
        + QStringLiteral(" [") + number::fixed(convert::kvtOfUsd(usd, rates.kvtRate), 2, format)
        + QStringLiteral(" KVT, ") + number::fixed(usd, 2, format) + QStringLiteral(" USD]");
}

} // namespace kestrova::coins
