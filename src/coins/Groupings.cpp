#include "coins/Groupings.h"

#include "lists/Columns.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "session/Session.h"

#include <array>

namespace kestrova::coins {

namespace {

// A node error or a service text is one piece without brackets; it would
// otherwise become an "address" of the list.
bool isArray(QStringView reply)
{
    const QStringView text = reply.trimmed();
    return text.startsWith(u'[') && text.endsWith(u']');
}

// The four passes "[[[" -> "[", "]]]" -> "]", "[[" -> "[", "]]" -> "]" in one:
// replacing left to right, they shorten each run of k equal brackets on its
// own, to k/3 + k%3 and then to half of that, rounded up.
QString flattened(QStringView reply)
{
    QString out(reply.size(), Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* p = reply.data();
    const QChar* const end = p + reply.size();
    while (p < end) {
        const QChar c = *p;
        if (c != u'[' && c != u']') {
            *o++ = c;
            ++p;
            continue;
        }
        const QChar* const run = p;
        while (p < end && *p == c)
            ++p;
        const qsizetype k = p - run;
        const qsizetype m = k / 3 + k % 3;
        for (qsizetype i = (m + 1) / 2; i > 0; --i)
            *o++ = c;
    }
    out.truncate(o - out.data());
    return out;
}

// The piece without ",[" pairs, "[" and double quotes, as the three removals
// in that order would leave it; returns the length written.
qsizetype clean(QStringView piece, QChar* out)
{
    QChar* o = out;
    const qsizetype n = piece.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = piece[i];
        if (c == u',' && i + 1 < n && piece[i + 1] == u'[') {
            ++i;
            continue;
        }
        if (c != u'[' && c != u'"')
            *o++ = c;
    }
    return o - out;
}

} // namespace

int readGroupings(const QString& reply, qint64 readTime, TextTable& table)
{
    using namespace column::grouping;
    table.clear();
    if (!isArray(reply))
        return 0;
    // Groups and entries become one flat run of bracketed entries.
    const QString flat = flattened(reply);

    table.reserve(int(qMin<qsizetype>(flat.size() / 32 + 1, table.capacity())), flat.size());
    const QString time = QString::number(readTime);
    const QStringView text(flat);
    QString entry;
    int rows = 0;
    qsizetype start = 0;
    while (start <= text.size() && rows < table.capacity()) {
        qsizetype end = text.indexOf(u']', start);
        if (end < 0)
            end = text.size();
        const QStringView piece = text.mid(start, end - start);
        start = end + 1;
        if (piece.size() <= 2)
            continue;
        if (entry.size() < piece.size())
            entry.resize(piece.size());
        const QStringView view(entry.constData(), clean(piece, entry.data()));
        std::array<QStringView, 3> items {};
        qsizetype itemCount = 0;
        qsizetype from = 0;
        for (;;) {
            const qsizetype comma = view.indexOf(u',', from);
            if (itemCount < qsizetype(items.size()))
                items[itemCount] = view.mid(from, comma < 0 ? -1 : comma - from);
            ++itemCount;
            if (comma < 0)
                break;
            from = comma + 1;
        }
        if (items[0].isEmpty())
            continue;
        ++rows;
        table.set(rows, Address, items[0]);
        table.set(rows, AddressCopy, items[0]);
        table.set(rows, Amount, items[1]);
        table.set(rows, Label, itemCount == 3 ? items[2] : QStringView());
        table.set(rows, ReadTime, time);
    }
    return rows;
}

int readAddresses(Coin coin, const QString& reply, TextTable& table, const NumberFormat& format)
{
    if (coin == Coin::Pkoin)
        lists::read(reply, fields::kPkoinAddresses, table, format);
    else
        lists::read(reply, fields::kBtcAddresses, table, format);
    return table.rowCount();
}

} // namespace kestrova::coins
