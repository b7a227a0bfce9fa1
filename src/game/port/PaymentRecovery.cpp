/*
 * Keeps one replaceable action that Run calls, or logs a warning when none is set.
 */
#include "game/port/PaymentRecovery.h"

#include "core/Log.h"

namespace zorvan::PaymentRecovery {

namespace {

// A local static is built on first use, whatever the initialization order.
std::function<void()>& Action() {
    static std::function<void()> action;
    return action;
}

} // namespace

void Set(std::function<void()> recover) {
    Action() = std::move(recover);
}

void Run() {
    if (Action()) {
        Action()();
    } else {
        Log::Warning("[Port] no purchase controller can send the unfinished purchase");
    }
}

} // namespace zorvan::PaymentRecovery
