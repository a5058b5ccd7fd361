/*
 * Turns one table row into a Row of positioned, coloured text and picture slots. build() picks the
 * builder for a Kind; the builder reads its cells and lists one Content per slot, and compose()
 * pairs that list with a constant layout, resolving percentages against the context's width.
 * Bitcoin and Pocketcoin share builders and layouts, with the USD slot moved afterwards for
 * Pocketcoin. No row is kept here, so a new width, palette or price shows only once rows are built
 * again. The remaining functions give the row heights, selectability, placeholder texts and box
 * heights that go with these rows.
 */
#include "lists/RowBuilders.h"

#include "lists/Columns.h"
#include "money/NumberText.h"
#include "session/Session.h"
#include "texts/Texts.h"
#include "values/LocalTime.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace kestrova::rows {

namespace {

// A distance that is either fixed or a percentage of the window width. It stays unresolved in the
// constant layouts and becomes a pixel number only in compose(), where the width is known. Fixed
// values lose any fraction; percentages are rounded by percentOf().
struct Length {
    double value;
    bool percent;
    int resolve(int width) const { return percent ? percentOf(width, value) : int(value); }
};
constexpr Length pt(double value)
{
    return { value, false };
}
constexpr Length pc(double value)
{
    return { value, true };
}

// Where a slot sits and how it is written; the rows' data tables.
struct SlotPlace {
    // compose() appends the row number to this, so "DTLabelName" in row 3 becomes the slot name
    // "DTLabelName3".
    const char16_t* prefix;
    int size;
    bool bold;
    Length x;
    int y;
    Length width;
    int height;
    bool keep = false;
    bool wrap = false;
    bool right = false;
};
constexpr bool kKeep = true;
constexpr bool kRight = true;

// What a slot shows in one row.
struct Content {
    // Not explicit, so that builders can write a slot as a braced text with an optional colour.
    Content(QString text, Palette::Role colour = Palette::Text)
        : text(std::move(text))
        , colour(colour)
    {
    }
    // A picture slot has no text, so accessibleText() passes over it. With `shown` false,
    // compose() leaves the slot out of the row altogether.
    static Content image(const QString& picture, bool shown = true)
    {
        Content content({});
        content.picture = picture;
        content.shown = shown;
        return content;
    }

    QString text;
    Palette::Role colour = Palette::Text;
    QString picture;
    bool shown = true;
};

constexpr int kPicture = 17;

constexpr SlotPlace kKvtWallet[] = {
    { u"ALabel1Name", 10, false, pt(10), 3, pc(25), 13, kKeep },
    { u"ALabelName", 16, false, pt(10), 14, pc(95), 23 },
    { u"CLabelName", 12, false, pt(10), 38, pc(40), 15, kKeep },
    { u"DTLabelName", 10, true, pt(10), 52, pc(35), 13, kKeep },
    { u"AImageName", 0, false, pt(30), 3, pt(kPicture), kPicture },
};

constexpr SlotPlace kCoinWallet[] = {
    { u"ALabel1Name", 10, false, pt(10), 3, pc(25), 13, kKeep },
    { u"ALabelName", 16, false, pt(10), 14, pc(95), 23 },
    { u"CLabelName", 12, false, pt(10), 38, pc(40), 15, kKeep },
    { u"CLabel2Name", 10, false, pt(120), 38, pc(40), 15, kKeep },
    { u"DTLabelName", 10, true, pt(10), 52, pc(35), 13, kKeep },
    { u"AImageName", 0, false, pt(30), 3, pt(kPicture), kPicture },
};
// Index of the USD slot in Row::items, not just in the layout. The two agree only while no slot
// before it can be hidden; the lock picture, the one slot that may be missing, therefore has to
// stay behind it.
constexpr int kCoinWalletUsd = 3;

constexpr SlotPlace kKvtAddress[] = {
    { u"ALabel1Name", 10, false, pt(10), 13, pc(25), 13, kKeep },
    { u"DTLabelName", 10, true, pc(65), 13, pc(35), 13, kKeep, false, kRight },
    { u"ALabelName", 11, false, pt(10), 24, pc(95), 23 },
    { u"CLabelName", 10, false, pc(10), 13, pc(40), 13 },
};

// Used for address rows and for grouping entries alike. The fourth slot, ALabel2Name, holds the
// address type in the former and the amount in the latter, so a change here affects both.
constexpr SlotPlace kCoinAddress[] = {
    { u"ALabel1Name", 10, false, pt(10), 3, pc(25), 13, kKeep },
    { u"DTLabelName", 10, true, pc(65), 3, pc(35), 13, kKeep, false, kRight },
    { u"ALabelName", 13, false, pt(10), 17, pc(95), 13 },
    { u"ALabel2Name", 11, false, pt(10), 30, pc(95), 13 },
    { u"CLabelName", 10, false, pc(10), 3, pc(40), 13 },
};

constexpr SlotPlace kKvtHistory[] = {
    { u"ALabel1Name", 10, false, pt(10), 13, pc(25), 13, kKeep },
    { u"DTLabelName", 10, true, pc(65), 13, pc(35), 13, kKeep, false, kRight },
    { u"ALabelName", 11, false, pt(10), 24, pc(95), 23 },
    { u"CLabelName", 10, false, pc(15), 13, pc(40), 13, kKeep },
    { u"CLabelName1", 10, false, pc(30), 13, pc(40), 13, kKeep },
    { u"CLabelName2", 10, false, pc(40), 13, pc(40), 13, kKeep },
    { u"CLabelName3", 10, false, pt(10), 43, pc(95), 13 },
};

constexpr SlotPlace kCoinHistory[] = {
    { u"ALabel1Name", 10, false, pt(10), 13, pc(25), 13, kKeep },
    { u"DTLabelName", 10, true, pc(65), 13, pc(35), 13, kKeep, false, kRight },
    { u"ALabelName", 12, false, pc(15), 24, pc(95), 23 },
    { u"CLabelName", 12, false, pc(15), 13, pc(40), 13, kKeep },
    { u"CLabel2Name", 12, false, pc(40), 13, pc(40), 13, kKeep },
    { u"CLabelName3", 10, false, pc(15), 43, pc(40), 13 },
    { u"AImageName", 0, false, pt(20), 15, pt(kPicture), kPicture },
};
// Like kCoinWalletUsd, this must follow the slot's place when the layout above is reordered.
constexpr int kCoinHistoryUsd = 4;

constexpr SlotPlace kFiat[] = {
    { u"ALabel1Name", 10, false, pt(10), 13, pc(25), 13, kKeep },
    { u"DTLabelName", 10, true, pc(65), 13, pc(35), 13, kKeep, false, kRight },
    { u"ALabelName", 11, false, pc(65), 24, pc(95), 13 },
    { u"CLabelName", 14, false, pc(10), 13, pc(40), 13, kKeep },
    { u"CLabelName5", 10, false, pc(40), 13, pc(40), 13, kKeep },
    { u"CLabelName3", 12, false, pt(10), 30, pc(90), 13 },
    { u"CLabelName6", 12, false, pt(10), 28, pc(90), 13 },
    { u"CLabelName4", 10, false, pt(10), 42, pc(90), 36, false, true },
};

constexpr SlotPlace kUnspent[] = {
    { u"ALabel1Name", 10, false, pt(10), 13, pc(25), 13, kKeep },
    { u"ALabel3Name", 12, false, pc(15), 27, pc(95), 13 },
    { u"CLabelName", 14, false, pc(15), 13, pc(40), 13, kKeep },
    { u"CLabel2Name", 12, false, pc(50), 13, pc(40), 13, kKeep },
    { u"AImageName", 0, false, pt(20), 15, pt(kPicture), kPicture },
};
constexpr int kUnspentUsd = 3;

constexpr SlotPlace kPlaceholder[] = {
    { u"ALabelName", 12, false, pt(10), 7, pc(80), 40, false, true },
};

// Pairs layout and contents by index, so the contents must be at least as long as the layout and
// in the same order. Callers with fixed arrays go through the template below, which makes the
// compiler check the lengths.
Row compose(int height, std::span<const SlotPlace> layout, std::span<const Content> contents, int r,
    const Context& context)
{
    Row row;
    row.height = height;
    row.items.reserve(qsizetype(layout.size()));
    const QString number = QString::number(r);
    for (size_t i = 0; i < layout.size(); ++i) {
        const SlotPlace& place = layout[i];
        const Content& content = contents[i];
        // A hidden slot takes no place in the row, so the slots after it move up by one index.
        if (!content.shown)
            continue;
        Slot slot;
        slot.name = QString::fromUtf16(place.prefix) + number;
        slot.text = content.text;
        slot.pointSize = place.size;
        slot.bold = place.bold;
        slot.wordWrap = place.wrap;
        slot.keep = place.keep;
        slot.right = place.right;
        // The role is turned into a colour here, so a built row keeps its old colours after a
        // theme change until it is built again.
        slot.colour = context.palette[content.colour];
        slot.rect = QRect(
            place.x.resolve(context.width), place.y, place.width.resolve(context.width), place.height);
        slot.picture = content.picture;
        row.items.append(slot);
    }
    return row;
}

// Both arrays share N, so a builder whose number of contents differs from its layout does not
// compile. The order is not checked: two swapped contents would compile and show in each other's
// place.
template <size_t N>
Row compose(int height, const SlotPlace (&layout)[N], const std::array<Content, N>& contents, int r,
    const Context& context)
{
    return compose(
        height, std::span<const SlotPlace>(layout), std::span<const Content>(contents), r, context);
}

// Looks at the stored text rather than a parsed number, so it also works where the number cannot
// be read. A hyphen anywhere counts: "-0.00" is a debit, while "0" and an empty text are not.
bool isDebit(QStringView value)
{
    return value.contains(u'-');
}

Palette::Role signColour(QStringView value)
{
    return isDebit(value) ? Palette::Warning : Palette::Green;
}

// Replies write a missing value as the word null, which would otherwise be shown to the user. Only
// the exact lower-case word is replaced.
QString withoutNull(QStringView value)
{
    return value == u"null" ? QString() : value.toString();
}

std::optional<double> read(QStringView value, const Context& context)
{
    return context.numbers.read(value.toString());
}

// Cents as plain number text; a text that is not a number is shown as it is.
QString centsText(QStringView value, const Context& context)
{
    const auto number = read(value, context);
    return number ? number::plain(number::cents(*number), context.numbers) : value.toString();
}

// An amount that cannot be read counts as zero here, unlike in centsText(), which shows the text
// itself. An amount of 0.5 at a price of 60000 gives 30000, written with two decimals.
QString usdText(QStringView amount, const Context& context)
{
    const auto number = read(amount, context);
    return number::fixed(number.value_or(0.0) * context.usdPrice, 2, context.numbers)
        + QStringLiteral(" USD");
}

// Text that is not a whole number counts as 0, so an unreadable cell looks like an unconfirmed
// transaction. Negative counts pass through unchanged.
int confirmations(QStringView value)
{
    bool ok = false;
    const int count = value.trimmed().toInt(&ok);
    return ok ? count : 0;
}

QString coinUnit(Coin coin)
{
    return coin == Coin::Pkoin ? QStringLiteral(" PKOIN") : QStringLiteral(" BTC");
}

QString rowNumber(int r)
{
    return QString::number(r);
}

QString timeText(QStringView seconds, const Context& context)
{
    return localtime::unixText(seconds, context.numbers.locale());
}

} // namespace

// Joins the slot texts in layout order, which is also the order a screen reader gets them in.
// Empty texts are left out so that no bare separators appear.
QString Row::accessibleText() const
{
    QStringList texts;
    for (const Slot& slot : items) {
        if (!slot.text.isEmpty())
            texts << slot.text;
    }
    return texts.join(QStringLiteral(", "));
}

// Halves go to the even neighbour: 25% of 366 is 91.5 and gives 92, while 35% of 350 is 122.5 and
// gives 122.
int percentOf(int width, double percent)
{
    // W * p / 100 keeps whole-number products exact, so halves are found.
    return int(number::roundHalfEven(double(width) * percent / 100.0, 1.0));
}

// There are seven pictures, numbered 0 to 6, and the clamp keeps the name within them: "14" gives
// picture 6, "-1" and unreadable text give picture 0.
QString confirmationPicture(QStringView value)
{
    const int count = std::clamp(confirmations(value), 0, 6);
    return QStringLiteral(":/images/confirmations%1.svg").arg(count);
}

Row kvtWalletRow(const TextTable& t, int r, const Context& c)
{
    using namespace column::kvtWallet;
    const QStringView balance = t.cell(r, Balance);
    // The contents follow the order of kKvtWallet. The lock is left out only when the passphrase
    // cell is exactly "null"; with any other content, even an empty cell, it is shown.
    return compose(rowHeight(Kind::KvtWallet), kKvtWallet,
        std::array<Content, 5> { {
            { rowNumber(r), Palette::SecondaryText },
            { t.text(r, DisplayName) },
            { centsText(balance, c) + QStringLiteral(" KVT"), signColour(balance) },
            { timeText(t.cell(r, Created), c), Palette::Accent },
            Content::image(kLockPicture, t.cell(r, Passphrase) != u"null"),
        } },
        r, c);
}

Row coinWalletRow(Coin coin, const TextTable& t, int r, const Context& c)
{
    using namespace column::coinWallet;
    const QStringView balance = t.cell(r, Balance);
    // The wallet reply does not bring the balance; the unspent read writes it later. Until then
    // the cell is empty and the row shows "?" in the secondary colour rather than a zero that
    // could be taken for a real balance. A filled cell that cannot be read does show as zero.
    const bool known = !balance.isEmpty();
    const auto value = read(balance, c);
    Row row = compose(rowHeight(Kind::BtcWallet), kCoinWallet,
        std::array<Content, 6> { {
            { rowNumber(r), Palette::SecondaryText },
            { t.text(r, DisplayName) },
            { (known ? number::amountText(value.value_or(0.0), c.numbers) : QStringLiteral("?"))
                    + coinUnit(coin),
                known ? signColour(balance) : Palette::SecondaryText },
            { known ? usdText(balance, c) : QStringLiteral("? USD"), Palette::SecondaryText },
            { timeText(t.cell(r, Created), c), Palette::Accent },
            Content::image(kLockPicture, t.cell(r, Passphrase) != u"null"),
        } },
        r, c);
    // Pocketcoin's USD text starts at 125 instead of 120. moveLeft() shifts the slot and keeps its
    // width, whereas setLeft() would change the width.
    if (coin == Coin::Pkoin)
        row.items[kCoinWalletUsd].rect.moveLeft(125);
    return row;
}

Row kvtAddressRow(const TextTable& t, int r, const Context& c)
{
    using namespace column::kvtAddress;
    // The time comes second here, as in kKvtAddress, and not second to last as in the wallet rows.
    return compose(rowHeight(Kind::KvtAddress), kKvtAddress,
        std::array<Content, 4> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(t.cell(r, Created), c), Palette::Accent },
            { t.text(r, Address) },
            { withoutNull(t.cell(r, Label)), Palette::Green },
        } },
        r, c);
}

Row coinAddressRow(const TextTable& t, int r, const Context& c)
{
    using namespace column::coinAddress;
    return compose(rowHeight(Kind::BtcAddress), kCoinAddress,
        std::array<Content, 5> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(t.cell(r, Created), c), Palette::Accent },
            { t.text(r, Address) },
            { t.text(r, Type), Palette::Accent },
            { withoutNull(t.cell(r, Label)), Palette::Green },
        } },
        r, c);
}

// `entry` is the row in the groupings table, while `r` is the number shown and used in slot names.
// It continues after the addresses: behind 3 address rows, entry 2 has r = 5. Using `entry` for
// both would repeat the names of the address rows.
Row groupingRow(const TextTable& g, int entry, int r, const Context& c)
{
    using namespace column::grouping;
    return compose(rowHeight(Kind::BtcAddress), kCoinAddress,
        std::array<Content, 5> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(g.cell(entry, ReadTime), c), Palette::Accent },
            { g.text(entry, Address) },
            { g.text(entry, Amount), Palette::Accent },
            { withoutNull(g.cell(entry, Label)), Palette::Green },
        } },
        r, c);
}

Row kvtHistoryRow(const TextTable& t, int r, const Context& c)
{
    using namespace column::kvtHistory;
    const QStringView amount = t.cell(r, Amount);
    const QStringView fee = t.cell(r, BankFee);
    const QStringView result = t.cell(r, AmountRes);
    const QString comment = withoutNull(t.cell(r, Comment));
    const QStringView paymentId = t.cell(r, PaymentId);
    // Without a payment id the line is just the comment. With one, the separator is written even
    // if the comment is empty, so the line then ends in " | ".
    const QString paymentLine = paymentId.isEmpty()
        ? comment
        : texts::tr("Payment ID: ") + paymentId.toString() + QStringLiteral(" | ") + comment;
    // Amount and result are coloured by signColour(), but the fee has its own rule: green with a
    // hyphen, the secondary colour otherwise.
    return compose(rowHeight(Kind::KvtHistory), kKvtHistory,
        std::array<Content, 7> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(t.cell(r, Time), c), Palette::Accent },
            { t.text(r, Address) },
            { centsText(amount, c), signColour(amount) },
            { centsText(fee, c), isDebit(fee) ? Palette::Green : Palette::SecondaryText },
            { centsText(result, c), signColour(result) },
            { paymentLine, Palette::Accent },
        } },
        r, c);
}

Row coinHistoryRow(Coin coin, const TextTable& t, int r, const Context& c)
{
    using namespace column::coinHistory;
    const QStringView amount = t.cell(r, Amount);
    const QStringView confirmed = t.cell(r, Confirmations);
    const double value = read(amount, c).value_or(0.0);
    QString amountText = number::plain(number::round7(value), c.numbers);
    // An "E" means that the plain text came out in exponent form, which is hard to read as an
    // amount, so it is written again through amountText(). Only this second form carries the
    // coin's unit.
    if (amountText.contains(u'E'))
        amountText = number::amountText(value, c.numbers) + coinUnit(coin);
    // The amount gets its debit or credit colour from 6 confirmations on. With 5 it is still in
    // the secondary colour, matching the picture, which reaches its last stage at 6 as well.
    Row row = compose(rowHeight(Kind::BtcHistory), kCoinHistory,
        std::array<Content, 7> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(t.cell(r, Time), c), Palette::Accent },
            { t.text(r, Address) },
            { amountText, confirmations(confirmed) < 6 ? Palette::SecondaryText : signColour(amount) },
            { usdText(amount, c), Palette::SecondaryText },
            { withoutNull(t.cell(r, Comment)) + u' ' + t.text(r, Label), Palette::Accent },
            Content::image(confirmationPicture(confirmed)),
        } },
        r, c);
    // At a width of 366 this moves the USD text from 146 (40%) to 165 (45%).
    if (coin == Coin::Pkoin)
        row.items[kCoinHistoryUsd].rect.moveLeft(percentOf(c.width, 45));
    return row;
}

Row fiatRow(const TextTable& t, int r, const Context& c)
{
    using namespace column::fiat;
    const QStringView cost = t.cell(r, Cost);
    QStringView commission = t.cell(r, Commission);
    // A commission of one blank is shown as "Bank fee 0 USD" instead of leaving a gap before the
    // unit. An empty cell is not covered by this test.
    if (commission == u" ")
        commission = u"0";
    return compose(rowHeight(Kind::Fiat), kFiat,
        std::array<Content, 8> { {
            { rowNumber(r), Palette::SecondaryText },
            { timeText(t.cell(r, Time), c), Palette::Accent },
            { t.text(r, TransactionId) },
            { centsText(cost, c) + QStringLiteral(" USD"), signColour(cost) },
            { texts::tr("Bank fee ") + commission.toString() + QStringLiteral(" USD"),
                isDebit(commission) ? Palette::Warning : Palette::SecondaryText },
            { t.text(r, CardMask) + QStringLiteral("    ") + t.text(r, Bot) },
            { t.text(r, ToCard) },
            { withoutNull(t.cell(r, Description)), Palette::Accent },
        } },
        r, c);
}

Row unspentRow(Coin coin, const TextTable& t, int r, const Context& c)
{
    using namespace column::unspent;
    const QStringView amount = t.cell(r, Amount);
    const QStringView confirmed = t.cell(r, Confirmations);
    // The amount is shown exactly as stored, without rounding or number formatting; only the USD
    // value is calculated from it. Outputs have no debit colour: they are green from 6
    // confirmations and in the secondary colour before that.
    Row row = compose(rowHeight(Kind::BtcUnspent), kUnspent,
        std::array<Content, 5> { {
            { rowNumber(r), Palette::SecondaryText },
            { t.text(r, Address) },
            { amount.toString() + coinUnit(coin),
                confirmations(confirmed) < 6 ? Palette::SecondaryText : Palette::Green },
            { usdText(amount, c), Palette::SecondaryText },
            Content::image(confirmationPicture(confirmed)),
        } },
        r, c);
    // At a width of 366 this moves the USD text from 183 (50%) to 220 (60%).
    if (coin == Coin::Pkoin)
        row.items[kUnspentUsd].rect.moveLeft(percentOf(c.width, 60));
    return row;
}

// ListModel's size hint uses the same kPlaceholderHeight, so the row and the space a view gives it
// stay equal. The text wraps within 80% of the width.
Row placeholderRow(const QString& text, int r, const Context& c)
{
    return compose(kPlaceholderHeight, kPlaceholder, std::array<Content, 1> { { Content(text) } }, r, c);
}

// `r` counts from 1, as the table's rows do; ListModel adds 1 to its position before calling. The
// switch has no default, so compilers that check enum switches can point out a new Kind that has
// no builder.
Row build(Kind kind, const TextTable& table, int r, const Context& context)
{
    switch (kind) {
    case Kind::KvtWallet:
        return kvtWalletRow(table, r, context);
    case Kind::BtcWallet:
        return coinWalletRow(Coin::Btc, table, r, context);
    case Kind::PkoinWallet:
        return coinWalletRow(Coin::Pkoin, table, r, context);
    case Kind::KvtAddress:
        return kvtAddressRow(table, r, context);
    case Kind::BtcAddress:
    case Kind::PkoinAddress:
        return coinAddressRow(table, r, context);
    case Kind::KvtHistory:
        return kvtHistoryRow(table, r, context);
    case Kind::BtcHistory:
        return coinHistoryRow(Coin::Btc, table, r, context);
    case Kind::PkoinHistory:
        return coinHistoryRow(Coin::Pkoin, table, r, context);
    case Kind::Fiat:
        return fiatRow(table, r, context);
    case Kind::BtcUnspent:
        return unspentRow(Coin::Btc, table, r, context);
    case Kind::PkoinUnspent:
        return unspentRow(Coin::Pkoin, table, r, context);
    }
    // Reached only with a value outside the enum; the result is an empty row without slots.
    return {};
}

// The coin builders ask for the Bitcoin kind's height even for Pocketcoin, while ListModel asks
// with the list's own kind, so both coins must keep equal heights. The box heights below repeat 50
// and 60 as plain numbers and have to change along with these.
int rowHeight(Kind kind)
{
    switch (kind) {
    case Kind::KvtWallet:
    case Kind::BtcWallet:
    case Kind::PkoinWallet:
        return 65;
    case Kind::KvtHistory:
    case Kind::BtcHistory:
    case Kind::PkoinHistory:
    case Kind::Fiat:
        return 60;
    case Kind::KvtAddress:
    case Kind::BtcAddress:
    case Kind::PkoinAddress:
    case Kind::BtcUnspent:
    case Kind::PkoinUnspent:
        return 50;
    }
    return 50;
}

// ListModel::flags() lets the user select only rows of these kinds. A new Kind falls to the
// default and cannot be selected until it is added here.
bool isSelectable(Kind kind)
{
    switch (kind) {
    case Kind::KvtWallet:
    case Kind::BtcWallet:
    case Kind::PkoinWallet:
    case Kind::KvtAddress:
    case Kind::BtcAddress:
    case Kind::PkoinAddress:
        return true;
    default:
        return false;
    }
}

// The default covers the three coin histories and the bank history, whose lists are read for a
// period.
QString placeholderText(Kind kind)
{
    switch (kind) {
    case Kind::KvtWallet:
    case Kind::BtcWallet:
    case Kind::PkoinWallet:
        return texts::tr("You have no one wallet. Use the \"Create Wallet (+)\" button to create a wallet.");
    case Kind::KvtAddress:
    case Kind::BtcAddress:
    case Kind::PkoinAddress:
        return texts::tr("You don`t have any address in your wallet. Use the \"Create Address\" button to "
                         "create an address.");
    case Kind::BtcUnspent:
    case Kind::PkoinUnspent:
        return texts::tr("This wallet has no unspent outputs.");
    default:
        return texts::tr("There are no transactions in this period.");
    }
}

// Room for one row more than shown, plus a fixed 95, up to a limit that `extra` raises. With extra
// 0, 3 rows give 4 * 50 + 95 = 295, and 6 rows would give 445 but are held at 400.
int kvtAddressBoxHeight(int shown, int extra)
{
    return std::min((shown + 1) * 50 + 95, 400 + extra);
}

// Counts the rows exactly as passed, without the spare row the other boxes add. With 2 addresses,
// 1 grouping and extra 0, Bitcoin gets 255 and Pocketcoin 265; from 4 rows on, both are held at
// 300.
int coinAddressBoxHeight(Coin coin, int addresses, int groupings, int extra)
{
    return std::min((addresses + groupings) * 50 + (coin == Coin::Pkoin ? 115 : 105), 300 + extra);
}

// The same calculation with history rows of 60: 7 rows give 575, and 8 would give 635 but stop at
// 600 when `extra` is 0.
int historyBoxHeight(int shown, int extra)
{
    return std::min((shown + 1) * 60 + 95, 600 + extra);
}

// With extra 0, 3 outputs give 225, and 4 would give 275 but stop at 270. Even an empty list gets
// 75, room for one row.
int unspentBoxHeight(int shown, int extra)
{
    return std::min((shown + 1) * 50 + 25, 270 + extra);
}

} // namespace kestrova::rows
