/*
 * Reads the wall clock afresh on each call and adds the atomically stored offset.
 */
#include "server/base/ServerClock.h"

#include <chrono>

namespace zorvan {

int64_t ServerClock::Now() const {
    auto wall = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(wall).count() + offset.load();
}

} // namespace zorvan
