/*
 * Converts a private key between its WIF text and a 24-word phrase, in both directions.
 * wifToPhrase decodes the Base58 text, finds the version byte in the hex digits, checks length,
 * flag, checksum and key range, and then packs the key into words. phraseToWif picks a version
 * byte and lets wifFromPhrase unpack the words, check them and build the WIF. Both directions
 * share the word list, which is loaded once, and m_rememberedVersion, which a successful
 * conversion sets and a Bitcoin phrase without a recognised address falls back on.
 */
#include "coins/KeyPhrase.h"

#include "texts/Texts.h"

#include "codec/AddressKind.h"
#include "codec/Base58.h"
#include "codec/BigNumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace kestrova {

namespace {

// 2048 is 2 to the 11th, so a list position fills exactly one 11-bit word and ListSize - 1 serves
// as its bit mask.
constexpr int ListSize = 2048;
// 24 words of 11 bits make 264 bits: the 256 of the key and 8 of checksum.
constexpr int WordCount = 24;
constexpr int BitsPerWord = 11;
constexpr int KeyBytes = 32;
// A 38-byte key string fills ten limbs, so its hex text starts with "0000" and
// the version is found among the first ten digits.
constexpr qsizetype VersionSearchLength = 10;
// The checksum's 4 bytes as hex digits.
constexpr qsizetype ChecksumDigits = 8;
// Version, key and the compressed-key flag 01.
constexpr qsizetype PayloadDigits = 2 * (1 + KeyBytes + 1);

// positions is the inverse of words: it gives the index of a word in the list.
struct WordList {
    QStringList words;
    QHash<QString, int> positions;
};

const WordList& wordList()
{
    // A local static is initialised once, even when several threads get here first together; later
    // calls return the same list.
    static const WordList list = [] {
        WordList loaded;
        QFile file(QStringLiteral(":/data/bip39-english.txt"));
        if (file.open(QIODevice::ReadOnly))
            loaded.words = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Checked before the loop below, which indexes up to ListSize. A wrong count ends the
        // program, since shifted positions would give wrong phrases.
        if (loaded.words.size() != ListSize)
            qFatal("The BIP39 word list resource is missing or damaged");
        for (int i = 0; i < ListSize; ++i)
            loaded.positions.insert(loaded.words[i], i);
        return loaded;
    }();
    return list;
}

QByteArray sha256(QByteArrayView data)
{
    // Fetched on the first call and kept for the life of the process, which spares a lookup per
    // hash.
    static EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.data(), std::size_t(data.size()), hash, &size, digest, nullptr);
    return QByteArray(reinterpret_cast<const char*>(hash), qsizetype(size));
}

// The Base58Check checksum: the first 4 bytes of a double SHA-256.
QByteArray checksum(QByteArrayView payload)
{
    return sha256(sha256(payload)).left(4);
}

QString versionText(std::uint8_t version)
{
    return QString::fromLatin1(BigNumber::bytesToHex(QByteArray(1, char(version))));
}

KeyPhrase::Result failure(const QString& message)
{
    return { QString(), message };
}

KeyPhrase::Result keyNotCorrect()
{
    return failure(texts::tr("Private key is not correct"));
}

// A private key is a number from 1 to the secp256k1 group order less one; the
// service refuses any other.
bool inKeyRange(const QByteArray& key)
{
    static const QByteArray order
        = QByteArray::fromHex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    const bool zero = std::all_of(key.begin(), key.end(), [](char byte) { return byte == 0; });
    // The size test has to precede memcmp, which reads 32 bytes. Both numbers are big-endian, so
    // byte order is also numeric order.
    return key.size() == KeyBytes && !zero && std::memcmp(key.constData(), order.constData(), KeyBytes) < 0;
}

// Pocketcoin's test network shares Bitcoin's version byte.
bool isVersionOf(KeyPhrase::Coin coin, std::uint8_t version)
{
    return version == KeyPhrase::BitcoinTestnet
        || version == (coin == KeyPhrase::Coin::Bitcoin ? KeyPhrase::BitcoinMainnet : KeyPhrase::Pocketcoin);
}

// The key's 256 bits and the first 8 bits of its hash, 11 bits a word.
QString phraseOfKey(const QByteArray& key)
{
    const QStringList& words = wordList().words;
    QStringList phrase;
    std::uint32_t buffer = 0;
    int buffered = 0;
    // 32 + 1 bytes are 264 bits, which 24 words use up without a remainder.
    const QByteArray bits = key + sha256(key).left(1);
    for (char byte : bits) {
        buffer = buffer << 8 | std::uint8_t(byte);
        buffered += 8;
        // At most 10 bits wait here before a byte adds 8, so one word per byte is enough. After
        // two bytes 16 bits are buffered: the upper 11 form a word and 5 remain.
        if (buffered >= BitsPerWord) {
            buffered -= BitsPerWord;
            // Bits of earlier words are still in the buffer above the new ones; the mask cuts them
            // off.
            phrase += words[int(buffer >> buffered) & (ListSize - 1)];
        }
    }
    return phrase.join(u' ');
}

} // namespace

KeyPhrase::Result KeyPhrase::wifToPhrase(const QString& wif, Coin coin)
{
    const BigNumber number = Base58::decode(wif.toLatin1());
    // toHex carries the magnitude only, so the sign has to be tested here.
    if (number.isNegative())
        return keyNotCorrect();
    const QByteArray hex = number.toHex();
    // Hex digits a version byte of this coin may start with. A hit is just a candidate;
    // isVersionOf decides below.
    const QByteArrayView marks = coin == Coin::Bitcoin ? "8E" : "2E";
    qsizetype position = 0;
    while (position < std::min(VersionSearchLength, hex.size()) && !marks.contains(hex[position]))
        ++position;

    // For a 38-byte key the hex text has 80 digits and the version stands at 4: 80 - 4 - 8 = 68,
    // the payload's length. This test also keeps the slices below in range.
    if (hex.size() - position - ChecksumDigits != PayloadDigits)
        return keyNotCorrect();
    const QByteArray payload = *BigNumber::hexToBytes(QByteArrayView(hex).sliced(position, PayloadDigits));
    const auto version = std::uint8_t(payload.front());
    if (!isVersionOf(coin, version) || payload.back() != '\x01')
        return keyNotCorrect();
    // The checksum covers version, key and flag, so a change in one of them shows here.
    if (BigNumber::bytesToHex(checksum(payload)) != QByteArrayView(hex).last(ChecksumDigits))
        return keyNotCorrect();
    if (!inKeyRange(payload.sliced(1, KeyBytes)))
        return keyNotCorrect();

    // Set after the last check, so a refused key does not influence the version a later phrase
    // gets.
    m_rememberedVersion = versionText(version);
    return { phraseOfKey(payload.sliced(1, KeyBytes)), QString() };
}

KeyPhrase::Result KeyPhrase::phraseToWif(const QString& phrase, Coin coin, const QString& firstBitcoinAddress)
{
    std::uint8_t version = Pocketcoin;
    if (coin == Coin::Bitcoin) {
        // For Bitcoin the address kind decides first, then the version of the last good
        // conversion; without a test-network hint from either, the main network is used.
        const QString kind = AddressKind::classify(firstBitcoinAddress);
        if (kind == AddressKind::BtcMainnet)
            version = BitcoinMainnet;
        else if (kind == AddressKind::BtcTestnet)
            version = BitcoinTestnet;
        else
            version = m_rememberedVersion == versionText(BitcoinTestnet) ? BitcoinTestnet : BitcoinMainnet;
    }
    Result result = wifFromPhrase(phrase, version);
    if (result.ok())
        m_rememberedVersion = versionText(version);
    return result;
}

KeyPhrase::Result KeyPhrase::wifFromPhrase(const QString& phrase, std::uint8_t version)
{
    // Line breaks and repeated blanks count as one gap. Letter case is kept, and the lookup below
    // is exact.
    const QStringList given = phrase.simplified().split(u' ', Qt::SkipEmptyParts);
    if (given.size() != WordCount) {
        return failure(texts::tr("A phrase has 24 words; this one has %1.").arg(given.size()));
    }

    const QHash<QString, int>& positions = wordList().positions;
    QByteArray bits;
    std::uint32_t buffer = 0;
    int buffered = 0;
    for (const QString& word : given) {
        const int position = positions.value(word, -1);
        if (position < 0) {
            return failure(texts::tr("The word \"%1\" is not in the BIP39 English word list.").arg(word));
        }
        buffer = buffer << BitsPerWord | std::uint32_t(position);
        buffered += BitsPerWord;
        // Up to 7 bits are left over, so a word completes one or two bytes. The first three words
        // give 11, 14 and 17 buffered bits, writing 1, 1 and 2 bytes and leaving 3, 6 and 1.
        for (; buffered >= 8; buffered -= 8)
            bits += char(buffer >> (buffered - 8));
    }

    // The 24 words gave 33 bytes: the key, then the checksum byte compared next.
    const QByteArray key = bits.first(KeyBytes);
    if (sha256(key).front() != bits.back()) {
        return failure(texts::tr("The phrase checksum does not match: a word is wrong or out of place."));
    }
    if (!inKeyRange(key))
        return keyNotCorrect();
    // 1 + 32 + 1 bytes, and 4 of checksum make 38, the layout wifToPhrase expects.
    QByteArray payload = char(version) + key + '\x01';
    payload += checksum(payload);
    return { QString::fromLatin1(Base58::encode(BigNumber::fromBytes(payload))), QString() };
}

// The reference stays valid until the program ends, as the list is static.
const QStringList& KeyPhrase::words()
{
    return wordList().words;
}

} // namespace kestrova
