// The reply rules: value, numeric value, token expiry and the record scan of
// every list the client reads.
#include "FuzzSupport.h"

#include "lists/ReplyFields.h"
#include "net/ReplyReader.h"

#include <array>
#include <span>

using namespace kestrova;

namespace {

const std::array<std::span<const reply::Field>, 10> kLists { {
    fields::kKvtWallets,
    fields::kKvtAddresses,
    fields::kKvtHistory,
    fields::kCoinHistory,
    fields::kFiatHistory,
    fields::kScheduledPayment,
    fields::kCoinWallets,
    fields::kBtcAddresses,
    fields::kPkoinAddresses,
    fields::kUnspent,
} };

// Every cell is a piece of the reply, at most shortened: none is longer.
void checkCells(const TextTable& table, int rows, qsizetype replySize)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < table.columnCount(); ++c)
            FUZZ_CHECK(table.cell(r, c).size() <= replySize);
    }
}

bool sameCells(const TextTable& a, const TextTable& b, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < a.columnCount(); ++c) {
            if (a.cell(r, c) != b.cell(r, c))
                return false;
        }
    }
    return true;
}

} // namespace

namespace {

void readReply(unsigned selector, const QByteArray& utf8)
{
    const QString reply = QString::fromUtf8(utf8);
    const NumberFormat& format = fuzz::numberFormat(selector);

    for (const char16_t* key : { u"id", u"token", u"amount", u"utime", u"result", u"chf", u"\"", u"" }) {
        const QString value = reply::value(reply, key);
        FUZZ_CHECK(!value.contains(u'"'));
        const QString number = reply::numericValue(reply, key);
        FUZZ_CHECK(!number.contains(u',') && !number.contains(u'}') && !number.contains(u')'));
    }
    (void)reply::isTokenExpired(reply);

    const std::span<const reply::Field> fields = kLists[(selector >> 1) % kLists.size()];
    const int capacity = (selector & 0x80) ? 3 : 10000;
    TextTable table(int(fields.size()), capacity);
    const int rows = reply::scanRecords(reply, fields, table, format);
    FUZZ_CHECK(rows >= 1 && rows <= capacity);
    FUZZ_CHECK(table.rowCount() <= rows);
    checkCells(table, rows, reply.size());

    // A table read again holds only the new reply's rows, as a fresh one would.
    const QString shorter = reply.left(reply.size() / 2);
    const int again = reply::scanRecords(shorter, fields, table, format);
    TextTable fresh(int(fields.size()), capacity);
    FUZZ_CHECK(reply::scanRecords(shorter, fields, fresh, format) == again);
    FUZZ_CHECK(table.rowCount() == fresh.rowCount());
    FUZZ_CHECK(sameCells(table, fresh, again));

    // The reply's bytes, read without decoding them whole, give the same
    // table as its text, invalid sequences included; a reading survives the
    // bytes being released by their caller.
    TextTable fromBytes(int(fields.size()), capacity);
    {
        const QByteArray copy(utf8.constData(), utf8.size());
        FUZZ_CHECK(reply::scanRecords(copy, fields, fromBytes, format) == rows);
    }
    const TextTable shared = fromBytes;
    TextTable fromText(int(fields.size()), capacity);
    reply::scanRecords(reply, fields, fromText, format);
    FUZZ_CHECK(sameCells(fromText, fromBytes, rows));
    FUZZ_CHECK(sameCells(fromText, shared, rows));
    FUZZ_CHECK(fromBytes.rowCount() == fromText.rowCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 1)
        readReply(data[0], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    return 0;
}
