#include "core/Scheduler.h"

#include "core/ManualScheduler.h"

namespace zorvan {

namespace {

struct Installed {
    ManualScheduler builtInScaled;
    ManualScheduler builtInUnscaled;
    Scheduler* scaled = &builtInScaled;
    Scheduler* unscaled = &builtInUnscaled;
};

Installed& Clocks() {
    // Never destroyed: work still scheduled at exit may hold anything, and must not run its destructors late.
    static auto* clocks = new Installed;
    return *clocks;
}

} // namespace

Scheduler& Scheduler::Default() {
    return *Clocks().scaled;
}

Scheduler& Scheduler::Unscaled() {
    return *Clocks().unscaled;
}

void Scheduler::SetDefault(Scheduler* scheduler) {
    Clocks().scaled = scheduler ? scheduler : &Clocks().builtInScaled;
}

void Scheduler::SetUnscaled(Scheduler* scheduler) {
    Clocks().unscaled = scheduler ? scheduler : &Clocks().builtInUnscaled;
}

} // namespace zorvan
