#pragma once

#include "texts/Palette.h"
#include "values/NumberFormat.h"
#include "values/TextTable.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

namespace kestrova {

enum class Coin;

// What each list row shows: pure functions from one table row, the palette and
// the window width W to the row's slots. Positions, widths and font sizes are
// in the window's points (Qt's device-independent pixels).
namespace rows {

enum class Kind {
    KvtWallet,
    BtcWallet,
    PkoinWallet,
    KvtAddress,
    BtcAddress,
    PkoinAddress,
    KvtHistory,
    BtcHistory,
    PkoinHistory,
    Fiat,
    BtcUnspent,
    PkoinUnspent,
};

// One label or picture of a row.
struct Slot {
    QString name; // slot prefix + row number, e.g. "ALabel1Name3"
    QString text;
    int pointSize = 10;
    bool bold = false;
    bool wordWrap = false;
    QColor colour;
    QRect rect; // inside the row
    QString picture; // resource path; a picture slot has no text
    bool keep = false; // a number, amount or date: moved, never shortened
    bool right = false; // kept at the row's right end, however wide the row
    bool elided = false; // set by the layout: the text is longer than its rect
};

struct Row {
    int height = 0;
    QList<Slot> items;

    // The texts in reading order, for assistive technology.
    QString accessibleText() const;
};

struct Context {
    Palette palette = Palette::dark();
    int width = 366;
    NumberFormat numbers { QLocale::c() };
    double usdPrice = 0.0; // USD per coin, for Bitcoin and Pocketcoin rows
};

// Table row r (from 1) as a list row.
Row kvtWalletRow(const TextTable& wallets, int r, const Context& context);
Row coinWalletRow(Coin coin, const TextTable& wallets, int r, const Context& context);
Row kvtAddressRow(const TextTable& addresses, int r, const Context& context);
Row coinAddressRow(const TextTable& addresses, int r, const Context& context);
// Grouping entry `entry` (from 1) shown as list row r, after the address rows.
Row groupingRow(const TextTable& groupings, int entry, int r, const Context& context);
Row kvtHistoryRow(const TextTable& history, int r, const Context& context);
Row coinHistoryRow(Coin coin, const TextTable& history, int r, const Context& context);
Row fiatRow(const TextTable& history, int r, const Context& context);
Row unspentRow(Coin coin, const TextTable& unspent, int r, const Context& context);
// The one row of an empty list (an address list may show it after its rows).
Row placeholderRow(const QString& text, int r, const Context& context);

// The row of any list kind whose rows come from one table.
Row build(Kind kind, const TextTable& table, int r, const Context& context);

int rowHeight(Kind kind);
inline constexpr int kPlaceholderHeight = 50;
bool isSelectable(Kind kind);
// The list-empty text in the current language.
QString placeholderText(Kind kind);

// Box heights after a rebuild, from the number of table rows shown. In a
// window taller than the default, a box may grow `extra` points past its
// maximum, as far as its rows need.
int kvtAddressBoxHeight(int shown, int extra = 0);
int coinAddressBoxHeight(Coin coin, int addresses, int groupings, int extra = 0);
int historyBoxHeight(int shown, int extra = 0);
int unspentBoxHeight(int shown, int extra = 0);

// p percent of W, rounded to the nearest point, halves to even.
int percentOf(int width, double percent);

inline const QString kLockPicture = QStringLiteral(":/images/lock.svg");
// The picture for 0 to 5 confirmations, and one for 6 and more.
QString confirmationPicture(QStringView confirmations);

} // namespace rows
} // namespace kestrova

Q_DECLARE_METATYPE(kestrova::rows::Row)
