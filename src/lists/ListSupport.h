#pragma once

#include "lists/RowBuilders.h"
#include "net/ReplyReader.h"

#include <optional>
#include <span>

namespace kestrova {

class Session;

namespace lists {

// A list reply into its table: the table is cleared, and records are read
// only when the reply holds a "}".
void read(
    const QString& reply, std::span<const reply::Field> fields, TextTable& table, const NumberFormat& format);
// The same from the reply's UTF-8 bytes.
void read(const QByteArray& reply, std::span<const reply::Field> fields, TextTable& table,
    const NumberFormat& format);

// The session's palette and number format for building rows.
rows::Context rowContext(const Session& session);

// Puts the text on the clipboard where the platform has one.
void copyToClipboard(const QString& text);

// The newest row of a history that sent `amount` (either sign) to `address`
// within a day before `now`: its time, as the history counts seconds.
struct HistoryColumns {
    int address;
    int amount;
    int time;
};
std::optional<qint64> recentSend(const TextTable& history, HistoryColumns columns, const QString& address,
    double amount, qint64 now, const NumberFormat& format);
// When the history shows a transfer of this amount (either way, to the cent)
// whose comment opens so within a day of now, its time.
std::optional<qint64> recentTransfer(const TextTable& history, int commentColumn, HistoryColumns columns,
    const QString& commentOpening, double amount, qint64 now, const NumberFormat& format);

// "Copied!" is the same English text in every language.
inline const QString kCopied = QStringLiteral("Copied!");

} // namespace lists
} // namespace kestrova
