#pragma once

#include "values/TextTable.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <span>

namespace kestrova {

class NumberFormat;

// Replies are read by plain text search with fixed markers, not parsed as JSON.
namespace reply {

// The token-expired answer is exactly one hyphen.
inline bool isTokenExpired(QStringView reply)
{
    return reply == u"-";
}

// The first occurrence of the key's bare text anywhere in the reply; the value
// starts three characters after it (past `":"`) and runs to the next double
// quote. The first occurrence wins, so the service's key order matters.
QString value(QStringView reply, QStringView key);

// A value written without quotes: from after `key":` to the next ",", with
// every "}" and ")" removed.
QString numericValue(QStringView reply, QStringView key);

// One field of a list record.
struct Field {
    enum Form { Quoted, Bare };
    enum End { AtQuote, AtComma, TenCharacters };
    enum Then {
        Nothing = 0,
        RemoveBracesAndParens = 1 << 0, // every "}" and ")"
        RemoveCommas = 1 << 1,
        RemoveDoubleHyphens = 1 << 2, // every "--"
        DecimalMark = 1 << 3, // "from" decimal marks become "to" marks
        TwoDecimals = 1 << 4, // digits after the second behind the mark dropped
    };
    const char16_t* key;
    Form form;
    End end;
    int then = Nothing;
};

// Record scan of a list reply into the table, from row 1: each record runs up
// to its first "}", every field is taken from the first occurrence of its key
// pattern inside its own record (a missing field stays empty), and the scan
// goes on while a "{" follows. Braces inside quoted strings (backslash
// escapes honoured) neither end nor start a record. Rows beyond the table's
// capacity are dropped; at most 32 fields are read. The table is cleared
// first. Returns the number of records read.
int scanRecords(
    const QString& reply, std::span<const Field> fields, TextTable& table, const NumberFormat& format);
// The same scan of the reply's UTF-8 bytes, as the transport delivers them,
// without decoding the whole reply: the table shares the bytes, and a field
// becomes text when it is read.
int scanRecords(
    const QByteArray& utf8, std::span<const Field> fields, TextTable& table, const NumberFormat& format);

} // namespace reply
} // namespace kestrova
