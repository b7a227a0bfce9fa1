#pragma once

#include "platform/Database.h"
#include "server/store/PlayerLocks.h"
#include "server/store/SnapshotReaders.h"

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace zorvan {

/// The server's own state: accounts, players and everything they own, in one SQLite file. Every change runs inside
/// `Transaction`, one at a time, so a call either happened completely or not at all, also across a kill. Reading
/// alone (`Read`) goes on beside the changes, and `LockPlayer` holds one player's calls one at a time.
class StateDatabase {
public:
    /// Opens `path`, creating the file and its tables on first use. Throws `DatabaseError`.
    explicit StateDatabase(const std::string& path);

    /// Runs `work(Database&)` as one transaction and returns what it returns. It commits when `work` returns and
    /// rolls back and rethrows when it throws.
    template <typename Work>
    auto Transaction(Work&& work) -> std::invoke_result_t<Work, Database&> {
        std::lock_guard lock(mutex);
        database.Execute("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work, Database&>>) {
                work(database);
                database.Execute("COMMIT");
            } else {
                auto result = work(database);
                database.Execute("COMMIT");
                return result;
            }
        } catch (...) {
            RollBack();
            throw;
        }
    }

    /// Runs `work(Database&)` on a connection of its own that only reads, in a snapshot of the state as the last
    /// commit left it, beside any `Transaction`. Throws `DatabaseError` where `work` tries to write.
    template <typename Work>
    auto Read(Work&& work) -> std::invoke_result_t<Work, Database&> {
        return readers.Read(std::forward<Work>(work));
    }

    /// Waits until no other call of `player` holds the player and holds them until the result is dropped.
    [[nodiscard]] std::unique_ptr<PlayerLocks::Hold> LockPlayer(const std::string& player) {
        return players.Lock(player);
    }

private:
    void CreateSchema();
    void RollBack() noexcept;

    std::mutex mutex;
    Database database;
    SnapshotReaders readers{database.Path()};
    PlayerLocks players;
};

} // namespace zorvan
