/*
 * Keeps one counted mutex per player in a shared map, erased by the last hold to end.
 */
#include "server/store/PlayerLocks.h"

namespace zorvan {

PlayerLocks::Hold::Hold(PlayerLocks& locks, std::string player) : locks(locks), player(std::move(player)) {
    Entry* entry = nullptr;
    {
        std::lock_guard lock(locks.mutex);
        std::unique_ptr<Entry>& slot = locks.entries[this->player];
        if (!slot) {
            slot = std::make_unique<Entry>();
        }
        entry = slot.get();
        // Counted before waiting on the player's mutex, so a hold ending meanwhile sees a user
        // left and keeps the entry.
        ++entry->users;
    }
    entry->mutex.lock();
}

PlayerLocks::Hold::~Hold() {
    std::lock_guard lock(locks.mutex);
    auto found = locks.entries.find(player);
    found->second->mutex.unlock();
    if (--found->second->users == 0) {
        locks.entries.erase(found);
    }
}

} // namespace zorvan
