/*
 * Pools read-only connections: a read takes an idle one or opens another, and gives it back when
 * done.
 */
#include "server/store/SnapshotReaders.h"

#include "core/Log.h"

namespace zorvan {

std::unique_ptr<Database> SnapshotReaders::Take() {
    {
        std::lock_guard lock(mutex);
        if (!idle.empty()) {
            std::unique_ptr<Database> database = std::move(idle.back());
            idle.pop_back();
            return database;
        }
    }
    // Opened with the pool unlocked, so a slow open holds up no other read. The pool thus grows
    // with the reads running at once.
    return std::make_unique<Database>(path, Database::Mode::ReadOnly);
}

void SnapshotReaders::Give(std::unique_ptr<Database> database) {
    std::lock_guard lock(mutex);
    idle.push_back(std::move(database));
}

void SnapshotReaders::End(Database& database) noexcept {
    try {
        database.Execute("ROLLBACK");
    } catch (const std::exception& error) {
        // A read that failed before its transaction began has nothing to end.
        Log::Debug("[Server] Ending a read: {}", error.what());
    }
}

} // namespace zorvan
