#pragma once

#include "platform/Database.h"

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvan {

/// Read-only connections to the state file beside its one writer. The file keeps a write-ahead log, so each read
/// sees the state as the last commit before it left it, however long it takes, while the writer goes on committing.
/// Connections are opened as reads need them and kept for the next.
class SnapshotReaders {
public:
    explicit SnapshotReaders(std::string path) : path(std::move(path)) {}

    /// Runs `work(Database&)` in one read transaction and returns what it returns. Anything it tries to write
    /// throws `DatabaseError`.
    template <typename Work>
    auto Read(Work&& work) -> std::invoke_result_t<Work, Database&> {
        Lease lease(*this);
        lease.database->Execute("BEGIN");
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work, Database&>>) {
                work(*lease.database);
                lease.database->Execute("COMMIT");
            } else {
                auto result = work(*lease.database);
                lease.database->Execute("COMMIT");
                return result;
            }
        } catch (...) {
            End(*lease.database);
            throw;
        }
    }

private:
    struct Lease {
        explicit Lease(SnapshotReaders& readers) : readers(readers), database(readers.Take()) {}
        ~Lease() { readers.Give(std::move(database)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SnapshotReaders& readers;
        std::unique_ptr<Database> database;
    };

    std::unique_ptr<Database> Take();
    void Give(std::unique_ptr<Database> database);
    static void End(Database& database) noexcept;

    std::string path;
    std::mutex mutex;
    std::vector<std::unique_ptr<Database>> idle;
};

} // namespace zorvan
