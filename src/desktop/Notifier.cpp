/*
 * Finds the incoming rows that are new in a history and words the notice about them.
 */
#include "desktop/Notifier.h"

#include "texts/Texts.h"

namespace kestrova::notice {

QString shortAddress(const QString& address)
{
    // Positions count from 0 here. An address of 46 characters or fewer has no tail, only its head
    // and the dots.
    return address.left(7) + QStringLiteral("...") + address.mid(46, 4);
}

QString body(const QString& address, const QString& amountWithCoin, const QString& timeText, int more)
{
    QString text = texts::tr("You have a new transaction: ") + shortAddress(address) + QStringLiteral(", ")
        + amountWithCoin + QStringLiteral(", ") + timeText;
    if (more > 0)
        text += texts::tr(", and %1 more").arg(more);
    return text;
}

Incoming incomingAbove(const TextTable& history, int keyColumn, int amountColumn, const QString& remembered,
    const NumberFormat& format)
{
    Incoming incoming;
    const int rows = history.rowCount();
    for (int row = 1; row <= rows; ++row) {
        // With nothing remembered the walk covers the whole history.
        if (!remembered.isEmpty() && history.cell(row, keyColumn) == remembered)
            break;
        const auto amount = format.read(history.text(row, amountColumn));
        if (amount && *amount > 0.0) {
            // Rows run from the newest down, so the first match is kept: amounts 5, -2, 3 give row
            // 1 and count 2.
            if (incoming.count++ == 0)
                incoming.row = row;
        }
    }
    return incoming;
}

} // namespace kestrova::notice
