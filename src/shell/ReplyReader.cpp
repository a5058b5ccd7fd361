/*
 * Reads the service's JSON-like replies by searching their text, without building a document tree.
 * Single values are fetched by key; lists go through scanRecords, which cuts the reply at closing
 * braces and passes over each record once to fill one table row. Values that need no rewriting
 * reach the table as views into the reply, and only the others cost a new string.
 */
#include "shell/ReplyReader.h"

#include "shell/NumberFormat.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova::reply {

// The first place where the key's text occurs decides, and the key is passed without its quotes. A
// key that is not found gives a null string.
QString value(QStringView reply, QStringView key)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return {};
    // Skips the three characters `":"` after the key. In `"name":"Bob"` the key is found at 1, so
    // the value starts at 1 + 4 + 3 = 8, the B.
    const qsizetype start = at + key.size() + 3;
    if (start > reply.size())
        return {};
    // Without a closing quote the rest of the reply is the value.
    const qsizetype end = reply.indexOf(u'"', start);
    return reply.mid(start, end < 0 ? -1 : end - start).toString();
}

QString numericValue(QStringView reply, QStringView key)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return {};
    // Only `":` stands between the key and a bare number, hence 2 and not 3.
    const qsizetype start = at + key.size() + 2;
    if (start > reply.size())
        return {};
    const qsizetype end = reply.indexOf(u',', start);
    QString text = reply.mid(start, end < 0 ? -1 : end - start).toString();
    // The last value of a record has no comma right behind it, so closing braces and parentheses
    // are caught with it: `12})` becomes `12`.
    text.remove(u'}');
    text.remove(u')');
    return text;
}

namespace {

// A cheap test that spares most values a copy. It may say yes needlessly, as for a single hyphen,
// but it must not miss a character that transformed would act on.
bool needsWork(QStringView value, int then, const NumberFormat& format)
{
    for (QChar c : value) {
        if (((then & Field::RemoveBracesAndParens) && (c == u'}' || c == u')'))
            || ((then & Field::RemoveCommas) && c == u',') || ((then & Field::RemoveDoubleHyphens) && c == u'-')
            || ((then & (Field::DecimalMark | Field::TwoDecimals)) && (c == format.fromMark() || c == format.toMark())))
            return true;
    }
    return false;
}

QString transformed(QStringView value, int then, const NumberFormat& format)
{
    QString text = value.toString();
    if (then & Field::RemoveBracesAndParens) {
        text.remove(u'}');
        text.remove(u')');
    }
    // Commas go before the marks are applied; the other way round, a comma just set as decimal
    // mark would be removed too.
    if (then & Field::RemoveCommas)
        text.remove(u',');
    if (then & Field::RemoveDoubleHyphens)
        text.remove(QStringLiteral("--"));
    if (then & Field::DecimalMark)
        text = format.applyMarks(text);
    if (then & Field::TwoDecimals) {
        // Cuts and does not round: with a point as the target mark, 12.3456 has its mark at 2 and
        // keeps 5 characters, 12.34. A value such as 12.3 stays as it is.
        const qsizetype mark = text.indexOf(format.toMark());
        if (mark >= 0 && text.size() > mark + 3)
            text.truncate(mark + 3);
    }
    return text;
}

// The first c in [p, end), or end. Replies are long and mostly short values,
// so eight characters are compared at once where the processor allows.
inline __attribute__((always_inline)) const QChar* find(const QChar* p, const QChar* end, char16_t c)
{
    // Most distances between markers are short.
    for (int i = 0; i < 4 && p < end; ++i, ++p) {
        if (p->unicode() == c)
            return p;
    }
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi16(short(c));
    // A full load reads 16 bytes, so it is done only while eight characters remain before the end.
    while (end - p >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, needle));
        // The mask has two bits per character, so the bit index is halved: a match at index 2 sets
        // bits 4 and 5, and 4 >> 1 gives 2.
        if (mask != 0)
            return p + (__builtin_ctz(unsigned(mask)) >> 1);
        p += 8;
    }
#endif
    // Handles the last characters, fewer than eight, or the whole rest where SSE2 is not
    // available.
    while (p < end && p->unicode() != c)
        ++p;
    return p;
}

// The first a or b in [p, end), or end.
inline __attribute__((always_inline)) const QChar* findEither(const QChar* p, const QChar* end, char16_t a, char16_t b)
{
    for (int i = 0; i < 4 && p < end; ++i, ++p) {
        if (p->unicode() == a || p->unicode() == b)
            return p;
    }
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(a));
    const __m128i second = _mm_set1_epi16(short(b));
    while (end - p >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, first), _mm_cmpeq_epi16(chunk, second)));
        if (mask != 0)
            return p + (__builtin_ctz(unsigned(mask)) >> 1);
        p += 8;
    }
#endif
    while (p < end && p->unicode() != a && p->unicode() != b)
        ++p;
    return p;
}

// The first c in [p, end) that stands outside a quoted string, or end. A
// brace in a wallet name, label or comment does not end its record.
const QChar* findOutsideStrings(const QChar* p, const QChar* end, char16_t c)
{
    // The start must itself lie outside a string, since each quote met here is taken as an opening
    // one.
    while (true) {
        p = findEither(p, end, u'"', c);
        if (p >= end || p->unicode() == c)
            return p;
        // Advancing by two skips a backslash together with the character it escapes, so `\"` does
        // not end the string.
        for (++p;; p += 2) {
            p = findEither(p, end, u'"', u'\\');
            // Returns end and not p, because a backslash as the last character leaves p one past
            // the end.
            if (p >= end)
                return end;
            if (p->unicode() == u'"')
                break;
        }
        ++p;
    }
}

QStringView extract(const QChar* from, const QChar* end, Field::End kind)
{
    if (kind == Field::TenCharacters)
        return QStringView(from, qMin<qsizetype>(10, end - from));
    return QStringView(from, find(from, end, kind == Field::AtQuote ? u'"' : u','));
}

// The size is compared first, so front() is reached with a non-empty b as long as a is not empty;
// scanRecord rules out empty keys.
inline bool sameKey(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.front() == b.front()
        && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

// One pass over the record: every double quote may open a key pattern
// `"key":`, which is looked up among the fields not found yet.
void scanRecord(QStringView record, std::span<const Field> fields, const QStringView* keys, int row,
    TextTable& table, const NumberFormat& format)
{
    // Bit i is set once field i has its value. The first match is kept, and the scan stops as soon
    // as all bits are set.
    unsigned found = 0;
    // Shifting a 32-bit value by 32 is undefined, so a full set of fields gets its mask directly.
    const unsigned all = (fields.size() >= 32) ? ~0u : ((1u << fields.size()) - 1);
    const QChar* const end = record.data() + record.size();
    const QChar* p = find(record.data(), end, u'"');
    while (p < end && found != all) {
        const QChar* close = find(p + 1, end, u'"');
        if (close >= end)
            break;
        const QChar* next = close;
        if (close + 1 < end && close[1].unicode() == u':' && close > p + 1) {
            const QStringView key(p + 1, close);
            for (size_t i = 0; i < fields.size(); ++i) {
                // Fields may share a key: a field already found is passed over, so the next
                // occurrence of the key goes to the next such field.
                if ((found >> i) & 1u || !sameKey(key, keys[i]))
                    continue;
                const QChar* value = close + 2;
                if (fields[i].form == Field::Quoted) {
                    if (value >= end || value->unicode() != u'"')
                        continue;
                    ++value;
                }
                const QStringView raw = extract(value, end, fields[i].end);
                // A quoted value's closing quote cannot open a key unless a colon follows it.
                const QChar* after = raw.data() + raw.size();
                if (fields[i].form == Field::Quoted && fields[i].end == Field::AtQuote && after + 1 < end
                    && after->unicode() == u'"' && after[1].unicode() != u':')
                    next = after;
                if (fields[i].then != Field::Nothing && needsWork(raw, fields[i].then, format))
                    table.set(row, int(i), transformed(raw, fields[i].then, format));
                else
                    table.set(row, int(i), raw);
                found |= 1u << i;
                break;
            }
        }
        // The closing quote is tried again as an opening one, because the scan does not track
        // which of the two a quote is.
        p = next;
    }
    // Every row exists, so a record without a key still ends the rows.
    if (!(found & 1u))
        table.set(row, 0, {});
}

} // namespace

// Rows count from 1, and the result is the number of rows filled, at most the table's capacity.
// With room for a row, even an empty reply gives one, with an empty first field.
int scanRecords(const QString& reply, std::span<const Field> fields, TextTable& table, const NumberFormat& format)
{
    table.clear();
    table.setSource(reply);
    QStringView keys[32];
    for (size_t i = 0; i < fields.size() && i < 32; ++i)
        keys[i] = QStringView(fields[i].key);
    table.reserve(int(qMin<qsizetype>(reply.size() / 64 + 1, table.capacity())), reply.size() / 16);
    const QChar* const end = reply.constData() + reply.size();
    const QChar* start = reply.constData();
    int row = 1;
    while (row <= table.capacity()) {
        const QChar* close = findOutsideStrings(start, end, u'}');
        scanRecord(QStringView(start, close), fields, keys, row, table, format);
        // Another record needs another opening brace, so the closing `]}` of a list adds no empty
        // row.
        if (close >= end || findOutsideStrings(close + 1, end, u'{') >= end)
            break;
        start = close + 1;
        ++row;
    }
    return qMin(row, table.capacity());
}

} // namespace kestrova::reply
