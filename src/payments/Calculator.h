#pragma once

#include "money/Conversions.h"

#include <QRgb>
#include <QString>

#include <array>
#include <optional>

namespace kestrova {

enum class Coin;
class NumberFormat;

// The ten payment calculators, in the order the tick runs them.
enum class Member {
    KvtSend,
    PkoinSend,
    KvtToBtc,
    KvtToPkoin,
    PkoinToKvt,
    BtcSend,
    BtcToKvt,
    Withdrawal,
    BtcPurchase,
    KvtPurchase,
};
inline constexpr int kMemberCount = 10;

namespace colour {
inline constexpr QRgb kBoxEmpty = 0xFFBFBFBF;
inline constexpr QRgb kBoxValid = 0xFFBBF383;
inline constexpr QRgb kBoxInvalid = 0xFFFAA1A1;
inline constexpr QRgb kMarker = 0xFFF01818;
inline constexpr QRgb kBarWithin = 0xFF008000;
inline constexpr QRgb kBarOver = 0xFFFF0000;
} // namespace colour

// What one panel holds when its calculator runs. Members read only the fields
// their panel has.
struct CalculatorInput {
    QString destination; // address or IBAN
    QString amount; // in the panel's paying coin
    QString passphrase;
    bool confirmed = false; // the calculation box's check box
    // "Comission paid by sender." on the KVT send panel, "Subtract fee from
    // amount" on the coin send panels.
    bool option = false;
    QString usdAmount; // withdrawal
    QString holderName; // withdrawal
    QString balance; // the paying wallet's balance column
    QString passphraseColumn; // the paying wallet's; "null" when it has none
    double available = 0.0; // the service's available BTC or PKOIN
    int fieldWidth = 0; // the amount field's width, for the usage bar

    bool operator==(const CalculatorInput&) const = default;
};

// The figures a panel's request sends, as its calculator computed them last.
struct PaymentValues {
    double amount = 0.0;
    double balance = 0.0;
    double usage = 0.0;
    double bank = 0.0; // in the panel's coin; on exchanges the KVT bank fee
    double coinBank = 0.0; // exchanges: the BTC or PKOIN bank fee
    double network = 0.0; // the coin network's fee
    double coinFees = 0.0; // exchanges: network + coin bank fee
    // What reaches the recipient; on KVT to coin exchanges the KVT sent to
    // the exchange account (total - KVT bank fee), on coin to KVT exchanges
    // the coin amount sent to it.
    double sent = 0.0;
    double total = 0.0; // what leaves the paying wallet
    double received = 0.0; // exchanges: what arrives in the other coin
    double usd = 0.0; // purchases: the price; withdrawal: the amount in USD

    bool operator==(const PaymentValues&) const = default;
};

// Everything a calculator shows on its panel. An idle view (a rate not known
// yet) leaves the panel as it is.
struct CalculatorView {
    static constexpr int kLines = 6;
    static constexpr int kEncryptedRowHeight = 70;

    bool idle = true;
    PaymentValues values;
    QString fee; // the fee field; on exchanges the KVT fee field
    QString coinFee; // exchanges: the BTC or PKOIN fee field
    QString info; // the line above the box's lines
    std::array<QString, kLines> lines;
    QRgb box = colour::kBoxEmpty;
    double usage = 0.0;
    int barWidth = 0;
    QRgb bar = colour::kBarOver;
    bool destinationMarker = false;
    bool amountMarker = false;
    bool passphraseMarker = false;
    bool holderMarker = false;
    bool confirmationMarker = false;
    bool checkBoxVisible = false;
    bool checked = false; // the check box's state after the pass
    bool confirmVisible = false;
    int passphraseRowHeight = 0;
    // Texts to write back into fields before the next pass reads them: the
    // KVT send's amount with the decimal mark made the locale's, the
    // withdrawal's KVT amount from its USD field and that USD text.
    std::optional<QString> amountText;
    std::optional<QString> usdText;

    bool operator==(const CalculatorView&) const = default;
};

// What every calculator computes with besides its own panel.
struct CalculatorContext {
    RateValues rates;
    const NumberFormat* format = nullptr;
};

namespace calculator {

CalculatorView kvtSend(const CalculatorInput& input, const CalculatorContext& context);
CalculatorView coinSend(Coin coin, const CalculatorInput& input, const CalculatorContext& context);
CalculatorView kvtToCoin(Coin coin, const CalculatorInput& input, const CalculatorContext& context);
CalculatorView coinToKvt(Coin coin, const CalculatorInput& input, const CalculatorContext& context);
CalculatorView withdrawal(const CalculatorInput& input, const CalculatorContext& context);
CalculatorView btcPurchase(const CalculatorInput& input, const CalculatorContext& context);
CalculatorView kvtPurchase(const CalculatorInput& input, const CalculatorContext& context);

// The member's calculator.
CalculatorView run(Member member, const CalculatorInput& input, const CalculatorContext& context);

// Whether a wallet's passphrase column says it is encrypted.
bool isEncrypted(const QString& passphraseColumn);

} // namespace calculator
} // namespace kestrova
