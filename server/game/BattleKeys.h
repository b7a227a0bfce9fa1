#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The key of one battle: 16 random bytes that serve as the AES-128 key and as the CBC initialisation vector of
/// the battle's result record, which the client encrypts with PKCS#7 padding.
namespace BattleKeys {

/// A fresh key, as raw bytes.
std::string NewKey();

/// The record decrypted, or none when the text is no encryption under that key.
std::optional<std::string> Decrypt(std::string_view key, std::string_view cipherText);
std::string Encrypt(std::string_view key, std::string_view plainText);

std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view hex);

} // namespace BattleKeys

} // namespace zorvan
