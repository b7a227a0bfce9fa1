#pragma once

#include "battle/units/MemoryMaster.h"

namespace zorvan {

/// What the sample rows add for the enemies that bring their own behaviour (ships steered by AI assets, and the
/// bosses with their add-ons, escorts and parts; their rows are the content's): the sample's guns in place of the
/// content's, the bosses' motion delays and the development stages 150 to 152.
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
