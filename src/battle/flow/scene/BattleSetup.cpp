/*
 * Holds the one setup shared by whoever fills it and whoever reads it.
 */
#include "battle/flow/scene/BattleSetup.h"

namespace zorvan {

BattleSetup& BattleSetup::Next() {
    static BattleSetup setup;
    return setup;
}

} // namespace zorvan
