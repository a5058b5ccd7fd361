#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kestrova {

// Private keys as WIF texts and as 24-word phrases: the phrase is the 32-byte key
// itself written with the BIP39 English word list (entropy to words, no seed).
// One object per run remembers the version byte of the last conversion.
class KeyPhrase {
public:
    enum class Coin { Bitcoin, Pocketcoin };

    static constexpr std::uint8_t BitcoinMainnet = 0x80;
    static constexpr std::uint8_t BitcoinTestnet = 0xEF;
    static constexpr std::uint8_t Pocketcoin = 0x21;

    // Either the text or, when the conversion failed, a translated message.
    struct Result {
        QString text;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    // Accepts a compressed key of the coin: Bitcoin main or test network, or
    // Pocketcoin (whose test network shares Bitcoin's version byte).
    Result wifToPhrase(const QString& wif, Coin coin);

    // The Bitcoin version follows the kind of the wallet's first address; when
    // that is no Bitcoin address, the remembered Bitcoin version or else the main
    // network. Pocketcoin is always 0x21.
    Result phraseToWif(const QString& phrase, Coin coin, const QString& firstBitcoinAddress = QString());

    // "80", "EF", "21" or empty before the first successful conversion.
    QString rememberedVersion() const { return m_rememberedVersion; }

    static Result wifFromPhrase(const QString& phrase, std::uint8_t version);
    static const QStringList& words();

private:
    QString m_rememberedVersion;
};

} // namespace kestrova
