/*
 * Writes a history table as a CSV file and suggests a name for it. A column list for each kind of
 * history says which table columns go out, in what order and in which form; historyText follows it
 * for the header and for each row. save joins the steps: text, file, then a banner with the
 * outcome. Numbers are read in the caller's format and written with a decimal point, so the file
 * does not depend on that format.
 */
#include "lists/HistoryExport.h"

#include "lists/Columns.h"
#include "money/NumberText.h"
#include "navigation/Feedback.h"
#include "texts/Texts.h"
#include "values/DateRange.h"
#include "values/LocalTime.h"
#include "values/NumberFormat.h"
#include "values/TextTable.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cmath>
#include <span>

Q_LOGGING_CATEGORY(lcExport, "kestrova.export")

namespace kestrova {

// Copies the name and both dates, so later changes to the range do not touch the result.
HistoryRead readNow(const QString& name, const DateRange& range)
{
    return { name, range.from.value().date(), range.to.value().date() };
}

namespace csv {

namespace {

// How a cell is written.
enum class Form {
    Text,
    OptionalText, // "null" means none
    Date, // Unix seconds
    Number,
    Fee, // a number; a single blank stands for none
    // A whole number, such as the confirmations.
    Count,
};

// `header` is passed through texts::tr when the file is written; `column` is the number in the
// table, independent of the place in the file.
struct Column {
    const char* header;
    int column;
    Form form;
    bool withUnit = false; // the header names the history's unit
};

// The order here is the order in the file. It can change without touching the table, whose
// numbering comes from column::kvtHistory.
constexpr Column kKvt[] = {
    { "Date", column::kvtHistory::Time, Form::Date },
    { "Address", column::kvtHistory::Address, Form::Text },
    { "Amount", column::kvtHistory::Amount, Form::Number, true },
    { "Bank fee", column::kvtHistory::BankFee, Form::Number, true },
    { "Resulting amount", column::kvtHistory::AmountRes, Form::Number, true },
    { "Payment ID", column::kvtHistory::PaymentId, Form::Text },
    { "Comment", column::kvtHistory::Comment, Form::OptionalText },
    { "Transaction ID", column::kvtHistory::Id, Form::Text },
};

// Shared by Bitcoin and Pocketcoin, which differ in unit and file title only.
constexpr Column kCoin[] = {
    { "Date", column::coinHistory::Time, Form::Date },
    { "Address", column::coinHistory::Address, Form::Text },
    { "Amount", column::coinHistory::Amount, Form::Number, true },
    { "Confirmations", column::coinHistory::Confirmations, Form::Count },
    { "Comment", column::coinHistory::Comment, Form::OptionalText },
    { "Label", column::coinHistory::Label, Form::Text },
    { "Transaction ID", column::coinHistory::Txid, Form::Text },
};

constexpr Column kFiat[] = {
    { "Date", column::fiat::Time, Form::Date },
    { "Transaction ID", column::fiat::TransactionId, Form::Text },
    { "Amount", column::fiat::Cost, Form::Number, true },
    { "Bank fee", column::fiat::Commission, Form::Fee, true },
    { "Sender card", column::fiat::CardMask, Form::Text },
    { "Bot", column::fiat::Bot, Form::Text },
    { "Receiving card", column::fiat::ToCard, Form::Text },
    { "Description", column::fiat::Description, Form::OptionalText },
};

struct Layout {
    std::span<const Column> columns;
    QLatin1StringView unit;
    QLatin1StringView fileTitle;
};

// The span refers to the constant arrays above, so the result stays valid after the call. Fiat
// leaves the switch for the last return, which gives every path a value.
Layout layout(HistoryKind kind)
{
    switch (kind) {
    case HistoryKind::Kvt:
        return { kKvt, QLatin1StringView("KVT"), QLatin1StringView("KVT-history") };
    case HistoryKind::Btc:
        return { kCoin, QLatin1StringView("BTC"), QLatin1StringView("BTC-history") };
    case HistoryKind::Pkoin:
        return { kCoin, QLatin1StringView("PKOIN"), QLatin1StringView("PKOIN-history") };
    case HistoryKind::Fiat:
        break;
    }
    return { kFiat, QLatin1StringView("USD"), QLatin1StringView("Fiat-history") };
}

// Plain decimals with "." and no exponent: eight places cover a satoshi, and
// trailing zeros are dropped.
QString numberField(double value)
{
    static const NumberFormat dot(QLocale::c());
    return number::amountText(value, dot);
}

// A cell that reads as its form returns from inside the switch; whatever breaks out is written by
// textField at the end, so an unreadable cell is neither lost nor turned into 0.
QString cellField(QStringView cell, Form form, const NumberFormat& numbers)
{
    switch (form) {
    case Form::Text:
        break;
    case Form::OptionalText:
        if (cell == u"null")
            return {};
        break;
    case Form::Date: {
        bool ok = false;
        // An empty cell or one with other characters fails here and stays text.
        const qint64 seconds = cell.trimmed().toLongLong(&ok);
        if (ok)
            return localtime::fromUnixSeconds(seconds).toString(u"yyyy-MM-dd HH:mm:ss");
        break;
    }
    case Form::Fee:
        // Exactly one blank becomes 0; anything else is read as a number below.
        if (cell == u" ")
            return QStringLiteral("0");
        [[fallthrough]];
    case Form::Number: {
        const auto value = numbers.read(cell.toString());
        // Infinity and NaN are not written as numbers; their cell is kept as text.
        if (value && std::isfinite(*value))
            return numberField(*value);
        break;
    }
    case Form::Count: {
        bool ok = false;
        const qlonglong count = cell.trimmed().toLongLong(&ok);
        if (ok)
            return QString::number(count);
        break;
    }
    }
    // A cell that is not what its column holds is kept as text.
    return textField(cell);
}

// Spreadsheets may take a cell with such a beginning for a formula. Numbers that were read do not
// pass through here, so -5 stays a number.
bool startsFormula(QStringView value)
{
    return !value.isEmpty() && QStringView(u"=+-@\t\r").contains(value.front());
}

// Counted in UTF-16 units, for the account name alone and not the whole file name.
constexpr qsizetype kNameLength = 64;

// Takes whole code points, so characters outside the 16-bit range get their true category.
bool unsafeInName(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // direction marks could disguise the extension
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // The range test comes first because QChar holds 16 bits only.
    return c < 0x80 && QStringView(u"/\\:*?\"<>|").contains(QChar(c));
}

QString fileName(HistoryKind kind, const QString& name, std::initializer_list<QDate> dates)
{
    // Absent parts leave no doubled underscore: the KVT history of "main" from 2024-01-01 to
    // 2024-04-03 gives "KVT-history_main_2024-01-01_2024-04-03.csv".
    QStringList parts { layout(kind).fileTitle };
    const QString safe = safeName(name);
    if (!safe.isEmpty())
        parts << safe;
    for (const QDate& date : dates) {
        if (date.isValid())
            parts << date.toString(Qt::ISODate);
    }
    return parts.join(u'_') + QStringLiteral(".csv");
}

} // namespace

QString textField(QStringView value)
{
    // A guarded value is always quoted, with an apostrophe in front so that it is taken as text:
    // =1+1 is written as "'=1+1".
    const bool guard = startsFormula(value);
    if (!guard && !value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r'))
        return value.toString();
    QString field = value.toString();
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + (guard ? QStringLiteral("'") : QString()) + field + u'"';
}

QString historyText(HistoryKind kind, const TextTable& table, const NumberFormat& numbers)
{
    const Layout form = layout(kind);
    const QLatin1StringView separator(",");
    const QLatin1StringView lineEnd("\r\n");
    QStringList fields;
    fields.reserve(qsizetype(form.columns.size()));
    // The header and the rows walk the same column list, so their fields line up.
    for (const Column& column : form.columns) {
        QString header = texts::tr(column.header);
        if (column.withUnit)
            header += QStringLiteral(" (") + form.unit + u')';
        // A translated header may contain a comma, so it is quoted like any other text.
        fields << textField(header);
    }
    QString text = fields.join(separator) + lineEnd;
    const int rows = table.rowCount();
    // Table rows count from 1. An empty table gives the header line alone.
    for (int r = 1; r <= rows; ++r) {
        fields.clear();
        for (const Column& column : form.columns)
            fields << cellField(table.cell(r, column.column), column.form, numbers);
        text += fields.join(separator) + lineEnd;
    }
    return text;
}

QString safeName(const QString& name)
{
    // Replacement is one for one: "a/b:c" becomes "a_b_c".
    QList<uint> codes = name.toUcs4();
    for (uint& code : codes) {
        if (unsafeInName(code))
            code = u'_';
    }
    QString safe = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
    // A dot in front would hide a file on Unix, and some systems drop dots and blanks at the end.
    // A name made only of these becomes empty, and fileName leaves it out.
    const auto trim = [&safe] {
        qsizetype start = 0;
        qsizetype end = safe.size();
        while (start < end && (safe[start] == u'.' || safe[start].isSpace()))
            ++start;
        while (end > start && (safe[end - 1] == u'.' || safe[end - 1].isSpace()))
            --end;
        safe = safe.mid(start, end - start);
    };
    trim();
    if (safe.size() > kNameLength) {
        qsizetype cut = kNameLength;
        // The cut must not fall inside a surrogate pair; the name is then 63 units long.
        if (safe[cut - 1].isHighSurrogate())
            --cut;
        safe.truncate(cut);
        // The cut can leave a blank or a dot at the new end, so the name is trimmed again.
        trim();
    }
    return safe;
}

QString historyFileName(HistoryKind kind, const QString& name, QDate from, QDate to)
{
    return fileName(kind, name, { from, to });
}

QString historyFileName(HistoryKind kind, const QString& name, QDate exported)
{
    return fileName(kind, name, { exported });
}

bool write(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failure before
    // that leaves an earlier export as it was.
    QSaveFile file(path);
    // A history tells amounts, addresses and counterparties: the owner's alone.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(lcExport) << "history file not opened:" << file.errorString();
        return false;
    }
    // The UTF-8 byte order mark in front lets spreadsheets recognise the encoding.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    // A short write ends here without a commit; commit itself reports errors that show only when
    // the data is finished.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcExport) << "history file not written:" << file.errorString();
        return false;
    }
    return true;
}

bool save(const HistorySource& source, const QString& path, const NumberFormat& numbers, Banner& banner)
{
    const bool saved = write(path, historyText(source.kind, source.table, numbers));
    const QString text = saved ? texts::tr("The history was saved to %1")
                               : texts::tr("The history could not be saved to %1");
    // The outcome is shown to the user as well as returned, so a caller need not report it again.
    banner.show(text.arg(QDir::toNativeSeparators(path)), saved ? 5 : 10, 150);
    return saved;
}

} // namespace csv
} // namespace kestrova
