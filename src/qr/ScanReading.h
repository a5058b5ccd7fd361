#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kestrova {

class NumberFormat;

// The forms of decoded text the client understands, in the order it applies them.
enum class ScanKind {
    KvtPayment, // "kvtpayment" at position 2 or later
    BitcoinPayment, // "btcpayment" at position 2 or later
    KvtAddress, // "kestrova:" or "kestrova://" in any case + address
    BitcoinAddress, // "bitcoin:" + address, with an optional BIP 21 query
    PocketcoinAddress, // "pocketcoin:" + address, read like a Bitcoin link
    BankTransfer, // an EPC credit-transfer code ("BCD" and its lines)
};

// What one form makes of a decoded text: the values it writes into the
// payment panels (ScanTarget says which panels), or why it writes nothing.
struct ScanReading {
    explicit ScanReading(ScanKind kind)
        : kind(kind)
    {
    }

    ScanKind kind;

    // Send, exchange and purchase panels. Amount and comment are absent when
    // the text does not carry them; the fields then keep what they hold.
    QString address;
    std::optional<QString> amount; // with the decimal-mark pair applied
    std::optional<QString> comment;

    // Withdrawal panel.
    QString iban;
    QString holder;
    // Read from a bank-transfer code but written nowhere: the withdrawal
    // panel takes its amount in KVT or USD, not in the code's currency.
    QString transferAmount; // as in the code, such as "EUR123.45"
    QString transferReference;

    // A refused reading writes nothing; `problem` tells the user why.
    bool refused = false;
    // Whether the scan panel closes and the camera stops. Every accepted
    // reading ends the scan, and so does a bank-transfer code too short to read.
    bool endsScanning = true;
    const char* problem = nullptr; // an English text of texts::tr
    QString problemArgument;

    // The problem in the current interface language; empty when there is none.
    QString problemText() const;

    // Every form the text passes, in the order above; empty for any other text.
    static QList<ScanReading> read(const QString& text, const NumberFormat& numbers);
};

} // namespace kestrova
