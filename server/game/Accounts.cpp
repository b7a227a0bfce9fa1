/*
 * Creates accounts and checks, replaces and looks up their credentials, all in the `accounts`
 * table. A login proves itself by login token, handover password or Twitter session;
 * `StartSession` then stores the hash that `CheckSession` compares on later calls. Fresh tokens go
 * back to the caller in plain form while the row gets their hash, so a lost token can be replaced
 * but not read back. A password login takes two steps, `CheckPassword` and then `FindByPassword`,
 * so that the slow comparison stays outside the second one's transaction.
 */
#include "server/game/Accounts.h"

#include "platform/Database.h"
#include "server/base/Secrets.h"
#include "server/game/GameError.h"
#include "server/game/Names.h"
#include "server/game/ResultCode.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>

#include <optional>

namespace zorvan::Accounts {

namespace {

// The token's length goes in front so that two different pairs cannot join to the same text. Token
// "ab" with secret "c:d" gives "2:ab:c:d", and "ab:c" with "d" gives "4:ab:c:d"; without the
// length both would be "ab:c:d".
std::string TwitterHash(std::string_view token, std::string_view secret) {
    return Secrets::Sha256Hex(fmt::format("{}:{}:{}", token.size(), token, secret));
}

// Gives nothing both for an unknown player and for a NULL column, so callers cannot tell the two
// apart. The column name is quoted into the SQL because a bound parameter can stand for a value
// but not for a name.
std::optional<std::string> TextColumn(Database& db, std::string_view column, std::string_view playerId) {
    DatabaseStatement statement =
        db.Prepare(fmt::format("SELECT {} FROM accounts WHERE player_id = ?", Database::QuoteName(column)));
    statement.Bind(1, std::string(playerId));
    if (!statement.Step() || statement.IsNull(0)) {
        return std::nullopt;
    }
    return statement.Text(0);
}

// Throws when the condition is false, so the lines after a call may rely on it. The condition is
// evaluated before the call, so any guard it needs must stand inside it, joined with `&&`.
void Require(bool condition, int code, const char* message) {
    if (!condition) {
        throw GameError(code, message);
    }
}

} // namespace

NewAccount Create(Database& db, int64_t now) {
    NewAccount account;
    // Draws again while the id is taken, so the insert below gets one that no row holds.
    do {
        account.playerId = Secrets::RandomDigits(9);
    } while (Exists(db, account.playerId));
    account.token = Secrets::RandomHex(32);
    DatabaseStatement insert = db.Prepare("INSERT INTO accounts (player_id, token_hash, created_at) VALUES (?, ?, ?)");
    insert.Bind(1, account.playerId).Bind(2, Secrets::Sha256Hex(account.token)).Bind(3, now);
    insert.Step();
    return account;
}

bool Exists(Database& db, std::string_view playerId) {
    DatabaseStatement statement = db.Prepare("SELECT 1 FROM accounts WHERE player_id = ?");
    statement.Bind(1, std::string(playerId));
    return statement.Step();
}

void CheckLoginToken(Database& db, std::string_view playerId, std::string_view token) {
    std::optional<std::string> hash = TextColumn(db, "token_hash", playerId);
    Require(hash.has_value(), ResultCode::Login_Failed, "no such account");
    // The check above has thrown if there was no hash, so it can be dereferenced here. An empty
    // token is refused before any hashing.
    Require(!token.empty() && Secrets::SameText(*hash, Secrets::Sha256Hex(token)), ResultCode::Login_Token_Auth_Failed,
            "the login token does not match");
}

void CheckNotBanned(Database& db, std::string_view playerId, int64_t now) {
    DatabaseStatement statement = db.Prepare("SELECT banned_until FROM accounts WHERE player_id = ?");
    statement.Bind(1, std::string(playerId));
    int64_t until = statement.Step() ? statement.Int64(0) : 0;
    // Tested first, because -1 is below any current time and would pass the comparison that
    // follows.
    if (until == -1) {
        throw GameError(ResultCode::Login_Account_Banned, "the account is suspended");
    }
    // The end itself is no longer suspended: with an end of 1000, a call at 999 is refused and one
    // at 1000 passes. A lifted ban, stored as 0, and an unknown player pass as well.
    if (until > now) {
        throw GameError(ResultCode::Login_Account_Banned, "the account is suspended for a time",
                        {{"ban", std::to_string(until)}});
    }
}

// The row has room for one session hash, so writing the new one makes the earlier token fail in
// `CheckSession`.
std::string StartSession(Database& db, std::string_view playerId) {
    std::string token = Secrets::RandomHex(32);
    DatabaseStatement update = db.Prepare("UPDATE accounts SET session_hash = ? WHERE player_id = ?");
    update.Bind(1, Secrets::Sha256Hex(token)).Bind(2, std::string(playerId));
    update.Step();
    return token;
}

// An empty or unknown id, an account without a session and a wrong token all end in the same
// error, a gRPC status and not a `ResultCode`. After `ReissueLoginToken` the hash is NULL, so
// calls fail here until `StartSession` runs again.
void CheckSession(Database& db, std::string_view playerId, std::string_view sessionToken) {
    std::optional<std::string> hash = playerId.empty() ? std::nullopt : TextColumn(db, "session_hash", playerId);
    bool valid = hash && !sessionToken.empty() && Secrets::SameText(*hash, Secrets::Sha256Hex(sessionToken));
    if (!valid) {
        throw GameError(grpc::StatusCode::UNAUTHENTICATED, "no valid session for this player; log in again");
    }
}

std::string ReissueLoginToken(Database& db, std::string_view playerId) {
    std::string token = Secrets::RandomHex(32);
    DatabaseStatement update =
        db.Prepare("UPDATE accounts SET token_hash = ?, session_hash = NULL WHERE player_id = ?");
    update.Bind(1, Secrets::Sha256Hex(token)).Bind(2, std::string(playerId));
    update.Step();
    return token;
}

// Reports an unusable password as an empty record instead of throwing; `LinkPassword` and
// `ChangePassword` turn that into their own error.
std::string PasswordRecord(std::string_view password) {
    return Names::IsPassword(password) ? Secrets::HashPassword(password) : std::string();
}

void LinkPassword(Database& db, std::string_view playerId, std::string_view name, std::string_view record) {
    Require(Names::IsHandoverName(name) && !record.empty(), ResultCode::Login_Registration_Failed,
            "the handover name or password cannot be used");
    // The player's own row is left out, so someone can register the same name again with a new
    // password.
    DatabaseStatement taken = db.Prepare("SELECT 1 FROM accounts WHERE handover_name = ? AND player_id <> ?");
    taken.Bind(1, std::string(name)).Bind(2, std::string(playerId));
    Require(!taken.Step(), ResultCode::Login_UserName_Used, "the handover name is taken");
    DatabaseStatement update =
        db.Prepare("UPDATE accounts SET handover_name = ?, password_hash = ? WHERE player_id = ?");
    update.Bind(1, std::string(name)).Bind(2, std::string(record)).Bind(3, std::string(playerId));
    update.Step();
}

void ChangePassword(Database& db, std::string_view playerId, std::string_view record) {
    // Without a name the new password could never be used, since the password login finds its row
    // by name.
    Require(TextColumn(db, "handover_name", playerId).has_value(), ResultCode::Login_Registration_Failed,
            "no handover name is registered");
    Require(!record.empty(), ResultCode::Login_Registration_Failed, "the password cannot be used");
    DatabaseStatement update = db.Prepare("UPDATE accounts SET password_hash = ? WHERE player_id = ?");
    update.Bind(1, std::string(record)).Bind(2, std::string(playerId));
    update.Step();
}

PasswordCheck CheckPassword(StateDatabase& state, std::string_view name, std::string_view password) {
    // The transaction covers just the read; the password is verified after it has ended.
    PasswordCheck check = state.Transaction([&](Database& db) {
        PasswordCheck read;
        DatabaseStatement statement =
            db.Prepare("SELECT player_id, password_hash FROM accounts WHERE handover_name = ? AND seeded = 0");
        statement.Bind(1, std::string(name));
        if (statement.Step() && !statement.IsNull(1)) {
            read.playerId = statement.Text(0);
            read.record = statement.Text(1);
        }
        return read;
    });
    // With no account found, the verification is skipped and `matches` is false.
    check.matches = !check.playerId.empty() && Secrets::VerifyPassword(password, check.record);
    return check;
}

// Reads the row again in the caller's transaction and accepts the earlier result only if player
// and record are unchanged. An unknown name, a wrong password and a changed record give the same
// error, so the answer does not tell which it was.
std::string FindByPassword(Database& db, std::string_view name, const PasswordCheck& check) {
    DatabaseStatement statement =
        db.Prepare("SELECT player_id, password_hash FROM accounts WHERE handover_name = ? AND seeded = 0");
    statement.Bind(1, std::string(name));
    // A password changed between the check and now no longer counts.
    bool same = statement.Step() && !statement.IsNull(1) && statement.Text(0) == check.playerId &&
                Secrets::SameText(statement.Text(1), check.record);
    Require(check.matches && same, ResultCode::Login_Failed, "the handover name and password do not match");
    return check.playerId;
}

void LinkTwitter(Database& db, std::string_view playerId, std::string_view twitterId, std::string_view token,
                 std::string_view secret) {
    Require(!twitterId.empty() && !token.empty() && !secret.empty(), ResultCode::Login_Twitter_Auth_Failed,
            "the Twitter session is incomplete");
    // A player may link the same Twitter id again, which replaces the stored session hash with
    // that of the new token and secret.
    DatabaseStatement taken = db.Prepare("SELECT 1 FROM accounts WHERE twitter_id = ? AND player_id <> ?");
    taken.Bind(1, std::string(twitterId)).Bind(2, std::string(playerId));
    Require(!taken.Step(), ResultCode::Login_Twitter_Account_Used, "the Twitter account is linked to another player");
    DatabaseStatement update = db.Prepare("UPDATE accounts SET twitter_id = ?, twitter_hash = ? WHERE player_id = ?");
    update.Bind(1, std::string(twitterId)).Bind(2, TwitterHash(token, secret)).Bind(3, std::string(playerId));
    update.Step();
}

// Clears id and hash together. A NULL id equals no bound value, so `FindByTwitter` cannot reach
// the account until it is linked again.
void UnlinkTwitter(Database& db, std::string_view playerId) {
    DatabaseStatement update =
        db.Prepare("UPDATE accounts SET twitter_id = NULL, twitter_hash = NULL WHERE player_id = ?");
    update.Bind(1, std::string(playerId));
    update.Step();
}

std::string FindByTwitter(Database& db, std::string_view twitterId, std::string_view token, std::string_view secret) {
    DatabaseStatement statement =
        db.Prepare("SELECT player_id, twitter_hash FROM accounts WHERE twitter_id = ? AND seeded = 0");
    statement.Bind(1, std::string(twitterId));
    // The order matters: `Step` must have found a row before the hash is read below.
    Require(!twitterId.empty() && statement.Step(), ResultCode::Login_Failed, "no account is linked to it");
    Require(Secrets::SameText(statement.Text(1), TwitterHash(token, secret)), ResultCode::Login_Twitter_Auth_Failed,
            "the Twitter session does not match the linked one");
    return statement.Text(0);
}

void SetBan(Database& db, std::string_view playerId, int64_t until) {
    DatabaseStatement update = db.Prepare("UPDATE accounts SET banned_until = ? WHERE player_id = ?");
    update.Bind(1, until).Bind(2, std::string(playerId));
    update.Step();
}

} // namespace zorvan::Accounts
