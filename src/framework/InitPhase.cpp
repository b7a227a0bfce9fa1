/*
 * Holds the single start-up phase, created as `Phase0` on first use.
 */
#include "framework/InitPhase.h"

namespace zorvan {

const ReactiveProperty<eInitPhase>& InitPhase::Current() {
    static ReactiveProperty<eInitPhase> phase(eInitPhase::Phase0);
    return phase;
}

} // namespace zorvan
