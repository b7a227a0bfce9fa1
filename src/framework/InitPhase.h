#pragma once

#include "core/EnumNames.h"
#include "core/ReactiveProperty.h"

#include <cstdint>

namespace zorvan {

ZORVAN_ENUM(eInitPhase, int32_t, Phase0 = 0, Phase1 = 1, Phase2 = 2, Final = 3);

/// The application root's start-up phase, published here for the managers that wait on it (calls, sound,
/// notifications). The root writes it as it steps through start-up and sets it back to `Phase0` when it restarts.
class InitPhase {
public:
    /// The current phase: new observers get it at once, then every change.
    static const ReactiveProperty<eInitPhase>& Current();
    static eInitPhase Value() { return Current().Value(); }
    static void Set(eInitPhase phase) { Current().Set(phase); }
    static bool IsFinal() { return Value() == eInitPhase::Final; }
};

} // namespace zorvan
