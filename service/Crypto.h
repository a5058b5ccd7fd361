#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::service {

using Bytes = std::vector<std::uint8_t>;

Bytes randomBytes(std::size_t count);
std::string randomHex(std::size_t byteCount);
std::string toHex(const Bytes& bytes);
Bytes sha256(const Bytes& data);
Bytes sha256d(const Bytes& data);
std::string sha256Hex(const std::string& text);

std::string base58Encode(const Bytes& data);
std::optional<Bytes> base58Decode(const std::string& text);
std::string base58CheckEncode(const Bytes& payload);
std::optional<Bytes> base58CheckDecode(const std::string& text);

// Salted slow hash of a password or passphrase (PBKDF2-SHA256), its check, and
// the iterations a stored hash was made with (0 when it is no such hash).
std::string hashSecret(const std::string& secret, int iterations);
bool verifySecret(const std::string& stored, const std::string& secret);
int secretIterations(const std::string& stored);
bool constantTimeEquals(const std::string& a, const std::string& b);

enum class Coin { Kvt, Bitcoin, Pocketcoin };

// A node key with the address made from it.
struct NodeKey {
    Bytes privateKey; // 32 bytes
    std::string address;
    std::string addressType; // legacy, p2sh-segwit, bech32
    std::string scriptPubKey; // hex of the output script paying the address
};

std::optional<NodeKey> keyFromPrivate(const Bytes& privateKey, Coin coin, const std::string& addressType);
NodeKey newNodeKey(Coin coin, const std::string& addressType);
std::string toWif(const Bytes& privateKey, Coin coin);
std::optional<Bytes> fromWif(const std::string& wif, Coin coin);

std::string newKvtAddress();
bool isKvtAddress(const std::string& text);
// Addresses that a node of the coin could pay to (form and checksum).
bool isValidNodeAddress(const std::string& text, Coin coin);
std::string newTxid();

} // namespace kestrova::service
