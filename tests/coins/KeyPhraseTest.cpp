/*
 * Checks KeyPhrase, which turns a private key in WIF form into 24 BIP39 words and back. Published
 * vectors and keys encoded by the test helpers provide the expected values. Part of the tests
 * concern state: a KeyPhrase object remembers the version byte of its last successful conversion,
 * and a later phraseToWif for Bitcoin may fall back on it. For this reason the order of calls on
 * one object matters, and most tests start with a fresh one.
 */
#include "support/OpenSslOracle.h"
#include "support/TestData.h"

#include "coins/KeyPhrase.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using Coin = KeyPhrase::Coin;

const QString MainnetAddress = QStringLiteral("1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");
const QString TestnetAddress = QStringLiteral("mzK2FFDEhxqHcmrJw1ysqFkVyhUULo45hZ");

// The fifth 256-bit BIP39 vector.
const QByteArray Key
    = QByteArray::fromHex("68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c");
// 24 words of 11 bits carry 264 bits: the 256 bits of Key and 8 bits of checksum.
const QString Phrase
    = QStringLiteral("hamster diagram private dutch cause delay private meat slide toddler razor "
                     "book happy fancy gospel tennis maple dilemma loan word shrug inflict delay length");

const QString KeyNotCorrect = QStringLiteral("Private key is not correct");

// The index must lie inside the phrase, 0 to 23 for a full one. The caller's phrase stays
// unchanged, so calls can be nested to replace two words.
QString withWord(const QString& phrase, int index, const QString& word)
{
    QStringList words = phrase.split(u' ');
    words[index] = word;
    return words.join(u' ');
}

TEST(KeyPhrase, WordListIsThePublishedOne)
{
    QFile file(QStringLiteral(":/data/bip39-english.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A word's position is its 11-bit value, so one changed or moved word would turn phrases into
    // other keys. The hash pins the whole file; 2048 words are exactly the 11-bit range.
    EXPECT_EQ(
        sha256(file.readAll()).toHex(), "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda");
    ASSERT_EQ(KeyPhrase::words().size(), 2048);
    EXPECT_EQ(KeyPhrase::words().front(), u"abandon");
    EXPECT_EQ(KeyPhrase::words().back(), u"zoo");
}

TEST(KeyPhrase, Bip39VectorsBothWays)
{
    int checked = 0;
    for (const QJsonValue& vector :
        QJsonDocument::fromJson(readTestData(QStringLiteral("bip39-vectors.json")))
            .object()
            .value(u"english")
            .toArray()) {
        const QByteArray entropy = QByteArray::fromHex(vector[0].toString().toLatin1());
        // Shorter entropies give phrases of fewer than 24 words, which are not private keys of 32
        // bytes.
        if (entropy.size() != 32)
            continue;
        const QString mnemonic = vector[1].toString();
        SCOPED_TRACE(mnemonic.toStdString());
        const QString wif = compressedWif(KeyPhrase::BitcoinMainnet, entropy);

        // All zeros and all ones are no private keys.
        const bool key = entropy != QByteArray(32, '\0') && entropy != QByteArray(32, '\xff');
        KeyPhrase keys;
        // A failed conversion has an empty text, so one comparison covers both the valid keys and
        // the two refused ones.
        EXPECT_EQ(keys.wifToPhrase(wif, Coin::Bitcoin).text, key ? mnemonic : QString());
        EXPECT_EQ(keys.phraseToWif(mnemonic, Coin::Bitcoin, MainnetAddress).text, key ? wif : QString());
        ++checked;
    }
    // Guards against data that is missing or has changed: with no vectors the loop would check
    // nothing and still pass.
    EXPECT_EQ(checked, 8);
}

TEST(KeyPhrase, PublishedWifKeys)
{
    int compressed = 0;
    for (const QJsonValue& entry : readJsonArray(QStringLiteral("key_io_valid.json"))) {
        const QJsonObject meta = entry[2].toObject();
        // The file also lists addresses, which are no input for this class.
        if (!meta.value(u"isPrivkey").toBool())
            continue;
        const QString wif = entry[0].toString();
        SCOPED_TRACE(wif.toStdString());
        KeyPhrase keys;
        const KeyPhrase::Result phrase = keys.wifToPhrase(wif, Coin::Bitcoin);
        // Uncompressed keys are refused though their WIF is valid, because a phrase has no place
        // for the compression flag and the way back writes compressed keys.
        if (!meta.value(u"isCompressed").toBool()) {
            EXPECT_EQ(phrase.error, KeyNotCorrect);
            continue;
        }
        ++compressed;
        ASSERT_TRUE(phrase.ok()) << phrase.error.toStdString();
        const bool mainnet = meta.value(u"chain").toString() == u"main";
        // The version is remembered as two capital hex digits, not as a byte.
        EXPECT_EQ(keys.rememberedVersion(), mainnet ? u"80" : u"EF");

        const QByteArray key = QByteArray::fromHex(entry[1].toString().toLatin1());
        // The first word is given by the top 11 bits: all of byte 0 and the upper three bits of
        // byte 1. For a key that starts 68 A7 this is 832 + 5 = 837, the position of "hamster".
        // The casts to unsigned keep bytes from 80 up from being sign-extended.
        const int firstWord = (std::uint8_t(key[0]) << 3) | (std::uint8_t(key[1]) >> 5);
        EXPECT_TRUE(phrase.text.startsWith(KeyPhrase::words()[firstWord] + u' '));
        // wifFromPhrase is static and takes the version directly, so this way back does not depend
        // on what keys remembered.
        EXPECT_EQ(KeyPhrase::wifFromPhrase(
                      phrase.text, mainnet ? KeyPhrase::BitcoinMainnet : KeyPhrase::BitcoinTestnet)
                      .text,
            wif);
    }
    EXPECT_EQ(compressed, 8);
}

TEST(KeyPhrase, PublishedInvalidTextsGiveNoPhrase)
{
    for (const QJsonValue& entry : readJsonArray(QStringLiteral("key_io_invalid.json"))) {
        const QString text = entry[0].toString();
        SCOPED_TRACE(text.toStdString());
        KeyPhrase keys;
        EXPECT_EQ(keys.wifToPhrase(text, Coin::Bitcoin).error, KeyNotCorrect);
        EXPECT_EQ(keys.wifToPhrase(text, Coin::Pocketcoin).error, KeyNotCorrect);
        // Both refusals ran on the same fresh object, and neither may leave a version behind.
        EXPECT_TRUE(keys.rememberedVersion().isEmpty());
    }
}

// The checksum text of this key's WIF also stands inside its key digits; taking
// the checksum out by search rather than by position would damage the key.
TEST(KeyPhrase, KeyWhoseDigitsContainTheChecksum)
{
    const QByteArray key
        = QByteArray::fromHex("30557A9FC4E90E33587DA2C7EC11365B80A5CAEF14395E838CACF30B00000000");
    const QString wif = compressedWif(KeyPhrase::BitcoinMainnet, key);
    // The payload is the version, 32 key bytes and the compression flag 01, 34 bytes in all. The
    // checksum is the first four bytes of its double SHA-256.
    const QByteArray payload = char(KeyPhrase::BitcoinMainnet) + key + '\x01';
    // Confirms that the chosen key has the property under test; with another key the test would
    // pass without proving anything.
    ASSERT_TRUE(payload.toHex().toUpper().contains(sha256(sha256(payload)).left(4).toHex().toUpper()));

    KeyPhrase keys;
    const KeyPhrase::Result phrase = keys.wifToPhrase(wif, Coin::Bitcoin);
    ASSERT_TRUE(phrase.ok());
    EXPECT_EQ(keys.phraseToWif(phrase.text, Coin::Bitcoin, MainnetAddress).text, wif);
}

TEST(KeyPhrase, PocketcoinKeys)
{
    KeyPhrase keys;
    const QString wif = compressedWif(KeyPhrase::Pocketcoin, Key);
    EXPECT_EQ(keys.wifToPhrase(wif, Coin::Pocketcoin).text, Phrase);
    EXPECT_EQ(keys.rememberedVersion(), u"21");
    // The address belongs to the Bitcoin test network, yet the result keeps version 21: for
    // Pocketcoin the address does not choose the version.
    EXPECT_EQ(keys.phraseToWif(Phrase, Coin::Pocketcoin, TestnetAddress).text, wif);
    // A key with the test network version is also accepted for Pocketcoin, while one with the main
    // network version is refused in the failure cases below.
    EXPECT_EQ(keys.wifToPhrase(compressedWif(KeyPhrase::BitcoinTestnet, Key), Coin::Pocketcoin).text, Phrase);
}

// The conversion is a function on a KeyPhrase passed by reference, so the test can look at the
// same object afterwards for a remembered version.
struct FailureCase {
    const char* name;
    std::function<KeyPhrase::Result(KeyPhrase&)> convert;
    QString error;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

FailureCase badWif(const char* name, const QString& wif, Coin coin)
{
    // The lambda copies wif and coin, since it runs long after this function has returned.
    return { name, [wif, coin](KeyPhrase& keys) { return keys.wifToPhrase(wif, coin); }, KeyNotCorrect };
}

// The address is fixed to the main network because these phrases must fail whatever the version
// would be.
FailureCase badPhrase(const char* name, const QString& phrase, const QString& error)
{
    return { name,
        [phrase](KeyPhrase& keys) { return keys.phraseToWif(phrase, Coin::Bitcoin, MainnetAddress); },
        error };
}

class KeyPhraseFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(KeyPhraseFailure, GivesAMessageAndNoText)
{
    KeyPhrase keys;
    const KeyPhrase::Result result = GetParam().convert(keys);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(result.text.isEmpty());
    // The object is new in each case, so a version found here could only come from the failed
    // conversion.
    EXPECT_TRUE(keys.rememberedVersion().isEmpty());
}

// A valid compressed key. The cases change its character at index 10, once to another Base58
// character, which breaks the checksum, and once to 0, which Base58 does not have.
const QString Compressed = QStringLiteral("L5nJeqKmpHp4P7F8ZYyjwc5a7P4d8EabuGAzfGJk7yC1BJyzNaEd");
const QString Uncompressed = QStringLiteral("5JuW2AMDYu4xVwRG9DZW18VbzQrGcd5RCgb99sS6ehJsNQXu5b9");
const QString ChecksumMismatch
    = QStringLiteral("The phrase checksum does not match: a word is wrong or out of place.");

// The refusals fall into groups: a broken encoding, a version that does not fit the coin, a key
// out of range, and a phrase with a wrong word count, word or checksum. A phrase with a valid
// checksum can still fail: "abandon" 23 times and "art" encodes key zero. Messages quote the word
// as it was typed, so "Hamster" keeps its capital.
INSTANTIATE_TEST_SUITE_P(Conversions, KeyPhraseFailure,
    testing::Values(badWif("changed character", QString(Compressed).replace(10, 1, u'q'), Coin::Bitcoin),
        badWif("character outside the alphabet", QString(Compressed).replace(10, 1, u'0'), Coin::Bitcoin),
        badWif("uncompressed key", Uncompressed, Coin::Bitcoin),
        // What the export reads from a reply that holds an uncompressed key.
        badWif("uncompressed key and the closing quote", Uncompressed + u'"', Coin::Bitcoin),
        badWif("Pocketcoin key as Bitcoin", compressedWif(KeyPhrase::Pocketcoin, Key), Coin::Bitcoin),
        badWif("Bitcoin key as Pocketcoin", compressedWif(KeyPhrase::BitcoinMainnet, Key), Coin::Pocketcoin),
        badWif("unknown version", compressedWif(0x81, Key), Coin::Bitcoin),
        badWif("flag other than 01", base58Check(char(0x80) + Key + '\x02'), Coin::Bitcoin),
        badWif("empty WIF", QString(), Coin::Bitcoin),
        // Keys outside 1 to the secp256k1 group order less one.
        badWif("key zero", compressedWif(KeyPhrase::BitcoinMainnet, QByteArray(32, '\0')), Coin::Bitcoin),
        badWif("key at the group order",
            compressedWif(KeyPhrase::BitcoinMainnet,
                QByteArray::fromHex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141")),
            Coin::Bitcoin),
        badWif("key of all ones", compressedWif(KeyPhrase::Pocketcoin, QByteArray(32, '\xff')),
            Coin::Pocketcoin),
        badPhrase("phrase of key zero", QStringLiteral("abandon ").repeated(23) + u"art", KeyNotCorrect),
        badPhrase(
            "phrase above the group order", QStringLiteral("zoo ").repeated(23) + u"vote", KeyNotCorrect),
        badPhrase("23 words", Phrase.section(u' ', 0, 22),
            QStringLiteral("A phrase has 24 words; this one has 23.")),
        badPhrase("25 words", Phrase + u" zoo", QStringLiteral("A phrase has 24 words; this one has 25.")),
        badPhrase("empty phrase", QString(), QStringLiteral("A phrase has 24 words; this one has 0.")),
        badPhrase("unknown word", withWord(Phrase, 4, QStringLiteral("kestrova")),
            QStringLiteral("The word \"kestrova\" is not in the BIP39 English word list.")),
        badPhrase("capital letter", withWord(Phrase, 0, QStringLiteral("Hamster")),
            QStringLiteral("The word \"Hamster\" is not in the BIP39 English word list.")),
        // "length" and "lens" differ only in the last bit, which is checksum.
        badPhrase("checksum bit", withWord(Phrase, 23, QStringLiteral("lens")), ChecksumMismatch),
        badPhrase("swapped words",
            withWord(withWord(Phrase, 0, QStringLiteral("diagram")), 1, QStringLiteral("hamster")),
            ChecksumMismatch)));

TEST(KeyPhrase, WordsMayBeSeparatedByAnyBlanks)
{
    // Each blank becomes a blank, a line break, a tab and a blank. A run must count as one
    // separator, or the empty pieces would spoil the count of 24.
    QString spread = Phrase;
    spread.replace(u' ', QStringLiteral(" \n\t "));
    EXPECT_EQ(KeyPhrase::wifFromPhrase(u"  " + spread + u"\n", KeyPhrase::BitcoinMainnet).text,
        compressedWif(KeyPhrase::BitcoinMainnet, Key));
}

// What the object has converted before the phrase under test, which decides what it remembers.
enum class Earlier { Nothing, TestnetKey, PocketcoinKey, FailedConversions };

struct VersionCase {
    const char* name;
    Earlier earlier;
    QString firstAddress;
    unsigned char version;
};

void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << c.name;
}

// SetUp and the test body share m_keys, which carries the remembered version from one to the
// other. GoogleTest builds a new fixture for each case, so nothing passes between cases. A failed
// ASSERT in SetUp keeps the body from running on a wrong starting state.
class KeyPhraseBitcoinVersion : public testing::TestWithParam<VersionCase> {
protected:
    void SetUp() override
    {
        switch (GetParam().earlier) {
        case Earlier::Nothing:
            break;
        case Earlier::TestnetKey:
            ASSERT_TRUE(
                m_keys.wifToPhrase(compressedWif(KeyPhrase::BitcoinTestnet, Key), Coin::Bitcoin).ok());
            break;
        case Earlier::PocketcoinKey:
            ASSERT_TRUE(m_keys.wifToPhrase(compressedWif(KeyPhrase::Pocketcoin, Key), Coin::Pocketcoin).ok());
            break;
        // The successful conversion comes first to leave EF behind. The failures after it, a main
        // network WIF cut by one character and a phrase with a wrong checksum, must not replace or
        // clear it.
        case Earlier::FailedConversions:
            ASSERT_TRUE(
                m_keys.wifToPhrase(compressedWif(KeyPhrase::BitcoinTestnet, Key), Coin::Bitcoin).ok());
            ASSERT_FALSE(
                m_keys.wifToPhrase(compressedWif(KeyPhrase::BitcoinMainnet, Key).chopped(1), Coin::Bitcoin)
                    .ok());
            ASSERT_FALSE(
                m_keys
                    .phraseToWif(withWord(Phrase, 23, QStringLiteral("lens")), Coin::Bitcoin, MainnetAddress)
                    .ok());
            break;
        }
    }

    KeyPhrase m_keys;
};

TEST_P(KeyPhraseBitcoinVersion, FollowsTheFirstAddressThenTheRememberedVersion)
{
    const KeyPhrase::Result wif = m_keys.phraseToWif(Phrase, Coin::Bitcoin, GetParam().firstAddress);
    EXPECT_EQ(wif.text, compressedWif(GetParam().version, Key));
    // A successful phraseToWif also updates the memory: after writing version 0x80 the object must
    // report "80", even where it held EF before.
    EXPECT_EQ(m_keys.rememberedVersion(),
        QString::fromLatin1(QByteArray(1, char(GetParam().version)).toHex().toUpper()));
}

// A main or test network address decides first, even against a remembered version. Without an
// address the remembered Bitcoin version counts, so EF stays EF. Otherwise the result is 0x80:
// with nothing remembered, with an address of neither network and nothing remembered, or after a
// Pocketcoin key, whose version 21 must not end up in a Bitcoin WIF.
INSTANTIATE_TEST_SUITE_P(Cases, KeyPhraseBitcoinVersion,
    testing::Values(VersionCase { "main network address", Earlier::Nothing, MainnetAddress, 0x80 },
        VersionCase { "test network address", Earlier::Nothing, TestnetAddress, 0xEF },
        VersionCase { "no address and nothing remembered", Earlier::Nothing, QString(), 0x80 },
        VersionCase { "KVT address and nothing remembered", Earlier::Nothing,
            QStringLiteral("kvx12345678901234567890123456789012345678901234567"), 0x80 },
        VersionCase { "no address after a test network key", Earlier::TestnetKey, QString(), 0xEF },
        VersionCase {
            "main network address after a test network key", Earlier::TestnetKey, MainnetAddress, 0x80 },
        VersionCase { "no address after a Pocketcoin key", Earlier::PocketcoinKey, QString(), 0x80 },
        VersionCase { "failures remember nothing", Earlier::FailedConversions, QString(), 0xEF }));

} // namespace
