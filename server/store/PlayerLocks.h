#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zorvan {

/// One lock per player, so that the calls of one player run one at a time from start to end while other players'
/// calls go on. A player's lock exists while someone holds or waits for it.
class PlayerLocks {
public:
    class Hold {
    public:
        Hold(PlayerLocks& locks, std::string player);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        PlayerLocks& locks;
        std::string player;
    };

    /// Waits until no other holder has `player`'s lock and takes it until the hold ends.
    [[nodiscard]] std::unique_ptr<Hold> Lock(const std::string& player) {
        return std::make_unique<Hold>(*this, player);
    }

private:
    struct Entry {
        std::mutex mutex;
        int users = 0;
    };

    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Entry>> entries;
};

} // namespace zorvan
