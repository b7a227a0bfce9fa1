#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

class Database;
class StateDatabase;

/// Accounts and their credentials. The server keeps only hashes: of the login token, of the session token of the
/// current run, of the handover password and of the linked Twitter session. Failures throw `GameError`.
namespace Accounts {

struct NewAccount {
    std::string playerId;
    std::string token;
};

/// A new account with a fresh player id (nine digits) and login token.
NewAccount Create(Database& db, int64_t now);

bool Exists(Database& db, std::string_view playerId);

/// Refuses an unknown id with `Login_Failed` and a wrong token with `Login_Token_Auth_Failed`.
void CheckLoginToken(Database& db, std::string_view playerId, std::string_view token);

/// Refuses a suspended account with `Login_Account_Banned`, with the end of a limited suspension in "ban".
void CheckNotBanned(Database& db, std::string_view playerId, int64_t now);

/// A new session token; the account's earlier session ends.
std::string StartSession(Database& db, std::string_view playerId);

/// Refuses, as unauthenticated, a call whose player id and session token are not the account's current session.
void CheckSession(Database& db, std::string_view playerId, std::string_view sessionToken);

/// A new login token for the account, which ends its old token and its session: the account has moved to the
/// device that receives it.
std::string ReissueLoginToken(Database& db, std::string_view playerId);

// Hashing a password is slow on purpose, so it happens outside the call's transaction, which would otherwise hold
// up every other call meanwhile: `PasswordRecord` before a new password is stored, `CheckPassword` before a login.

/// The stored record of a new password; empty for a password that cannot be used.
std::string PasswordRecord(std::string_view password);
/// Registers or replaces the handover name and the password of `record`. A name taken by another account is
/// `Login_UserName_Used`; an unusable name or password is `Login_Registration_Failed`.
void LinkPassword(Database& db, std::string_view playerId, std::string_view name, std::string_view record);
/// Replaces the password of a registered handover name; `Login_Registration_Failed` when none is registered or
/// the password cannot be used.
void ChangePassword(Database& db, std::string_view playerId, std::string_view record);

/// A handover name's password record and whether a password matches it.
struct PasswordCheck {
    std::string playerId; ///< empty when no account has that name
    std::string record;
    bool matches = false;
};
/// Reads the record of `name` in a transaction of its own and checks `password` against it after that.
PasswordCheck CheckPassword(StateDatabase& state, std::string_view name, std::string_view password);
/// The account of a handover name whose password `check` found to match, when the record is still the one it
/// checked; `Login_Failed` otherwise.
std::string FindByPassword(Database& db, std::string_view name, const PasswordCheck& check);

/// Links a Twitter account by its id and session. `Login_Twitter_Account_Used` when another account holds it.
void LinkTwitter(Database& db, std::string_view playerId, std::string_view twitterId, std::string_view token,
                 std::string_view secret);
void UnlinkTwitter(Database& db, std::string_view playerId);
/// The account linked to that Twitter id, when the session matches the one it was linked with:
/// `Login_Failed` for an id that no account holds, `Login_Twitter_Auth_Failed` for another session.
std::string FindByTwitter(Database& db, std::string_view twitterId, std::string_view token, std::string_view secret);

/// Suspends an account until `until` (Unix seconds), for good with -1, or lifts it with 0.
void SetBan(Database& db, std::string_view playerId, int64_t until);

} // namespace Accounts

} // namespace zorvan
