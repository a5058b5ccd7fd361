/*
 * Fills list tables from replies, prepares the context for building rows, and searches a history
 * for a recent payment of a given amount. Both searches run from row 1 down and return the time of
 * the first match, or nothing, so they give the latest payment only if the history is stored
 * newest first.
 */
#include "lists/ListSupport.h"

#include "desktop/Clipboard.h"
#include "session/Session.h"

#include <QClipboard>
#include <cmath>

namespace kestrova::lists {

void read(
    const QString& reply, std::span<const reply::Field> fields, TextTable& table, const NumberFormat& format)
{
    if (reply.contains(u'}'))
        reply::scanRecords(reply, fields, table, format);
    else
        table.clear();
}

void read(const QByteArray& reply, std::span<const reply::Field> fields, TextTable& table,
    const NumberFormat& format)
{
    if (reply.contains('}'))
        reply::scanRecords(reply, fields, table, format);
    else
        table.clear();
}

rows::Context rowContext(const Session& session)
{
    rows::Context context;
    context.palette = Palette::forTheme(session.theme());
    context.numbers = session.numbers();
    return context;
}

std::optional<qint64> recentSend(const TextTable& history, HistoryColumns columns, const QString& address,
    double amount, qint64 now, const NumberFormat& format)
{
    constexpr qint64 kDay = 24 * 60 * 60;
    // An empty address would match rows that have none, so it is refused before the search.
    if (address.isEmpty() || amount <= 0.0)
        return std::nullopt;
    const int rows = history.rowCount();
    for (int row = 1; row <= rows; ++row) {
        if (history.cell(row, columns.address) != address)
            continue;
        const auto sent = format.read(history.text(row, columns.amount));
        const qint64 time = history.cell(row, columns.time).toLongLong();
        // Only a debit matches: a stored -0.5 fits an amount of 0.5, a stored 0.5 does not. An
        // unreadable time becomes 0, which falls outside the window for any present-day `now`.
        if (sent && *sent < 0.0 && std::abs(-*sent - amount) < 1e-9 && time > now - kDay
            && time <= now + kDay)
            return time;
    }
    return std::nullopt;
}

std::optional<qint64> recentTransfer(const TextTable& history, int commentColumn, HistoryColumns columns,
    const QString& commentOpening, double amount, qint64 now, const NumberFormat& format)
{
    constexpr qint64 kDay = 24 * 60 * 60;
    // Every text starts with the empty string, so an empty opening would match any comment. The
    // negated comparison also refuses NaN.
    if (commentOpening.isEmpty() || !(amount > 0.0))
        return std::nullopt;
    const int rows = history.rowCount();
    for (int row = 1; row <= rows; ++row) {
        if (!history.cell(row, commentColumn).startsWith(commentOpening))
            continue;
        const auto moved = format.read(history.text(row, columns.amount));
        const qint64 time = history.cell(row, columns.time).toLongLong();
        // The sign is dropped and the difference must stay under half a cent: 10.004 matches
        // 10.00, 10.01 does not.
        if (moved && std::abs(std::abs(*moved) - amount) < 0.005 && time > now - kDay && time <= now + kDay)
            return time;
    }
    return std::nullopt;
}

void copyToClipboard(const QString& text)
{
    if (QClipboard* clipboard = clipboardIfAny())
        clipboard->setText(text);
}

} // namespace kestrova::lists
