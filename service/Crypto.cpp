/*
 * Supplies the service's hashes, random values, text encodings, secret hashing and node keys on
 * top of OpenSSL. Key creation runs from a private scalar through its compressed public key and
 * hash160 to an address and its script, with base58check or bech32 as the text form. The decoders
 * mirror the encoders and report bad input as nullopt or false, while a failing digest or random
 * source throws. The functions share no mutable state and can be called in any order.
 */
#include "Crypto.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kestrova::service {

namespace {

constexpr char kBase58[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
constexpr char kBech32[] = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// The buffer starts at the largest digest size and is cut to the length OpenSSL reports, so one
// helper serves SHA-256 with 32 bytes and RIPEMD-160 with 20.
Bytes digest(const EVP_MD* md, const Bytes& data)
{
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    out.resize(len);
    return out;
}

Bytes hash160(const Bytes& data)
{
    return digest(EVP_ripemd160(), sha256(data));
}

Bytes fromHex(const std::string& hex)
{
    // An odd number of digits gives an empty result, which verifySecret() refuses as a missing
    // salt.
    Bytes out;
    if (hex.size() % 2 != 0)
        return out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Computes the bech32 checksum remainder over 5-bit values. The state holds 30 bits: each step
// takes off the top five, shifts the other 25 up to make room for the next value, and XORs in one
// generator word for each bit set among those five.
std::uint32_t bech32Polymod(const std::vector<std::uint8_t>& values)
{
    static constexpr std::array<std::uint32_t, 5> gen { 0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd,
        0x2a1462b3 };
    std::uint32_t chk = 1;
    for (auto v : values) {
        std::uint32_t top = chk >> 25;
        chk = ((chk & 0x1ffffff) << 5) ^ v;
        for (int i = 0; i < 5; ++i)
            if ((top >> i) & 1)
                chk ^= gen[static_cast<std::size_t>(i)];
    }
    return chk;
}

// Spreads the prefix into 5-bit values so that the checksum covers it too: the high bits of each
// character, a zero, then the low bits. "bc" (0x62, 0x63) becomes 3, 3, 0, 2, 3.
std::vector<std::uint8_t> hrpExpand(const std::string& hrp)
{
    std::vector<std::uint8_t> out;
    for (char c : hrp)
        out.push_back(static_cast<std::uint8_t>(c) >> 5);
    out.push_back(0);
    for (char c : hrp)
        out.push_back(static_cast<std::uint8_t>(c) & 31);
    return out;
}

constexpr std::uint32_t kBech32Const = 1;
constexpr std::uint32_t kBech32mConst = 0x2bc830a3;

// Regroups a bit stream, high bits first. From 8 to 5 bits with padding, 0xff gives 31 and then
// 28, the last three ones followed by two zeros.
std::vector<std::uint8_t> convertBits(const Bytes& in, int from, int to, bool pad, bool* ok = nullptr)
{
    std::vector<std::uint8_t> out;
    int acc = 0, bits = 0;
    const int maxv = (1 << to) - 1;
    for (auto v : in) {
        acc = (acc << from) | v;
        bits += from;
        while (bits >= to) {
            bits -= to;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & maxv));
        }
    }
    if (pad && bits > 0)
        out.push_back(static_cast<std::uint8_t>((acc << (to - bits)) & maxv));
    // Without padding, the leftover must be shorter than one input group and all zeros. Going back
    // from 31, 28 yields 0xff with two zero bits left, which passes; a set bit there would let two
    // texts stand for the same bytes.
    if (ok)
        *ok = pad || (bits < from && ((acc << (to - bits)) & maxv) == 0);
    return out;
}

std::string segwitEncode(const std::string& hrp, int version, const Bytes& program)
{
    // The version is a 5-bit value already and stays out of the regrouping, which covers the
    // program alone.
    std::vector<std::uint8_t> data { static_cast<std::uint8_t>(version) };
    auto five = convertBits(program, 8, 5, true);
    data.insert(data.end(), five.begin(), five.end());
    auto values = hrpExpand(hrp);
    values.insert(values.end(), data.begin(), data.end());
    // Six zeros hold the checksum's place while the remainder is computed. XOR with the constant
    // then gives the values that make segwitValid() arrive at that same constant.
    values.insert(values.end(), 6, 0);
    std::uint32_t mod = bech32Polymod(values) ^ (version == 0 ? kBech32Const : kBech32mConst);
    std::string out = hrp + "1";
    for (auto d : data)
        out += kBech32[d];
    // Splits the 30-bit checksum into six characters, highest five bits first: the shifts run 25,
    // 20, 15, 10, 5, 0.
    for (int i = 0; i < 6; ++i)
        out += kBech32[(mod >> (5 * (5 - i))) & 31];
    return out;
}

bool segwitValid(const std::string& text, const std::string& hrp)
{
    // The comparison is case-sensitive and the alphabet lower-case, so upper-case forms are
    // refused.
    if (text.size() < 14 || text.size() > 90 || text.compare(0, hrp.size() + 1, hrp + "1") != 0)
        return false;
    std::vector<std::uint8_t> data;
    for (std::size_t i = hrp.size() + 1; i < text.size(); ++i) {
        const char* p = std::strchr(kBech32, text[i]);
        // strchr also matches the terminating zero of the alphabet, so an embedded NUL has to be
        // excluded by hand.
        if (!p || text[i] == '\0')
            return false;
        data.push_back(static_cast<std::uint8_t>(p - kBech32));
    }
    // One version value and six checksum values are the minimum; the slice below relies on it.
    if (data.size() < 7)
        return false;
    auto values = hrpExpand(hrp);
    values.insert(values.end(), data.begin(), data.end());
    const std::uint32_t version = data[0];
    // The version decides which constant the remainder must equal, so a version 0 address carrying
    // the other checksum fails, and the reverse.
    if (version > 16 || bech32Polymod(values) != (version == 0 ? kBech32Const : kBech32mConst))
        return false;
    Bytes five(data.begin() + 1, data.end() - 6);
    bool ok = false;
    auto program = convertBits(five, 5, 8, false, &ok);
    if (!ok || program.size() < 2 || program.size() > 40)
        return false;
    // Version 0 programs are either a 20-byte key hash or a 32-byte script hash; other versions
    // keep the general range of 2 to 40 bytes.
    return version != 0 || program.size() == 20 || program.size() == 32;
}

// First payload byte of a legacy address. isValidNodeAddress() has to accept the same values, or
// addresses made here would be refused.
std::uint8_t pubkeyVersion(Coin coin)
{
    return coin == Coin::Pocketcoin ? 0x37 : 0x00;
}
// First payload byte of an exported private key; fromWif() repeats these values in its check.
std::uint8_t wifVersion(Coin coin)
{
    return coin == Coin::Pocketcoin ? 0x21 : 0x80;
}

} // namespace

Bytes randomBytes(std::size_t count)
{
    Bytes out(count);
    // Throws instead of returning the zero-filled buffer, since keys and salts are made from it. A
    // count of zero returns an empty buffer without asking OpenSSL.
    if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes");
    return out;
}

std::string toHex(const Bytes& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string randomHex(std::size_t byteCount)
{
    return toHex(randomBytes(byteCount));
}

Bytes sha256(const Bytes& data)
{
    return digest(EVP_sha256(), data);
}
Bytes sha256d(const Bytes& data)
{
    return sha256(sha256(data));
}
std::string sha256Hex(const std::string& text)
{
    return toHex(sha256(Bytes(text.begin(), text.end())));
}

std::string base58Encode(const Bytes& data)
{
    // Leading zero bytes carry no numeric value, so they are counted and written as one '1' each:
    // {0, 0, 1} becomes "112".
    std::size_t zeros = 0;
    while (zeros < data.size() && data[zeros] == 0)
        ++zeros;
    std::vector<std::uint8_t> digits; // little-endian base-58 digits
    for (std::size_t i = zeros; i < data.size(); ++i) {
        int carry = data[i];
        // Multiplies the number so far by 256 and adds the next byte, digit by digit. For {1, 0}
        // the digit 1 becomes 256 = 4 * 58 + 24, stored as 24, 4 and written in reverse as "5R".
        for (auto& d : digits) {
            carry += d * 256;
            d = static_cast<std::uint8_t>(carry % 58);
            carry /= 58;
        }
        while (carry) {
            digits.push_back(static_cast<std::uint8_t>(carry % 58));
            carry /= 58;
        }
    }
    std::string out(zeros, '1');
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        out += kBase58[*it];
    return out;
}

std::optional<Bytes> base58Decode(const std::string& text)
{
    // Each leading '1' stands for one zero byte and is put back in front at the end.
    std::size_t ones = 0;
    while (ones < text.size() && text[ones] == '1')
        ++ones;
    std::vector<std::uint8_t> bytes; // little-endian
    for (std::size_t i = ones; i < text.size(); ++i) {
        const char* p = std::strchr(kBase58, text[i]);
        // The second test rejects an embedded NUL, which strchr would find at the end of the
        // alphabet.
        if (!p || text[i] == '\0')
            return std::nullopt;
        int carry = static_cast<int>(p - kBase58);
        // Multiplies by 58 and adds the digit. "5R" starts with 4, then 4 * 58 + 24 = 256 leaves a
        // 0 and carries 1, which reversed gives {1, 0}.
        for (auto& b : bytes) {
            carry += b * 58;
            b = static_cast<std::uint8_t>(carry & 0xff);
            carry >>= 8;
        }
        while (carry) {
            bytes.push_back(static_cast<std::uint8_t>(carry & 0xff));
            carry >>= 8;
        }
    }
    // Empty text gives an empty value, not nullopt; callers that need content must check the size.
    Bytes out(ones, 0);
    out.insert(out.end(), bytes.rbegin(), bytes.rend());
    return out;
}

std::string base58CheckEncode(const Bytes& payload)
{
    Bytes all = payload;
    auto check = sha256d(payload);
    // The first four bytes of the double SHA-256 serve as the checksum, so a mistyped character is
    // noticed on decoding.
    all.insert(all.end(), check.begin(), check.begin() + 4);
    return base58Encode(all);
}

std::optional<Bytes> base58CheckDecode(const std::string& text)
{
    auto raw = base58Decode(text);
    // Four checksum bytes and at least one payload byte; with fewer, the iterator arithmetic below
    // would leave the buffer.
    if (!raw || raw->size() < 5)
        return std::nullopt;
    Bytes payload(raw->begin(), raw->end() - 4);
    auto check = sha256d(payload);
    if (!std::equal(check.begin(), check.begin() + 4, raw->end() - 4))
        return std::nullopt;
    return payload;
}

std::string hashSecret(const std::string& secret, int iterations)
{
    // A fresh salt on each call makes equal secrets give different strings, so two results cannot
    // be compared directly; verifySecret() has to be used.
    auto salt = randomBytes(16);
    Bytes out(32);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
            static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(out.size()), out.data())
        != 1)
        throw std::runtime_error("pbkdf2 failed");
    // The iteration count and salt travel with the hash, so strings made with an older count still
    // verify after the count is changed.
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + toHex(salt) + "$" + toHex(out);
}

int secretIterations(const std::string& stored)
{
    const auto p1 = stored.find('$');
    // atoi stops at the next '$'. A string without a separator or without digits after it gives 0.
    return p1 == std::string::npos ? 0 : std::atoi(stored.c_str() + p1 + 1);
}

bool verifySecret(const std::string& stored, const std::string& secret)
{
    // pbkdf2-sha256$<iterations>$<salt>$<hash>
    auto p1 = stored.find('$');
    // A missing separator passes npos on to the next search, which then finds nothing either, so
    // one check afterwards covers all three. In a string from hashSecret() the first '$' is at 13.
    auto p2 = stored.find('$', p1 == std::string::npos ? p1 : p1 + 1);
    auto p3 = stored.find('$', p2 == std::string::npos ? p2 : p2 + 1);
    if (p1 == std::string::npos || p2 == std::string::npos || p3 == std::string::npos)
        return false;
    int iterations = std::atoi(stored.substr(p1 + 1, p2 - p1 - 1).c_str());
    auto salt = fromHex(stored.substr(p2 + 1, p3 - p2 - 1));
    auto expected = stored.substr(p3 + 1);
    // Text that is not a number reads as 0 and is refused here.
    if (iterations <= 0 || salt.empty())
        return false;
    Bytes out(expected.size() / 2);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
            static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(out.size()), out.data())
        != 1)
        return false;
    // Compared as hex text. toHex() writes lower-case digits, so a stored hash must use them too.
    return constantTimeEquals(toHex(out), expected);
}

bool constantTimeEquals(const std::string& a, const std::string& b)
{
    // The length check comes first because CRYPTO_memcmp reads a.size() bytes from both. Its
    // running time does not depend on where the contents differ, though unequal lengths return at
    // once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<NodeKey> keyFromPrivate(const Bytes& privateKey, Coin coin, const std::string& addressType)
{
    // The scalar is read as exactly 32 big-endian bytes.
    if (privateKey.size() != 32)
        return std::nullopt;
    std::unique_ptr<EC_GROUP, decltype(&EC_GROUP_free)> group(
        EC_GROUP_new_by_curve_name(NID_secp256k1), &EC_GROUP_free);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> k(BN_bin2bn(privateKey.data(), 32, nullptr), &BN_free);
    std::unique_ptr<EC_POINT, decltype(&EC_POINT_free)> point(EC_POINT_new(group.get()), &EC_POINT_free);
    // A usable private key lies between 1 and the curve order minus 1. Zero would give the point
    // at infinity, and larger values would repeat the keys of smaller ones.
    if (!group || !k || !point || BN_is_zero(k.get())
        || BN_cmp(k.get(), EC_GROUP_get0_order(group.get())) >= 0)
        return std::nullopt;
    if (EC_POINT_mul(group.get(), point.get(), k.get(), nullptr, nullptr, nullptr) != 1)
        return std::nullopt;
    // Compressed form: one byte for the parity of y and 32 for x. Address and exported key must
    // agree on it, which is why toWif() adds its marker.
    Bytes pub(33);
    if (EC_POINT_point2oct(
            group.get(), point.get(), POINT_CONVERSION_COMPRESSED, pub.data(), pub.size(), nullptr)
        != 33)
        return std::nullopt;
    auto h = hash160(pub);
    NodeKey key { privateKey, {}, addressType, {} };
    if (coin == Coin::Bitcoin && addressType == "bech32") {
        key.address = segwitEncode("bc", 0, h);
        // Script for version 0 and a push of 0x14 = 20 bytes, the length of the key hash.
        key.scriptPubKey = "0014" + toHex(h);
    } else if (coin == Coin::Bitcoin && addressType == "p2sh-segwit") {
        // The address commits to the hash of this small script, which itself holds the key hash;
        // spending has to reveal the script.
        Bytes script { 0x00, 0x14 };
        script.insert(script.end(), h.begin(), h.end());
        Bytes payload { 0x05 };
        auto sh = hash160(script);
        payload.insert(payload.end(), sh.begin(), sh.end());
        key.address = base58CheckEncode(payload);
        key.scriptPubKey = "a914" + toHex(sh) + "87";
    } else {
        // Reached for every Pocketcoin key and for other Bitcoin types. The type is overwritten so
        // that the key records what was really built.
        key.addressType = "legacy";
        Bytes payload { pubkeyVersion(coin) };
        payload.insert(payload.end(), h.begin(), h.end());
        key.address = base58CheckEncode(payload);
        key.scriptPubKey = "76a914" + toHex(h) + "88ac";
    }
    return key;
}

NodeKey newNodeKey(Coin coin, const std::string& addressType)
{
    // Base58 addresses come out at 33 or 34 characters; wallets hand out the usual 34.
    for (;;) {
        auto key = keyFromPrivate(randomBytes(32), coin, addressType);
        // Tests the type recorded in the key, not the one requested: a Pocketcoin request for
        // "bech32" yields a legacy key, and the length rule applies to it. An out-of-range scalar
        // gives nullopt and another round.
        if (key && (key->addressType == "bech32" || key->address.size() == 34))
            return *key;
    }
}

std::string toWif(const Bytes& privateKey, Coin coin)
{
    Bytes payload { wifVersion(coin) };
    payload.insert(payload.end(), privateKey.begin(), privateKey.end());
    // The trailing 0x01 tells wallets to derive the compressed public key. The payload comes to 1
    // + 32 + 1 = 34 bytes.
    payload.push_back(0x01);
    return base58CheckEncode(payload);
}

std::optional<Bytes> fromWif(const std::string& wif, Coin coin)
{
    auto payload = base58CheckDecode(wif);
    // The size test comes before the index, and a payload without the compression marker is
    // refused, since keyFromPrivate() builds compressed keys.
    if (!payload || payload->size() != 34 || (*payload)[33] != 0x01)
        return std::nullopt;
    const auto version = (*payload)[0];
    // Bitcoin imports accept 0xEF as well, although toWif() writes 0x80.
    const bool ok = coin == Coin::Pocketcoin ? version == 0x21 : (version == 0x80 || version == 0xEF);
    if (!ok)
        return std::nullopt;
    // Bytes 1 to 32 are the key; the version and the marker are dropped.
    return Bytes(payload->begin() + 1, payload->begin() + 33);
}

std::string newKvtAddress()
{
    for (;;) {
        // 30 random bytes and 4 of checksum make at most 47 base-58 characters, sometimes fewer.
        // The loop repeats until the prefix and text add up to the 50 that isKvtAddress()
        // requires.
        auto text = "kvx" + base58CheckEncode(randomBytes(30));
        if (text.size() == 50)
            return text;
    }
}

bool isKvtAddress(const std::string& text)
{
    // The length and prefix tests come first, so that substr(3) is valid and the decoding is
    // spared for other text.
    if (text.size() != 50 || text.compare(0, 3, "kvx") != 0)
        return false;
    auto payload = base58CheckDecode(text.substr(3));
    return payload && payload->size() == 30;
}

bool isValidNodeAddress(const std::string& text, Coin coin)
{
    if (coin == Coin::Pocketcoin) {
        auto payload = base58CheckDecode(text);
        // 21 bytes are the version and a 20-byte hash. 0x50 is accepted here although
        // keyFromPrivate() makes only 0x37 for this coin.
        return payload && payload->size() == 21 && ((*payload)[0] == 0x37 || (*payload)[0] == 0x50);
    }
    // Text with a segwit prefix is judged by those rules alone and does not fall through to
    // base58.
    if (text.rfind("bc1", 0) == 0)
        return segwitValid(text, "bc");
    if (text.rfind("tb1", 0) == 0)
        return segwitValid(text, "tb");
    auto payload = base58CheckDecode(text);
    if (!payload || payload->size() != 21)
        return false;
    const auto v = (*payload)[0];
    // keyFromPrivate() makes 0x00 and 0x05; the other two are accepted as input.
    return v == 0x00 || v == 0x05 || v == 0x6f || v == 0xc4;
}

std::string newTxid()
{
    // A random identifier of 64 hex digits in the shape of a transaction id, not derived from any
    // transaction's contents.
    return toHex(sha256d(randomBytes(64)));
}

} // namespace kestrova::service
