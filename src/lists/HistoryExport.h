#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kestrova {

class Banner;
class DateRange;
class NumberFormat;
class TextTable;

// The history lists that can be saved as a CSV file.
enum class HistoryKind { Kvt, Btc, Pkoin, Fiat };

// One history as its export button sees it: the table the list shows and the
// file name to suggest.
struct HistorySource {
    HistoryKind kind;
    const TextTable& table;
    std::function<QString()> fileName;
};

// What a history table was read for: the name of its wallet (or account) and
// the date range asked for.
struct HistoryRead {
    QString name;
    QDate from;
    QDate to;
};
// The read a history would make now: the name and the range's dates.
HistoryRead readNow(const QString& name, const DateRange& range);

namespace csv {

// The table's rows (up to the first empty key) as CSV text (RFC 4180): a
// header row in the interface language, then one record per row, each line
// ended by CRLF. The list's columns are followed by the full transaction id.
// Dates are written as "yyyy-MM-dd HH:mm:ss", amounts as plain numbers with
// "." so that spreadsheets take them as numbers; `numbers` reads the stored
// number texts. A text value that a spreadsheet would run as a formula is
// written with a leading "'".
QString historyText(HistoryKind kind, const TextTable& table, const NumberFormat& numbers);

// One text field: quoted when it holds a comma, a quote or a line break, and
// guarded when it starts with "=", "+", "-", "@", a tab or a carriage return.
QString textField(QStringView value);

// Suggested file names, from characters that are safe in a file name only:
// "KVT-history_Main_2025-11-14_2025-12-15.csv" for a range and
// "BTC-history_Main_2025-12-15.csv" for a history without one.
QString historyFileName(HistoryKind kind, const QString& name, QDate from, QDate to);
QString historyFileName(HistoryKind kind, const QString& name, QDate exported);
inline QString historyFileName(HistoryKind kind, const HistoryRead& read)
{
    return historyFileName(kind, read.name, read.from, read.to);
}
// A wallet's name made safe for a file name: no path separators, control or
// direction characters, nor leading or trailing dots and blanks.
QString safeName(const QString& name);

// Writes the text through QSaveFile as UTF-8 with a byte order mark, which
// spreadsheets need to tell UTF-8 from the local code page.
bool write(const QString& path, const QString& text);
// The export button's action once the user has chosen a path: writes the
// history there and tells the result in the banner.
bool save(const HistorySource& source, const QString& path, const NumberFormat& numbers, Banner& banner);

} // namespace csv
} // namespace kestrova
