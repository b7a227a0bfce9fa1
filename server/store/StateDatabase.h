#pragma once

#include "platform/Database.h"

#include <mutex>
#include <string>
#include <type_traits>

namespace zorvan {

/// The server's own state: accounts, players and everything they own, in one SQLite file. Every change runs inside
/// `Transaction`, one at a time, so a call either happened completely or not at all, also across a kill.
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

private:
    void CreateSchema();
    void RollBack() noexcept;

    std::mutex mutex;
    Database database;
};

} // namespace zorvan
