#pragma once

#include "battle/units/MemoryMaster.h"

namespace zorvan {

/// The sample enemies that bring their own behaviour: ships steered by AI assets, and the bosses with their
/// add-ons, escorts and parts (ids 700 to 999 and 1800 to 1999).
class EnemySamples {
public:
    enum Ids {
        Skirmisher = 701,
        Lurker = 702,
        Leviathan = 1891,
        Monarch = 1892,
        Citadel = 1991,
        CitadelHand = 1992,
        CitadelGuard = 1994,
    };

    static void AddTo(MemoryMaster& rows);
};

} // namespace zorvan
