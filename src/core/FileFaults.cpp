/*
 * Keeps a countdown that Hit decrements until it reaches zero and then latches a crashed flag,
 * which CrashAt and Clear reset.
 */
#include "core/FileFaults.h"

#include <atomic>

namespace zorvan::FileFaults {
namespace {

std::atomic<int> countdown{0};
std::atomic<bool> crashed{false};

} // namespace

void CrashAt(int operation) {
    crashed = false;
    countdown = operation;
}

void Clear() {
    countdown = 0;
    crashed = false;
}

bool Crashed() {
    return crashed;
}

bool Hit() {
    if (crashed) {
        return true;
    }
    if (countdown.load(std::memory_order_relaxed) <= 0) {
        return false;
    }
    // After CrashAt(3), two calls return false and the third returns true.
    if (--countdown == 0) {
        crashed = true;
        return true;
    }
    return false;
}

} // namespace zorvan::FileFaults
