#pragma once

#include <QString>

namespace kestrova {

// Tells destinations apart by their form only: prefix and exact length, then the
// IBAN shape. Nothing is decoded, so a mistyped address of the right shape passes.
class AddressKind {
public:
    static constexpr QLatin1StringView PkoinMainnet { "pkoin_mainnet" };
    static constexpr QLatin1StringView BtcMainnet { "btc_mainnet" };
    static constexpr QLatin1StringView BtcTestnet { "btc_testnet" };
    static constexpr QLatin1StringView Kestrova { "kestrova" };
    static constexpr QLatin1StringView Iban { "iban" };

    // One of the kinds above, or an empty text.
    static QString classify(const QString& text);
};

} // namespace kestrova
