/*
 * Turns the service's available-amount reply into a Reading that keeps empty, unreadable and valid
 * replies apart, and formats such an amount together with its KVT and USD values.
 */
#include "coins/Availability.h"

#include "money/NodeCoin.h"
#include "money/NumberText.h"
#include "values/NumberFormat.h"

#include <cmath>

namespace kestrova::coins {

Reading readAvailability(const QString& reply, const NumberFormat& format)
{
    // Tested before parsing, so that an empty reply is not reported as unreadable.
    if (reply.isEmpty())
        return Reading::empty();
    const std::optional<double> value = format.read(reply);
    // A parsed infinity or NaN counts as unreadable too and does not reach the conversions.
    if (!value || !std::isfinite(*value))
        return Reading::unreadable();
    return Reading::of(*value);
}

QString availabilityText(Coin coin, double available, const RateValues& rates, const NumberFormat& format)
{
    const NodeCoin& node = nodeCoin(coin);
    return number::amountText(available, format) + QStringLiteral("  ") + QLatin1String(node.code)
        + QStringLiteral(" [") + number::fixed(node.kvt(available, rates), 2, format)
        + QStringLiteral(" KVT, ") + number::fixed(node.usd(available, rates), 2, format)
        + QStringLiteral(" USD]");
}

} // namespace kestrova::coins
