#include "net/ReplyReader.h"

#include "values/MarkerSearch.h"
#include "values/NumberFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace kestrova::reply {

QString value(QStringView reply, QStringView key)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size() + 3;
    if (start > reply.size())
        return {};
    const qsizetype end = reply.indexOf(u'"', start);
    return reply.mid(start, end < 0 ? -1 : end - start).toString();
}

QString numericValue(QStringView reply, QStringView key)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size() + 2;
    if (start > reply.size())
        return {};
    const qsizetype end = reply.indexOf(u',', start);
    QString text = reply.mid(start, end < 0 ? -1 : end - start).toString();
    text.remove(u'}');
    text.remove(u')');
    return text;
}

namespace {

// The characters that can make a field's "then" steps change its value; a
// value without any is kept as it is.
class Triggers {
public:
    Triggers() = default;
    Triggers(int then, const NumberFormat& format)
    {
        if (then & Field::RemoveBracesAndParens) {
            add(u'}');
            add(u')');
        }
        if (then & Field::RemoveCommas)
            add(u',');
        if (then & Field::RemoveDoubleHyphens) {
            add(u'-');
            m_pairsOnly = true;
        }
        if (then & (Field::DecimalMark | Field::TwoDecimals)) {
            add(format.fromMark().unicode());
            add(format.toMark().unicode());
            if (format.fromMark() == u'-' || format.toMark() == u'-')
                m_pairsOnly = false;
        }
    }

    // Whether a value holds one; up to sixteen characters are looked at
    // together where `readable` characters from p may be read. In UTF-8
    // bytes, marks beyond ASCII are only seen once decoded, so such a value
    // may hold one.
    template <class C> bool anyIn(const C* p, qsizetype length, qsizetype readable) const
    {
        if (!m_some)
            return false;
        if (m_wide[0] != 0 && sizeof(C) == 1)
            return true;
#if defined(__x86_64__)
        if (m_wide[0] == 0 && length <= 16 && readable >= 16)
            return anyInSixteen(sixteen(p), length);
#endif
        const C* const end = p + length;
        for (; p < end; ++p) {
            const char16_t c = unit(*p);
            if (c < 128) {
                // A single hyphen changes nothing; only "--" is removed.
                if ((m_ascii[c >> 6] >> (c & 63)) & 1u
                    && (c != u'-' || !m_pairsOnly || (p + 1 < end && unit(p[1]) == u'-')))
                    return true;
            } else if (c == m_wide[0] || c == m_wide[1]) {
                return true;
            }
        }
        return false;
    }

private:
    void add(char16_t c)
    {
        m_some = true;
        if (c < 128) {
            m_ascii[c >> 6] |= quint64(1) << (c & 63);
            m_chars[m_count++] = c;
        } else {
            m_wide[m_wide[0] == 0 ? 0 : 1] = c;
        }
    }

    static char16_t unit(QChar c)
    {
        return c.unicode();
    }
    static char16_t unit(char c)
    {
        return uchar(c);
    }

#if defined(__x86_64__)
    static __m128i sixteen(const char* p)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    // Units above 127 narrow to 0 or 255, neither of which is a trigger.
    static __m128i sixteen(const QChar* p)
    {
        return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)));
    }

    bool anyInSixteen(__m128i bytes, qsizetype length) const
    {
        const auto where = [&bytes](char16_t c) {
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(char(c)))));
        };
        const unsigned within = (1u << length) - 1;
        unsigned found = 0;
        for (int i = 0; i < m_count; ++i)
            found |= where(m_chars[i]);
        const unsigned hyphens = where(u'-') & within;
        if (m_pairsOnly)
            found = (found & ~where(u'-')) | (hyphens & (hyphens >> 1));
        return (found & within) != 0;
    }
#endif

    quint64 m_ascii[2] = {};
    char16_t m_wide[2] = {};
    char16_t m_chars[6] = {};
    int m_count = 0;
    // Hyphens count only as "--".
    bool m_pairsOnly = false;
    bool m_some = false;
};

// The "then" steps on a text in place, in their order; returns the new length.
qsizetype transformInPlace(QChar* text, qsizetype length, int then, const NumberFormat& format)
{
    QChar* const end = text + length;
    QChar* last = end;
    const bool braces = then & Field::RemoveBracesAndParens;
    const bool commas = then & Field::RemoveCommas;
    if (braces || commas) {
        last = std::remove_if(text, last, [braces, commas](QChar c) {
            return (braces && (c == u'}' || c == u')')) || (commas && c == u',');
        });
    }
    if (then & Field::RemoveDoubleHyphens) {
        QChar* out = text;
        for (const QChar* in = text; in < last;) {
            if (*in == u'-' && in + 1 < last && in[1] == u'-') {
                in += 2;
                continue;
            }
            *out++ = *in++;
        }
        last = out;
    }
    if (then & Field::DecimalMark)
        std::replace(text, last, format.fromMark(), format.toMark());
    if (then & Field::TwoDecimals) {
        const QChar* mark = std::find(text, last, format.toMark());
        if (mark != last && last - mark > 3)
            last = text + (mark - text) + 3;
    }
    return last - text;
}

constexpr qsizetype kWidenSlack = 16;

// The leading ASCII bytes as UTF-16 units; returns how many were written.
// Sixteen bytes are taken at a time while `readable` allows, so up to
// kWidenSlack units beyond `length` may be written.
qsizetype widenAscii(const char* from, qsizetype length, qsizetype readable, QChar* out)
{
    qsizetype i = 0;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    for (; i < length && i + 16 <= readable; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
        if (const unsigned wide = unsigned(_mm_movemask_epi8(bytes)))
            return std::min(length, i + __builtin_ctz(wide));
    }
    if (i >= length)
        return length;
#endif
    for (; i < length && uchar(from[i]) < 0x80; ++i)
        out[i] = QChar(uchar(from[i]));
    return i;
}

// Equal runs of bytes, compared a word at a time; the last word may overlap
// the one before, so nothing beyond either run is read.
inline bool sameBytes(const char* a, const char* b, size_t size)
{
    const auto word = [](const char* p, auto type) {
        decltype(type) value;
        std::memcpy(&value, p, sizeof value);
        return value;
    };
    const auto same8
        = [&word](const char* x, const char* y) { return word(x, quint64()) == word(y, quint64()); };
    if (size > 16) {
        for (size_t i = 0; i + 16 < size; i += 16) {
            if (!(same8(a + i, b + i) & same8(a + i + 8, b + i + 8)))
                return false;
        }
        return same8(a + size - 16, b + size - 16) & same8(a + size - 8, b + size - 8);
    }
    if (size >= 8)
        return same8(a, b) & same8(a + size - 8, b + size - 8);
    if (size >= 4)
        return (word(a, quint32()) == word(b, quint32()))
            & (word(a + size - 4, quint32()) == word(b + size - 4, quint32()));
    if (size >= 2)
        return (word(a, quint16()) == word(b, quint16()))
            & (word(a + size - 2, quint16()) == word(b + size - 2, quint16()));
    return size == 0 || *a == *b;
}

template <class Char> struct Key {
    const Char* text = nullptr;
    qsizetype size = 0;

    bool matches(const Char* other, qsizetype otherSize) const
    {
        return size == otherSize
            && sameBytes(reinterpret_cast<const char*>(text), reinterpret_cast<const char*>(other),
                size_t(size) * sizeof(Char));
    }
};

// One scan of a reply in UTF-16 units or in UTF-8 bytes; cells are positions
// in the reply unless a "then" step changes them. A record's end and the
// places of its quotes come from one search; the field rules are then
// applied to the quotes.
template <class Char> class Scan {
public:
    static constexpr qsizetype kMaxFields = 32;

    Scan(const Char* text, qsizetype size, std::span<const Field> fields, TextTable& table,
        const NumberFormat& format)
        : m_text(text)
        , m_size(size)
        , m_fields(fields.first(std::min<size_t>(fields.size(), kMaxFields)))
        , m_columns(table.columnCount())
        , m_filler(table)
        , m_format(format)
        , m_structure(text, size)
    {
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_triggers[i] = Triggers(m_fields[i].then, format);
    }

    // Keys are set in the fields' order.
    void setKey(size_t i, Key<Char> key)
    {
        m_keys[i] = key;
        m_hasEarlierTwin[i] = std::any_of(m_keys.begin(), m_keys.begin() + i,
            [&key](const Key<Char>& other) { return other.matches(key.text, key.size); });
    }

    // Every record has its row, so a record without a key ends the rows.
    int run()
    {
        qsizetype start = 0;
        int rows = 0;
        while (m_filler.nextRow()) {
            ++rows;
            m_quotes.clear();
            const qsizetype close = m_structure.findOutsideStrings(start, false, &m_quotes);
            readRecord(close);
            if (close >= m_size || !recordFollows(close + 1))
                break;
            start = close + 1;
        }
        m_filler.finish();
        return rows;
    }

private:
    // A "{" outside strings from a place outside strings; mostly the next
    // record starts right after a comma.
    bool recordFollows(qsizetype from)
    {
        if (from < m_size && m_text[from] == Char('{'))
            return true;
        if (from + 1 < m_size && m_text[from] == Char(',') && m_text[from + 1] == Char('{'))
            return true;
        return m_structure.findOutsideStrings(from, true, nullptr) < m_size;
    }

    // The first field whose key this is, among those not found yet; replies
    // mostly hold the keys in the fields' order, so the one after the last
    // found is tried first.
    int fieldOf(const Char* key, qsizetype size, unsigned found, size_t guess) const
    {
        if (guess < m_fields.size() && !((found >> guess) & 1u) && !m_hasEarlierTwin[guess]
            && m_keys[guess].matches(key, size))
            return int(guess);
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (!((found >> i) & 1u) && m_keys[i].matches(key, size))
                return int(i);
        }
        return -1;
    }

    // Every double quote may open a key pattern `"key":`, which is looked up
    // among the fields not found yet; q counts the record's quotes.
    void readRecord(qsizetype end)
    {
        const qsizetype* const quotes = m_quotes.data();
        const qsizetype count = m_quotes.size();
        const unsigned all = (m_fields.size() >= 32) ? ~0u : ((1u << m_fields.size()) - 1);
        unsigned found = 0;
        size_t guess = 0;
        for (qsizetype q = 0; q + 1 < count && found != all;) {
            const qsizetype open = quotes[q];
            const qsizetype close = quotes[q + 1];
            qsizetype next = q + 1;
            if (close + 1 < end && m_text[close + 1] == Char(':') && close > open + 1) {
                const Char* key = m_text + open + 1;
                const qsizetype keySize = close - open - 1;
                // A field of the key whose form does not fit leaves the key to a
                // later field of the same key.
                unsigned tried = found;
                for (int i = fieldOf(key, keySize, tried, guess); i >= 0;
                     i = fieldOf(key, keySize, tried, guess)) {
                    tried |= 1u << i;
                    const Field& field = m_fields[size_t(i)];
                    qsizetype value = close + 2;
                    // The first quote at or after the value.
                    qsizetype valueQuote = q + 2;
                    if (field.form == Field::Quoted) {
                        if (value >= end || m_text[value] != Char('"'))
                            continue;
                        ++value;
                        ++valueQuote;
                    }
                    const qsizetype quoteAfter = valueQuote < count ? quotes[valueQuote] : end;
                    qsizetype length = 0;
                    if (field.end == Field::TenCharacters)
                        length = std::min<qsizetype>(10, end - value);
                    else if (field.end == Field::AtQuote)
                        length = quoteAfter - value;
                    else
                        length = find(value, end, ',') - value;
                    // A quoted value's closing quote cannot open a key unless a colon follows it.
                    if (field.form == Field::Quoted && field.end == Field::AtQuote && quoteAfter + 1 < end
                        && m_text[quoteAfter + 1] != Char(':'))
                        next = valueQuote;
                    if (i < m_columns)
                        store(i, value, length, end, field);
                    found |= 1u << i;
                    guess = size_t(i) + 1;
                    break;
                }
            }
            q = next;
        }
    }

    qsizetype find(qsizetype from, qsizetype end, char c) const
    {
        // Values ending at a comma are short numbers.
        for (const qsizetype near = std::min(end, from + 16); from < near; ++from) {
            if (m_text[from] == Char(c))
                return from;
        }
        if constexpr (sizeof(Char) == 1) {
            const void* at = std::memchr(m_text + from, c, size_t(end - from));
            return at ? static_cast<const Char*>(at) - m_text : end;
        } else {
            return std::find(m_text + from, m_text + end, Char(c)) - m_text;
        }
    }

    void store(int column, qsizetype value, qsizetype length, qsizetype end, const Field& field);

    const Char* m_text;
    qsizetype m_size;
    std::span<const Field> m_fields;
    int m_columns;
    TextTable::Filler m_filler;
    const NumberFormat& m_format;
    markers::Structure<Char> m_structure;
    std::array<Key<Char>, kMaxFields> m_keys {};
    std::array<bool, kMaxFields> m_hasEarlierTwin {};
    std::array<Triggers, kMaxFields> m_triggers {};
    markers::Places m_quotes;
};

// The cell is a position in the reply unless a "then" step changes more than
// its end.
template <>
void Scan<char16_t>::store(int column, qsizetype value, qsizetype length, qsizetype, const Field& field)
{
    const QStringView raw(m_text + value, length);
    if (!m_triggers[size_t(column)].anyIn(raw.data(), length, m_size - value)) {
        m_filler.setFromSource(column, value, length);
        return;
    }
    QChar* room = m_filler.room(length);
    std::copy(raw.begin(), raw.end(), room);
    const qsizetype kept = transformInPlace(room, length, field.then, m_format);
    if (std::equal(room, room + kept, raw.begin()))
        m_filler.setFromSource(column, value, kept);
    else
        m_filler.setFromRoom(column, kept);
}

// Whether the first `length` bytes (at most sixteen) are ASCII.
inline bool isAscii(const char* from, qsizetype length, qsizetype readable)
{
#if defined(__x86_64__)
    if (length <= 16 && readable >= 16) {
        const unsigned wide
            = unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
        return (wide & ((1u << length) - 1)) == 0;
    }
#endif
    return std::all_of(from, from + length, [](char c) { return uchar(c) < 0x80; });
}

// A cell stays bytes of the reply until it is read, unless a "then" step
// changes it or ten characters are not ten bytes; then it becomes text in the
// table's buffer.
template <>
void Scan<char>::store(int column, qsizetype value, qsizetype length, qsizetype end, const Field& field)
{
    const char* from = m_text + value;
    const qsizetype readable = m_size - value;
    if ((field.end != Field::TenCharacters || isAscii(from, length, readable))
        && !m_triggers[size_t(column)].anyIn(from, length, readable)) {
        m_filler.setFromBytes(column, value, length);
        return;
    }
    const qsizetype limit = length;
    QChar* room = m_filler.room(length + kWidenSlack);
    qsizetype written = widenAscii(from, length, readable, room);
    if (written < length) {
        // Ten UTF-16 units take at most forty bytes.
        if (field.end == Field::TenCharacters)
            length = std::min<qsizetype>(40, end - value);
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        room = m_filler.room(written + decoder.requiredSpace(length - written));
        written
            = decoder.appendToBuffer(room + written, QByteArrayView(from + written, length - written)) - room;
    }
    written = std::min(written, limit);
    if (m_triggers[size_t(column)].anyIn(room, written, written + kWidenSlack))
        written = transformInPlace(room, written, field.then, m_format);
    m_filler.setFromRoom(column, written);
}

} // namespace

int scanRecords(
    const QString& reply, std::span<const Field> fields, TextTable& table, const NumberFormat& format)
{
    table.clear();
    table.setSource(reply);
    table.reserve(int(qMin<qsizetype>(reply.size() / 64 + 1, table.capacity())), reply.size() / 16);
    Scan<char16_t> scan(QStringView(reply).utf16(), reply.size(), fields, table, format);
    for (size_t i = 0; i < fields.size() && i < Scan<char16_t>::kMaxFields; ++i)
        scan.setKey(i, { fields[i].key, qsizetype(std::char_traits<char16_t>::length(fields[i].key)) });
    return scan.run();
}

int scanRecords(
    const QByteArray& utf8, std::span<const Field> fields, TextTable& table, const NumberFormat& format)
{
    table.clear();
    table.setSourceBytes(utf8);
    table.reserve(int(qMin<qsizetype>(utf8.size() / 64 + 1, table.capacity())), utf8.size() / 16);
    std::array<QByteArray, Scan<char>::kMaxFields> keys;
    Scan<char> scan(utf8.data(), utf8.size(), fields, table, format);
    for (size_t i = 0; i < fields.size() && i < keys.size(); ++i) {
        keys[i] = QStringView(fields[i].key).toUtf8();
        scan.setKey(i, { keys[i].constData(), keys[i].size() });
    }
    return scan.run();
}

} // namespace kestrova::reply
