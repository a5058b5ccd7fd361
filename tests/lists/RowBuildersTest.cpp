/*
 * Checks how one table row becomes a row of named slots with text, colour, picture and place, and
 * how tall the boxes around the lists get. Small table makers fill row 1, a builder from rows
 * turns it into a Row, and find() picks the slot to compare. The slot cases run as one
 * parameterised test, while geometry, heights and placeholders have tests of their own. The
 * placeholder tests go through ListModel, because it decides when a list counts as empty.
 */
#include "lists/RowBuilders.h"
#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;
using rows::Row;

namespace {

// Used both for building the rows and for the expected colours, so a case names a role and does
// not depend on the colour values.
const Palette kPalette = Palette::light();

// Fixes width, palette and number format, so positions and texts can be written as literals. The
// price is 0 unless a case needs a value in USD.
rows::Context context(double usdPrice = 0.0)
{
    rows::Context c;
    c.palette = kPalette;
    c.width = 366;
    c.numbers = NumberFormat(QLocale::c());
    c.usdPrice = usdPrice;
    return c;
}

// One table row from column values.
TextTable table(int columns, std::initializer_list<std::pair<int, const char*>> cells)
{
    TextTable t(columns, 100);
    for (const auto& [column, value] : cells)
        t.set(1, column, QString::fromUtf8(value));
    return t;
}

// Returns the first slot of that name, or null when the row has none. The pointer leads into the
// row's own list, so the row has to be kept in a variable for as long as the slot is used.
const rows::Slot* find(const Row& row, const QString& name)
{
    for (const rows::Slot& slot : row.items) {
        if (slot.name == name)
            return &slot;
    }
    return nullptr;
}

// The row is given as a function, so it is built when its test runs and not while the static case
// table is set up. A null text expects the slot to be absent, whereas an empty text expects a slot
// that shows nothing. When a picture is given it is compared in place of the colour.
struct SlotCase {
    const char* what;
    std::function<Row()> build;
    const char* slot;
    const char* text; // null: the slot is absent
    Palette::Role colour = Palette::Text;
    const char* picture = nullptr;
};

using namespace column;

// The sign sets the colour: an amount of "-5" is shown as a warning and "12.345" in green, cut to
// "12.34". The fee works differently, since "0.5" is plain secondary text and "-0.5" is green.
// With an empty payment id and the comment "null" the payment line is still there, but its text is
// empty.
const TextTable kvtHistoryTable(const char* amount, const char* fee, const char* result,
    const char* paymentId = "PAY-7", const char* comment = "rent")
{
    return table(kvtHistory::Count,
        { { kvtHistory::Id, "1" }, { kvtHistory::Amount, amount }, { kvtHistory::BankFee, fee },
            { kvtHistory::AmountRes, result }, { kvtHistory::PaymentId, paymentId },
            { kvtHistory::Comment, comment }, { kvtHistory::Address, "kvx1" },
            { kvtHistory::Time, "1765700400" } });
}

// With 3 confirmations the amount has the secondary colour whatever its sign would give; with 6 or
// 250 the sign decides. The picture stops at the one for 6, so 250 shows it too. At a price of
// 40000 the amount "0.5" gives "20000.00 USD". The comment "null" counts as none, but the blank
// before the label stays, hence " salary".
TextTable coinHistoryTable(const char* amount, const char* confirmations)
{
    return table(coinHistory::Count,
        { { coinHistory::Txid, "t1" }, { coinHistory::Amount, amount },
            { coinHistory::Confirmations, confirmations }, { coinHistory::Comment, "null" },
            { coinHistory::Label, "salary" }, { coinHistory::Time, "1765700400" } });
}

TextTable kvtWalletTable(const char* passphrase, const char* balance)
{
    return table(kvtWallet::Count,
        { { kvtWallet::Id, "1" }, { kvtWallet::DisplayName, "Main" }, { kvtWallet::Passphrase, passphrase },
            { kvtWallet::Balance, balance }, { kvtWallet::Created, "1765700000" } });
}

// A commission of one blank reads as 0 and gives "Bank fee 0 USD". Here a negative fee is a
// warning, unlike in the KVT history, where it is green. The card and the bot share one slot with
// four blanks between them.
TextTable fiatTable(const char* cost, const char* commission)
{
    return table(fiat::Count,
        { { fiat::Id, "1" }, { fiat::Cost, cost }, { fiat::Commission, commission },
            { fiat::Description, "null" }, { fiat::CardMask, "4111 **** 1111" }, { fiat::Bot, "bank" },
            { fiat::Time, "1765700400" } });
}

// An empty balance is unknown and not zero, so it shows "? BTC" and "? USD" in the secondary
// colour. A known one is multiplied by the price: 12.5 at 0.4 gives "5.00 USD".
TextTable coinWalletTable(const char* balance)
{
    return table(coinWallet::Count,
        { { coinWallet::Id, "1" }, { coinWallet::DisplayName, "Cold" }, { coinWallet::Passphrase, "null" },
            { coinWallet::Balance, balance } });
}

// Outputs follow the same rule as the coin history: 2 confirmations leave the amount in the
// secondary colour and 6 turn it green.
TextTable unspentTable(const char* amount, const char* confirmations)
{
    return table(unspent::Count,
        { { unspent::Txid, "t1" }, { unspent::Amount, amount }, { unspent::Confirmations, confirmations } });
}

// GoogleTest finds this function by the type of its argument and prints the description instead of
// the raw bytes of the case. It has to stay in the same namespace as SlotCase to be found.
void PrintTo(const SlotCase& c, std::ostream* os)
{
    *os << c.what;
}

class RowSlots : public ::testing::TestWithParam<SlotCase> { };

// Builds the row, looks up the named slot and compares it. The row is kept in a variable because
// the slot pointer leads into it.
TEST_P(RowSlots, ShowTextColourAndPicture)
{
    const SlotCase& c = GetParam();
    const Row row = c.build();
    const rows::Slot* slot = find(row, QString::fromLatin1(c.slot));
    // Leaves here even if the check fails, since there is nothing more to compare for a slot that
    // should be absent.
    if (c.text == nullptr) {
        EXPECT_EQ(slot, nullptr);
        return;
    }
    // Ends the test for a missing slot, as the lines below read through the pointer.
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->text, QString::fromUtf8(c.text));
    if (c.picture != nullptr)
        EXPECT_EQ(slot->picture, QString::fromLatin1(c.picture));
    else
        EXPECT_EQ(slot->colour, kPalette[c.colour]);
}

// Row 1's slots: a slot prefix followed by "1".
const SlotCase kSlotCases[] = {
    { "debit amount", [] { return rows::kvtHistoryRow(kvtHistoryTable("-5", "0.5", "-5.5"), 1, context()); },
        "CLabelName1", "-5", Palette::Warning },
    { "fee without minus",
        [] { return rows::kvtHistoryRow(kvtHistoryTable("-5", "0.5", "-5.5"), 1, context()); },
        "CLabelName11", "0.5", Palette::SecondaryText },
    { "fee with minus", [] { return rows::kvtHistoryRow(kvtHistoryTable("5", "-0.5", "4.5"), 1, context()); },
        "CLabelName11", "-0.5", Palette::Green },
    { "debit result", [] { return rows::kvtHistoryRow(kvtHistoryTable("-5", "0.5", "-5.5"), 1, context()); },
        "CLabelName21", "-5.5", Palette::Warning },
    { "credit in cents",
        [] { return rows::kvtHistoryRow(kvtHistoryTable("12.345", "0", "12.345"), 1, context()); },
        "CLabelName1", "12.34", Palette::Green },
    { "payment line", [] { return rows::kvtHistoryRow(kvtHistoryTable("1", "0", "1"), 1, context()); },
        "CLabelName31", "Payment ID: PAY-7 | rent", Palette::Accent },
    { "no payment id",
        [] { return rows::kvtHistoryRow(kvtHistoryTable("1", "0", "1", "", "null"), 1, context()); },
        "CLabelName31", "", Palette::Accent },
    { "row number", [] { return rows::kvtHistoryRow(kvtHistoryTable("1", "0", "1"), 1, context()); },
        "ALabel1Name1", "1", Palette::SecondaryText },
    { "unconfirmed",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.5", "3"), 1, context()); },
        "CLabelName1", "0.5", Palette::SecondaryText },
    { "picture for 3",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.5", "3"), 1, context()); },
        "AImageName1", "", Palette::Text, ":/images/confirmations3.svg" },
    { "confirmed credit",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.5", "6"), 1, context()); },
        "CLabelName1", "0.5", Palette::Green },
    { "confirmed debit",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("-0.5", "250"), 1, context()); },
        "CLabelName1", "-0.5", Palette::Warning },
    { "picture for 250",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("-0.5", "250"), 1, context()); },
        "AImageName1", "", Palette::Text, ":/images/confirmations6.svg" },
    { "tiny bitcoin amount",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.00001", "6"), 1, context()); },
        "CLabelName1", "0.00001 BTC", Palette::Green },
    { "tiny pocketcoin amount",
        [] { return rows::coinHistoryRow(Coin::Pkoin, coinHistoryTable("0.00001", "6"), 1, context()); },
        "CLabelName1", "0.00001 PKOIN", Palette::Green },
    { "history in USD",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.5", "6"), 1, context(40000)); },
        "CLabel2Name1", "20000.00 USD", Palette::SecondaryText },
    { "comment and label",
        [] { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable("0.5", "6"), 1, context()); },
        "CLabelName31", " salary", Palette::Accent },
    { "no lock", [] { return rows::kvtWalletRow(kvtWalletTable("null", "150.00"), 1, context()); },
        "AImageName1", nullptr },
    { "lock", [] { return rows::kvtWalletRow(kvtWalletTable("s3cret", "150.00"), 1, context()); },
        "AImageName1", "", Palette::Text, ":/images/lock.svg" },
    { "lock for an empty passphrase",
        [] { return rows::kvtWalletRow(kvtWalletTable("", "1"), 1, context()); }, "AImageName1", "",
        Palette::Text, ":/images/lock.svg" },
    { "wallet balance", [] { return rows::kvtWalletRow(kvtWalletTable("null", "150.00"), 1, context()); },
        "CLabelName1", "150 KVT", Palette::Green },
    { "negative wallet balance",
        [] { return rows::kvtWalletRow(kvtWalletTable("null", "-3.50"), 1, context()); }, "CLabelName1",
        "-3.5 KVT", Palette::Warning },
    { "wallet name", [] { return rows::kvtWalletRow(kvtWalletTable("null", "1"), 1, context()); },
        "ALabelName1", "Main", Palette::Text },
    { "blank bank fee", [] { return rows::fiatRow(fiatTable("20", " "), 1, context()); }, "CLabelName51",
        "Bank fee 0 USD", Palette::SecondaryText },
    { "bank fee", [] { return rows::fiatRow(fiatTable("20", "1.5"), 1, context()); }, "CLabelName51",
        "Bank fee 1.5 USD", Palette::SecondaryText },
    { "negative bank fee", [] { return rows::fiatRow(fiatTable("20", "-1"), 1, context()); }, "CLabelName51",
        "Bank fee -1 USD", Palette::Warning },
    { "fiat debit", [] { return rows::fiatRow(fiatTable("-20", " "), 1, context()); }, "CLabelName1",
        "-20 USD", Palette::Warning },
    { "card and bot", [] { return rows::fiatRow(fiatTable("20", " "), 1, context()); }, "CLabelName31",
        "4111 **** 1111    bank", Palette::Text },
    { "unknown coin balance",
        [] { return rows::coinWalletRow(Coin::Btc, coinWalletTable(""), 1, context(40000)); }, "CLabelName1",
        "? BTC", Palette::SecondaryText },
    { "unknown USD value",
        [] { return rows::coinWalletRow(Coin::Pkoin, coinWalletTable(""), 1, context(0.4)); }, "CLabel2Name1",
        "? USD", Palette::SecondaryText },
    { "coin balance",
        [] { return rows::coinWalletRow(Coin::Pkoin, coinWalletTable("12.5"), 1, context(0.4)); },
        "CLabelName1", "12.5 PKOIN", Palette::Green },
    { "coin balance in USD",
        [] { return rows::coinWalletRow(Coin::Pkoin, coinWalletTable("12.5"), 1, context(0.4)); },
        "CLabel2Name1", "5.00 USD", Palette::SecondaryText },
    { "unconfirmed output",
        [] { return rows::unspentRow(Coin::Btc, unspentTable("0.25", "2"), 1, context()); }, "CLabelName1",
        "0.25 BTC", Palette::SecondaryText },
    { "confirmed output", [] { return rows::unspentRow(Coin::Btc, unspentTable("0.5", "6"), 1, context()); },
        "CLabelName1", "0.5 BTC", Palette::Green },
};

// GoogleTest accepts letters, digits and underscores in these names and requires them to be
// unique. "picture for 3" becomes "picture_for_3", so two descriptions that differ in punctuation
// alone would clash.
INSTANTIATE_TEST_SUITE_P(
    Examples, RowSlots, ::testing::ValuesIn(kSlotCases), [](const ::testing::TestParamInfo<SlotCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum() is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace

// Exact halves go to the even neighbour: 91.5 gives 92, but 90.5 gives 90, where rounding up would
// give 91. Other values go to the nearest whole number. Both directions are tested, since one of
// them alone would also pass with plain rounding.
TEST(RowGeometry, PercentOfTheWindowRoundsHalvesToEven)
{
    EXPECT_EQ(rows::percentOf(366, 25), 92); // 91.5
    EXPECT_EQ(rows::percentOf(362, 25), 90); // 90.5
    EXPECT_EQ(rows::percentOf(366, 65), 238); // 237.9
    EXPECT_EQ(rows::percentOf(366, 15), 55); // 54.9

    // Built as row 3 to show that slot names end in the row number given. The table has no data in
    // that row, which does not matter because place and size are what is compared.
    const Row row = rows::kvtHistoryRow(kvtHistoryTable("1", "0", "1"), 3, context());
    EXPECT_EQ(row.height, 60);
    const rows::Slot* date = find(row, QStringLiteral("DTLabelName3"));
    ASSERT_NE(date, nullptr);
    // The left edge is 65% of 366, which rounds to 238, and the width is the rest, 366 - 238 =
    // 128.
    EXPECT_EQ(date->rect, QRect(238, 13, 128, 13));
    EXPECT_TRUE(date->bold);
    EXPECT_EQ(find(row, QStringLiteral("ALabelName3"))->rect.height(), 23);
}

// The position of the USD value depends on the coin and on the kind of list. In the wallet list it
// starts at 120 for Bitcoin and at 125 for Pocketcoin.
TEST(RowGeometry, PocketcoinRowsMoveTheirUsdValue)
{
    // Reads the slot without a null check, so the name passed must exist in the row.
    const auto usdX
        = [](const Row& row, const char* name) { return find(row, QString::fromLatin1(name))->rect.x(); };
    EXPECT_EQ(usdX(rows::coinWalletRow(Coin::Btc, coinWalletTable("1"), 1, context()), "CLabel2Name1"), 120);
    EXPECT_EQ(
        usdX(rows::coinWalletRow(Coin::Pkoin, coinWalletTable("1"), 1, context()), "CLabel2Name1"), 125);
    EXPECT_EQ(
        usdX(rows::coinHistoryRow(Coin::Pkoin, coinHistoryTable("1", "6"), 1, context()), "CLabel2Name1"),
        165);
    EXPECT_EQ(usdX(rows::unspentRow(Coin::Pkoin, unspentTable("1", "6"), 1, context()), "CLabel2Name1"), 220);
}

// A box grows with its rows until it reaches its maximum. Extra window height raises that maximum
// and is not simply added to the box.
TEST(BoxHeights, FollowTheRowsShownUpToTheirMaximum)
{
    struct Case {
        int height;
        int expected;
    };
    // A history box takes 155 and 60 more for each row, so 3 rows give 155 + 3 * 60 = 335. A
    // hundred rows would need 6155 and are held at 600, or at 900 with 300 of extra height. Three
    // rows stay at 335 with the same extra, as they need no more. For coin addresses the address
    // rows and groupings count alike: 2 rows give 215 and 10 rows give 215 + 8 * 50 = 615, below
    // the maximum that 1000 extra allows.
    const Case cases[] = {
        { rows::kvtAddressBoxHeight(0), 145 },
        { rows::kvtAddressBoxHeight(1), 195 },
        { rows::kvtAddressBoxHeight(10), 400 },
        { rows::historyBoxHeight(0), 155 },
        { rows::historyBoxHeight(3), 335 },
        { rows::historyBoxHeight(100), 600 },
        { rows::coinAddressBoxHeight(Coin::Btc, 1, 0), 155 },
        { rows::coinAddressBoxHeight(Coin::Pkoin, 1, 1), 215 },
        { rows::coinAddressBoxHeight(Coin::Btc, 5, 5), 300 },
        { rows::unspentBoxHeight(0), 75 },
        { rows::unspentBoxHeight(9), 270 },
        // A taller window lets a box grow past its maximum, as far as its rows need.
        { rows::kvtAddressBoxHeight(10, 50), 450 },
        { rows::historyBoxHeight(100, 300), 900 },
        { rows::historyBoxHeight(3, 300), 335 },
        { rows::coinAddressBoxHeight(Coin::Btc, 5, 5, 200), 500 },
        { rows::coinAddressBoxHeight(Coin::Pkoin, 9, 1, 1000), 615 },
        { rows::unspentBoxHeight(10, 100), 370 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.height, c.expected);
}

// An empty list is one row with an explanation, so a view needs no separate way to show it. The
// text depends on the kind of list.
TEST(Placeholder, AnEmptyListShowsOneRowWithItsText)
{
    struct Case {
        rows::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        { rows::Kind::KvtWallet,
            "You have no one wallet. Use the \"Create Wallet (+)\" button to create a wallet." },
        { rows::Kind::BtcWallet,
            "You have no one wallet. Use the \"Create Wallet (+)\" button to create a wallet." },
        { rows::Kind::KvtAddress,
            "You don`t have any address in your wallet. Use the \"Create Address\" button to create an "
            "address." },
        { rows::Kind::KvtHistory, "There are no transactions in this period." },
        { rows::Kind::Fiat, "There are no transactions in this period." },
    };
    // No cell is set, so the same table can stand for an empty list of any kind tested here.
    const TextTable empty(11, 100);
    for (const Case& c : cases) {
        ListModel model(c.kind, empty);
        model.rebuild();
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_TRUE(model.isPlaceholder(0));
        // Not selectable even for the wallet kinds, whose real rows are, so the explanation cannot
        // be picked as a wallet.
        EXPECT_EQ(model.flags(model.index(0)), Qt::ItemIsEnabled);
        const Row row = model.row(0);
        // Checked with ASSERT because the lines below read the first item.
        ASSERT_EQ(row.items.size(), 1);
        EXPECT_EQ(row.items[0].name, QStringLiteral("ALabelName1"));
        EXPECT_EQ(row.items[0].text, QString::fromUtf8(c.text));
        // The longer texts do not fit on one line of the row.
        EXPECT_TRUE(row.items[0].wordWrap);
    }
}

// The groupings follow the address rows; only a list without either shows
// a placeholder for them.
TEST(Placeholder, CoinAddressListEndsWithGroupingsOrTheirPlaceholder)
{
    // The tables are filled after the model has been set up with them. The model reads them again
    // at each rebuild(), so both must outlive it and a change needs another rebuild() to show.
    TextTable addresses(coinAddress::Count, 100);
    TextTable groupings(grouping::Count, 100);
    ListModel model(rows::Kind::BtcAddress, addresses);
    model.setGroupings(&groupings);
    model.rebuild();
    // With both tables empty there are two placeholders, one for the addresses and one for the
    // groupings.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.isPlaceholder(0));
    EXPECT_TRUE(model.isPlaceholder(1));

    addresses.set(1, coinAddress::Id, u"1");
    addresses.set(1, coinAddress::Address, u"bc1qfirst");
    model.rebuild();
    // One address is enough to drop both placeholders, so the missing groupings leave no row
    // behind.
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.isPlaceholder(0));

    groupings.set(1, grouping::Address, u"bc1qgroup");
    groupings.set(1, grouping::Amount, u"0.1");
    model.rebuild();
    // The grouping is placed after the address and is a real row, not a placeholder.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.isPlaceholder(1));
    const Row row = model.row(1);
    ASSERT_NE(find(row, QStringLiteral("ALabel1Name2")), nullptr);
    // The grouping is row 1 of its own table but the second row of the list. Its slot names and
    // the number shown follow the list, so the numbering runs on from the addresses.
    EXPECT_EQ(find(row, QStringLiteral("ALabel1Name2"))->text, QStringLiteral("2"));
    EXPECT_EQ(find(row, QStringLiteral("ALabelName2"))->text, QStringLiteral("bc1qgroup"));
    EXPECT_EQ(find(row, QStringLiteral("ALabel2Name2"))->text, QStringLiteral("0.1"));
}
