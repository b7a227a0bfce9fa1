/*
 * Keeps a failure count and a lock end for each account in one map, and holds the mutex for the
 * whole of each method. An account without a record has no failures and no lock.
 */
#include "server/game/PasswordAttempts.h"

namespace zorvan {

bool PasswordAttempts::IsLocked(std::string_view playerId, int64_t now) const {
    std::lock_guard lock(mutex);
    auto found = records.find(playerId);
    // A lock set at 1000 holds at 1299 and is over at 1300, in step with the `<=` in `Failed`.
    return found != records.end() && found->second.lockedUntil > now;
}

void PasswordAttempts::Failed(std::string_view playerId, int64_t now) {
    std::lock_guard lock(mutex);
    auto found = records.find(playerId);
    if (found == records.end()) {
        found = records.emplace(std::string(playerId), Record{}).first;
    }
    Record& record = found->second;
    if (record.lockedUntil != 0 && record.lockedUntil <= now) {
        // The lock has run out: the next five count afresh.
        record = Record{};
    }
    if (++record.failures >= MaxFailures) {
        record.lockedUntil = now + LockSeconds;
    }
}

void PasswordAttempts::Succeeded(std::string_view playerId) {
    std::lock_guard lock(mutex);
    if (auto found = records.find(playerId); found != records.end()) {
        records.erase(found);
    }
}

} // namespace zorvan
