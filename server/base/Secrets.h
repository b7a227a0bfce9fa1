#pragma once

#include <string>
#include <string_view>

namespace zorvan {

/// Random values and one-way hashes for the credentials the server keeps. Only hashes are ever stored: a login
/// token or session token as its SHA-256, a password as a salted PBKDF2 record.
namespace Secrets {

/// `bytes` bytes from the system's secure random source, as lower-case hexadecimal.
std::string RandomHex(size_t bytes);

/// `count` random decimal digits, the first never 0.
std::string RandomDigits(size_t count);

/// SHA-256 of `text` as lower-case hexadecimal.
std::string Sha256Hex(std::string_view text);

// The two below take long on purpose. At most half the cores hash at once, so that a crowd of logins leaves the
// other calls their share; a caller waits meanwhile.

/// A record "pbkdf2-sha256$<iterations>$<salt>$<hash>" of `password` under a fresh salt.
std::string HashPassword(std::string_view password);

/// Whether `password` matches a record made by `HashPassword`; false for a malformed record.
bool VerifyPassword(std::string_view password, std::string_view record);

/// Compares in time that depends only on the lengths, for comparing hashes of secrets.
bool SameText(std::string_view a, std::string_view b);

} // namespace Secrets

} // namespace zorvan
