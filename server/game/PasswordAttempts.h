#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace zorvan {

/// Counts the wrong handover passwords given for each account. After `MaxFailures` in a row the account takes no
/// password for `LockSeconds`, so that a password cannot be guessed at the rate the server answers; a right
/// password starts the count again. Shared by the calls that take a password, on every thread.
class PasswordAttempts {
public:
    static constexpr int MaxFailures = 5;
    static constexpr int64_t LockSeconds = 300;

    /// Whether the account takes a password at `now` (server seconds).
    bool IsLocked(std::string_view playerId, int64_t now) const;
    /// A wrong password for the account at `now`; the fifth in a row locks it.
    void Failed(std::string_view playerId, int64_t now);
    void Succeeded(std::string_view playerId);

private:
    struct Record {
        int failures = 0;
        int64_t lockedUntil = 0;
    };
    mutable std::mutex mutex;
    std::map<std::string, Record, std::less<>> records;
};

} // namespace zorvan
