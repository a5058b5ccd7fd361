/*
 * Checks that list rows stay readable at narrow and wide sizes by building them from prepared
 * tables and examining the rectangles that layOut leaves behind. families() pairs each row builder
 * with its table, so two of the tests just loop over the result, call build with a Context and
 * pass the Row to rows::layOut, which changes it in place. The Context carries the window's width,
 * while layOut receives the row's own width. The tests then read the slots' rect, keep, right and
 * elided; text widths come from a FontMeasure made from the application's font.
 */
#include "lists/RowLayout.h"
#include "lists/Columns.h"
#include "lists/RowBuilders.h"
#include "net/ServiceCatalogue.h"
#include "screens/Language.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace kestrova;
using rows::Row;

namespace {

// The difference kW - kListWidth = 26 is used again by the width test as the margin between window
// and row, so changing either constant moves the row widths checked there too.
constexpr int kW = 366;
// The list inside its box is narrower than the window.
constexpr int kListWidth = 340;

// The longest values the service sends: amounts at the coins' limits, a year
// with four digits, long names, addresses and comments.
constexpr const char* kLongName = "Wallet for the house in the mountains and the car";
constexpr const char* kKvtAddress = "kvx12345678901234567890123456789012345678901234567";
constexpr const char* kBtcAddress = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq3c4f9x0y7z8w6v5u4t3s";
constexpr const char* kTime = "1799999999";

// Writes the given cells into row 1, the row number that the builders in families() are asked for.
// Columns left out of the list keep what the TextTable constructor gave them. Values pass through
// fromUtf8, so a literal may hold text beyond ASCII.
TextTable oneRow(int columns, std::initializer_list<std::pair<int, const char*>> cells)
{
    TextTable t(columns, 10);
    for (const auto& [column, value] : cells)
        t.set(1, column, QString::fromUtf8(value));
    return t;
}

// One kind of row: the name appears in failure messages, and build makes a fresh, not yet laid out
// Row for the given Context.
struct Family {
    const char* name;
    std::function<Row(const rows::Context&)> build;
};

// The tables are static because the returned lambdas use them after this function has returned; as
// locals they would be gone by the time build runs. Static storage is also why the lambdas need no
// capture. The tables are filled once, on the first call, and the builders only read them, while
// the vector is made anew on each call. A new row kind needs its table here and an entry in the
// list below, and then both tests that loop over families() cover it.
std::vector<Family> families()
{
    using namespace column;
    static const TextTable kvtWallets = oneRow(kvtWallet::Count,
        { { kvtWallet::Id, "1000" }, { kvtWallet::DisplayName, kLongName }, { kvtWallet::Passphrase, "x" },
            { kvtWallet::Balance, "-9999999.99" }, { kvtWallet::Created, kTime } });
    // Shared by the Bitcoin and Pocketcoin wallet rows, which differ only in the Coin given to the
    // builder. With its minus sign and eight decimals this balance is longer than the KVT one,
    // which has two.
    static const TextTable coinWallets = oneRow(coinWallet::Count,
        { { coinWallet::Id, "1000" }, { coinWallet::DisplayName, kLongName }, { coinWallet::Passphrase, "x" },
            { coinWallet::Balance, "-20999999.99999999" }, { coinWallet::Created, kTime } });
    static const TextTable kvtAddresses = oneRow(kvtAddress::Count,
        { { kvtAddress::Id, "10000" }, { kvtAddress::Address, kKvtAddress },
            { kvtAddress::Label, "Savings for the summer holidays" }, { kvtAddress::Created, kTime } });
    static const TextTable coinAddresses = oneRow(coinAddress::Count,
        { { coinAddress::Id, "10000" }, { coinAddress::Address, kBtcAddress },
            { coinAddress::Type, "bech32" }, { coinAddress::Label, "Savings for the summer holidays" },
            { coinAddress::Created, kTime } });
    static const TextTable groupings = oneRow(grouping::Count,
        { { grouping::Address, kBtcAddress }, { grouping::Amount, "20999999.99999999" },
            { grouping::Label, "Savings for the summer holidays" }, { grouping::ReadTime, kTime } });
    // The amounts agree with each other: -9999999.99 and a fee of -99999.99 add up to
    // -10099999.98, so the result column is one digit longer than the amount.
    static const TextTable kvtHistoryTable = oneRow(kvtHistory::Count,
        { { kvtHistory::Id, "10000" }, { kvtHistory::PaymentId, "3f2a9c1e-7b4d-4e8a-9f60-1c2d3e4f5a6b" },
            { kvtHistory::Address, kKvtAddress }, { kvtHistory::Comment, "Rent for December and the garage" },
            { kvtHistory::Amount, "-9999999.99" }, { kvtHistory::BankFee, "-99999.99" },
            { kvtHistory::AmountRes, "-10099999.98" }, { kvtHistory::Time, kTime } });
    static const TextTable coinHistoryTable = oneRow(coinHistory::Count,
        { { coinHistory::Txid, "f4184fc596403b9d638783cf57adfe4c75c605f6356fbc91338530e9831e9e16" },
            { coinHistory::Label, "Savings" }, { coinHistory::Confirmations, "250" },
            { coinHistory::Address, kBtcAddress },
            { coinHistory::Comment, "Rent for December and the garage" },
            { coinHistory::Amount, "-20999999.9999999" }, { coinHistory::Time, kTime } });
    static const TextTable fiatTable = oneRow(fiat::Count,
        { { fiat::Id, "10000" }, { fiat::Cost, "-9999999.99" }, { fiat::Commission, " " },
            { fiat::Description, "Purchase of 99999.99999999 BTC, invoice No. 9999999999" },
            { fiat::TransactionId, "KB-9999999999" }, { fiat::Bot, "Kestrova Pay" },
            { fiat::CardMask, "Bank transfer" }, { fiat::ToCard, "Kestrova Bank CH93 **** 5295 7" },
            { fiat::Time, kTime } });
    static const TextTable unspentTable = oneRow(unspent::Count,
        { { unspent::Txid, "f4184fc596403b9d638783cf57adfe4c75c605f6356fbc91338530e9831e9e16" },
            { unspent::Address, kBtcAddress }, { unspent::Amount, "20999999.99999999" },
            { unspent::Confirmations, "3" } });

    // The number 1 given to each builder is the table row that oneRow() filled.
    return {
        { "KVT wallet", [](const rows::Context& c) { return rows::kvtWalletRow(kvtWallets, 1, c); } },
        { "Bitcoin wallet",
            [](const rows::Context& c) { return rows::coinWalletRow(Coin::Btc, coinWallets, 1, c); } },
        { "Pocketcoin wallet",
            [](const rows::Context& c) { return rows::coinWalletRow(Coin::Pkoin, coinWallets, 1, c); } },
        { "KVT address", [](const rows::Context& c) { return rows::kvtAddressRow(kvtAddresses, 1, c); } },
        { "coin address", [](const rows::Context& c) { return rows::coinAddressRow(coinAddresses, 1, c); } },
        { "grouping", [](const rows::Context& c) { return rows::groupingRow(groupings, 1, 10001, c); } },
        { "KVT history", [](const rows::Context& c) { return rows::kvtHistoryRow(kvtHistoryTable, 1, c); } },
        { "Bitcoin history",
            [](const rows::Context& c) { return rows::coinHistoryRow(Coin::Btc, coinHistoryTable, 1, c); } },
        { "Pocketcoin history",
            [](const rows::Context& c) {
                return rows::coinHistoryRow(Coin::Pkoin, coinHistoryTable, 1, c);
            } },
        { "fiat", [](const rows::Context& c) { return rows::fiatRow(fiatTable, 1, c); } },
        { "Bitcoin unspent",
            [](const rows::Context& c) { return rows::unspentRow(Coin::Btc, unspentTable, 1, c); } },
        { "Pocketcoin unspent",
            [](const rows::Context& c) { return rows::unspentRow(Coin::Pkoin, unspentTable, 1, c); } },
        { "placeholder",
            [](const rows::Context& c) {
                // The text is fetched when build runs, not when the list is made. The row
                // therefore takes whatever placeholderText returns after the test has applied its
                // language.
                return rows::placeholderRow(rows::placeholderText(rows::Kind::KvtWallet), 1, c);
            } },
    };
}

// The code goes to Language::apply and selects the texts; the locale goes to QLocale and selects
// how numbers are written. The two must name the same language, or a row would mix one language's
// words with another's number format.
struct LanguageCase {
    const char* code;
    const char* locale;
};
constexpr LanguageCase kLanguages[] = {
    { "en", "en_US" },
    { "ru", "ru_RU" },
    { "uk", "uk_UA" },
    { "de", "de_DE" },
    { "es", "es_ES" },
};

// The row as laid out, for a failure's message.
std::string describe(const Row& row)
{
    // The text is the last value passed to arg(), so a sequence such as %1 inside it is not taken
    // for a place still to be filled. A slot without text shows its picture instead.
    std::string text;
    for (const rows::Slot& slot : row.items) {
        text += QStringLiteral("\n  %1 [%2,%3 %4x%5] \"%6\"")
                    .arg(slot.name)
                    .arg(slot.rect.x())
                    .arg(slot.rect.y())
                    .arg(slot.rect.width())
                    .arg(slot.rect.height())
                    .arg(slot.text.isEmpty() ? slot.picture : slot.text)
                    .toStdString();
    }
    return text;
}

// A picture counts whatever its width, but a text counts only if layout left it some. Texts
// squeezed to nothing are thus kept out of the overlap check; the longest-texts test looks at
// their width in a loop of its own.
bool visible(const rows::Slot& slot)
{
    return !slot.picture.isEmpty() || (!slot.text.isEmpty() && slot.rect.width() > 0);
}

} // namespace

// Every row family, in every language and theme, at W = 366 with the longest
// texts: no two slots meet, everything stays inside the row, and no number,
// amount or date is shortened.
TEST(RowLayout, LongestTextsNeitherOverlapNorCutNumbersAtTheNarrowestWindow)
{
    Language language;
    // The measure depends on the application's font, so the same texts may need more or less room
    // on a machine with another default font.
    const rows::FontMeasure measure(QApplication::font());
    for (const LanguageCase& lc : kLanguages) {
        // ASSERT rather than EXPECT: if the language cannot be applied, the test ends here instead
        // of repeating its checks with the wrong texts.
        ASSERT_TRUE(language.apply(QString::fromLatin1(lc.code)));
        for (const Palette& palette : { Palette::dark(), Palette::light() }) {
            rows::Context context;
            context.palette = palette;
            context.width = kW;
            // The locale sets the decimal mark and the other separators, so one amount can differ
            // in width from language to language.
            context.numbers = NumberFormat(QLocale(QString::fromLatin1(lc.locale)));
            context.usdPrice = 150000.0;
            // Thirteen families in five languages and two palettes make 130 layouts.
            for (const Family& family : families()) {
                Row row = family.build(context);
                // The row gets 340 although it was built for a window of 366; the builder's places
                // alone would not prove that it fits.
                rows::layOut(row, kListWidth, measure);
                // describe() is joined on with + instead of going through arg(), so percent signs
                // in the row's texts cannot disturb the message.
                const QString where = QStringLiteral("%1, %2").arg(
                                          QString::fromLatin1(family.name), QString::fromLatin1(lc.code))
                    + QString::fromStdString(describe(row));
                // Holds pointers into row.items, so the items must not be added to, removed or
                // reassigned until the pair check is over.
                std::vector<const rows::Slot*> shown;
                for (const rows::Slot& slot : row.items) {
                    if (!visible(slot))
                        continue;
                    shown.push_back(&slot);
                    // A slot may touch the edge: at x = 300 a width of 40 fills columns 300 to 339
                    // and passes, while the same slot at x = 301 fails.
                    EXPECT_TRUE(QRect(0, 0, kListWidth, row.height).contains(slot.rect))
                        << qPrintable(where) << ": " << qPrintable(slot.name) << " leaves the row";
                    // A slot marked keep must come out whole; the others may be shortened with
                    // elided set.
                    if (slot.keep) {
                        EXPECT_FALSE(slot.elided)
                            << qPrintable(where) << ": " << qPrintable(slot.text) << " is cut";
                    }
                }
                // Starting j at i + 1 compares each pair once and no slot with itself. Neighbours
                // that only touch pass: a slot covering columns 0 to 99 does not intersect one
                // that begins at 100.
                for (size_t i = 0; i < shown.size(); ++i) {
                    for (size_t j = i + 1; j < shown.size(); ++j) {
                        EXPECT_FALSE(shown[i]->rect.intersects(shown[j]->rect))
                            << qPrintable(where) << ": " << qPrintable(shown[i]->name) << " meets "
                            << qPrintable(shown[j]->name);
                    }
                }
                // Every number and date is shown, and every other text keeps
                // at least some of its characters.
                for (const rows::Slot& slot : row.items) {
                    // Runs over row.items and not over shown, because a text squeezed to zero
                    // width never got into shown. Pictures and wrapped texts are left out. A keep
                    // text needs only some width here, as its wholeness was checked above; one
                    // that may be cut must keep more than 20 pixels.
                    if (slot.picture.isEmpty() && !slot.text.isEmpty() && !slot.wordWrap) {
                        EXPECT_GT(slot.rect.width(), slot.keep ? 0 : 20)
                            << qPrintable(where) << ": " << qPrintable(slot.name);
                    }
                }
            }
        }
    }
}

// A short row keeps the places it was given on W; its date ends at the
// row's right end.
TEST(RowLayout, RowsThatFitKeepTheirPlaces)
{
    const rows::FontMeasure measure(QApplication::font());
    rows::Context context;
    context.width = kW;
    TextTable history(column::kvtHistory::Count, 10);
    history.set(1, column::kvtHistory::Id, QStringLiteral("1"));
    history.set(1, column::kvtHistory::Amount, QStringLiteral("5"));
    history.set(1, column::kvtHistory::BankFee, QStringLiteral("0"));
    history.set(1, column::kvtHistory::AmountRes, QStringLiteral("5"));
    history.set(1, column::kvtHistory::Time, QStringLiteral("1700000000"));
    // The untouched row stays as the reference for the starting places, and layOut works on a
    // copy.
    const Row built = rows::kvtHistoryRow(history, 1, context);
    Row laid = built;
    // Here the row is as wide as the window, 366, so the places chosen by the builder need no
    // squeezing and any shift comes from layOut itself.
    rows::layOut(laid, kW, measure);
    for (qsizetype i = 0; i < built.items.size(); ++i) {
        if (laid.items[i].text.isEmpty())
            continue;
        const rows::Slot& slot = laid.items[i];
        // A right slot is checked by its end, not its start: it has to end at 366 - 4 = 362, so a
        // date 60 wide would begin at 302. Other texts must begin where the builder put them.
        if (slot.right)
            EXPECT_EQ(slot.rect.x() + slot.rect.width(), kW - 4) << qPrintable(slot.name);
        else
            EXPECT_EQ(slot.rect.x(), built.items[i].rect.x()) << qPrintable(slot.name);
        EXPECT_FALSE(slot.elided) << qPrintable(slot.name);
    }
}

// However wide the window, a row's dates end at its right end, not at 65 %
// of W, and every text stays inside the row. Rows are as much narrower than
// the window as at the default.
TEST(RowLayout, DatesEndAtTheRightEndOfRowsOfAnyWidth)
{
    const rows::FontMeasure measure(QApplication::font());
    int dates = 0;
    for (int width : { kW, 720, 1600 }) {
        rows::Context context;
        context.width = width;
        // Gives rows of 340, 694 and 1574 for the three windows, whose dates must then end at 336,
        // 690 and 1570.
        const int rowWidth = width - (kW - kListWidth);
        for (const Family& family : families()) {
            Row row = family.build(context);
            rows::layOut(row, rowWidth, measure);
            for (const rows::Slot& slot : std::as_const(row.items)) {
                if (!visible(slot))
                    continue;
                const QString where = QStringLiteral("%1 at %2: %3")
                                          .arg(QLatin1StringView(family.name))
                                          .arg(width)
                                          .arg(slot.name);
                EXPECT_TRUE(QRect(0, 0, rowWidth, row.height).contains(slot.rect)) << qPrintable(where);
                if (slot.right) {
                    ++dates;
                    EXPECT_EQ(slot.rect.x() + slot.rect.width(), rowWidth - 4) << qPrintable(where);
                }
            }
        }
    }
    // Guards against an empty success: if no slot had right set, the checks in the loop would
    // never run. It asks for an average of at least six such slots at each of the three widths.
    EXPECT_GE(dates, 3 * 6);
}
